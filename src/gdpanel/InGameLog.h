#pragma once

#include "engine/ui/LogViewer.h"
#include "gdpanel/GDPanelExposeAttribute.h"

namespace Gameplay::GdPanel {

/// The engine's log viewer with its opening method on the panel, which the engine knows nothing of.
class InGameLog final : public engine::LogViewer {
public:
    static void Describe(engine::TypeBuilder<InGameLog>& type) {
        type.Base<LogViewer>();
        type.Method("OpenLog", &InGameLog::Open).Mark(Attributes::GDPanelExpose());
    }
};

}  // namespace Gameplay::GdPanel
