#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace BrevantCorp::Larchwood {

/// Loads assets from the built-in resources.
class AResourcesManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AResourcesManager>&) {}

    /// Empty when the asset is missing.
    template <class T>
    static engine::Ref<T> Load(const std::string& path) {
        DebugLog("Load " + path);
        return engine::Assets::Resource<T>(path);
    }

    /// Every `T` in the folder, by name. They last until the next unload; a malformed one is logged and left
    /// out.
    template <class T>
    std::map<std::string, engine::Ref<T>> LoadDictionary(const std::string& path) {
        std::map<std::string, engine::Ref<T>> byName;
        for (const engine::Ref<engine::Asset>& asset : LoadFolder(path)) {
            if (const engine::Ref<T> match = asset.template As<T>()) byName[asset->Name()] = match;
        }
        return byName;
    }

    /// Frees what `LoadDictionary` loaded, on the next frame.
    void UnloadUnusedAssets() { _needUnload = true; }

protected:
    static void DebugLog(const std::string& message);

private:
    void OnFrame() override;
    std::vector<engine::Ref<engine::Asset>> LoadFolder(const std::string& path);

    bool _needUnload = false;
    std::vector<std::unique_ptr<engine::Asset>> _loaded;
};

}  // namespace BrevantCorp::Larchwood
