/*
 * Pairs a resource class with a count, so that both can be set as described fields and handed to
 * ResourcesSystem together.
 */
#pragma once

#include "framework/systems/resources/Resource.h"

namespace Kelvane::Systems::Resources {

/// An amount of one resource.
struct ResourceValue {
    static void Describe(engine::TypeBuilder<ResourceValue>& type) {
        type.Field("resourceType", &ResourceValue::resourceType);
        type.Field("value", &ResourceValue::value);
    }

    // The abstract base has no live counter, so an amount left at this default matches no
    // resource.
    ResourceClass resourceType = engine::TypeOf<Resource>();
    int value = 0;
};

}  // namespace Kelvane::Systems::Resources
