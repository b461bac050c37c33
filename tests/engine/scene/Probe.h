/*
 * Records component hooks for the tests and lets them step in at a chosen moment. Every hook goes
 * through Note, which appends to the static log and then runs the handler stored under the same
 * text. The described fields and methods give data files something to set, refer to and call.
 */
#pragma once

#include <map>

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

/// Logs its hooks as "<object>.<hook>" and does, in each, whatever the test has put into `on`.
class Probe : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Probe>& type) {
        // The limits hold for values from data; SetNumber and Count do not check them.
        type.Field("number", &Probe::number).Min(0).Max(9);
        type.Field("other", &Probe::other);
        type.Field("object", &Probe::object);
        type.Field("actions", &Probe::actions);
        type.Method("SetNumber", &Probe::SetNumber);
        type.Method("Count", &Probe::Count);
    }

    static inline std::vector<std::string> calls;
    static inline std::map<std::string, std::function<void(Probe&)>> on;

    // Empties the log as it hands it over, so the next call returns just what happened since.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    static void Reset() {
        calls.clear();
        on.clear();
    }

    void SetNumber(int value) { number = value; }
    void Count() { ++number; }

    int number = 0;
    engine::Ref<Probe> other;
    engine::Ref<engine::GameObject> object;
    engine::ActionList actions;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnPhysicsStep() override { Note("Step"); }
    void OnFrame() override { Note("Frame"); }
    void OnAfterFrame() override { Note("After"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const std::string& hook) {
        // Uses the name, not the path, so objects of the same name and several probes on one
        // object share a key.
        const std::string call = Owner().Name() + "." + hook;
        // Logged before the handler runs, so the entry stands even if the handler throws or
        // destroys the object.
        calls.push_back(call);
        // Looking first matters: indexing alone would insert an empty function, and calling that
        // throws.
        if (on.contains(call)) on[call](*this);
    }
};

class EarlyProbe final : public Probe {
public:
    static void Describe(engine::TypeBuilder<EarlyProbe>& type) {
        // Makes it count as a Probe where a field refers to one.
        type.Base<Probe>();
        type.ExecutionOrder(-5);
    }
};
