/*
 * Implements a counter that is mirrored in the preferences. Loading, Add, Take and Set all end in
 * SetCurrentValue, which updates the count, tells the listeners and then saves. A listener
 * therefore sees the new count through GetCurrentValue, but runs before it is saved.
 */
#include "framework/systems/resources/PlayerPrefsResource.h"

#include <algorithm>
#include <limits>

#include "engine/core/Preferences.h"
#include "framework/systems/debugging/DebugSystem.h"

namespace Utilities {

using Kelvane::Systems::Debugging::DebugSystem;

void PlayerPrefsResource::GetSavedValue() {
    // Loading also announces the count and writes it back, so a default gets saved. A negative
    // saved number is dropped and the count stays as it was.
    SetCurrentValue(engine::Preferences::GetInt(PlayerPrefsKey(), DefaultValue()));
}

void PlayerPrefsResource::Add(int count) {
    if (count < 0) {
        DebugSystem::LogError(
            fmt::format("[ResourceSystem] [{}] - Была попытка передать в метод Add отрицательное значение, "
                        "используйте метод Take для уменьшения ресурса.",
                        PlayerPrefsKey()));
    } else if (count <= std::numeric_limits<int>::max() - _currentValue) {
        SetCurrentValue(_currentValue + count);
    }
}

void PlayerPrefsResource::Take(int count) {
    if (count < 0) {
        DebugSystem::LogError(
            fmt::format("[ResourceSystem] [{}] - Была попытка передать в метод Take отрицательное значение, "
                        "используйте метод Add для добавления ресурса.",
                        PlayerPrefsKey()));
    } else {
        // Taking more than there is empties the counter: 3 less 5 gives 0.
        SetCurrentValue(std::max(0, _currentValue - count));
    }
}

void PlayerPrefsResource::Set(int count) {
    SetCurrentValue(std::max(0, count));
}

void PlayerPrefsResource::SetCurrentValue(int value) {
    if (value < 0) return;
    _currentValue = value;
    OnResourceCountChanged.Invoke(value);
    // Not `value`: a listener may have changed the count again.
    engine::Preferences::SetInt(PlayerPrefsKey(), _currentValue);
}

}  // namespace Utilities
