/*
 * Runs a test ad's countdown in unscaled seconds, shows the rest as a number and the progress as a
 * bar, then completes and closes the ad.
 */
#include "services/local/TestAdView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services {

void TestAdView::Describe(engine::TypeBuilder<TestAdView>& type) {
    type.Field("duration", &TestAdView::duration).Min(0.1).Max(60);
    type.Field("linger", &TestAdView::linger).Min(0).Max(60).Hint("How long it stays after the countdown");
    type.Field("countdown", &TestAdView::countdown);
    type.Field("progress", &TestAdView::progress);
    type.Field("OnCompleted", &TestAdView::OnCompleted);
    type.Method("Close", &TestAdView::Close);
    type.Method("Click", &TestAdView::Click);
}

void TestAdView::OnFrame() {
    // Capped, because a stay in the background is not watching.
    elapsed += std::min<float>(engine::Time::UnscaledDelta(), engine::Time::MaxDelta);
    // Rounded up, so that with a duration of 5 the text reads 1 at 4.2 seconds and 0 only at the
    // end. The lower bound keeps it at 0 while the ad lingers.
    if (countdown)
        countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(duration - elapsed, 0.f)))));
    if (progress) progress->SetFillAmount(elapsed / duration);
    // Completion comes first, because without linger both conditions become true in the same
    // frame.
    if (elapsed >= duration) Complete();
    if (elapsed >= duration + linger) Close();
}

void TestAdView::Complete() {
    // The flag is set before the listeners run, so neither later frames nor a call from a listener
    // can complete the ad twice.
    if (!std::exchange(completed, true)) OnCompleted.Invoke();
}

void TestAdView::Close() {
    Owner().DestroyNow();
    OnClosed.Invoke();
}

}  // namespace services
