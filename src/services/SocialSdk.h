#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Module.h"

namespace services {

/// What the game asks of a social network's provider. Callbacks arrive on the main thread.
class SocialSdk : public engine::Module<SocialSdk> {
public:
    virtual bool IsInitialized() const = 0;
    /// `onGameShown` gets false when a view of the provider covers the game, and true when it has gone.
    virtual void Initialize(engine::Callback<> onInitialized, engine::Callback<bool> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace services
