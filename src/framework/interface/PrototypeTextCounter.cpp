/*
 * Keeps a text in step with the count of one resource. `OnStart` subscribes and shows the present
 * count; later changes arrive in `UpdateText`, which either sets the number at once or starts a
 * tween and a routine. The two share `currentCount`: the tween changes it, and the routine writes
 * it to the text once a frame.
 */
#include "framework/interface/PrototypeTextCounter.h"

#include <iterator>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/systems/resources/ResourcesSystem.h"

namespace Kelvane::Interface {

using Systems::Resources::ResourcesSystem;

void PrototypeTextCounter::Describe(engine::TypeBuilder<PrototypeTextCounter>& type) {
    type.Requires<engine::Text>();
    type.Field("resourceType", &PrototypeTextCounter::resourceType)
        .Hint("Тип ресурса, на изменение которого необходимо подписаться");
    type.Field("animateTextChanges", &PrototypeTextCounter::animateTextChanges)
        .Hint("Необходимо ли анимировать изменение количества ресурса");
    type.Field("durationAnimate", &PrototypeTextCounter::durationAnimate)
        .Min(0)
        .Hint("Длительность анимации изменения количества ресурса");
    type.Field("prefix", &PrototypeTextCounter::prefix).Hint("Префикс счетчика");
    type.Field("suffix", &PrototypeTextCounter::suffix).Hint("Суффикс счетчика");
}

void PrototypeTextCounter::OnStart() {
    ResourcesSystem::Instance()->SubscribeResourceChange(resourceType,
                                                         {this, &PrototypeTextCounter::UpdateText});
    isSubscribed = true;
    UpdateText(ResourcesSystem::Instance()->GetResourceCount(resourceType));
}

void PrototypeTextCounter::OnEnable() {
    // `UpdateText` ignores changes while the object is inactive, so the count is fetched anew
    // here. Before `OnStart` there is nothing to catch up with.
    if (isSubscribed) InstantUpdate(ResourcesSystem::Instance()->GetResourceCount(resourceType));
}

void PrototypeTextCounter::OnDestroy() {
    if (!isSubscribed || !ResourcesSystem::Exists()) return;
    ResourcesSystem::Instance()->UnsubscribeResourceChange(resourceType,
                                                           {this, &PrototypeTextCounter::UpdateText});
}

void PrototypeTextCounter::UpdateText(int count) {
    if (!Owner().IsActive()) return;
    // The first change that gets this far with animation on is shown at once, so the counter does
    // not roll up from 0 at the start.
    if (!animateTextChanges || std::exchange(isFirstTextChange, false)) {
        InstantUpdate(count);
        return;
    }
    StopAnimation();
    // In doubles, as a float cannot hold every count.
    const auto blend = [this, from = static_cast<double>(currentCount), count](float t) {
        // Going from 100 to 200, t = 0.25 gives 125.
        currentCount = static_cast<int>(std::lround(from + (count - from) * t));
    };
    roll = engine::Tween::Value(this, 0, 1, durationAnimate, blend).Play();
    animation = StartRoutine(UpdateTextAnimation(count));
}

void PrototypeTextCounter::InstantUpdate(int count) {
    StopAnimation();
    currentCount = count;
    ShowCount();
}

engine::Routine PrototypeTextCounter::UpdateTextAnimation(int count) {
    while (Enabled()) {
        ShowCount();
        // Rounding can reach the target before the tween ends: from 0 to 10, t = 0.96 gives 9.6,
        // which rounds to 10.
        if (currentCount == count) co_return;
        co_await engine::NextFrame{};
    }
}

void PrototypeTextCounter::StopAnimation() {
    roll.Stop();
    animation.Stop();
}

void PrototypeTextCounter::ShowCount() {
    stringBuilder.clear();
    fmt::format_to(std::back_inserter(stringBuilder), "{}{}{}", prefix, currentCount, suffix);
    GetComponent<engine::Text>()->SetText(stringBuilder);
}

}  // namespace Kelvane::Interface
