#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Module.h"

struct sqlite3;

namespace engine {

/// The key-value store that survives restarts. Every write is on disk when the call returns; one that fails
/// is logged and lasts for this run only. A stored value of another type reads as the fallback.
class Preferences final : public Module<Preferences> {
public:
    /// An unreadable file is set aside under another name, with an error line.
    explicit Preferences(const std::filesystem::path& file);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

private:
    /// The first alternative stands for a stored value that fits none of the others.
    using Value = std::variant<std::monostate, int, float, std::string>;

    /// These two answer the database's result code.
    int Open(const std::filesystem::path& file);
    int ReadAll(sqlite3* source);
    void ReadWithoutWriting(const std::filesystem::path& file);
    void Store(const std::string& key, Value value);
    template <class T>
    T Read(std::string_view key, T fallback) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
