#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Hierarchy;

/// A hierarchy of objects to make copies of: any data file that names no class. Instantiating is synchronous:
/// every component, field, reference and the final pose exist before the first hook runs.
class Template final : public Asset {
public:
    /// At the template's own pose, relative to `parent`. Empty if the copy destroyed itself at once.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = {}) const;
    /// At a place in the world, without a parent.
    Ref<GameObject> Instantiate(Vec3 position, Quat rotation) const;
    /// As a scene: the children become roots.
    void InstantiateChildren() const;

    void Check(std::vector<std::string>& findings) const override;

private:
    void Load(const DataNode& document) override;
    Hierarchy Build() const;

    /// The document with every nested template written out.
    std::shared_ptr<const Json> expanded;
};

}  // namespace engine
