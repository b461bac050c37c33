#pragma once

#include <memory>
#include <stdexcept>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// The machine cannot show the game. The message is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The video system, one window and its OpenGL ES 3 context, which is current while this exists.
class Display {
public:
    enum class Kind { Visible, Offscreen };

    /// Throws `DisplayError`. A visible window starts smaller when the desktop has no room for it.
    Display(Kind kind, glm::ivec2 size);

    glm::ivec2 Size() const;
    void Present() const;

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
