#pragma once

#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// The screen for a missing connection. The game, which needs none, never opens it.
class NoInternetManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<NoInternetManager>& type);

    /// Shows the screen while the device has no connection, and hides it otherwise.
    void CheckInternet();

    engine::Ref<engine::GameObject> canvas;

private:
    void OnCreate() override;
};

}  // namespace BrevantCorp::Larchwood
