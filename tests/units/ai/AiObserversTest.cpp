/*
 * Checks which triggers the observers on shipped units send, by collecting them from the units'
 * buses into Yard's single list. The range tests step frames before they look, as bodies must
 * first be noticed, whereas damage is reported inside the call.
 */
#include "engine/physics/CapsuleCollider.h"
#include "units/Yard.h"
#include "units/ai/observers/AiObserverRange.h"

using namespace engine;
using enum AiTriggerType;
using testing::ElementsAre;

namespace {

using AiObserversTest = Yard;

TEST_F(AiObserversTest, AKillingBlowIsDamageThenDeathAndTheDeadFeelNothing) {
    const ObjectRef man = Place("Man", 0, 0);
    Listen(man);
    man->GetComponent<Hitpoints>()->TakeDamage(100, {});
    man->GetComponent<Hitpoints>()->TakeDamage(100, {});
    EXPECT_THAT(heard, ElementsAre(TakeDamage, Die));
}

TEST_F(AiObserversTest, AHurtUnitAlertsEachSwitchedOnRootColliderNearby) {
    const ObjectRef hurt = Place("Man", 0, 0);
    Listen(Place("Woman", 2, 0));
    Listen(Place("Man", -2, 0, R"("SphereCollider": {})"));
    const ObjectRef far = Place("Man", 0, 3.6f);
    const ObjectRef lying = Place("Man", 0, -1.5f);
    lying->GetComponent<CapsuleCollider>()->SetEnabled(false);
    Listen(lying);
    hurt->GetComponent<Hitpoints>()->TakeDamage(0, {});
    // Two come from the man with two root colliders, one from the woman, none from the man whose
    // collider is off. A blow of 0 is enough to raise the alarm.
    EXPECT_THAT(heard, ElementsAre(Alert, Alert, Alert));
    EXPECT_EQ(StateOf(far), "AiStateIdle");
}

TEST_F(AiObserversTest, RangeObserversReportEntriesAndExits) {
    // With its agent off, the guard does not act on what it notices.
    const ObjectRef guard = Place("Guard", 0, 0, R"("AiAgent": {"enableOnAwake": false})");
    Listen(guard);
    const ObjectRef intruder = Dummy(0, 0.5f, 1, "Zombie", "Zombie");
    app.Step(3);
    EXPECT_THAT(heard, ElementsAre(RangeEnter));
    intruder->SetPosition({0, 0, 14});
    app.Step(3);
    EXPECT_THAT(heard, ElementsAre(RangeEnter, RangeExit));
}

TEST_F(AiObserversTest, BodiesAlreadyInRangeCountAsOneEntry) {
    const ObjectRef man = app.Spawn(R"({"template": "templates/units/Man",
        "overrides": {"NearRadar": {"components": {"AiObserverRange": {"enabled": false}}}}})");
    Listen(man);
    Dummy(1, 0, 1, "Zombie", "Zombie");
    Dummy(-1, 0, 1, "Zombie", "Zombie");
    app.Step(3);
    // Both dummies are inside before the radar goes on, and one RangeEnter stands for the two.
    man->FindDescendant("NearRadar")->GetComponent<AiObserverRange>()->SetEnabled(true);
    app.Step(2);
    EXPECT_THAT(heard, ElementsAre(RangeEnter));
}

}  // namespace
