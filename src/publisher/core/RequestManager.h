#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/net/HttpRequest.h"
#include "publisher/core/AnalyticsRecords.h"
#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// The client of the publisher's game API. While no base address is set, nothing leaves the device and every
/// request fails.
class RequestManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<RequestManager>& type);

    /// Receives the answer's text, or nothing after an error. One answer at most is handed out per frame.
    using OnComplete = engine::Callback<const std::optional<std::string>&>;

    static std::string GetUrlEmptyStatic(const std::string& path, bool prod);
    std::string GetUrlEmpty(const std::string& path) const { return GetUrlEmptyStatic(path, false); }
    /// With the identifiers of the game and the device, followed by `gets`, which is already encoded.
    std::string GetUrl(const std::string& path, const std::string& gets) const;

    void SendPost(const std::string& uri, const std::string& data, OnComplete action);
    void SendGet(const std::string& uri, OnComplete action);

    std::string GetDeviceKey() const;
    std::string GetDeviceAdvertisingId() const;
    e_Platforms GetDevicePlatform() const { return e_Platforms::Android; }
    std::string GetGameKey() const;
    std::string GetGameVersion() const;
    std::string GetGameAbTesting() const;

private:
    struct Pending {
        std::shared_ptr<const engine::HttpRequest> request;
        OnComplete action;
    };

    static constexpr int VERSION = 6;
    static constexpr bool DEV_MODE = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    static void DebugLog(const std::string& text);

    std::vector<Pending> _requests;
};

}  // namespace BrevantCorp::Larchwood
