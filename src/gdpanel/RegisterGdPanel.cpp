/*
 * Enters the panel, its settings, the log viewer, the category, the group and the concrete row
 * classes in the type registry. Shared row bases such as GDPanelElementField are not listed; a new
 * kind of row has to be.
 */
#include "gdpanel/RegisterGdPanel.h"

#include "engine/assets/TypeRegistry.h"
#include "gdpanel/GameDesignPanel.h"
#include "gdpanel/InGameLog.h"
#include "gdpanel/elements/GDPanelElementBool.h"
#include "gdpanel/elements/GDPanelElementNumber.h"
#include "gdpanel/elements/GDPanelGroup.h"

void RegisterGdPanel(engine::TypeRegistry& types) {
    using namespace Gameplay::GdPanel;
    using namespace UiGdPanel::Elements;
    types.Add<Static::GameDesignPanel, GameDesignPanelSettings, InGameLog,
              UiGdPanel::Categories::BaseGDPanelCategory, GDPanelGroup, GDPanelElementMethod,
              GDPanelElementBool, GDPanelElementInt, GDPanelElementUInt, GDPanelElementLong,
              GDPanelElementFloat, GDPanelElementDouble>();
}
