/*
 * Registers the flow's components, its graph and its nodes with the application's types.
 */
#include "engine/flow/InstallFlow.h"

#include "engine/Application.h"
#include "engine/flow/ClickSound.h"
#include "engine/flow/FlowController.h"
#include "engine/flow/LoadSceneNode.h"
#include "engine/flow/LoopMotion.h"
#include "engine/flow/PassNode.h"
#include "engine/flow/ProgressFill.h"
#include "engine/flow/ProgressText.h"
#include "engine/flow/View.h"

namespace engine {

void InstallFlow(Application& app) {
    app.Types().Add<View, ClickSound, LoopMotion, Progressor, ProgressFill, ProgressText>();
    // `BasicScreenNode` is abstract and so not in the list; a concrete screen class needs a
    // registration of its own.
    app.Types().Add<FlowController, FlowGraph, StartNode, LoadSceneNode>();
}

}  // namespace engine
