/*
 * Puts each typed read and write through `GetKey` and on to the shared preference store. Objects
 * and arrays take one step more: they are turned into JSON text by the engine's type description
 * and stored as strings.
 */
#include "publisher/core/ADataManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"

using engine::Preferences;

namespace BrevantCorp::Larchwood {

std::string ADataManager::GetKey(const std::string& key) const {
    // Prefix "p_", key "coins" and version 2 give "p_coins2". Raising the version makes the old
    // values unreachable through this object but does not delete them.
    return _prefix + key + std::to_string(_version);
}

bool ADataManager::HasKey(const std::string& key) const {
    return Preferences::HasKey(GetKey(key));
}

void ADataManager::DeleteKey(const std::string& key) {
    Preferences::DeleteKey(GetKey(key));
}

void ADataManager::DeleteAll(bool forceDeletion) {
    if (forceDeletion) Preferences::DeleteAll();
}

int ADataManager::GetInt(const std::string& key, int defaultValue) const {
    return Preferences::GetInt(GetKey(key), defaultValue);
}

void ADataManager::SetInt(const std::string& key, int value) {
    Preferences::SetInt(GetKey(key), value);
}

float ADataManager::GetFloat(const std::string& key, float defaultValue) const {
    return Preferences::GetFloat(GetKey(key), defaultValue);
}

void ADataManager::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(GetKey(key), value);
}

std::string ADataManager::GetString(const std::string& key, const std::string& value) const {
    return Preferences::GetString(GetKey(key), value);
}

void ADataManager::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(GetKey(key), value);
}

// A failure midway can leave `value` partly filled, which is why `GetObject` returns a fresh `T{}`
// on false. Exceptions other than `DataError` pass through to the caller.
bool ADataManager::FromJson(const std::string& text, const engine::ValueType& type, void* value) {
    try {
        const engine::Json json = engine::ParseJson(text, "preference");
        const engine::DataSource source{"preference", json};
        type.read(engine::DataNode(source), value);
        return true;
    } catch (const engine::DataError&) {
        return false;
    }
}

std::string ADataManager::ToJson(const engine::ValueType& type, const void* value) {
    engine::Json json;
    type.write(engine::DataWriter(json), value);
    // Writes compact text on one line. Invalid UTF-8 is swapped for the replacement character; the
    // default handler would throw instead.
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace BrevantCorp::Larchwood
