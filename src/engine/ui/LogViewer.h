#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// Shows the log inside the game, one copy of the `line` template for each line. It follows new lines while
/// it is scrolled to the end.
class LogViewer : public Component {
public:
    static void Describe(TypeBuilder<LogViewer>& type);

    void Open();

private:
    void OnFrame() override;
    void AddNewLines();

    Ref<GameObject> window;
    Ref<ScrollView> scrollView;
    Ref<GameObject> list;
    Ref<Template> line;
    Color warningColor{1, 0.8f, 0.25f, 1};
    Color errorColor{1, 0.45f, 0.45f, 1};

    std::size_t linesSeen = 0;
};

}  // namespace engine
