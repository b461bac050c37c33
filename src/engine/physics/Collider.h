#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
class Solid;

/// Gives its object a volume, on the object's layer. A solid collider blocks bodies and reports contacts; a
/// trigger only reports what enters and leaves it. Both tell the enabled components of the two colliders'
/// objects and of their attached bodies' objects. Colliders of one body never meet.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// The body on this object or its nearest parent; empty for scenery.
    Ref<Rigidbody> AttachedBody() const { return body; }

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool on);

    /// The volume as it lies in the world right now. A solid collider blocks with the scale that its object
    /// had when it was last switched on or changed.
    Shape WorldShape() const { return ShapeAt(Owner().WorldPose()); }

protected:
    /// Call after changing the size.
    void Reshape();

    Vec3 center{0};

private:
    friend class ColliderCells;
    friend class ColliderSet;
    friend class Physics;
    friend class Rigidbody;
    friend class Solid;
    friend class TriggerTracker;

    virtual Shape ShapeAt(const Pose& pose) const = 0;
    /// How far from its object's origin the volume reaches at most, at a scale of 1.
    virtual float Reach() const = 0;
    /// The same for the object at `pose`.
    float ReachAt(const Pose& pose) const {
        const Vec3 scale = glm::abs(pose.scale);
        return Reach() * glm::max(scale.x, glm::max(scale.y, scale.z));
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnObjectChanged(ObjectChange change) override;
    void OnDisable() override;
    void OnDestroy() override;

    void Join();
    void Leave();
    /// Catches up with a new layer, body or kind.
    void Rejoin();
    void BuildSolid();

    bool isTrigger = false;
    float friction = 0.6f;

    /// Grows with the order of creation, and so orders every result and notice.
    std::uint32_t serial = 0;
    bool joined = false;
    int joinedLayer = 0;
    Ref<Rigidbody> body;
    /// Only without a body.
    std::unique_ptr<Solid> solid;

    /// Where the triggers last saw this collider, and the step that is to sweep it from there.
    Shape lastSeen;
    std::uint64_t sweepStep = 0;
    bool wasProbed = false;
    /// Set when it joins, its object moves or its volume changes: the triggers must measure it anew.
    bool needsProbe = true;

    /// Where the sphere queries keep it.
    std::vector<Collider*>* cellList = nullptr;
    std::uint32_t cellSlot = 0;
    std::uint64_t cellKey = 0;
    bool isWaitingForCell = false;
};

}  // namespace engine
