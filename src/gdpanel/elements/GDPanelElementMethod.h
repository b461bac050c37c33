#pragma once

#include "engine/ui/Button.h"
#include "gdpanel/elements/GDPanelElement.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

/// A button that calls a method. A method with no parameterless form only logs a warning.
class GDPanelElementMethod final : public GDPanelElement {
public:
    static void Describe(engine::TypeBuilder<GDPanelElementMethod>& type);

    void Initialization(const std::string& description, engine::Object& obj,
                        const std::string& source) override;

private:
    void AfterInitialization();

    engine::Ref<engine::Button> _button;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
