#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "publisher/core/BaseManager.h"
#include "publisher/screens/AdJson.h"

namespace BrevantCorp::Larchwood {

/// Asks the game API for a house ad, and reports the display of and the click on the box's current one.
class UtilsAds final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<UtilsAds>& type);

    /// Receives nothing when the request failed or its answer is unreadable.
    using OnComplete = engine::Callback<const std::optional<AdJson>&>;

    /// Does nothing without a `gameBvId`.
    void RequestAd(OnComplete action);
    void DisplayAd();
    void ClickAd();

    /// The content of an `ObjectJson<T>`, or nothing when `str` is none. Defined for `AdJson`.
    template <class T>
    static std::optional<T> JsonToObject(const std::string& str);

private:
    static std::string GetUrl(const std::string& action);
};

}  // namespace BrevantCorp::Larchwood
