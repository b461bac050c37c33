#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace BrevantCorp::Larchwood {

/// Switches its object off unless the player is in the A/B sample `testName`.
class BrevantVersionChecker final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BrevantVersionChecker>& type);

    std::string testName;

private:
    void OnCreate() override;
};

}  // namespace BrevantCorp::Larchwood
