#include "engine/Install.h"

#include "engine/Application.h"
#include "engine/animation/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "engine/device/ProductSettings.h"
#include "engine/feedback/InstallFeedback.h"
#include "engine/flow/InstallFlow.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/net/Network.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Window.h"
#include "engine/render/InstallRendering.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InstallInterface.h"

namespace engine {

void Install(Application& app) {
    // The window and input come first, so that the rest of the frame sees what they heard.
    app.AddModule<Window>();
    app.AddModule<Input>();

    // Network.
    app.AddModule<Network>();
    app.AddModule<Device>();
    app.Types().Add<ProductSettings>();

    // Physics.
    app.AddModule<Physics>();
    app.Types().Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, RagdollJoint>();

    // Tweens.
    app.AddModule<Tweens>();

    // Navigation.
    app.AddModule<Navigation>();
    app.Types().Add<NavMeshSurface, NavMeshAgent>();

    // Animation.
    app.AddModule<Animations>();
    app.Types().Add<Animator, AnimatorController, AnimationClip>();

    // Sound and feedback.
    InstallFeedback(app);

    // The world is drawn before the interface.
    InstallRendering(app);

    // Interface.
    InstallInterface(app);

    // Interface flow.
    InstallFlow(app);
}

}  // namespace engine
