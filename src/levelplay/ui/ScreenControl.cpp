/*
 * Applies two application-wide settings once, when the component starts.
 */
#include "levelplay/ui/ScreenControl.h"

#include "engine/Application.h"

void ScreenControl::OnStart() {
    engine::Application& app = engine::Application::Get();
    app.targetFrameRate = 30;
    app.keepScreenAwake = true;
}
