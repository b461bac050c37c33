#pragma once

#include <optional>
#include <string>

#include "engine/core/Module.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// The application's ways to the outside world.
class Network final : public Module<Network> {
public:
    /// Gives the requests still under way less than two seconds to leave.
    ~Network() override;

    static HttpClient& Http() { return Get().http; }

    /// Whether the machine is connected to any network. A headless run counts as connected.
    static bool IsReachable();
    /// Replaces the machine's answer for the rest of the run.
    static void SetReachable(bool reachable) { Get().forcedReachable = reachable; }

    /// Opens a web address in the system's browser, and ignores anything else. A headless run only notes it.
    static void OpenUrl(const std::string& url);
    static const std::string& LastOpenedUrl() { return Get().lastOpenedUrl; }

private:
    HttpClient http;
    std::optional<bool> forcedReachable;
    bool connected = true;
    double nextConnectionCheck = 0;
    std::string lastOpenedUrl;
};

}  // namespace engine
