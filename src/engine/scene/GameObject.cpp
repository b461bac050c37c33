/*
 * Keeps an object's place in the hierarchy, its poses and its components. A pose change marks the
 * cached world poses of the object and its branch as out of date, and the next read works them out
 * again through the parents. Components that watch for changes hear of them through Notify, inside
 * the change. Linking, activity and destruction go through the World, and an object must be linked
 * before its activity is updated.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace engine {

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Method("SetActive", &GameObject::SetActive);
    type.Method("Destroy", &GameObject::Destroy);
}

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    const Ref<GameObject> object = World::Get().NewObject(nullptr);
    object->name = std::move(name);
    World::Get().Link(*object, parent.Get());
    World::Get().UpdateActivity({&object, 1});
    return object;
}

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

std::string GameObject::Label() const {
    return parent ? parent->Label() + "/" + name : name;
}

void GameObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::Count) throw std::out_of_range("there is no such layer");
    if (std::exchange(layer, newLayer) != newLayer) Notify(ObjectChange::Layer);
}

void GameObject::SetActive(bool on) {
    // The switch is stored even on a doomed object, but only a real change on one that is not
    // doomed reaches the World.
    if (std::exchange(activeSelf, on) == on || doomed) return;
    const Ref<GameObject> self = this;
    World::Get().UpdateActivity({&self, 1});
}

void GameObject::Destroy() {
    World::Get().DestroyLater(*this);
}

void GameObject::DestroyNow() {
    const Ref<GameObject> self = this;
    World::Get().DestroyNow({&self, 1});
}

void GameObject::KeepAcrossScenes() {
    Root().keptAcrossScenes = true;
}

void GameObject::SetParent(Ref<GameObject> newParent, bool keepWorldPose) {
    if (doomed) return;
    // The walk starts at the new parent itself, so it also catches an object made its own parent.
    // A loop would leave every walk up the parents without an end.
    for (const GameObject* above = newParent.Get(); above; above = above->parent) {
        if (above == this) throw std::logic_error(Label() + " cannot be put below itself");
    }

    // Counted for any change of parent, because SetLocalPose counts only a new position on a root.
    ++placeChanges;
    // Read before Link, while the old parent still determines it.
    const Pose before = WorldPose();
    // Also read before the move: a child taken out of a kept hierarchy to become a root stays
    // kept, while under a new parent only that root's flag counts.
    keptAcrossScenes = !newParent && Root().keptAcrossScenes;
    World::Get().Link(*this, newParent.Get());
    // To stay in place, the pose is expressed relative to the new parent: at world (12, 0, 0)
    // under an unturned, unscaled parent at (10, 0, 0), the local position becomes (2, 0, 0).
    SetLocalPose(!keepWorldPose ? local : parent ? parent->WorldPose().Relative(before) : before);
    Notify(ObjectChange::Parent);

    const Ref<GameObject> self = this;
    World::Get().UpdateActivity({&self, 1});
}

Ref<GameObject> GameObject::FindDescendant(std::string_view wanted) const {
    for (const Ref<GameObject>& child : children) {
        if (child->name == wanted) return child;
        if (const Ref<GameObject> found = child->FindDescendant(wanted)) return found;
    }
    return {};
}

void GameObject::SetLocalPose(const Pose& pose) {
    // Units turn to a target they already face every frame; that must not wake the branch below them.
    if (pose == local) return;
    if (pose.position != local.position && !parent) ++placeChanges;
    local = pose;
    InvalidateWorldPose();
}

const Pose& GameObject::UpdateWorldPose() const {
    // Asking the parent first brings it up to date too, so a current object never sits below an
    // outdated one. InvalidateWorldPose relies on this when it stops early.
    world = parent ? parent->WorldPose() * local : local;
    worldIsCurrent = true;
    return world;
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldPose().InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    // The conjugate is the inverse only of a unit quaternion; normalizing keeps rounding errors
    // from building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void GameObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    if (parent) {
        const Pose& above = parent->WorldPose();
        position = above.InverseTransformPoint(position);
        rotation = glm::normalize(glm::conjugate(above.rotation) * rotation);
    }
    // Both parts are stored in one step, so watchers never see the new position with the old
    // rotation.
    SetLocalPose({position, rotation, local.scale});
}

Pose GameObject::DrawnPose() const {
    // Finds the nearest object, from this one upwards, that has a drawn pose. If that is the
    // grandparent, the recursion gives its drawn pose times the parent's local pose times this
    // one's.
    for (const GameObject* above = this; above; above = above->parent) {
        if (above->drawn) return above == this ? *drawn : parent->DrawnPose() * local;
    }
    return WorldPose();
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    if (doomed) throw std::logic_error(Label() + " is being destroyed");
    Component& component = Attach(type);
    component.Synchronize();
    return component;
}

Component& GameObject::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.Create<Component>());
    component.owner = this;
    // The new component is the last, so the end moves just past it: with watchers at 0 and 3 it is
    // 4.
    if (component.HasHook(Hook::ObjectChanged)) watchersEnd = components.size();
    return component;
}

std::unique_ptr<Component> GameObject::Detach(const Component& component) {
    // The component must belong to this object, since the place found is used as it is.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const auto index = static_cast<std::size_t>(place - components.begin());
    std::unique_ptr<Component> detached = std::move(*place);
    components.erase(place);
    // Closes the gap, then steps back over components that do not watch. With watchers at 0 and 3,
    // taking out 3 lowers the end from 4 to 3, and the loop brings it to 1.
    if (index < watchersEnd) --watchersEnd;
    while (watchersEnd > 0 && !components[watchersEnd - 1]->HasHook(Hook::ObjectChanged)) --watchersEnd;
    return detached;
}

GameObject& GameObject::Root() {
    return parent ? parent->Root() : *this;
}

// Goes down the branch first and notifies on the way back, so watchers on a child are told before
// those on its parent.
void GameObject::InvalidateWorldPose() {
    // Below an object that is out of date, everything is out of date already.
    if (!std::exchange(worldIsCurrent, false)) return;
    for (const Ref<GameObject>& child : children) child->InvalidateWorldPose();
    Notify(ObjectChange::Pose);
}

void GameObject::Notify(ObjectChange change) {
    for (std::size_t i = 0; i < watchersEnd; ++i) {
        Component& component = *components[i];
        // Components without the hook can lie before watchersEnd, so each one is still asked.
        if (component.running && component.HasHook(Hook::ObjectChanged)) component.OnObjectChanged(change);
    }
}

}  // namespace engine
