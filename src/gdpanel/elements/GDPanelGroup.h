#pragma once

#include "engine/ui/Text.h"

namespace Gameplay::GdPanel::UiGdPanel::Elements {

/// Heads the rows of one object, which become its children.
class GDPanelGroup final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GDPanelGroup>& type) {
        type.Field("_instanceNameText", &GDPanelGroup::_instanceNameText);
    }

    void Init(const std::string& instanceNameText) { _instanceNameText->SetText(instanceNameText); }

private:
    engine::Ref<engine::Text> _instanceNameText;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Elements
