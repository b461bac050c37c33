#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Module.h"
#include "engine/scene/Template.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

constexpr auto EnumMembers(LoadSceneMode) {
    return std::to_array<EnumMember<LoadSceneMode>>(
        {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
}

/// A scene on its way in.
class SceneLoad {
public:
    /// 0 until the file is read, 0.9 while the scene waits to be activated, then 1. A failed load stays at 0.
    float Progress() const { return progress; }

    /// Clear it to hold the scene at 0.9.
    bool allowActivation = true;

private:
    friend class Scenes;

    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Template> scene;
    float progress = 0;
    bool failed = false;
};

/// Loads scenes: templates in "scenes/", whose children become root objects. A single load first destroys
/// everything that is not kept across scenes. A scene that cannot be loaded gives one error line and
/// changes nothing.
class Scenes final : public Module<Scenes> {
public:
    /// Switches at the end of the frame.
    static void Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Reads the scene at the start of the next frame, and switches at the end of the first that allows it.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

    /// The scene last loaded in single mode, from before its first hook.
    static const std::string& ActiveName() { return Get().activeName; }

    void ReadRequestedScenes();
    void ActivateReadyScenes();

private:
    static void Read(SceneLoad& load);

    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::string activeName;
};

}  // namespace engine
