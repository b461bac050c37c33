#pragma once

#include "engine/flow/Progressor.h"

namespace engine {

/// Shows the value of the `Progressor` on its object or the nearest parent.
class ProgressTarget : public Component {
protected:
    virtual void Show(const Progressor& progressor) = 0;

    void OnCreate() override;
};

}  // namespace engine
