/*
 * Pins down when component hooks run, when objects and references end, and what happens if hooks
 * destroy, throw or load scenes. Probes write each hook to a static log and can run a handler
 * inside it; the tests drive the app frame by frame and compare the log. Creating, enabling and
 * DestroyNow act at once, while Start waits for a frame and Destroy takes effect at the end of
 * one. The log and the handlers are shared by all probes, so the fixture clears them around each
 * test.
 */
#include <gmock/gmock.h>

#include "engine/core/PerRun.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/AllocationCounter.h"
#include "support/TestApp.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Counts the changes of its object that reach it.
class ChangeCounter final : public Component {
public:
    // Registration needs a description even though there are no fields to describe.
    static void Describe(TypeBuilder<ChangeCounter>& /*type*/) {}

    int heard = 0;

private:
    void OnObjectChanged(ObjectChange /*change*/) override { ++heard; }
};

class LifeCycle : public testing::Test {
protected:
    LifeCycle() {
        // The JSON below names these classes, so they are registered before anything is spawned.
        Probe::Reset();
        app.Register<Probe, EarlyProbe>();
    }
    // Runs before the app member is destroyed, so a handler that captured a test's locals can no
    // longer be called by hooks that run during the shutdown.
    ~LifeCycle() override { Probe::Reset(); }

    // A refers to C by name, and C carries an EarlyProbe, so the reference must accept a derived
    // class. B refers to nothing, which the exception test relies on.
    Ref<GameObject> SpawnFamily() {
        return app.Spawn(R"({"name": "A", "components": {"Probe": {"other": "C"}}, "children": [
            {"name": "B", "components": {"Probe": {}}}, {"name": "C", "components": {"EarlyProbe": {}}}]})");
    }

    TestApp app;
};

TEST_F(LifeCycle, HooksRunInExecutionOrderThenHierarchyOrder) {
    SpawnFamily();
    // Create and Enable have run by the time the spawn returns, paired for each object. C is last
    // in the hierarchy but has the lower execution order, so it comes first.
    EXPECT_THAT(Probe::TakeCalls(),
                ElementsAre("C.Create", "C.Enable", "A.Create", "A.Enable", "B.Create", "B.Enable"));
    app.StepPhysics();
    EXPECT_THAT(Probe::TakeCalls(),
                ElementsAre("C.Start", "A.Start", "B.Start", "C.Step", "A.Step", "B.Step", "C.Frame",
                            "A.Frame", "B.Frame", "C.After", "A.After", "B.After"));
}

TEST_F(LifeCycle, InactiveObjectsWaitAndDisabledComponentsAreOnlyCreated) {
    const Ref<GameObject> a =
        app.Spawn(R"({"name": "A", "components": {"Probe": {"enabled": false}}, "children": [
        {"name": "B", "active": false, "components": {"Probe": {}}},
        {"name": "Never", "active": false, "components": {"Probe": {}}}]})");
    app.Step();
    // B and Never stay silent while inactive, and the disabled Probe of A gets Create without
    // Enable.
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("A.Create"));

    a->FindDescendant("B")->SetActive(true);
    a->SetActive(false);
    a->SetActive(true);
    a->DestroyNow();
    // Activation creates B late, and switching the parent off and on disables and enables it
    // again. No frame follows, hence no Start. Never was not created, so it gets no Destroy
    // either.
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("B.Create", "B.Enable", "B.Disable", "B.Enable", "B.Disable",
                                                "A.Destroy", "B.Destroy"));
}

TEST_F(LifeCycle, AnObjectMayDestroyItsHierarchyInAnyHook) {
    for (const std::string hook :
         {"Create", "Enable", "Start", "Step", "Frame", "After", "Disable", "Destroy"}) {
        SCOPED_TRACE(hook);
        Probe::Reset();
        Probe::on["B." + hook] = [](Probe& b) {
            // Ends the whole family, B included, while B's hook is still running; the write after
            // it needs the component's memory to last until the hook returns.
            b.Owner().Parent()->DestroyNow();
            b.number = 1;  // its memory is still there
        };
        const Ref<GameObject> a = SpawnFamily();
        app.Step();
        // Disable and Destroy do not run by themselves, so B is destroyed here to set them off.
        // For hooks that have already run, the family is gone and the reference is empty.
        if (a) a->FindDescendant("B")->Destroy();
        app.Step();

        EXPECT_FALSE(a);
        EXPECT_THAT(World::Roots(), IsEmpty());
        // Destroying again from within a destruction must not run the hook twice, and objects that
        // were only just created must still get it.
        for (const char* call : {"A.Destroy", "B.Destroy", "C.Destroy"})
            EXPECT_EQ(std::ranges::count(Probe::calls, call), 1);
    }
    EXPECT_THAT(app.Errors(), IsEmpty());
}

