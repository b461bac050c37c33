/*
 * Connects a button to a method of the target object that is found by name. The search starts at
 * the object's own type and climbs through its bases, so a derived class's method is taken before
 * a base's method of the same name.
 */
#include "gdpanel/elements/GDPanelElementMethod.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

void GDPanelElementMethod::Describe(engine::TypeBuilder<GDPanelElementMethod>& type) {
    type.Base<GDPanelElement>();
    type.Field("_button", &GDPanelElementMethod::_button);
}

void GDPanelElementMethod::Initialization(const std::string& description, engine::Object& obj,
                                          const std::string& source) {
    GDPanelElement::Initialization(description, obj, source);
    AfterInitialization();
}

void GDPanelElementMethod::AfterInitialization() {
    for (const engine::TypeInfo* type = &_originObj->Type(); type; type = type->base) {
        for (const engine::MethodInfo& method : type->methods) {
            // A form that takes an argument is passed over without ending the search, since
            // another overload or a base may have one without.
            if (method.name != _attributeSource || method.takesArgument) continue;
            _button->OnClick.Add(method.Bind(*_originObj));
            return;
        }
    }
    _button->OnClick.Add(this, [this] {
        engine::Log::Warning("The panel cannot call {}: it has no form without parameters", _attributeSource);
    });
}

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
