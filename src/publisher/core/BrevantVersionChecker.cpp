/*
 * Asks the A/B testing manager once, at creation, so a later change of sample does not switch the
 * object back on.
 */
#include "publisher/core/BrevantVersionChecker.h"

#include "engine/assets/TypeBuilder.h"
#include "publisher/core/ABTestingManager.h"
#include "publisher/core/BVManager.h"

namespace BrevantCorp::Larchwood {

void BrevantVersionChecker::Describe(engine::TypeBuilder<BrevantVersionChecker>& type) {
    // Runs late because OnCreate needs the facade with its A/B testing manager registered.
    type.ExecutionOrder(1000);
    type.Field("testName", &BrevantVersionChecker::testName);
}

void BrevantVersionChecker::OnCreate() {
    if (!BVManager::instance->abTestingManager()->IsPlayerSample(testName)) Owner().SetActive(false);
}

}  // namespace BrevantCorp::Larchwood
