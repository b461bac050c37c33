#pragma once

namespace BrevantCorp::Larchwood {

class BVBootstrapper {
public:
    /// Creates the publisher layer's root object. Call it once, before the first scene is loaded.
    /// Throws `DataError` when the root template or what it refers to cannot be loaded.
    static void ExecuteBVManager();
};

}  // namespace BrevantCorp::Larchwood
