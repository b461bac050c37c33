/*
 * Saves the described fields of an object in the profile folder, under the full name of its type,
 * and reads them back. JSON files hold the bare fields; binary files are MessagePack and wrap the
 * fields together with the type name. Both kinds of save go through `ReplaceFile`. Both loads
 * leave the instance untouched when there is no file, so the caller's defaults stay.
 */
#include "framework/miscellaneous/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/Application.h"

namespace Kelvane::Miscellaneous::SaveFile {
namespace {

namespace fs = std::filesystem;
using engine::Json;

/// Refuses a document that is nested deeply enough to overflow the stack of the library's reader.
class NestingLimit final : public nlohmann::json_sax<Json> {
public:
    // Returning false stops the parser. The 64th nested level is still accepted, and the 65th ends
    // the reading. Objects and arrays share one depth.
    bool start_object(std::size_t) override { return ++depth <= MaxDepth; }
    bool start_array(std::size_t) override { return ++depth <= MaxDepth; }
    bool end_object() override { return --depth >= 0; }
    bool end_array() override { return --depth >= 0; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

private:
    static constexpr int MaxDepth = 64;
    int depth = 0;
};

fs::path PathOf(const engine::TypeInfo& type, const char* ending) {
    return engine::Application::Get().Settings().profileFolder / (type.fullName + ending);
}

[[noreturn]] void ThrowFileError(const char* problem, const fs::path& path) {
    throw fs::filesystem_error(problem, path, std::error_code(errno, std::generic_category()));
}

/// Writes a temporary file beside `path` and renames it, so that a save that fails leaves the former file
/// whole, and no temporary file behind.
void ReplaceFile(const fs::path& path, const std::string& bytes) {
    // Being in the same folder keeps the rename within one file system, where it replaces the old
    // file in one step.
    const fs::path temporary = path.string() + ".tmp";
    std::error_code failure;
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(temporary.c_str(), "wb"),
                                                                   std::fclose);
        // `fflush` hands the buffered bytes to the system and `fsync` waits until they are stored.
        // Both come before the rename, so the final name does not point to half-written data after
        // a crash.
        const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                             std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
        // Read inside the block, because closing the file may change `errno`. EIO stands in when
        // no code was set, so that a failed write always counts as a failure.
        if (!written) failure = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (!failure) fs::rename(temporary, path, failure);
    if (!failure) return;
    std::error_code ignored;
    // A failed removal goes to its own code and does not hide the error that is thrown.
    fs::remove(temporary, ignored);
    throw fs::filesystem_error("cannot save", path, failure);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) ThrowFileError("cannot read", path);
    return {std::istreambuf_iterator<char>(file), {}};
}

Json FieldsOf(const engine::TypeInfo& type, const void* instance) {
    Json fields = Json::object();
    type.WriteFields(engine::DataWriter(fields), instance);
    return fields;
}

}  // namespace

void SaveJson(const engine::TypeInfo& type, const void* instance) {
    ReplaceFile(PathOf(type, ".json"), FieldsOf(type, instance).dump(4) + "\n");
}

void SaveBinary(const engine::TypeInfo& type, const void* instance) {
    std::string bytes;
    Json::to_msgpack({{"type", type.fullName}, {"fields", FieldsOf(type, instance)}}, bytes);
    ReplaceFile(PathOf(type, ".gd"), bytes);
}

void LoadJson(const engine::TypeInfo& type, void* instance) {
    const fs::path path = PathOf(type, ".json");
    if (!fs::exists(path)) return;
    const Json document = engine::ParseJson(ReadFile(path), path);
    const engine::DataSource source{path, document};
    type.ReadFields(engine::DataNode(source), instance);
}

void LoadBinary(const engine::TypeInfo& type, void* instance) {
    const fs::path path = PathOf(type, ".gd");
    if (!fs::exists(path)) return;
    const std::string bytes = ReadFile(path);
    NestingLimit limit;
    // A first pass that builds nothing checks format and depth; only then does `from_msgpack`
    // build the document.
    if (!Json::sax_parse(bytes, &limit, Json::input_format_t::msgpack)) {
        throw engine::DataError(path.string() + ": not a save file");
    }
    const Json document = Json::from_msgpack(bytes);
    const engine::DataSource source{path, document};
    const engine::DataNode root(source);
    // Checked before the fields are read, so that a file saved for another type does not fill this
    // one.
    if (root["type"].AsString() != type.fullName) root["type"].Fail("expected " + type.fullName);
    type.ReadFields(root["fields"], instance);
}

}  // namespace Kelvane::Miscellaneous::SaveFile
