#pragma once

#include <memory>
#include <vector>

#include "engine/core/Module.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"

namespace engine {

class Font;
class Painter;

/// Lays out and draws the enabled canvases. Everything but the drawing works without a window.
class Interface final : public Module<Interface> {
public:
    /// Places an object as the finger finds it, or as it is drawn: pressed controls look smaller.
    enum class Purpose { Hit, Draw };

    Interface();
    ~Interface() override;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Opened on first use.
    Font& GetFont();

    /// Calls `visit(GameObject&, const Placement&)` on every shown interface object, from the bottom up. It
    /// must not change the hierarchy.
    template <class F>
    static void Visit(Purpose purpose, F&& visit) {
        for (const Ref<Canvas>& canvas : Get().canvases)
            Visit(canvas->Owner(), Screen(*canvas), purpose, visit);
    }

private:
    template <class F>
    static void Visit(GameObject& object, const Placement& parent, Purpose purpose, F& visit) {
        const Placement placement = Place(object, parent, purpose);
        if (placement.alpha <= 0) return;
        visit(object, placement);
        for (const Ref<GameObject>& child : object.Children()) {
            if (child->IsActive() && !child->GetComponent<Canvas>()) Visit(*child, placement, purpose, visit);
        }
    }

    static Placement Screen(const Canvas& canvas);
    static Placement Place(const GameObject& object, const Placement& parent, Purpose purpose);

    void OnLayout() override;
    void OnDraw() override;

    /// From the bottom up.
    std::vector<Ref<Canvas>> canvases;
    std::unique_ptr<Font> font;
    std::unique_ptr<Painter> painter;
};

}  // namespace engine
