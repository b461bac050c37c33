/*
 * Keeps the canvases sorted and walks their objects to lay them out, draw them or find them by
 * touch. `Screen` makes a canvas's first placement; `Place` derives each object's from its
 * parent's, so position, alpha, brightness, locks and clipping pass down the tree. When drawing,
 * the components that are `Graphic`s paint themselves between the painter's `Begin` and `End`.
 */
#include "engine/ui/Interface.h"

#include "engine/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float PRESSED_BRIGHTNESS = 0.88f;
constexpr float LOCKED_BRIGHTNESS = 0.6f;

/// Applies a pose, seen from the front, around a local point.
void Transform(Placement& placement, const Pose& pose, Vec2 pivot) {
    // Where the pivot has to end up, taken while the old axes are still in place. The last line
    // shifts the origin until the pivot lands there: at half scale around 50, the pivot would fall
    // at 25, so the origin moves by 25.
    const Vec2 fixed = placement.ToScreen(pivot + Vec2(pose.position));
    // The depth of the turned axes is dropped, so a turn of 60 degrees about the vertical axis
    // halves the width.
    const Vec3 right = pose.rotation * WorldRight * pose.scale.x;
    const Vec3 up = pose.rotation * WorldUp * pose.scale.y;
    const Placement before = placement;
    placement.right = before.right * right.x + before.up * right.y;
    placement.up = before.right * up.x + before.up * up.y;
    placement.origin += fixed - placement.ToScreen(pivot);
}

void ApplyLook(Placement& placement, const Control& control) {
    if (!control.Interactable()) placement.brightness *= LOCKED_BRIGHTNESS;
    if (control.PressScale() != 1 && EventSystem::IsHeld(control)) {
        placement.brightness *= PRESSED_BRIGHTNESS;
        Transform(placement, {Vec3{0}, NoRotation, Vec3(control.PressScale())}, placement.Area().Center());
    }
}

}  // namespace

Interface::Interface() = default;
// Defined here, where `Font` and `Painter` are complete types, as their `unique_ptr`s need.
Interface::~Interface() = default;

void Interface::Add(Canvas& canvas) {
    const auto order = [](const Ref<Canvas>& other) { return other->SortingOrder(); };
    // Among equal orders the newcomer goes last, and so on top: 1 added to 0, 1, 5 lands just
    // before the 5.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.SortingOrder(), {}, order), canvas);
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases, Ref(canvas));
}

Font& Interface::GetFont() {
    if (!font) font = std::make_unique<Font>();
    return *font;
}

Placement Interface::Screen(const Canvas& canvas) {
    const float scale = canvas.PixelsPerUnit();
    return {.size = canvas.Extent(),
            .right = {scale, 0},
            .up = {0, scale},
            .pixelsPerUnit = scale,
            .clip = {{0, 0}, Application::Get().screenSize}};
}

Placement Interface::Place(const GameObject& object, const Placement& parent, Purpose purpose) {
    Placement placement = parent;
    Vec2 pivot{0.5f};
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
        rect && !object.GetComponent<Canvas>()) {
        const Rect area = rect->Within(parent.size);
        placement.origin = parent.ToScreen(area.min);
        placement.size = area.Size();
        pivot = rect->Pivot();
    }
    Transform(placement, object.LocalPose(), placement.size * pivot);

    // A group works on top of those above it: two alphas of 0.5 make 0.25, and an inner group
    // cannot unlock what an outer one locks.
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        placement.alpha *= group->Alpha();
        placement.interactable &= group->Interactable();
        placement.blocksRaycasts &= group->BlocksRaycasts();
    }
    if (object.GetComponent<ScrollView>())
        placement.clip = placement.clip.Within(placement.ToScreen(placement.Area()));
    // Comes last, so that a pressed control does not shrink its own clip, and is left out for
    // hits, so that its edge does not slip from under the finger.
    if (purpose == Purpose::Draw) {
        if (const Ref<Control> control = object.GetComponent<Control>()) ApplyLook(placement, *control);
    }
    return placement;
}

void Interface::OnLayout() {
    for (const Ref<Canvas>& canvas : canvases) Layout::Rebuild(canvas->Owner());
}

void Interface::OnDraw() {
    if (!painter) painter = std::make_unique<Painter>(GetFont());
    painter->Begin(Application::Get().screenSize);
    Visit(Purpose::Draw, [this](const GameObject& object, const Placement& placement) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsActiveAndEnabled()) graphic->Paint(*painter, placement);
        }
    });
    painter->End();
}

}  // namespace engine
