#pragma once

#include "engine/assets/TypeBuilder.h"

namespace engine {

/// The content of one data file, loaded once and shared for the rest of the run. A field of type
/// `Ref<SomeAsset>` holds the file's path in data.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>&) {}

    /// From the data folder, without ".json".
    const std::string& Path() const { return path; }
    /// The last part of the path, without an ending.
    std::string Name() const;
    std::string Label() const override { return path; }

protected:
    /// Reads the described fields. An override may go on to derive what it needs, or to `Fail` a node.
    virtual void Load(const DataNode& document);
    /// Takes the place of `Load` for a class with a `FileExtension`. Throws for content it cannot use.
    virtual void LoadText(std::string /*text*/) {}

private:
    friend class Assets;

    std::string path;
};

}  // namespace engine
