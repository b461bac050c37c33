#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace Kelvane::Miscellaneous {

/// A settings asset that is found by its class: "Settings/<T>" in the built-in resources.
template <class T>
class StaticScriptableObject : public engine::Asset {
public:
    /// Empty while the asset is missing; it is looked for again on every access.
    static engine::Ref<T> Instance() {
        if (!_instance) _instance = engine::Assets::Resource<T>(ResourcePath());
        return _instance;
    }

    /// For callers that cannot go on without the asset: throws an error that names it.
    static T& Required() {
        if (const engine::Ref<T> settings = Instance()) return *settings;
        throw engine::DataError("The settings asset " + ResourcePath() + " is missing");
    }

private:
    static std::string ResourcePath() { return "Settings/" + engine::TypeOf<T>().name; }

    static inline engine::Ref<T> _instance;
};

}  // namespace Kelvane::Miscellaneous
