/*
 * Hands queued collider notices to components, first on one collider's side, then on the other's.
 * A side is the collider's own object and, where that is a different one, its body's. Receivers
 * may queue notices or end a collider meanwhile, so the loops go by index and check again what is
 * left.
 */
#include "engine/physics/detail/NoticeQueue.h"

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

void Tell(GameObject& object, Hook hook, Collider& other) {
    const auto method = hook == Hook::Contact        ? &Component::OnContact
                        : hook == Hook::TriggerEnter ? &Component::OnTriggerEnter
                                                     : &Component::OnTriggerExit;
    // By index, since a receiver may add components.
    for (std::size_t i = 0; i < object.Components().size() && other.IsAlive(); ++i) {
        Component& component = *object.Components()[i];
        if (component.HasHook(hook) && component.IsActiveAndEnabled()) {
            Guarded(component, [&] { (component.*method)(other); });
        }
    }
}

void TellSide(Collider& side, Hook hook, Collider& other) {
    Tell(side.Owner(), hook, other);
    const Ref<Rigidbody> body = side.AttachedBody();
    if (body && &body->Owner() != &side.Owner()) Tell(body->Owner(), hook, other);
}

}  // namespace

// `next` moves on before the send, so a nested `DeliverExitsOf` starts behind the notice in
// progress. Notices added meanwhile go out in this loop too.
void NoticeQueue::Deliver() {
    while (next < notices.size()) Send(notices[next++]);
    notices.clear();
    next = 0;
}

void NoticeQueue::DeliverExitsOf(Collider& collider) {
    for (std::size_t i = next; i < notices.size(); ++i) {
        // A copy, since a receiver may add notices and so reallocate the vector.
        const Notice notice = notices[i];
        if (notice.hook == Hook::TriggerExit &&
            (notice.a.Get() == &collider || notice.b.Get() == &collider)) {
            // Blanked before the send, so that it cannot go out twice; `Send` skips an empty
            // notice, and the other indices hold.
            notices[i] = {};
            Send(notice);
        }
    }
    while (notices.size() > next && !notices.back().a) notices.pop_back();
}

void NoticeQueue::Send(Notice notice) {
    if (notice.a && notice.b) TellSide(*notice.a, notice.hook, *notice.b);
    if (notice.a && notice.b) TellSide(*notice.b, notice.hook, *notice.a);
}

}  // namespace engine
