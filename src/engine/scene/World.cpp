/*
 * Owns the game objects and takes them through activation, starting, hooks and destruction. Hooks
 * may create or destroy objects at any moment, so the passes here work on their own lists of
 * references and check each entry again before using it. Destroyed objects leave the hierarchy at
 * once, but their memory is held until FreeDestroyed, so that pointers and calls still in use stay
 * valid.
 */
#include "engine/scene/World.h"

namespace engine {

World::World()
    : physicsStep(Hook::PhysicsStep, &Component::OnPhysicsStep),
      frame(Hook::Frame, &Component::OnFrame),
      afterFrame(Hook::AfterFrame, &Component::OnAfterFrame) {}

World::~World() = default;

std::vector<Ref<GameObject>> World::FindWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    VisitActive([&](GameObject& object) {
        if (object.tag == tag) found.push_back(object);
    });
    return found;
}

GameObject& World::NewObject(GameObject* parent) {
    std::unique_ptr<GameObject> owned = TypeOf<GameObject>().Create<GameObject>();
    GameObject& object = *owned;
    objects.emplace(&object, std::move(owned));
    object.parent = parent;
    if (parent) parent->children.push_back(object);
    // An object without a parent is not among the roots yet; it gets there through Link.
    object.isListed = parent != nullptr;
    return object;
}

void World::Link(GameObject& object, GameObject* parent) {
    // Has to come before the new parent is set, since Unlink finds the old list through
    // object.parent.
    Unlink(object);
    object.parent = parent;
    (parent ? parent->children : roots).push_back(object);
    object.isListed = true;
    object.InvalidateWorldPose();
}

void World::Unlink(GameObject& object) {
    if (std::exchange(object.isListed, false)) {
        // Listed once, and most often among the latest.
        std::vector<Ref<GameObject>>& siblings = object.parent ? object.parent->children : roots;
        // The base of a reverse iterator lies one past its element, hence the minus one. The
        // search must succeed for this to be valid, which isListed ensures.
        siblings.erase(
            std::ranges::find(siblings.rbegin(), siblings.rend(), &object, &Ref<GameObject>::Get).base() - 1);
    }
    object.parent = nullptr;
}

void World::UpdateActivity(std::span<const Ref<GameObject>> changed) {
    // Every object knows its new state before the first hook runs.
    std::vector<Ref<Component>> concerned;
    const auto propagate = [&](const auto& self, GameObject& object) -> void {
        const bool active = object.activeSelf && !object.doomed && (!object.parent || object.parent->active);
        // An unchanged state ends the descent, because children depend on this object only through
        // that state. Switching off a parent therefore passes over a child that was already off,
        // with all below it.
        if (std::exchange(object.active, active) == active) return;
        object.CollectComponents(concerned);
        for (const Ref<GameObject>& child : object.children) self(self, *child);
    };
    for (const Ref<GameObject>& object : changed) propagate(propagate, *object);

    for (const Ref<Component>& component : concerned) {
        // Routines end with the activity of the object, ahead of the Synchronize calls below.
        if (component && !component->owner->active) component->StopAllRoutines();
    }
    SortByExecutionOrder(concerned);
    for (const Ref<Component>& component : concerned) {
        if (component) component->Synchronize();
    }
}

void World::OnEnabled(Component& component) {
    // The started flag outlasts disabling, so a component that is enabled again is not queued for
    // a second start.
    if (!component.started) unstarted.push_back(component);
    physicsStep.Add(component);
    frame.Add(component);
    afterFrame.Add(component);
}

