#pragma once

#include "support/TestApp.h"

/// A headless run with every class of the game registered. No scene is open until `Launch`.
class GameApp : public TestApp {
public:
    explicit GameApp(Options options = {});

    /// Goes through the real start-up until the game scene has taken over. Throws if it does not.
    void Launch();
};
