/*
 * Keeps the cannon's shot count in step with the figures that wait beside it. The count is the
 * default plus the stored bonus, bounded by the loaded shot and the figures in the list. Each shot
 * starts a reload that takes the front figure off the list, sends it into the barrel and shows the
 * loaded model again. This relies on the cannon lowering its count before it raises OnFire.
 */
#include "levelplay/player/Shots.h"

#include "engine/animation/Animator.h"
#include "engine/core/Preferences.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/tween/Tween.h"
#include "levelplay/player/Canon.h"

using namespace engine;

namespace {

constexpr std::string_view BONUS_SHOTS_KEY = "BonusShots";

// Tilts for 0.3 s, holds for 0.5 s and returns in 0.3 s, 1.1 s in all, to the rotation read while
// the chain is being built.
TweenHandle TiltBack(Ref<GameObject> barrel) {
    return Tween::LocalRotate(barrel, FromEuler({-100, 0, 90}), 0.3f)
        .Interval(0.5f)
        .Then(Tween::LocalRotate(barrel, barrel->LocalRotation(), 0.3f))
        .Play();
}

// Started together with the tilt, the 0.7 s jump lands within the hold, which lasts from 0.3 s to
// 0.8 s.
TweenHandle JumpIn(Ref<GameObject> figure, Vec3 barrel) {
    return Tween::Jump(figure, barrel, 2, 0.7f)
        .With(Tween::Rotate(figure, FromEuler({0, 0, 1}), 0.7f))
        .Play();
}

}  // namespace

void Shots::Describe(TypeBuilder<Shots>& type) {
    type.Field("defaultShotsAmount", &Shots::defaultShotsAmount);
    type.Field("canon", &Shots::canon);
    type.Field("cannonVisual", &Shots::cannonVisual);
    type.Field("loadedModel", &Shots::loadedModel);
    type.Field("shots", &Shots::shots);
}

void Shots::AddBonusShot() {
    // Capping the stored value one below the largest int before adding 1 prevents overflow.
    Preferences::SetInt(BONUS_SHOTS_KEY, std::min(Preferences::GetInt(BONUS_SHOTS_KEY), INT32_MAX - 1) + 1);
    SetCount();
}

void Shots::Reload() {
    StartRoutine(PlayReload());
}

void Shots::OnCreate() {
    SetCount();
    canon->OnFire.Add(this, &Shots::Reload);
}

void Shots::SetCount() {
    // One shot sits in the cannon and the others wait as figures.
    const std::int64_t total = std::int64_t{defaultShotsAmount} + Preferences::GetInt(BONUS_SHOTS_KEY);
    // With a default of 3, one bonus and 5 figures the total is 4: the cannon gets 4 shots,
    // figures 0 to 2 show and the other two are hidden.
    canon->shots = static_cast<int>(Clamp<std::int64_t>(total, 1, std::ssize(shots) + 1));

    for (int i = 0; i < std::ssize(shots); ++i) {
        GameObject& figure = *shots[i];
        if (i >= total - 1) {
            figure.SetActive(false);
        } else if (!figure.IsActiveSelf()) {
            // Reached only for a hidden figure, so a recount does not replay the feedback of those
            // already waiting.
            figure.SetActive(true);
            figure.GetComponent<FeedbackPlayer>()->Play();
        }
    }
}

bool Shots::HasNextFigure() const {
    return canon->shots > 0 && !shots.empty();
}

Routine Shots::PlayReload() {
    const Ref<GameObject> figure = HasNextFigure() ? shots.front() : nullptr;
    if (figure) figure->GetComponent<Animator>()->SetTrigger("Attack");
    // The same delay as the cannon's own, so the loaded model disappears at about the moment the
    // unit is launched.
    co_await WaitSeconds{canon->delay};

    loadedModel->SetActive(false);
    // A bonus shot may have arrived during the wait, after no figure was chosen.
    if (!figure || !HasNextFigure()) co_return;
    // Removed before the remaining waits, so that a later reload or recount starts from the next
    // figure. The local reference still serves the animation.
    shots.erase(shots.begin());
    co_await WaitSeconds{0.3f};

    figure->GetComponent<Animator>()->SetTrigger("Jump");
    co_await WaitSeconds{0.3f};

    const TweenHandle tilt = TiltBack(cannonVisual);
    const TweenHandle jump = JumpIn(figure, cannonVisual->Position());
    co_await jump.Completion();

    figure->Destroy();
    loadedModel->SetActive(true);
    co_await tilt.Completion();
}
