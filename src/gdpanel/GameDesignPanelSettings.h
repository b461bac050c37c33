#pragma once

#include "engine/scene/Template.h"

namespace Gameplay::GdPanel {

/// The templates that the panel is built from. Each has its row, group or category class on its root.
class GameDesignPanelSettings final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<GameDesignPanelSettings>& type);

    engine::Ref<engine::Template> GetCategoryPrefab() const { return category; }
    engine::Ref<engine::Template> GetGroupPrefab() const { return group; }
    engine::Ref<engine::Template> GetMethodPrefab() const { return methodPrefab; }
    /// The row for a field of exactly that type. For an unsupported type: none, and a warning.
    engine::Ref<engine::Template> GetElementPrefab(const std::type_info& type) const;

private:
    engine::Ref<engine::Template> category;
    engine::Ref<engine::Template> group;
    engine::Ref<engine::Template> methodPrefab;
    engine::Ref<engine::Template> floatPrefab;
    engine::Ref<engine::Template> intPrefab;
    engine::Ref<engine::Template> uintPrefab;
    engine::Ref<engine::Template> doublePrefab;
    engine::Ref<engine::Template> longPrefab;
    engine::Ref<engine::Template> boolPrefab;
};

}  // namespace Gameplay::GdPanel
