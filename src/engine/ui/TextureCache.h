#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/platform/gl/Texture.h"
#include "engine/ui/Bitmap.h"

namespace engine {

/// Keeps rendered pictures for as long as they are drawn.
class TextureCache {
public:
    /// The picture of that name and variant (its size, say); `render` makes the `Bitmap` when it is missing.
    template <class Render>
    const gl::Texture& Get(std::string_view name, glm::ivec2 variant, Render render) {
        auto found = entries.find(std::tuple(variant.x, variant.y, name));
        if (found == entries.end()) {
            const Bitmap bitmap = render();
            Entry entry{gl::Texture({bitmap.width, bitmap.height}, bitmap.pixels.data())};
            found = entries.emplace(Key(variant.x, variant.y, name), std::move(entry)).first;
        }
        found->second.idleFrames = 0;
        return found->second.texture;
    }

    void EndFrame() {
        for (auto& [key, entry] : entries) ++entry.idleFrames;
        std::erase_if(entries, [](const auto& item) { return item.second.idleFrames > MAX_IDLE_FRAMES; });
    }

private:
    static constexpr int MAX_IDLE_FRAMES = 30;

    using Key = std::tuple<int, int, std::string>;
    struct Entry {
        gl::Texture texture;
        int idleFrames = 0;
    };

    std::map<Key, Entry, std::less<>> entries;
};

}  // namespace engine
