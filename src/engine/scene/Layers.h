#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/core/Module.h"

namespace engine {

/// A set of layers; in data, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Contains(int layer) const { return bits >> layer & 1; }

    void Read(const DataNode& node);
};

/// The project's layers, which of them meet in the physics, and its tags.
class Layers final : public Module<Layers> {
public:
    static constexpr int Count = 32;

    explicit Layers(const DataNode& project);

    /// Throws for a name that is no layer.
    static int Named(std::string_view name);
    /// The layers whose colliders and triggers meet those of `layer`.
    static LayerMask MetBy(int layer) { return Get().matrix.at(layer); }

    static int ReadLayer(const DataNode& node);
    static const std::string& ReadTag(const DataNode& node);

private:
    int Find(std::string_view name) const;

    std::array<std::string, Count> names;
    std::array<LayerMask, Count> matrix;
    std::vector<std::string> tags;
};

}  // namespace engine
