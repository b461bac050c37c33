/*
 * Loads a template in a posted call and keeps it in a shared slot whose lifetime doubles as the
 * cancel signal.
 */
#include "engine/scene/AssetReference.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

void AssetReference::LoadAsync(Callback<Ref<Template>> completed) {
    loaded = std::make_shared<std::unique_ptr<Asset>>();
    // The call holds the slot only weakly: once Release or another LoadAsync drops its last owner,
    // lock() finds nothing and `completed` is not called.
    Application::Get().Post([path = key, wanted = std::weak_ptr(loaded), completed] {
        const auto slot = wanted.lock();
        if (!slot) return;
        try {
            *slot = Assets::Get().LoadPrivate(path);
        } catch (const DataError& error) {
            Log::Write(LogLevel::Error, error.what());
        }
        // After a failed load the slot is still empty, so the cast yields null.
        completed(dynamic_cast<Template*>(slot->get()));
    });
}

void AssetReference::Read(const DataNode& node) {
    key = node.IsNull() ? "" : node.AsString();
}

}  // namespace engine
