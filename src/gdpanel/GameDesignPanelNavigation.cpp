#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "gdpanel/GameDesignPanel.h"

namespace Gameplay::GdPanel::Static {
namespace {

using UiGdPanel::Categories::BaseGDPanelCategory;

/// All levels but the last; none for a path of one level.
std::optional<std::string> ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == path.npos ? std::nullopt : std::optional(path.substr(0, slash));
}

}  // namespace

std::vector<std::string> GameDesignPanel::GetLevelsPath(const std::string& path) {
    std::vector<std::string> levels(1);
    for (const char c : path) {
        if (c == '/') {
            levels.emplace_back();
        } else {
            levels.back() += c;
        }
    }
    return levels;
}

void GameDesignPanel::TryCreateCategory(const std::string& attributePath) {
    if (!HasCategory(attributePath)) {
        BaseGDPanelCategory& category = CreateCategory(GetLevelsPath(attributePath).back(), attributePath);
        AddGdCategory(attributePath, category.Owner());
        category.OnSelectCategory.Add(this, &GameDesignPanel::ShowInformationOnPath);
    }
    CheckPreviousCategoryPath(attributePath);
}

void GameDesignPanel::CheckPreviousCategoryPath(const std::string& path) {
    if (const auto parent = ParentOf(path)) TryCreateCategory(*parent);
}

BaseGDPanelCategory& GameDesignPanel::CreateCategory(const std::string& description,
                                                     const std::string& path) {
    auto& category =
        Instantiate<BaseGDPanelCategory>(*_settings->GetCategoryPrefab(), description, _categoriesRoot);
    category.Initialization(description, path);
    return category;
}

void GameDesignPanel::AddGdCategory(const std::string& path, ObjectRef categoryObject) {
    if (_pathToCategory.emplace(path, categoryObject).second) categoryObject->SetActive(false);
}

void GameDesignPanel::ShowInformationOnPath(const std::string& path) {
    HideAllElements();
    HideAllCategories();
    ShowElements(path);
    ShowCategories(path);
    HideEmptyGroups();
    SetBackButton(path);
    SetCurrentCatalogName(path);
    RefreshLayouts();
}

void GameDesignPanel::ClickBackButton() {
    // A copy: showing the path replaces `_backPath`.
    ShowInformationOnPath(std::string(_backPath));
}

void GameDesignPanel::HideAllElements() {
    for (const auto& [path, rows] : _pathToElement) {
        for (const ObjectRef& row : rows) row->SetActive(false);
    }
}

void GameDesignPanel::HideAllCategories() {
    for (const auto& [path, category] : _pathToCategory) category->SetActive(false);
}

void GameDesignPanel::ShowElements(const std::string& path) {
    const auto filed = _pathToElement.find(path);
    if (filed == _pathToElement.end()) return;
    for (const ObjectRef& row : filed->second) row->SetActive(true);
}

void GameDesignPanel::ShowCategories(const std::string& path) {
    for (const auto& [categoryPath, category] : _pathToCategory) {
        if (ParentOf(categoryPath) == path) category->SetActive(true);
    }
}

void GameDesignPanel::HideEmptyGroups() {
    for (const ObjectRef& group : _groupsList) {
        const auto rows =
            group->GetComponentsInChildren<UiGdPanel::Elements::GDPanelElement>(engine::Search::All);
        group->SetActive(
            std::ranges::any_of(rows, [](const auto& row) { return row->Owner().IsActiveSelf(); }));
    }
}

void GameDesignPanel::SetBackButton(const std::string& path) {
    const auto parent = ParentOf(path);
    _backButton->Owner().SetActive(parent.has_value());
    _closeButton->Owner().SetActive(!parent);
    if (parent) _backPath = *parent;
}

void GameDesignPanel::SetCurrentCatalogName(const std::string& path) {
    _currentCatalogLabel->SetText(GetLevelsPath(path).back());
}

void GameDesignPanel::RefreshLayouts() {
    engine::Layout::Rebuild(*_elementsRoot);
    engine::Layout::Rebuild(*_categoriesRoot);
    if (const auto view = _elementsRoot->GetComponentInParent<engine::ScrollView>()) view->ScrollTo(0);
}

}  // namespace Gameplay::GdPanel::Static
