#pragma once

#include <memory>
#include <span>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

class DynamicsWorld;

/// A body, or a piece of scenery, as Bullet simulates it. It is in the world for as long as it exists, and is
/// built anew when its shape, mass or kind changes. Whatever is not dynamic is static to Bullet, so that a
/// crowd of kinematic units costs little and keeps nobody awake.
class Solid {
public:
    Solid(DynamicsWorld& world, Collider& scenery);
    Solid(DynamicsWorld& world, Rigidbody& body);
    ~Solid();

    static const Solid& Of(const btCollisionObject& object) {
        return *static_cast<const Solid*>(object.getUserPointer());
    }

    bool IsDynamic() const { return static_cast<bool>(dynamicBody); }
    /// How many parents its object has.
    int Depth() const { return depth; }
    /// Whether the solids of two proxies in the world collide. The broadphase asks for every new pair, so
    /// this reads only Bullet's own fields, which each solid fills in: the proxies' filter group and mask
    /// hold the layer and the layers met, the body's user indices the chain.
    static bool Meet(const btBroadphaseProxy& a, const btBroadphaseProxy& b);
    int FilterGroup() const { return static_cast<int>(LayerMask::Of(layer).bits); }
    int FilterMask() const { return static_cast<int>(metLayers.bits); }
    /// Of the collider behind a part of the body's shape.
    static std::uint32_t ColliderSerial(const btCollisionObject& body, int part);
    btRigidBody& BulletBody() const { return *bulletBody; }

    /// Joins the object's pivot to `anchor` in the parent's object, unless that is done. The joint lasts
    /// until either solid goes.
    void HangFrom(Solid& parent, const Pose& anchor, Vec3 minAngles, Vec3 maxAngles);

    /// Goes to where the object is. False when nobody has moved that.
    bool FollowObject();

    void WakeUp() const;

    // For dynamic solids only.

    /// Hands the body's pose and motion to Bullet. False when it sleeps there.
    bool BeginStep();
    void CapAngularSpeed();
    /// Takes them back, and applies the sleep rule.
    void EndStep();
    void Interpolate(float fraction) const;

private:
    Solid(DynamicsWorld& world, GameObject& object, std::span<const Ref<Collider>> colliders,
          Rigidbody* body);

    /// Returns the world pose of the centre of mass.
    btTransform BuildShape(std::span<const Ref<Collider>> colliders, Rigidbody* body);
    void Unhang();

    DynamicsWorld& world;
    Ref<GameObject> object;
    Ref<Rigidbody> dynamicBody;
    /// The body's cap, read at the start of each step.
    float maxAngularSpeed = 0;
    int depth = 0;
    int layer = 0;
    LayerMask metLayers;
    /// Shared by the solids that joints link. The body's user indices hold it too.
    Object::Handle chain;
    /// The body's third user index holds the only one, or 0 for a compound.
    std::vector<std::uint32_t> serials;

    /// The whole shape comes last, after the parts of a compound.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btRigidBody> bulletBody;
    /// The centre of mass as seen from the object.
    btTransform massFrame;

    std::unique_ptr<btGeneric6DofSpring2Constraint> joint;
    Solid* jointParent = nullptr;
    std::vector<Solid*> jointChildren;

    /// The object's pose after the last step and the one before, and where it has stayed for the sleep rule.
    Pose pose;
    Pose previousPose;
    Pose restPose;
};

}  // namespace engine
