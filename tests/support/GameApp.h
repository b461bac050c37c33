#pragma once

#include <string_view>

#include "support/TestApp.h"

class Canon;

/// A headless run with every class of the game registered. No scene is open until `Launch`.
class GameApp : public TestApp {
public:
    explicit GameApp(Options options = {});

    /// Goes through the real start-up until the game scene has taken over. Throws if it does not.
    void Launch();
    /// Launches on the stored level of that number, or of that path in the list, and waits until the cannon
    /// takes aim. Throws if it does not.
    const Canon& LaunchLevel(int index);
    const Canon& LaunchLevel(std::string_view path);
};
