/*
 * Loads the files of a resource folder, keeps the assets in _loaded as their owner and hands out
 * references to them. UnloadUnusedAssets sets a flag, and the next OnFrame clears the list.
 */
#include "publisher/core/AResourcesManager.h"

#include <utility>

#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"

namespace BrevantCorp::Larchwood {

void AResourcesManager::OnFrame() {
    if (std::exchange(_needUnload, false)) _loaded.clear();
}

std::vector<engine::Ref<engine::Asset>> AResourcesManager::LoadFolder(const std::string& path) {
    engine::Assets& assets = engine::Assets::Get();
    std::vector<engine::Ref<engine::Asset>> found;
    for (const std::string& file : assets.List("resources/" + path)) {
        DebugLog("Load " + file);
        // The load comes first, so when it throws neither list gains an entry.
        engine::Guarded(*this, [&] { found.push_back(*_loaded.emplace_back(assets.LoadPrivate(file))); });
    }
    return found;
}

void AResourcesManager::DebugLog(const std::string& message) {
    if (BVManager::instance->bvConfig->Logs(BVLogCategories::LWResourceLoad)) {
        engine::Log::Info("[Larchwood - Ressource Loader] {}", message);
    }
}

}  // namespace BrevantCorp::Larchwood
