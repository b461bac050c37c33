#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Module.h"

namespace engine {

/// The identifiers by which outside services know this installation.
class Device final : public Module<Device> {
public:
    /// Random, made at the first call and kept in the profile.
    static std::string UniqueId();
    /// Answers on the next frame, with "" when the device has no such id.
    static void RequestAdvertisingId(Callback<const std::string&> answer);

    /// For a host that knows them to fill in. A desktop has neither.
    std::string advertisingId;
    std::string installerName;
};

}  // namespace engine
