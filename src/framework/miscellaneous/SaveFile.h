#pragma once

#include "engine/assets/TypeInfo.h"

namespace Kelvane::Miscellaneous::SaveFile {

/// Saves the described fields of `instance` to the profile folder, under the type's full name. A save that
/// fails throws, and leaves the former file whole.
void SaveJson(const engine::TypeInfo& type, const void* instance);
void SaveBinary(const engine::TypeInfo& type, const void* instance);

/// Without a file, `instance` stays as it is. A file that cannot be used throws, possibly after some
/// fields have been set.
void LoadJson(const engine::TypeInfo& type, void* instance);
void LoadBinary(const engine::TypeInfo& type, void* instance);

}  // namespace Kelvane::Miscellaneous::SaveFile
