/*
 * Instantiates the BVManager template and marks the object to outlive scene changes, a step
 * skipped when Instantiate yields nothing.
 */
#include "publisher/core/BVBootstrapper.h"

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace BrevantCorp::Larchwood {

void BVBootstrapper::ExecuteBVManager() {
    const auto root = engine::Assets::Load<engine::Template>("resources/BVManager")->Instantiate();
    if (root) root->KeepAcrossScenes();
}

}  // namespace BrevantCorp::Larchwood
