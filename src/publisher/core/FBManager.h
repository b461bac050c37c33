#pragma once

#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// Starts the social provider when an application id is configured, and stops time while it covers the game.
class FBManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<FBManager>& type);

private:
    void OnCreate() override;
    void OnInitialized();
    void OnGameShown(bool shown);

    bool _isEnable = false;
};

}  // namespace BrevantCorp::Larchwood
