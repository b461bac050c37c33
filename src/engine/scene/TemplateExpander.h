#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/DataNode.h"

namespace engine {

/// Writes a template out in full: each object that names a "template" becomes a copy of it with its own
/// members and "overrides" applied. The rules are in docs/data.md.
class TemplateExpander {
public:
    /// Throws `DataError`, also for a template that contains itself.
    Json ExpandFile(const std::string& path, const DataNode& document);

    /// The templates met on the way, innermost first.
    const std::vector<std::string>& Nested() const { return nested; }

private:
    Json ExpandObject(const DataNode& node);
    const Json& Expanded(const DataNode& pathNode);
    void Apply(const DataNode& changes, Json& object);
    static void MergeComponents(const DataNode& changes, Json& components);

    std::vector<std::string> inProgress;
    std::vector<std::string> nested;
    std::map<std::string, std::shared_ptr<const Json>> done;
};

}  // namespace engine
