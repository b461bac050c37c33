/*
 * Turns asset paths into files in an ordered list of folders, and the files into objects that are
 * cached by path. LoadAny serves shared assets from the cache, LoadPrivate bypasses it, and both
 * build the object in LoadInto. The class comes from the file's extension, its "class" member or
 * its folder, in that order, with Template as the last resort. Errors of other kinds are turned
 * into DataError there, so that callers see the file's name.
 */
#include "engine/assets/Assets.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/scene/Template.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const TypeInfo* TypeForExtension(const std::string& path) {
    for (const TypeInfo* type : Application::Get().Types().All()) {
        if (!type->fileExtension.empty() && path.ends_with(type->fileExtension)) return type;
    }
    return nullptr;
}

/// The class of a file that names none.
const TypeInfo& TypeForFolder(const std::string& path) {
    for (const TypeInfo* type : Application::Get().Types().All()) {
        for (const std::string& folder : type->folders) {
            // The slash makes the whole folder name count: "item" does not claim "items/sword".
            if (path.starts_with(folder + "/")) return *type;
        }
    }
    return TypeOf<Template>();
}

/// Paths are put together from stored and received values too, so they must not lead out of the folder.
bool StaysInside(const fs::path& path) {
    // Joining an absolute path to a folder would replace the folder. Any ".." is refused, even in
    // "a/../b", which would stay inside.
    return path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

}  // namespace

Assets::Assets(std::vector<fs::path> folders) : folders(std::move(folders)) {}

fs::path Assets::ShippedFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // Climbs from the program's own folder and stops before the file system's root. If the link
    // cannot be read, the path is empty, the loop does not run, and "data" in the working
    // directory is used.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "data" / "project.json", error)) return folder / "data";
    }
    return "data";
}

Asset& Assets::LoadAny(const std::string& path) {
    // The entry is made before loading, so an asset that leads back to itself finds it here
    // instead of loading forever. Loads nested in this one may add entries: a map leaves existing
    // ones where they are.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew) {
        try {
            LoadInto(entry->second, path);
        } catch (...) {
            // Otherwise the failed entry would pass for a loaded asset on the next call; now that
            // call tries again.
            loaded.erase(entry);
            throw;
        }
    }
    return *entry->second;
}

std::unique_ptr<Asset> Assets::LoadPrivate(const std::string& path) {
    std::unique_ptr<Asset> asset;
    LoadInto(asset, path);
    return asset;
}

bool Assets::Contains(const std::string& path) const {
    // A loaded asset counts even if its file has since gone.
    return loaded.contains(path) || Locate(path);
}

std::vector<std::string> Assets::List(const std::string& folder) const {
    std::set<std::string> paths;
    for (const fs::path& root : folders) {
        std::error_code missing;
        // The error code makes a folder that is absent from one root an empty range instead of an
        // exception. The set sorts the paths and merges those found in several roots.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (!entry.is_regular_file()) continue;
            fs::path path = entry.path().lexically_relative(root);
            // Files of a type with its own extension keep their ending, as FileName expects it in
            // the path.
            if (path.extension() == ".json") path.replace_extension();
            paths.insert(path.generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<fs::path> Assets::Locate(const std::string& path) const {
    if (!StaysInside(path)) return {};
    // The first folder that has the file wins, so earlier folders override later ones.
    for (const fs::path& root : folders) {
        std::error_code missing;
        if (fs::path file = root / FileName(path); fs::is_regular_file(file, missing)) return file;
    }
    return {};
}

Json Assets::ReadJson(const std::string& path) const {
    return ParseJson(ReadText(path), FileName(path));
}

std::string Assets::FileName(const std::string& path) {
    return TypeForExtension(path) ? path : path + ".json";
}

std::string Assets::ReadText(const std::string& path) const {
    const std::optional<fs::path> file = Locate(path);
    if (!file) throw DataError(FileName(path) + ": there is no such file in " + folders.back().string());
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw DataError(FileName(path) + ": the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void Assets::LoadInto(std::unique_ptr<Asset>& slot, const std::string& path) {
    const auto create = [&](const TypeInfo& type) -> Asset& {
        slot = type.Create<Asset>();
        slot->path = path;
        return *slot;
    };
    try {
        // The object is created, and the slot filled, before the text is read.
        if (const TypeInfo* type = TypeForExtension(path)) return create(*type).LoadText(ReadText(path));

        const Json json = ReadJson(path);
        // Without a holder, references to scene objects fail in asset files.
        const DataSource source{FileName(path), json};
        const DataNode document(source);
        create(document.Has("class") ? document["class"].AsClass(TypeOf<Asset>()) : TypeForFolder(path))
            .Load(document);
    } catch (const DataError&) {
        // Already names its file, so it must not reach the handler below and be given a second
        // prefix.
        throw;
    } catch (const std::exception& error) {
        throw DataError(FileName(path) + ": " + error.what());
    }
}

}  // namespace engine
