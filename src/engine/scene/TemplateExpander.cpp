/*
 * Rewrites a document so that its objects no longer refer to other templates. For each object the
 * named template is expanded first, recursively, and the object's own members are laid over a copy
 * of the result. The stack inProgress catches cycles, and done keeps finished templates, so that
 * each is read once per expander.
 */
#include "engine/scene/TemplateExpander.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace engine {

namespace {

// Depth first, in document order: the whole subtree of a child comes before its next sibling. The
// object itself is not considered, and children without a name are still searched through.
Json* FindDescendant(Json& object, std::string_view name) {
    const auto children = object.find("children");
    if (children == object.end()) return nullptr;
    for (Json& child : *children) {
        const auto childName = child.find("name");
        if (childName != child.end() && childName->get_ref<const std::string&>() == name) return &child;
        if (Json* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// A step may skip levels: "Body/Hand" finds the first Body anywhere below the object, then the
// first Hand anywhere below that. If this Body has no Hand, no other Body is tried.
Json* FollowPath(Json& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    Json* found = FindDescendant(object, path.substr(0, slash));
    return found && slash != std::string_view::npos ? FollowPath(*found, path.substr(slash + 1)) : found;
}

}  // namespace

Json TemplateExpander::ExpandFile(const std::string& path, const DataNode& document) {
    inProgress.push_back(path);
    Json object = ExpandObject(document);
    // The file "props/crate" gives the name "crate", which also replaces a name inherited from the
    // document's own template.
    if (!document.Has("name")) object["name"] = path.substr(path.rfind('/') + 1);
    inProgress.pop_back();
    return object;
}

Json TemplateExpander::ExpandObject(const DataNode& node) {
    // Copies the stored expansion, so that Apply cannot alter what later uses of the same template
    // receive.
    Json object = node.Has("template") ? Expanded(node["template"]) : Json::object();
    Apply(node, object);
    return object;
}

const Json& TemplateExpander::Expanded(const DataNode& pathNode) {
    const std::string& path = pathNode.AsString();
    if (const auto found = done.find(path); found != done.end()) return *found->second;
    // If A uses B and B uses A, the second A is still on the stack here; without this check the
    // recursion would not end.
    if (std::ranges::count(inProgress, path) > 0) pathNode.Fail("the template " + path + " contains itself");
    if (!Assets::Get().Contains(path)) pathNode.Fail("there is no file " + Assets::FileName(path));

    const Json json = Assets::Get().ReadJson(path);
    const DataSource source{Assets::FileName(path), json};
    if (json.contains("class")) pathNode.Fail(path + " is not a template");
    auto expanded = std::make_shared<const Json>(ExpandFile(path, DataNode(source)));
    nested.push_back(path);
    return *(done[path] = std::move(expanded));
}

void TemplateExpander::Apply(const DataNode& changes, Json& object) {
    for (std::size_t i = 0; i < changes.MemberCount(); ++i) {
        const std::string& key = changes.MemberName(i);
        const DataNode value = changes.Member(i);
        if (key == "name") {
            object[key] = value.AsString();
        } else if (key == "components") {
            MergeComponents(value, object.emplace(key, Json::object()).first.value());
        } else if (key == "children") {
            // An array inherited from the template is kept, and new children go behind its
            // elements.
            Json& children = object.emplace(key, Json::array()).first.value();
            for (std::size_t j = 0; j < value.ElementCount(); ++j)
                children.push_back(ExpandObject(value.Element(j)));
        } else if (key != "template" && key != "overrides") {
            // Any other member replaces the inherited value as a whole, with no merging inside it.
            object[key] = value.Raw();
        }
    }
    if (!changes.Has("overrides")) return;

    // Overrides come last, so their paths can also reach the children just added.
    const DataNode overrides = changes["overrides"];
    for (std::size_t i = 0; i < overrides.MemberCount(); ++i) {
        const DataNode change = overrides.Member(i);
        Json* target = FollowPath(object, overrides.MemberName(i));
        if (!target) change.Fail("there is no such object");
        if (change.Has("template")) change["template"].Fail("an override cannot change the template");
        // Handled like an object's own members, so an override can add children or hold further
        // overrides, with paths relative to its target.
        Apply(change, *target);
    }
}

void TemplateExpander::MergeComponents(const DataNode& changes, Json& components) {
    for (std::size_t i = 0; i < changes.MemberCount(); ++i) {
        const std::string& key = changes.MemberName(i);
        const DataNode fields = changes.Member(i);
        if (fields.IsNull()) {
            if (components.erase(key) == 0) fields.Fail("there is no such component to remove");
        } else {
            if (!fields.IsObject()) fields.Fail("expected an object");
            // Merges one level deep: {"speed": 2} over {"speed": 1, "range": 5} leaves speed 2 and
            // range 5. A component not there yet is created.
            components[key].update(fields.Raw());
        }
    }
}

}  // namespace engine