TEST_F(LifeCycle, EveryComponentThatWatchesItsObjectHearsEachChangeWhileOthersComeAndGo) {
    app.Register<ChangeCounter>();
    const Ref<GameObject> object = app.Spawn(R"({"name": "A"})");
    // Watchers and probes alternate, so that removals happen before, between and after the
    // watchers in the object's list.
    const Ref<Probe> first = object->AddComponent<Probe>();
    const Ref<ChangeCounter> early = object->AddComponent<ChangeCounter>();
    const Ref<Probe> middle = object->AddComponent<Probe>();
    const Ref<ChangeCounter> late = object->AddComponent<ChangeCounter>();
    const Ref<Probe> last = object->AddComponent<Probe>();
    Ref<ChangeCounter> latest;
    // Gives -1 for a counter that is gone or has not been added yet.
    const auto heard = [](const Ref<ChangeCounter>& counter) { return counter ? counter->heard : -1; };

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the first goes", [&] { first->Destroy(); }},
        {"the early watcher goes", [&] { early->Destroy(); }},
        {"the one between goes", [&] { middle->Destroy(); }},
        {"the last goes", [&] { last->Destroy(); }},
        {"a watcher comes", [&] { latest = object->AddComponent<ChangeCounter>(); }},
        {"the late watcher goes", [&] { late->Destroy(); }},
    };
    // The changes add up: each starts from the components the earlier ones left.
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // Destroy waits for the end of the frame, so the references empty here, before the counts
        // are taken.
        app.Step();
        const std::array counters = {early, late, latest};
        std::array<int, 3> before{};
        std::ranges::transform(counters, before.begin(), heard);
        object->SetPosition(object->Position() + Vec3(1, 0, 0));
        for (std::size_t i = 0; i < counters.size(); ++i) {
            // Exactly one more: a watcher skipped by a shifted list would stay behind, and one
            // listed twice would be ahead.
            EXPECT_EQ(heard(counters[i]), counters[i] ? before[i] + 1 : -1) << i;
        }
    }
}

TEST_F(LifeCycle, AWatcherHearsOnlyPosesThatChangeAndTheBranchBelowFollowsThem) {
    app.Register<ChangeCounter>();
    const Ref<GameObject> parent = app.Spawn(R"({"name": "A", "position": [1, 2, 3],
        "children": [{"name": "B", "position": [0, 1, 0], "components": {"ChangeCounter": {}}}]})");
    const Ref<GameObject> child = parent->FindDescendant("B");
    const Ref<ChangeCounter> counter = child->GetComponent<ChangeCounter>();
    EXPECT_EQ(child->Position(), Vec3(1, 3, 3));

    const Pose start = parent->LocalPose();
    const std::pair<const char*, Pose> poses[] = {
        {"the same", start},
        {"moved", {Vec3(5, 2, 3), start.rotation, start.scale}},
        {"moved again to where it is", {Vec3(5, 2, 3), start.rotation, start.scale}},
        {"turned", {Vec3(5, 2, 3), glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)), start.scale}},
        {"scaled", {Vec3(5, 2, 3), glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)), Vec3(2)}},
    };
    // Running totals. Setting the pose that is already there adds nothing, as with the first and
    // third entries.
    const int heardAfter[] = {0, 1, 1, 2, 3};
    for (std::size_t i = 0; i < std::size(poses); ++i) {
        SCOPED_TRACE(poses[i].first);
        parent->SetLocalPose(poses[i].second);
        EXPECT_EQ(counter->heard, heardAfter[i]);
        // The child's local position stays (0, 1, 0). After the quarter turn it lies at (4, 2, 3),
        // and with the scale of 2 at (3, 2, 3).
        const Vec3 expected = poses[i].second.TransformPoint(Vec3(0, 1, 0));
        EXPECT_LT(glm::distance(child->Position(), expected), 1e-5f);
    }
}

