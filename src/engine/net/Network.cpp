/*
 * Answers whether the machine is connected, hands web addresses to the browser and lets pending
 * requests leave at exit. A forced answer wins over the interface check, whose result is reused
 * between checks.
 */
#include "engine/net/Network.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Url.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds WAIT_AT_EXIT{1900};
constexpr double CONNECTION_CHECK_SECONDS = 2;

bool HasConnectedInterface() {
    ifaddrs* interfaces = nullptr;
    // A system that hides its interfaces may well be connected.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* it = interfaces; it && !found; it = it->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        const int family = it->ifa_addr ? it->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (it->ifa_flags & IFF_RUNNING) &&
                !(it->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Network::~Network() {
    // Runs before `http` is destroyed, which aborts whatever is left by then.
    http.WaitUntilIdle(WAIT_AT_EXIT);
}

bool Network::IsReachable() {
    Network& self = Get();
    if (self.forcedReachable) return *self.forcedReachable;
    // A check at second 10 holds until second 12. Headless runs skip it and keep the initial
    // `true`.
    if (!Application::Get().Settings().headless && Time::UnscaledNow() >= self.nextConnectionCheck) {
        self.connected = HasConnectedInterface();
        self.nextConnectionCheck = Time::UnscaledNow() + CONNECTION_CHECK_SECONDS;
    }
    return self.connected;
}

void Network::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return;
    Get().lastOpenedUrl = url;
    if (!Application::Get().Settings().headless && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("The browser could not be opened");
    }
}

}  // namespace engine
