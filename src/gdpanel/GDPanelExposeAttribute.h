#pragma once

#include <any>
#include <string>
#include <vector>

namespace Gameplay::GdPanel::Attributes {

/// Puts a described field or method on the panel:
///
///     type.Field("force", &Cannon::force).Mark(GDPanelExpose("Cannon/Aim"));
struct GDPanelExposeAttribute {
    /// Files the member at the root.
    GDPanelExposeAttribute();
    /// `path` leads down from the root, its levels separated by "/".
    explicit GDPanelExposeAttribute(const std::string& path);

    /// The attribute among a member's marks, or null.
    static const GDPanelExposeAttribute* Among(const std::vector<std::any>& marks);

    std::string Path;
};

using GDPanelExpose = GDPanelExposeAttribute;

}  // namespace Gameplay::GdPanel::Attributes
