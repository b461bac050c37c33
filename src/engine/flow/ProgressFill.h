#pragma once

#include "engine/flow/ProgressTarget.h"

namespace engine {

/// Fills the image on its object as far as the progress has come.
class ProgressFill final : public ProgressTarget {
public:
    static void Describe(TypeBuilder<ProgressFill>& type);

private:
    void Show(const Progressor& progressor) override;
};

}  // namespace engine
