/*
 * Makes live objects from a template document in two stages. Load expands the document once and
 * keeps the JSON; each instantiation builds a new hierarchy from it and spawns that.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/TemplateExpander.h"

namespace engine {

Ref<GameObject> Template::Instantiate(Ref<GameObject> parent) const {
    return Build().Spawn(parent);
}

Ref<GameObject> Template::Instantiate(Vec3 position, Quat rotation) const {
    Hierarchy copy = Build();
    // The pose is set before Spawn, so the first hooks already see it.
    copy.Root().SetPositionAndRotation(position, rotation);
    return copy.Spawn({});
}

void Template::InstantiateChildren() const {
    Build().SpawnChildren();
}

void Template::Check(std::vector<std::string>& findings) const {
    // This copy is never spawned; it exists so that its components can examine their own data.
    const Hierarchy copy = Build();
    for (const Ref<Component>& component : copy.Root().GetComponentsInChildren<Component>(Search::All)) {
        std::vector<std::string> own;
        component->Check(own);
        for (const std::string& finding : own) findings.push_back(component->Label() + ": " + finding);
    }
}

void Template::Load(const DataNode& document) {
    TemplateExpander expander;
    expanded = std::make_shared<const Json>(expander.ExpandFile(Path(), document));
    // The nested templates first, so that a mistake is reported in the file that has it.
    for (const std::string& nested : expander.Nested()) Assets::Get().LoadAny(nested);
    // A trial build whose result is dropped: data that cannot be built fails at loading instead of
    // at the first copy.
    Build();
}

Hierarchy Template::Build() const {
    return Hierarchy(*expanded, Assets::FileName(Path()));
}

}  // namespace engine
