#pragma once

#include "engine/assets/DataNode.h"
#include "engine/core/Event.h"

namespace engine {

/// An event whose first listeners are wired in data, as a list of
/// `{"target": "Sparks:ParticleSystem", "method": "Play"}` with an "argument" where the method takes one.
class ActionList : public Event<> {
public:
    void Read(const DataNode& node);
};

}  // namespace engine
