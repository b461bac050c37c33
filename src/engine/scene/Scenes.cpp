/*
 * Takes each requested scene through a queue: reading fills in its template, and activation, a
 * separate pass, makes the objects. The shared SceneLoad records how far it has come, and Load
 * differs from LoadAsync only in reading at once.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

namespace engine {

void Scenes::Load(std::string name, LoadSceneMode mode) {
    Read(*LoadAsync(std::move(name), mode));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadSceneMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    load->mode = mode;
    Get().loads.push_back(load);
    return load;
}

void Scenes::ReadRequestedScenes() {
    for (const auto& load : loads) {
        if (!load->scene && !load->failed) Read(*load);
    }
    std::erase_if(loads, [](const auto& load) { return load->failed; });
}

void Scenes::ActivateReadyScenes() {
    // A scene that these scenes ask for comes a frame later.
    for (std::size_t i = 0, count = loads.size(); i < count; ++i) {
        // A copy of the pointer, because a hook that requests another scene can make the vector
        // reallocate.
        const std::shared_ptr<SceneLoad> load = loads[i];
        if (!load->scene || !load->allowActivation) continue;

        load->progress = 1;
        if (load->mode == LoadSceneMode::Single) {
            World::Get().DestroyScenes();
            // Changed between destroying and instantiating, so the last hooks of the old scene
            // still see the old name and the new objects see their own.
            activeName = load->name;
        }
        Guarded(*load->scene, [&] { load->scene->InstantiateChildren(); });
    }
    std::erase_if(loads, [](const auto& load) { return load->progress == 1; });
}

void Scenes::Read(SceneLoad& load) {
    try {
        load.scene = Assets::Load<Template>("scenes/" + load.name);
        load.progress = 0.9f;
    } catch (const DataError& error) {
        load.failed = true;
        Log::Error("the scene \"{}\" cannot be loaded: {}", load.name, error.what());
    }
}

}  // namespace engine