// Goes through the targets and all below them in stages: mark everything, synchronize every
// component, finish every component, then bury. Since the marks come first, a hook in a later
// stage finds the whole group already inactive.
void World::DestroyNow(std::span<const Ref<GameObject>> targets) {
    std::vector<GameObject*> doomed;
    std::vector<Ref<Component>> components;
    for (const Ref<GameObject>& target : targets) {
        if (!target) continue;
        target->Visit(Search::All, [&](GameObject& object) {
            object.doomed = true;
            object.active = false;
            doomed.push_back(&object);
            object.CollectComponents(components);
        });
    }

    // A hook may destroy more, or these very objects again, so each stage asks what is left.
    for (const Ref<Component>& component : components) component->doomed = true;
    for (const Ref<Component>& component : components) {
        if (component) component->Synchronize();
    }
    for (const Ref<Component>& component : components) {
        if (component) component->Finish();
    }
    for (GameObject* object : doomed) {
        // A hook has put something new below the object.
        const auto isNew = [](const Ref<GameObject>& child) { return !child->doomed; };
        // Passes a copy of the children, because burying them removes entries from the original
        // list during the call.
        if (std::ranges::any_of(object->children, isNew)) DestroyNow(std::vector(object->children));
    }
    // A nested call may have buried some of these already. The raw pointers still hold, as the
    // memory waits in destroyed, and Bury returns early for such objects.
    for (GameObject* object : doomed) Bury(*object);
}

void World::Bury(GameObject& object) {
    if (!object.IsAlive()) return;
    while (!object.children.empty()) Bury(*object.children.back());
    // The children are gone by now: each nested call unlinked its object from this one's list,
    // which is what ends the loop above.
    Unlink(object);
    for (const auto& component : object.components) component->Retire();
    object.Retire();
    // Moves ownership out of the map without destroying the object, so it outlives its entry until
    // FreeDestroyed.
    destroyed.push_back(std::move(objects.extract(&object).mapped()));
}

void World::DestroyNow(Component& component) {
    // The flag also guards against re-entry: a hook that destroys its own component again, or one
    // whose object is already being destroyed, returns here.
    if (std::exchange(component.doomed, true)) return;
    component.Synchronize();
    component.Finish();
    component.Retire();

    destroyed.push_back(component.owner->Detach(component));
}

void World::DestroyScenes() {
    DestroyRoots(false);
}

void World::DestroyEverything() {
    // Kept objects remain during the first pass, so they are still there while the others run
    // their last hooks.
    DestroyRoots(false);
    DestroyRoots(true);
}

void World::DestroyRoots(bool keptOnesToo) {
    // Again and again, for what the last hooks create.
    for (;;) {
        // A copy, since burying takes entries out of roots.
        std::vector<Ref<GameObject>> targets = roots;
        std::erase_if(targets,
                      [&](const Ref<GameObject>& root) { return root->keptAcrossScenes && !keptOnesToo; });
        if (targets.empty()) return;
        DestroyNow(targets);
    }
}

void World::RunStarts() {
    // What these starts create is started in the same frame.
    while (!unstarted.empty()) {
        // Empties the queue before any start runs, so components enabled by these starts form a
        // batch of their own, sorted separately and run after this one.
        std::vector<Ref<Component>> due = std::exchange(unstarted, {});
        std::erase(due, nullptr);
        SortByExecutionOrder(due);
        for (const Ref<Component>& waiting : due) {
            Component* component = waiting.Get();
            // A component enabled, disabled and enabled again before its start is queued twice;
            // the exchange lets only the first entry through. One that is not running keeps its
            // flag unset, and OnEnabled queues it anew.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            if (component->HasHook(Hook::Start)) Guarded(*component, [&] { component->OnStart(); });
        }
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    // The list is gathered before the first call, so components that the calls create are not
    // reached.
    std::vector<Ref<Component>> components = FindAll<Component>();
    SortByExecutionOrder(components);
    for (const Ref<Component>& listed : components) {
        Component* component = listed.Get();
        if (component && component->running) Guarded(*component, [&] { call(*component); });
    }
}

void World::DestroyCondemned() {
    // The size is read anew each round, so what gets condemned during the pass is destroyed in it
    // too.
    for (std::size_t i = 0; i < condemned.size(); ++i) {
        if (const Ref<GameObject> object = condemned[i].As<GameObject>()) {
            object->DestroyNow();
        } else if (const Ref<Component> component = condemned[i].As<Component>()) {
            DestroyNow(*component);
        }
    }
    condemned.clear();
}

void World::FreeDestroyed() {
    // Releases the memory, so no method of a destroyed object may still be running when this is
    // called.
    destroyed.clear();
}

}  // namespace engine
