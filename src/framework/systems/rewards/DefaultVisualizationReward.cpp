/*
 * Builds a temporary icon object, animates it and removes it again. The constructor looks up the
 * sprite, and each Invoke creates its own object through CreateImage, so nothing is shared between
 * runs. The routine waits for the animation, hides the object and leaves its destruction to a
 * short delayed tween.
 */
#include "framework/systems/rewards/DefaultVisualizationReward.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/systems/rewards/RewardsSystemSettings.h"

using namespace engine;

namespace {

constexpr float IconSize = 100;
constexpr float FadeSeconds = 0.2f;
constexpr float RemovalDelay = 0.1f;

}  // namespace

DefaultVisualizationReward::DefaultVisualizationReward(Kelvane::Systems::Rewards::RewardType rewardType,
                                                       Ref<GameObject> parent, float duration,
                                                       Vec3 startPosition, float scale)
    : sprite(RewardsSystemSettings::Required().GetSprite(rewardType)),
      parent(parent),
      duration(duration),
      startPosition(startPosition),
      scale(scale) {}

Routine DefaultVisualizationReward::Invoke() {
    const Ref<Image> image = CreateImage();
    const Ref<GameObject> object = image->Owner();
    // With a duration of 1, the icon rises 100 units in 1 second while fading in over the first
    // 0.2, and the fade-out then adds 0.2.
    const TweenHandle showing =
        Tween::Fade(image, 1, FadeSeconds)
            .With(Tween::LocalMove(object, object->LocalPosition() + WorldUp * IconSize, duration))
            .Then(Tween::Fade(image, 0, FadeSeconds))
            .Play();
    co_await showing.Completion();
    // The object can be destroyed while the animation is awaited, for instance together with its
    // parent.
    if (!object) co_return;
    object->SetActive(false);
    Tween().Interval(RemovalDelay).Then(Tween::Call(object, [object] { object->Destroy(); })).Play();
}

Ref<Image> DefaultVisualizationReward::CreateImage() const {
    const Ref<GameObject> object = GameObject::Create("Reward", parent);
    object->AddComponent<RectTransform>()->SetSize(Vec2{IconSize});
    object->SetPosition(startPosition);
    object->SetLocalScale(Vec3{scale});

    const Ref<Image> image = object->AddComponent<Image>();
    // The icon starts invisible, so the fade-in has somewhere to start from.
    image->SetAlpha(0);
    image->SetSprite(sprite);
    // Keeps the icon from catching pointer input meant for what lies beneath it.
    image->SetRaycastTarget(false);
    return image;
}