TEST_F(LifeCycle, AReferenceEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Ref<Probe> probe = app.SpawnWith<Probe>();
    probe->Destroy();
    // Destruction is deferred, so the reference still holds within the frame.
    EXPECT_TRUE(probe);
    app.Step();
    // Makes new probes that may take the freed slot; the old reference must not come to life with
    // them.
    SpawnFamily();
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe, nullptr);
    EXPECT_THROW(probe->Count(), std::logic_error);
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsOwnCallback) {
    // B's reference is unset, so using it throws in the middle of Start.
    Probe::on["B.Start"] = [](Probe& b) { b.other->Count(); };
    SpawnFamily();
    app.Step(2);
    EXPECT_THAT(app.Errors(), ElementsAre("A/B (Probe): the Probe is missing or has been destroyed"));
    // Frame still runs in both frames, so the failed Start neither disables the component nor
    // stops the loop.
    EXPECT_EQ(std::ranges::count(Probe::calls, "B.Frame"), 2);
}

TEST_F(LifeCycle, TimeScaleStopsPhysicsAndOnlyScaledTimeIsCapped) {
    app.SpawnWith<Probe>();
    // Within a physics step the delta is the fixed one, whatever the length of the frame around
    // it.
    Probe::on["Probe.Step"] = [](Probe&) { EXPECT_EQ(Time::Delta(), Time::FixedDelta); };
    app.RunFor(3);
    // 3 s in steps of 0.02 s.
    EXPECT_EQ(Time::StepCount(), 150u);

    app.App().Step(60);
    // The long frame advances scaled time by a third of a second, which bounds the physics steps
    // it can cause.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 60);

    Time::SetScale(0);
    // Clears the log alone; Reset would also drop the handler.
    Probe::calls.clear();
    app.Step();
    EXPECT_THAT(Probe::calls, ElementsAre("Probe.Frame", "Probe.After"));
}

TEST_F(LifeCycle, AHeldSceneWaitsAndASingleLoadSparesOnlyWhatIsKept) {
    app.WriteData("scenes/Next", R"({"children": [{"name": "New", "components": {"Probe": {}}}]})");
    const Ref<GameObject> old = SpawnFamily();
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();

    Scenes::Load("Next", LoadSceneMode::Additive);
    // The failing load is reported but must not disturb the loads before and after it.
    Scenes::Load("Nowhere");
    const auto load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    app.Step(5);
    // Held back, the load stops at 0.9 with its scene not yet built.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    // The old family, the kept object and the scene that was added.
    EXPECT_EQ(World::Roots().size(), 3u);
    EXPECT_THAT(app.Errors(), ElementsAre(testing::HasSubstr("\"Nowhere\"")));

    load->allowActivation = true;
    app.Step();
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_FALSE(old);
    // The load replaces the old family and the added scene alike; the kept object and the new
    // scene's root remain.
    EXPECT_THAT(World::Roots(), ElementsAre(kept, testing::_));
}

TEST_F(LifeCycle, StaticsOfOneRunAreResetForTheNext) {
    // A static outlives the app's run, so nothing but the restart can bring it back to zero.
    static PerRun<int> counter;
    *counter = 5;
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossScenes();
    app.Restart();
    EXPECT_EQ(*counter, 0);
    // Being kept across scenes does not carry an object into the next run.
    EXPECT_FALSE(kept);
}

class Ticker final : public Component {
public:
    int ticks = 0;

private:
    void OnStart() override { StartRoutine(Tick()); }
    void OnFrame() override { ++ticks; }
    // The coroutine is created once at Start, so its own allocation falls into the warm-up, and
    // later wakes have to do without.
    Routine Tick() {
        for (;;) co_await WaitSeconds{0.1f};
    }
};

TEST_F(LifeCycle, AnIdleFrameAllocatesNothingAndAbsentHooksAreNotListed) {
    const Ref<Ticker> ticker = app.SpawnWith<Ticker>();
    // The type lists just the hooks it overrides, which spares the loop calls to empty ones.
    EXPECT_EQ(ticker->Type().hooks, Component::Bit(Hook::Start) | Component::Bit(Hook::Frame));

    const AllocationCounter warmUp;
    app.Step(2);
    // Shows that the counter does count, without which the zero below would prove nothing.
    EXPECT_GT(warmUp.Count(), 0u);

    const AllocationCounter idle;
    // Long enough for the routine to wake several times, so resuming it is measured too.
    app.Step(30);
    EXPECT_EQ(idle.Count(), 0u);
    EXPECT_EQ(ticker->ticks, 32);
}

}  // namespace
