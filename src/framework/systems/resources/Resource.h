#pragma once

#include <optional>

#include "engine/assets/ClassRef.h"
#include "engine/core/Event.h"

namespace Kelvane::Systems::Resources {

/// A counter of the player's. Each registered concrete class below this one becomes one live counter.
class Resource {
public:
    static void Describe(engine::TypeBuilder<Resource>&) {}

    virtual ~Resource() = default;

    /// Loads the stored count.
    virtual void GetSavedValue() = 0;
    virtual int GetCurrentValue() const = 0;
    virtual void Add(int count) = 0;
    virtual void Take(int count) = 0;
    virtual void Set(int count) = 0;
    void Clear() { Set(0); }

    engine::Event<int> OnResourceCountChanged;
};

/// Names a resource class, or none.
using ResourceClass = std::optional<engine::ClassRef<Resource>>;

}  // namespace Kelvane::Systems::Resources
