#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Gameplay::GdPanel::UiGdPanel::Categories {

/// The button that leads to one category of the panel.
class BaseGDPanelCategory : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BaseGDPanelCategory>& type);

    void Initialization(const std::string& description, const std::string& path);
    void ClickButton() { OnSelectCategory.Invoke(Path); }

    /// Raised with the category's full path.
    engine::Event<const std::string&> OnSelectCategory;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string Path;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _descriptionText;
};

}  // namespace Gameplay::GdPanel::UiGdPanel::Categories
