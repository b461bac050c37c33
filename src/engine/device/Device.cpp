/*
 * Supplies the installation's own id from the preferences and the host's advertising id through a
 * posted call.
 */
#include "engine/device/Device.h"

#include "engine/Application.h"
#include "engine/core/Preferences.h"
#include "engine/device/Guid.h"

namespace engine {

std::string Device::UniqueId() {
    const std::string KEY = "DeviceId";
    if (Preferences::GetString(KEY).empty()) Preferences::SetString(KEY, NewGuid());
    return Preferences::GetString(KEY);
}

void Device::RequestAdvertisingId(Callback<const std::string&> answer) {
    // The id is read when the posted call runs, not when it is requested.
    Application::Get().Post([answer] { answer(Get().advertisingId); });
}

}  // namespace engine
