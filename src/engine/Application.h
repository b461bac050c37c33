#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Module.h"

namespace engine {

struct LaunchSettings {
    /// Searched in order for every data file.
    std::vector<std::filesystem::path> dataFolders;
    std::filesystem::path profileFolder;
    std::uint64_t seed = 0;
    /// No window, no sound device and no wall clock.
    bool headless = true;
    /// A developer build rather than a store build.
    bool developer = false;
};

/// One run of the program: it owns the modules and, through them, every object. One exists at a time.
class Application final : public Module<Application> {
public:
    /// Throws `DataError` when the project settings cannot be read.
    explicit Application(LaunchSettings settings);
    ~Application() override;

    const LaunchSettings& Settings() const { return settings; }
    TypeRegistry& Types() { return types; }
    /// The scene that the project opens first.
    const std::string& StartScene() const { return startScene; }

    /// Modules are called in the order they were added and destroyed in the reverse.
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        modules.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*modules.back());
    }

    /// Runs one frame, `elapsed` unscaled seconds after the last.
    void Step(double elapsed);
    /// Has every module draw the current frame.
    void Draw();

    /// Runs the work on the main thread at the start of the next frame. Any thread may post.
    void Post(Callback<> work);

    /// Tells the components when the application leaves or regains the foreground. The main loop runs no
    /// frames in between.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }

    /// Tells the components, once, that the run is over. The main loop ends after the current frame.
    void Quit();
    bool HasQuit() const { return hasQuit; }

    /// In pixels; the window keeps it current.
    glm::ivec2 screenSize{540, 960};
    /// Frames per second that the main loop aims for.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

private:
    void RunModules(void (ModuleHooks::*hook)());
    void RunPostedWork();

    LaunchSettings settings;
    std::string startScene;
    TypeRegistry types;
    std::vector<std::unique_ptr<ModuleHooks>> modules;
    std::mutex postedMutex;
    std::vector<Callback<>> posted;
    bool paused = false;
    bool hasQuit = false;
};

}  // namespace engine
