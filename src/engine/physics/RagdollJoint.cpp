/*
 * Ties a body to the nearest one above it in the hierarchy, within angle limits. The relative pose
 * at creation becomes the rest pose. While enabled, the joint is listed with both bodies, which
 * lets ChainRoot climb from body to body and Connect hang one solid from the other.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/detail/Solid.h"

namespace engine {

void RagdollJoint::Describe(TypeBuilder<RagdollJoint>& type) {
    type.ExecutionOrder(EngineExecutionOrder);
    type.SinglePerObject();
    type.Requires<Rigidbody>();
    type.Field("minAngles", &RagdollJoint::minAngles).Min(-180).Max(180);
    type.Field("maxAngles", &RagdollJoint::maxAngles).Min(-180).Max(180);
}

void RagdollJoint::Check(std::vector<std::string>& findings) const {
    if (!BodyAbove()) findings.push_back("there is no Rigidbody above the joint");
    // glm::min works per component, so a single axis with its limits swapped is enough to make the
    // result differ.
    if (glm::min(minAngles, maxAngles) != minAngles) findings.push_back("minAngles exceeds maxAngles");
    if (minAngles.y <= -90 || maxAngles.y >= 90) findings.push_back("the twist must stay below 90 degrees");
}

void RagdollJoint::OnCreate() {
    body = GetComponent<Rigidbody>();
    connectedBody = BodyAbove();
    restPose = connectedBody->Owner().WorldPose().Relative(Owner().WorldPose());
}

void RagdollJoint::OnEnable() {
    if (!body || !connectedBody) return;
    body->joints.push_back(this);
    connectedBody->joints.push_back(this);
    body->Invalidate();
}

void RagdollJoint::OnDisable() {
    // Either body may be gone by now, so each is tested on its own.
    if (connectedBody) std::erase(connectedBody->joints, Ref(*this));
    if (!body) return;
    std::erase(body->joints, Ref(*this));
    body->Invalidate();
}

Ref<Rigidbody> RagdollJoint::BodyAbove() const {
    const Ref<GameObject> parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Rigidbody>() : nullptr;
}

const Rigidbody& RagdollJoint::ChainRoot(const Rigidbody& body) {
    for (const Ref<RagdollJoint>& joint : body.joints) {
        // A body lists the joints below it as well; only one whose own `body` is this one leads
        // upwards.
        if (joint->body.Get() == &body && joint->connectedBody) return ChainRoot(*joint->connectedBody);
    }
    return body;
}

void RagdollJoint::Connect() {
    if (!body || !connectedBody || !(body->IsDynamic() || connectedBody->IsDynamic())) return;
    // A rest offset of (0, 0.5, 0) under a connected body of scale 2 gives an anchor at (0, 1, 0).
    const Pose anchor{restPose.position * connectedBody->Owner().WorldPose().scale, restPose.rotation};
    Solid& parent = connectedBody->EnsureSolid();
    body->EnsureSolid().HangFrom(parent, anchor, minAngles, maxAngles);
}

}  // namespace engine
