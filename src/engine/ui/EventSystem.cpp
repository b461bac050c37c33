/*
 * Resolves touches, wheel turns and keys against the interface hierarchy at the beginning of a
 * frame. Both searches take an object that `Interface::Visit` reaches later to lie above the
 * earlier ones. A press remembers the control and the scroll view under the finger; holding either
 * keeps the control or hands the gesture to the scroll view; a release clicks the control if the
 * finger is still on it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// In canvas units: how far a finger moves before it scrolls instead of clicking, and one notch's way.
constexpr float DRAG_THRESHOLD = 10;
constexpr float WHEEL_STEP = 70;

bool StopsFinger(const GameObject& object, const Placement& placement, Vec2 point) {
    return placement.blocksRaycasts && placement.Contains(point) &&
           std::ranges::any_of(object.Components(), [](const auto& component) {
               const auto* graphic = dynamic_cast<const Graphic*>(component.get());
               return graphic && graphic->IsActiveAndEnabled() && graphic->IsRaycastTarget();
           });
}

bool IsAtOrBelow(Ref<GameObject> object, Ref<GameObject> ancestor) {
    while (object && object != ancestor) object = object->Parent();
    return object == ancestor;
}

// Levels between two parts of the path may be skipped. Every ancestor is tried, since a nearer one
// may match its own part but not the rest.
bool HasName(const GameObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (Ref<GameObject> above = object.Parent(); above; above = above->Parent()) {
        if (HasName(*above, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::optional<Vec2> EventSystem::FindTapPoint(std::string_view name) {
    struct Candidate {
        Ref<GameObject> object;
        Vec2 point;
    };
    std::vector<Candidate> candidates;
    Interface::Visit(Interface::Purpose::Hit, [&](GameObject& object, const Placement& placement) {
        // An object drops the earlier candidates whose point it covers. What lies below a
        // candidate in the hierarchy does not count as cover, so a label on a button leaves the
        // button in place.
        std::erase_if(candidates, [&](const Candidate& under) {
            return StopsFinger(object, placement, under.point) && !IsAtOrBelow(object, under.object);
        });
        // Only the part inside the clip counts: if 60 of 100 units show, the point is the middle
        // of those 60.
        const Rect shown = placement.ToScreen(placement.Area()).Within(placement.clip);
        if (HasName(object, name) && !shown.IsEmpty()) candidates.push_back({object, shown.Center()});
    });
    return candidates.empty() ? std::nullopt : std::optional(candidates.back().point);
}

EventSystem::Hit EventSystem::HitAt(Vec2 point) {
    Hit hit;
    bool interactable = false;
    Interface::Visit(Interface::Purpose::Hit, [&](GameObject& object, const Placement& placement) {
        // Each match overwrites the one before, so the topmost remains.
        if (!StopsFinger(object, placement, point)) return;
        hit.object = object;
        hit.pixelsPerUnit = placement.pixelsPerUnit;
        interactable = placement.interactable;
    });
    if (interactable) {
        const Ref<Control> control = hit.object->GetComponentInParent<Control>();
        if (control && control->IsActiveAndEnabled() && control->Interactable()) hit.control = control;
        hit.scrollView = hit.object->GetComponentInParent<ScrollView>();
    }
    return hit;
}

void EventSystem::Focus(Ref<InputField> field) {
    // `focused` changes before `EndEdit` runs, so whatever that calls already sees the new state.
    if (const Ref<InputField> left = std::exchange(Get().focused, field)) {
        Guarded(*left, [&] { left->EndEdit(); });
    }
}

void EventSystem::OnFrameBegin() {
    // In this order a finger that goes down and up within one frame can still click, and a press
    // that ends an edit does so before the frame's keys are delivered.
    if (Input::WentDown()) Press(Input::TouchPosition());
    if (Input::TouchCount() > 0) Hold(Input::TouchPosition());
    if (Input::WentUp()) Release(Input::TouchPosition());
    TurnWheel();
    DeliverKeystrokes();
}

void EventSystem::Press(Vec2 point) {
    const Hit hit = HitAt(point);
    pressed = hit.control;
    pressPoint = point;
    scrolled = hit.scrollView;
    scrolledPixelsPerUnit = hit.pixelsPerUnit;
    if (scrolled) scrolled->ScrollTo(scrolled->Offset());

    const bool keepsFocus = pressed && (pressed->KeepsFocus() || pressed.Get() == focused.Get());
    if (!keepsFocus) Focus(nullptr);
}

void EventSystem::Hold(Vec2 point) {
    if (scrolled && scrolled->MaxOffset() > 0) {
        // The threshold grows with the scale: at 2 pixels per unit the finger has to move more
        // than 20 pixels up or down. Once the control is let go, moving back does not restore it.
        if (std::abs(point.y - pressPoint.y) > DRAG_THRESHOLD * scrolledPixelsPerUnit) pressed = nullptr;
        if (!pressed) scrolled->Drag(Input::TouchDelta().y / scrolledPixelsPerUnit);
    }
    isOverPressed = pressed && HitAt(point).control == pressed;
}

void EventSystem::Release(Vec2 point) {
    scrolled = nullptr;
    // Cleared before the click, so that its handlers no longer find the control held.
    const Ref<Control> control = std::exchange(pressed, nullptr);
    if (!control || HitAt(point).control != control) return;
    Guarded(*control, [&] {
        control->Click();
        if (control) OnClicked.Invoke(*control);
    });
}

void EventSystem::TurnWheel() {
    const Input::WheelTurn wheel = Input::Wheel();
    if (wheel.notches == 0) return;
    if (const Ref<ScrollView> view = HitAt(wheel.point).scrollView) {
        // A positive turn lowers the offset: two notches from 200 ask for 60.
        view->ScrollTo(view->Offset() - wheel.notches * WHEEL_STEP);
    }
}

void EventSystem::DeliverKeystrokes() {
    if (focused && !focused->IsActiveAndEnabled()) Focus(nullptr);
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Asked again for each key, because typing one could take the focus away.
        if (focused) focused->Type(keystroke);
    }
}

}  // namespace engine
