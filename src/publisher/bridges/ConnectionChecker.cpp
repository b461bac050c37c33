#include "publisher/bridges/ConnectionChecker.h"

#include "engine/net/Network.h"

void ConnectionChecker::Describe(engine::TypeBuilder<ConnectionChecker>& type) {
    type.Field("OnHasConnection", &ConnectionChecker::OnHasConnection);
    type.Field("OnNoConnection", &ConnectionChecker::OnNoConnection);
}

void ConnectionChecker::OnCreate() {
    Apply(engine::Network::IsReachable());
}

void ConnectionChecker::OnFrame() {
    const bool state = engine::Network::IsReachable();
    if (state != lastState) Apply(state);
}

void ConnectionChecker::Apply(bool state) {
    lastState = state;
    (state ? OnHasConnection : OnNoConnection).Invoke();
}
