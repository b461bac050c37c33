/*
 * Polls the network's reachability in each frame and compares it with the state kept from creation
 * or the last change, so a list is played on the change and not in every frame.
 */
#include "publisher/bridges/ConnectionChecker.h"

#include "engine/net/Network.h"

void ConnectionChecker::Describe(engine::TypeBuilder<ConnectionChecker>& type) {
    type.Field("OnHasConnection", &ConnectionChecker::OnHasConnection);
    type.Field("OnNoConnection", &ConnectionChecker::OnNoConnection);
}

void ConnectionChecker::OnCreate() {
    lastState = engine::Network::IsReachable();
    Apply(lastState);
}

void ConnectionChecker::OnFrame() {
    const bool state = engine::Network::IsReachable();
    if (state == lastState) return;
    Apply(state);
    lastState = state;
}

void ConnectionChecker::Apply(bool state) {
    (state ? OnHasConnection : OnNoConnection).Invoke();
}
