#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kelvane::Miscellaneous {

/// A note on a scene object, for whoever edits the scene.
class InspectorComment final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InspectorComment>& type) {
        type.Field("note", &InspectorComment::note);
        type.Field("lockEdit", &InspectorComment::lockEdit);
    }

    void SaveComment() { lockEdit = true; }
    void EditComment() { lockEdit = false; }

private:
    std::string note = "Чтобы добавить комментарий, нажмите кнопку \"Изменить комментарий\".";
    bool lockEdit = true;
};

}  // namespace Kelvane::Miscellaneous
