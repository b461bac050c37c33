#pragma once

#include "engine/flow/ProgressTarget.h"

namespace engine {

/// Writes the value, rounded to a whole number, into the text on its object.
class ProgressText final : public ProgressTarget {
public:
    static void Describe(TypeBuilder<ProgressText>& type);

private:
    void Show(const Progressor& progressor) override;

    std::string suffix;
};

}  // namespace engine
