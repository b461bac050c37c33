#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace BrevantCorp::Larchwood {

/// Typed access to the preference store, under keys that carry a prefix and a version.
class ADataManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ADataManager>&) {}

    ADataManager(std::string prefix, int version) : _version(version), _prefix(std::move(prefix)) {}

    /// The key under which `key` is stored.
    std::string GetKey(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    /// When forced, clears the whole store: the keys of every owner.
    void DeleteAll(bool forceDeletion);
    /// Has nothing left to do: the store writes every value to disk as it is set.
    void ForceSave() {}

    int GetInt(const std::string& key, int defaultValue) const;
    void SetInt(const std::string& key, int value);
    bool GetBool(const std::string& key, bool defaultValue) const { return GetInt(key, defaultValue) == 1; }
    void SetBool(const std::string& key, bool value) { SetInt(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& value) const;
    void SetString(const std::string& key, const std::string& value);

    /// `value` is the JSON text to read when the key is absent. Unreadable text gives `T{}`.
    template <class T>
    T GetObject(const std::string& key, const std::string& value) const {
        T object{};
        return FromJson(GetString(key, value), engine::ValueTypeOf<T>, &object) ? object : T{};
    }
    template <class T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, ToJson(engine::ValueTypeOf<T>, &value));
    }
    template <class T>
    std::vector<T> GetArray(const std::string& key, const std::string& value) const {
        return GetObject<std::vector<T>>(key, value);
    }
    template <class T>
    void SetArray(const std::string& key, const std::vector<T>& value) {
        SetObject(key, value);
    }

private:
    static bool FromJson(const std::string& text, const engine::ValueType& type, void* value);
    static std::string ToJson(const engine::ValueType& type, const void* value);

    int _version = 1;
    std::string _prefix;
};

}  // namespace BrevantCorp::Larchwood
