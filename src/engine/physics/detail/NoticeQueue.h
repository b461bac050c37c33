#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Holds a step's notices until the simulation is over, so that their receivers may change anything.
class NoticeQueue {
public:
    /// `hook` is `Contact`, `TriggerEnter` or `TriggerExit`. Each collider's side hears of the other.
    void Add(Hook hook, Ref<Collider> a, Ref<Collider> b) { notices.push_back({hook, a, b}); }

    void Deliver();
    /// Hands out the waiting exits of a collider now, while it can still be named.
    void DeliverExitsOf(Collider& collider);

private:
    struct Notice {
        Hook hook;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    static void Send(Notice notice);

    std::vector<Notice> notices;
    std::size_t next = 0;
};

}  // namespace engine
