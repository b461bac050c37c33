#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

/// A full-screen test ad. It can be closed at any time, and closes by itself a moment after its countdown.
class TestAdView final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TestAdView>& type);

    /// The unscaled seconds it has been on screen.
    float Elapsed() const { return elapsed; }
    /// Ends the countdown, once.
    void Complete();
    void Close();
    void Click() { OnClicked.Invoke(); }

    engine::ActionList OnCompleted;
    engine::Event<> OnClicked, OnClosed;

private:
    void OnFrame() override;

    float duration = 5;
    float linger = 0;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;

    float elapsed = 0;
    bool completed = false;
};

}  // namespace services
