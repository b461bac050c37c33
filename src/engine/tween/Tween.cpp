/*
 * Builds tweens as flat lists of timed changes, which a run plays later. Each factory stores a
 * function in two stages: the outer one is called when the change's turn comes, and the inner one
 * it returns is called with each progress. Chaining shifts the added changes by `lastStart` and
 * grows `length`, so sequences nest without a tree.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

Vec3 Blend(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}

Quat Blend(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

template <class V>
auto BeginBlend(Ref<GameObject> target, V (GameObject::*get)() const, void (GameObject::*set)(V), V to) {
    // The outer call reads `from`, not the building of the tween, so a second move in a sequence
    // starts where the first one ended.
    return [=] { return [=, from = (*target.*get)()](float t) { (*target.*set)(Blend(from, to, t)); }; };
}

}  // namespace

Tween::Tween(Ref<Object> target, float seconds, std::function<Apply()> begin)
    : length(std::max(seconds, 0.0f)) {
    changes.push_back({.target = target, .duration = length, .begin = std::move(begin)});
}

Tween Tween::Value(Ref<Object> target, float from, float to, float seconds,
                   std::function<void(float)> apply) {
    return Tween(target, seconds, [=] { return [=](float t) { apply(std::lerp(from, to, t)); }; });
}

Tween Tween::Call(Ref<Object> target, std::function<void()> action) {
    // Without a duration the change is done the first time it is applied, so the action runs once.
    return Tween(target, 0, [=] { return [=](float) { action(); }; });
}

Tween Tween::Move(Ref<GameObject> target, Vec3 to, float seconds) {
    return Tween(target, seconds, BeginBlend(target, &GameObject::Position, &GameObject::SetPosition, to));
}

Tween Tween::LocalMove(Ref<GameObject> target, Vec3 to, float seconds) {
    return Tween(target, seconds,
                 BeginBlend(target, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to));
}

Tween Tween::Jump(Ref<GameObject> target, Vec3 to, float height, float seconds) {
    Tween jump(target, seconds, [=] {
        return [=, from = target->Position()](float t) {
            // The factor 4 makes the arc peak at `height`: halfway, 4 * height * 0.5 * 0.5 is just
            // `height`.
            target->SetPosition(Blend(from, to, t) + WorldUp * (4 * height * t * (1 - t)));
        };
    });
    // The arc has the pace of a throw already.
    return jump.Easing(Ease::Linear);
}

Tween Tween::Rotate(Ref<GameObject> target, Quat to, float seconds) {
    return Tween(target, seconds, BeginBlend(target, &GameObject::Rotation, &GameObject::SetRotation, to));
}

Tween Tween::LocalRotate(Ref<GameObject> target, Quat to, float seconds) {
    return Tween(target, seconds,
                 BeginBlend(target, &GameObject::LocalRotation, &GameObject::SetLocalRotation, to));
}

Tween& Tween::Then(Tween next) {
    // Moving `lastStart` to the end is all that sets this apart from `With`: after a move of 2
    // seconds, the changes of `next` are shifted by 2.
    lastStart = length;
    return With(std::move(next));
}

Tween& Tween::With(Tween other) {
    for (Change& change : other.changes) {
        change.start += lastStart;
        length = std::max(length, change.start + change.duration);
        changes.push_back(std::move(change));
    }
    // Covers an interval at the end of `other`, which has a length but no change.
    length = std::max(length, lastStart + other.length);
    return *this;
}

Tween& Tween::Interval(float seconds) {
    // The pause counts as the last thing added: after 2 seconds and `Interval(1)`, `With` starts
    // at 2 and `Then` at 3.
    lastStart = length;
    length += std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::Easing(Ease ease) {
    for (Change& change : changes) change.ease = ease;
    return *this;
}

Tween& Tween::Unscaled(bool on) {
    unscaled = on;
    return *this;
}

TweenHandle Tween::Play() const {
    return Tweens::Get().Start(*this);
}

}  // namespace engine
