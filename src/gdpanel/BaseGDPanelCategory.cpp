#include "gdpanel/BaseGDPanelCategory.h"

namespace Gameplay::GdPanel::UiGdPanel::Categories {

void BaseGDPanelCategory::Describe(engine::TypeBuilder<BaseGDPanelCategory>& type) {
    type.Field("_button", &BaseGDPanelCategory::_button);
    type.Field("_descriptionText", &BaseGDPanelCategory::_descriptionText);
}

void BaseGDPanelCategory::Initialization(const std::string& description, const std::string& path) {
    _descriptionText->SetText(description);
    Path = path;
}

void BaseGDPanelCategory::OnEnable() {
    _button->OnClick.Add(this, &BaseGDPanelCategory::ClickButton);
}

void BaseGDPanelCategory::OnDisable() {
    _button->OnClick.Remove(this, &BaseGDPanelCategory::ClickButton);
}

}  // namespace Gameplay::GdPanel::UiGdPanel::Categories
