#pragma once

#include <memory>

#include "engine/core/Module.h"

namespace engine {

/// Draws the world as the main camera sees it into the framebuffer it finds bound, which has depth, and
/// leaves depth testing, culling and blending off. Without a camera it draws nothing.
class Renderer final : public Module<Renderer> {
public:
    Renderer();
    ~Renderer() override;

private:
    struct Resources;

    void OnDraw() override;

    /// Made for the first picture.
    std::unique_ptr<Resources> resources;
};

}  // namespace engine
