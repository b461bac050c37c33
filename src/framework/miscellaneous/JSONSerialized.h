#pragma once

#include "engine/assets/TypeBuilder.h"
#include "framework/miscellaneous/SaveFile.h"

namespace Kelvane::Miscellaneous {

/// Base of a record `T` whose described fields are saved as readable JSON. Failures reach the caller.
template <class T>
class JSONSerialized {
public:
    void SaveToJSON() const { SaveFile::SaveJson(engine::TypeOf<T>(), static_cast<const T*>(this)); }

    static T LoadOrCreate() {
        T loaded{};
        SaveFile::LoadJson(engine::TypeOf<T>(), &loaded);
        return loaded;
    }
};

}  // namespace Kelvane::Miscellaneous
