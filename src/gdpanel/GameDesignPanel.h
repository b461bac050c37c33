#pragma once

#include <map>

#include "gdpanel/BaseGDPanelCategory.h"
#include "gdpanel/GameDesignPanelSettings.h"
#include "gdpanel/elements/GDPanelElementField.h"
#include "gdpanel/elements/GDPanelElementMethod.h"

namespace Gameplay::GdPanel::Static {

/// A developer's tweak panel. Each opening finds the members marked `GDPanelExpose` on the live components
/// and on the assets they refer to, and shows them one level of their category tree at a time. Changes live
/// in memory only. One panel exists, across scene loads.
class GameDesignPanel final : public engine::Component {
public:
    static constexpr char ROOT_CATEGORY_PATH[] = "Game Design Panel";

    static void Describe(engine::TypeBuilder<GameDesignPanel>& type);

    /// Splits at every "/" and keeps empty levels.
    static std::vector<std::string> GetLevelsPath(const std::string& path);

    void ShowPanel();
    void ShowInformationOnPath(const std::string& path);
    void ClickBackButton();

private:
    using ObjectRef = engine::Ref<engine::GameObject>;

    struct AttributeInfo {
        std::string Name;
        std::string Path;
    };

    void OnCreate() override;
    void OnStart() override;

    // Construction, in GameDesignPanel.cpp.
    void Initialize();
    void FindExposeAttribute();
    std::vector<ObjectRef> FindFieldsWithAttribute(const engine::TypeInfo& objType, engine::Object& obj);
    static std::vector<AttributeInfo> GetNameMethodWithAttribute(const engine::TypeInfo& monoType);
    static UiGdPanel::Elements::GDPanelElement& CreateFieldElement(
        const engine::Template& prefab, const std::string& description,
        const UiGdPanel::Elements::FieldValue& value, engine::Object& originObj,
        const std::string& nameField);
    UiGdPanel::Elements::GDPanelElementMethod& CreateMethodElement(const std::string& description,
                                                                   engine::Object& obj,
                                                                   const std::string& source);
    void CreateGroup(const engine::Object& obj, const std::vector<ObjectRef>& rows);
    void AddGdElement(const std::string& path, ObjectRef elementObject);

    // The category tree and its navigation, in GameDesignPanelNavigation.cpp.
    void TryCreateCategory(const std::string& attributePath);
    void CheckPreviousCategoryPath(const std::string& path);
    bool HasCategory(const std::string& path) const { return _pathToCategory.contains(path); }
    UiGdPanel::Categories::BaseGDPanelCategory& CreateCategory(const std::string& description,
                                                               const std::string& path);
    void AddGdCategory(const std::string& path, ObjectRef categoryObject);
    void HideAllElements();
    void HideAllCategories();
    void ShowElements(const std::string& path);
    void ShowCategories(const std::string& path);
    void HideEmptyGroups();
    void SetBackButton(const std::string& path);
    void SetCurrentCatalogName(const std::string& path);
    void RefreshLayouts();

    /// A copy of the template, named for scripts to tap; the result is the `T` on its root.
    template <class T>
    static T& Instantiate(const engine::Template& prefab, const std::string& name, ObjectRef parent = {}) {
        const ObjectRef copy = prefab.Instantiate(parent);
        copy->SetName(name);
        return *copy->GetComponent<T>();
    }

    engine::Ref<GameDesignPanelSettings> _settings;
    ObjectRef _panel;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _currentCatalogLabel;
    ObjectRef _elementsRoot;
    ObjectRef _categoriesRoot;
    bool autoSetCanvasScalerResolution = true;

    static inline engine::Ref<GameDesignPanel> _instance;
    std::map<std::string, std::vector<ObjectRef>> _pathToElement;
    std::map<std::string, ObjectRef> _pathToCategory;
    std::vector<ObjectRef> _groupsList;
    std::string _backPath;
};

}  // namespace Gameplay::GdPanel::Static
