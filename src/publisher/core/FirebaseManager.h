#pragma once

#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// Switches the analytics provider's collection on once its dependency check is over.
class FirebaseManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<FirebaseManager>& type);

private:
    void OnStart() override;
};

}  // namespace BrevantCorp::Larchwood
