#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "framework/miscellaneous/SaveFile.h"

namespace Kelvane::Miscellaneous {

/// Base of a record `T` whose described fields are saved in a binary file.
template <class T>
class BFSerialized {
public:
    void SaveToFile() const { SaveFile::SaveBinary(engine::TypeOf<T>(), static_cast<const T*>(this)); }

    /// A file that cannot be used gives an error line and the defaults.
    static T LoadOrCreate() {
        try {
            T loaded{};
            SaveFile::LoadBinary(engine::TypeOf<T>(), &loaded);
            return loaded;
        } catch (const std::exception&) {
            engine::Log::Error(
                "An error occurred while reading the {} file. The file may have been modified. The default "
                "values are used.",
                engine::TypeOf<T>().fullName);
            return T{};
        }
    }
};

}  // namespace Kelvane::Miscellaneous
