/*
 * Turns the project's layer names, tags and collision table into numbers and bit masks, and looks
 * names up for other data. The constructor fills the names before the collisions, whose entries
 * are resolved against them.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/ValueCodec.h"

namespace engine {

// Clears the mask first, so the list replaces what it held; an empty list leaves no layers.
void LayerMask::Read(const DataNode& node) {
    bits = 0;
    for (std::size_t i = 0; i < node.ElementCount(); ++i) bits |= Of(Layers::ReadLayer(node.Element(i))).bits;
}

Layers::Layers(const DataNode& project) {
    project.AllowOnly({"startScene", "tags", "layers", "collisions"});
    ReadValue(project["tags"], tags);

    const DataNode layers = project["layers"];
    for (std::size_t i = 0; i < layers.MemberCount(); ++i) {
        std::string& name = names[layers.Member(i).AsInteger(0, Count - 1)];
        // Slots start out empty, so a filled one means that two names claim the same number.
        if (!name.empty()) layers.Member(i).Fail("this number is taken by " + name);
        name = layers.MemberName(i);
    }

    const DataNode collisions = project["collisions"];
    for (std::size_t i = 0; i < collisions.MemberCount(); ++i) {
        const int layer = Find(collisions.MemberName(i));
        if (layer < 0) collisions.Member(i).Fail("there is no such layer");
        matrix[layer].bits |= collisions.Member(i).As<LayerMask>().bits;
        for (int other = 0; other < Count; ++other) {
            // Meeting is mutual: if layer 2 lists layer 5, bit 2 is also set in row 5, and one
            // entry in the data serves both.
            if (matrix[layer].Contains(other)) matrix[other].bits |= LayerMask::Of(layer).bits;
        }
    }
}

int Layers::Named(std::string_view name) {
    const int layer = Get().Find(name);
    if (layer < 0) throw std::out_of_range("there is no layer \"" + std::string(name) + "\"");
    return layer;
}

int Layers::ReadLayer(const DataNode& node) {
    const int layer = Get().Find(node.AsString());
    if (layer < 0) node.Fail("there is no layer \"" + node.AsString() + "\"");
    return layer;
}

const std::string& Layers::ReadTag(const DataNode& node) {
    const std::string& tag = node.AsString();
    // An empty tag passes without being in the project's list.
    if (!tag.empty() && std::ranges::count(Get().tags, tag) == 0)
        node.Fail("there is no tag \"" + tag + "\"");
    return tag;
}

int Layers::Find(std::string_view name) const {
    const auto found = std::find(names.begin(), names.end(), name);
    // Unused slots hold empty strings, so the empty name would match one of them and has to be
    // refused explicitly.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace engine
