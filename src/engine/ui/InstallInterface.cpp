/*
 * Sets up the interface in an application: first the modules for log history, drawing and events,
 * then the component classes. `LogViewer` reads its lines from the `LogHistory` module, so the two
 * go together. Abstract bases such as `Layout` are not listed, because the classes derived from
 * them describe the shared fields through `type.Base`.
 */
#include "engine/ui/InstallInterface.h"

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DeveloperOnly.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/LogHistory.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/Toggle.h"

namespace engine {

void InstallInterface(Application& app) {
    app.AddModule<LogHistory>();
    app.AddModule<Interface>();
    app.AddModule<EventSystem>();
    app.Types()
        .Add<Canvas, CanvasScaler, CanvasGroup, RectTransform, Sprite, Image, Text, Button, Toggle,
             InputField, HorizontalLayout, VerticalLayout, GridLayout, ScrollView, LogViewer,
             DeveloperOnly>();
}

}  // namespace engine
