#pragma once

#include <memory>

#include "engine/core/Module.h"

namespace engine {

/// Draws the world as the main camera sees it into the framebuffer it finds bound, and leaves depth testing,
/// culling and blending off. Without a camera it draws nothing.
///
/// Smoothing the edges is about half of a software renderer's work, so it is given up for the rest of the run
/// on a machine that keeps missing 30 frames a second.
class Renderer final : public Module<Renderer> {
public:
    Renderer();
    ~Renderer() override;

private:
    struct Resources;

    void OnDraw() override;
    void WatchFrameRate();

    /// Made for the first picture.
    std::unique_ptr<Resources> resources;
    bool smoothsEdges = true;
    /// How many more of the recent frames were slow than were not.
    int slowFrames = 0;
};

}  // namespace engine
