/*
 * Turns each data entry into a method bound to its target object and adds it to the event in list
 * order, after clearing the event.
 */
#include "engine/scene/ActionList.h"

#include "engine/assets/ValueCodec.h"

namespace engine {

void ActionList::Read(const DataNode& node) {
    Clear();
    for (std::size_t i = 0; i < node.ElementCount(); ++i) {
        const DataNode action = node.Element(i);
        action.AllowOnly({"target", "method", "argument"});

        Object& target = action["target"].AsSceneReference(IsKindOf<Object>, typeid(Object));
        const std::string& name = action["method"].AsString();
        const MethodInfo* method = target.Type().FindMethod(name);
        // The lookup uses the target's own type, so one name can be valid for one target and an
        // error for another.
        if (!method) action["method"].Fail(target.Type().name + " has no method \"" + name + "\"");

        if (method->takesArgument) {
            const DataNode argument = action["argument"];
            Add(method->Bind(target, &argument));
        } else {
            // A superfluous argument is an error, not silently dropped.
            if (action.Has("argument")) action["argument"].Fail(name + " takes no argument");
            Add(method->Bind(target));
        }
    }
}

}  // namespace engine
