#pragma once

#include "units/ai/observers/AiObserver.h"

/// When its unit is hurt, raises `Alert` on the units around, once for each collider on their roots.
class AiObserverAlert final : public AiObserver {
public:
    static void Describe(engine::TypeBuilder<AiObserverAlert>& type);

    void Check(std::vector<std::string>& findings) const override;

private:
    void OnCreate() override;

    void AlertNeighbours();

    float alertRadius = 3;
};
