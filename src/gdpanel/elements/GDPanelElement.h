/*
 * Holds what ties a panel row to its target: a reference to the object and the name of the member,
 * by which derived rows find that member at run time. Initialization has to run before a derived
 * row uses either, and it needs _descriptionTmp to be set.
 */
#pragma once

#include "engine/ui/Text.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

/// A row of the panel: it stands for one described member of one object.
class GDPanelElement : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GDPanelElement>& type) {
        type.Field("_descriptionTmp", &GDPanelElement::_descriptionTmp);
    }

    virtual void Initialization(const std::string& description, engine::Object& obj,
                                const std::string& fieldName) {
        _originObj = obj;
        _attributeSource = fieldName;
        SetDescription(description);
    }

    void SetDescription(const std::string& newText) { _descriptionTmp->SetText(newText); }

protected:
    GDPanelElement() = default;

    engine::Ref<engine::Text> _descriptionTmp;
    engine::Ref<engine::Object> _originObj;
    std::string _attributeSource;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
