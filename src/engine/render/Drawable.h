#pragma once

#include "engine/render/Listed.h"

namespace engine {

class DrawList;

/// A component that is seen in the world while it is enabled.
class Drawable : public Listed<Drawable> {
public:
    virtual void AddTo(DrawList& list) const = 0;
};

}  // namespace engine
