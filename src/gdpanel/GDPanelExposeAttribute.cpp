#include "gdpanel/GDPanelExposeAttribute.h"

#include "gdpanel/GameDesignPanel.h"

namespace Gameplay::GdPanel::Attributes {

GDPanelExposeAttribute::GDPanelExposeAttribute() : Path(Static::GameDesignPanel::ROOT_CATEGORY_PATH) {}

GDPanelExposeAttribute::GDPanelExposeAttribute(const std::string& path) : GDPanelExposeAttribute() {
    Path += "/" + path;
}

const GDPanelExposeAttribute* GDPanelExposeAttribute::Among(const std::vector<std::any>& marks) {
    for (const std::any& mark : marks) {
        if (const auto* attribute = std::any_cast<GDPanelExposeAttribute>(&mark)) return attribute;
    }
    return nullptr;
}

}  // namespace Gameplay::GdPanel::Attributes
