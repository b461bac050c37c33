#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Component.h"

/// Makes the launch's first interstitial request, which the ads manager always refuses, so that the first one
/// after a result can be shown. It raises no `InterstitialStart`: control and sound stay on.
class FirstSessionSend final : public engine::Component {
private:
    struct Launch {
        bool justStarted = true;
    };

    void OnStart() override;

    static engine::PerRun<Launch> launch;
};
