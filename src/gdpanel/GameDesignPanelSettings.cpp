/*
 * Matches the type of a field to the template of the panel row that edits it. It also describes
 * the settings' template references to the engine under a menu entry, so that they can be filled
 * in as asset fields.
 */
#include "gdpanel/GameDesignPanelSettings.h"

#include "engine/core/Log.h"

namespace Gameplay::GdPanel {

void GameDesignPanelSettings::Describe(engine::TypeBuilder<GameDesignPanelSettings>& type) {
    type.Menu("Game Design Panel/Settings");
    type.Field("category", &GameDesignPanelSettings::category);
    type.Field("group", &GameDesignPanelSettings::group);
    type.Field("methodPrefab", &GameDesignPanelSettings::methodPrefab);
    type.Field("floatPrefab", &GameDesignPanelSettings::floatPrefab);
    type.Field("intPrefab", &GameDesignPanelSettings::intPrefab);
    type.Field("uintPrefab", &GameDesignPanelSettings::uintPrefab);
    type.Field("doublePrefab", &GameDesignPanelSettings::doublePrefab);
    type.Field("longPrefab", &GameDesignPanelSettings::longPrefab);
    type.Field("boolPrefab", &GameDesignPanelSettings::boolPrefab);
}

// Compares exact types, so width and signedness decide the row: std::uint32_t gets uintPrefab, not
// intPrefab. A std::string field ends at the warning, although a FieldValue can hold one, so a
// caller has to expect an empty reference.
engine::Ref<engine::Template> GameDesignPanelSettings::GetElementPrefab(const std::type_info& type) const {
    if (type == typeid(std::int32_t)) return intPrefab;
    if (type == typeid(float)) return floatPrefab;
    if (type == typeid(bool)) return boolPrefab;
    if (type == typeid(std::uint32_t)) return uintPrefab;
    if (type == typeid(double)) return doublePrefab;
    if (type == typeid(std::int64_t)) return longPrefab;
    engine::Log::Warning("Game Design панель не поддерживает тип поля {0}!", engine::DottedName(type));
    return {};
}

}  // namespace Gameplay::GdPanel
