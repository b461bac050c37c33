#pragma once

#include "engine/scene/Template.h"

namespace engine {

/// A field that names a template without loading it. Whoever needs the template loads it for a while.
class AssetReference {
public:
    /// The template's path; empty for a reference to nothing.
    const std::string& Key() const { return key; }

    /// Calls `completed` once, at the start of the next frame, with the template or, after an error line that
    /// tells why, with nothing.
    void LoadAsync(Callback<Ref<Template>> completed);
    /// Frees the template, or cancels its load. Instances stay.
    void Release() { loaded.reset(); }

    void Read(const DataNode& node);

private:
    std::string key;
    std::shared_ptr<std::unique_ptr<Asset>> loaded;
};

}  // namespace engine
