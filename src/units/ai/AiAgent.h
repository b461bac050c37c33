#pragma once

#include "engine/scene/Component.h"

class AiGraph;

/// Switches the unit's graph on while the unit is being created, and can switch to another graph.
class AiAgent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AiAgent>& type);

    /// Switches the graph that ran before off first.
    void Enable(engine::Ref<AiGraph> aiGraph);
    void Disable();

private:
    void OnCreate() override;

    bool enableOnAwake = true;

    engine::Ref<AiGraph> currentAiGraph;
};
