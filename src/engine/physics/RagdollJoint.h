#pragma once

#include "engine/physics/Rigidbody.h"

namespace engine {

/// Pins the body on its object, at the object's pivot, to the nearest body above it in the hierarchy. The
/// limits count from the pose in which the two were created. Bodies that joints link, however indirectly,
/// pass through each other.
class RagdollJoint final : public Component {
public:
    static void Describe(TypeBuilder<RagdollJoint>& type);

    void Check(std::vector<std::string>& findings) const override;

private:
    friend class Rigidbody;
    friend class Solid;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> BodyAbove() const;
    /// The body at the top of the chain of joints that `body` hangs from.
    static const Rigidbody& ChainRoot(const Rigidbody& body);
    /// Puts the joint into the simulation when it is missing there and has something to hold.
    void Connect();

    /// Degrees about the object's own axes. The twist, about y, stays within a right angle.
    Vec3 minAngles{-45};
    Vec3 maxAngles{45};

    Ref<Rigidbody> body;
    Ref<Rigidbody> connectedBody;
    /// The object's pose as created, relative to the connected body's.
    Pose restPose;
};

}  // namespace engine
