#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/Module.h"

namespace engine {

/// Finds, loads and keeps the data files. Paths start at the data folder and leave out ".json".
class Assets final : public Module<Assets> {
public:
    explicit Assets(std::vector<std::filesystem::path> folders);

    /// The folder "data" beside the program, or in the nearest folder above it that has one.
    static std::filesystem::path ShippedFolder();

    /// Throws `DataError` when the file is missing, malformed or of another class.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        Asset& asset = Get().LoadAny(path);
        if (!IsKindOf<T>(asset)) throw DataError(FileName(path) + ": expected a " + DottedName(typeid(T)));
        return static_cast<T&>(asset);
    }

    /// A built-in resource: an asset below "resources/". Empty when it is missing or of another class; a
    /// malformed one throws `DataError`.
    template <class T>
    static Ref<T> Resource(const std::string& path) {
        const std::string full = "resources/" + path;
        return Get().Contains(full) ? dynamic_cast<T*>(&Get().LoadAny(full)) : nullptr;
    }

    Asset& LoadAny(const std::string& path);
    /// A copy of the asset that the caller owns and nobody shares.
    std::unique_ptr<Asset> LoadPrivate(const std::string& path);
    bool Contains(const std::string& path) const;
    /// The paths of all files below a folder ("" for everything), sorted.
    std::vector<std::string> List(const std::string& folder) const;

    /// The file that holds the asset, if there is one.
    std::optional<std::filesystem::path> Locate(const std::string& path) const;
    Json ReadJson(const std::string& path) const;
    /// The path with its ending, as messages show it.
    static std::string FileName(const std::string& path);

    void UnloadAll() { loaded.clear(); }

private:
    std::string ReadText(const std::string& path) const;
    /// Puts the asset into `slot` before reading it, so that assets may refer to each other.
    void LoadInto(std::unique_ptr<Asset>& slot, const std::string& path);

    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::unique_ptr<Asset>> loaded;
};

}  // namespace engine
