/*
 * Arms one unit in a yard and follows a fight along its chain: radars list bodies, the controller
 * picks and approaches a target, the weapon goes through its states, and the attack moment brings
 * a blow or a bullet. Arm builds the unit and records each weapon state, so that tests can compare
 * the whole sequence. Tests of a radar or of the weapon alone disable the controller, which would
 * otherwise start attacks of its own.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/World.h"
#include "units/Yard.h"
#include "units/body/UnitAnimatorController.h"
#include "units/combat/AttackController.h"
#include "units/combat/Bullet.h"
#include "units/combat/TargetsRadar.h"
#include "units/combat/Weapon.h"

using namespace engine;
using enum Weapon::WeaponState;
using testing::ElementsAre;

namespace {

class CombatTest : public Yard {
protected:
    /// The unit goes first, since its weapon reports to `states` as long as it lives.
    ~CombatTest() override {
        // A test may have destroyed its unit already, as the loop over bitten guards does.
        if (unit) unit->DestroyNow();
    }

    /// A unit at the origin that does nothing but fight.
    void Arm(std::string_view kind) {
        unit = PlaceIn("AiStateAttack", kind, kind == "Zombie" ? R"("attackDistance": 1)" : "");
        controller = unit->GetComponent<AttackController>();
        weapon = unit->GetComponent<Weapon>();
        weapon->OnStateChanged.Add([this](Weapon::WeaponState state) { states.push_back(state); });
        Listen(unit);
    }

    TargetsRadar& Radar(std::string_view name) {
        return *unit->FindDescendant(name)->GetComponent<TargetsRadar>();
    }
    // Raises by hand the event that the attack clip would send, so that a test chooses the instant
    // of the damage moment, or sends one that no attack is waiting for.
    void AttackMoment() { unit->GetComponentInChildren<UnitAnimatorController>()->OnAttackMoment.Invoke(); }
    bool Heard(AiTriggerType type) const { return std::ranges::count(heard, type) > 0; }

    ObjectRef unit;
    Ref<AttackController> controller;
    Ref<Weapon> weapon;
    std::vector<Weapon::WeaponState> states;
};

TEST_F(CombatTest, ARadarListsEachBodyOfItsLayersOnce) {
    Arm("Zombie");
    controller->Disable();
    // One Rigidbody with two colliders on a child: the radar has to list the body itself, and
    // once. It is as far away as the second dummy, 3 to either side, so the nearest target is the
    // one listed first.
    const ObjectRef first =
        app.Spawn(R"({"position": [3, 0, 0], "components": {"Rigidbody": {"isKinematic": true}},
        "children": [{"layer": "Human", "components": {"SphereCollider": {}, "BoxCollider": {}}}]})");
    const ObjectRef second = Dummy(-3, 0);
    // Nearer than both others, but its layer is not in the radar's mask.
    Dummy(1, 1, 1, "Zombie", "Zombie");
    app.StepPhysics(2);
    EXPECT_THAT(Radar("FarRadar").TargetsInRadius(), ElementsAre(first, second));
    EXPECT_EQ(Radar("FarRadar").GetNearestTarget(), first);
    EXPECT_EQ(Radar("FarRadar").GetTargetsLayerMask().bits,
              1u << Layers::Named("Human") | 1u << Layers::Named("Breakable"));
}

TEST_F(CombatTest, ARadarReportsEveryWayOfVanishing) {
    Arm("Zombie");
    controller->Disable();
    TargetsRadar& radar = Radar("FarRadar");
    int exits = 0;
    radar.OnTargetExit.Add([&](ObjectRef) { ++exits; });
    const std::function<void(GameObject&)> ways[] = {
        [](GameObject& body) { body.DestroyNow(); },
        [](GameObject& body) { body.Destroy(); },
        [](GameObject& body) { body.SetActive(false); },
        [](GameObject& body) { body.GetComponent<CapsuleCollider>()->SetEnabled(false); },
        [](GameObject& body) { body.SetLayer(Layers::Named("DeadUnit")); },
        [](GameObject& body) {
            body.SetPosition({0, 0, 90});
        }};
    for (const auto& vanish : ways) {
        // The rounds share one radar and one listener, so the count starts afresh for each way.
        exits = 0;
        const ObjectRef body = Dummy(3, 0);
        app.StepPhysics(2);
        ASSERT_TRUE(radar.HasTarget(body));
        vanish(*body);
        // Before any step a body may still count as present, as after a deferred Destroy.
        // Whichever answer the radar gives, its two queries must agree.
        EXPECT_EQ(radar.HasAnyTarget(), bool(radar.GetNearestTarget()));
        app.Step(2);
        // Exactly one: two steps give a doubled report time to show.
        EXPECT_EQ(exits, 1);
        EXPECT_THAT(radar.TargetsInRadius(), testing::IsEmpty());
    }
}

TEST_F(CombatTest, ARadarSwitchedOffKeepsItsListButItsQueriesSkipWhatIsGone) {
    Arm("Zombie");
    controller->Disable();
    TargetsRadar& radar = Radar("FarRadar");
    const ObjectRef gone = Dummy(2, 0);
    const ObjectRef staying = Dummy(4, 0);
    app.StepPhysics(2);
    // The radar goes off before the body is destroyed, so the dead entry stays in its list and the
    // queries have to skip it.
    radar.Owner().SetActive(false);
    gone->DestroyNow();
    app.Step(2);
    ASSERT_EQ(radar.TargetsInRadius().size(), 2u) << "a radar that is off hears no exits";
    EXPECT_FALSE(radar.HasTarget(gone));
    EXPECT_EQ(radar.GetNearestTarget(), staying);

    // Both entries are dead now, so a list that is not empty must still answer that there is no
    // target.
    staying->DestroyNow();
    EXPECT_FALSE(radar.HasAnyTarget());
    EXPECT_FALSE(radar.GetNearestTarget());
}

TEST_F(CombatTest, WithoutATargetTheLoopSaysSoOnEachFreePhysicsStepFromTheSecondOn) {
    Arm("Zombie");
    controller->Disable();
    int idleSteps = 0;
    controller->OnHaveNoTargets.Add([&] { ++idleSteps; });
    controller->Enable();
    // The first step after enabling is silent. The second reports once and three more bring the
    // count to 1 + 3 = 4.
    app.StepPhysics();
    EXPECT_EQ(idleSteps, 0);
    app.StepPhysics();
    EXPECT_EQ(idleSteps, 1);
    app.StepPhysics(3);
    EXPECT_EQ(idleSteps, 4);

    // FarRadar does not list this layer, so the weapon gets something to attack while the
    // controller still has no target.
    weapon->TryAttack(Dummy(0, 2, 10, "Zombie", "Zombie"));
    app.StepPhysics(3);
    EXPECT_EQ(idleSteps, 4) << "not while the weapon is busy";
    TimeUntil([&] { return weapon->State() == Idle; }, 1);
    app.StepPhysics(2);
    // A lower bound of 4 + 2, since the wait for Idle may have added reports of its own.
    EXPECT_GE(idleSteps, 6);
}

TEST_F(CombatTest, RunsUpFacesAndStrikesOncePerCycle) {
    Arm("Zombie");
    const ObjectRef victim = Dummy(4, -4, 2);
    TimeUntil([&] { return weapon->IsBusy(); }, 3);
    EXPECT_LE(Angle(unit->Forward(), victim->Position() - unit->Position()), 1.5);
    // The configured attackDistance is 1. The radius stands at 1.1 once an attack has begun, and
    // disabling the controller brings it back to 1.
    EXPECT_FLOAT_EQ(Radar("NearRadar").Radius(), 1.1f);
    EXPECT_EQ(HpOf(victim), 2);

    TimeUntilHeard(AiTriggerType::Kill);
    // Each blow takes 1 of the 2 hit points, so the kill comes at the attack moment of the second
    // cycle, before that cycle reaches Idle.
    EXPECT_THAT(states, ElementsAre(WaitingAttackMoment, WaitingFireEnd, Idle, Ready, WaitingAttackMoment,
                                    WaitingFireEnd));
    EXPECT_EQ(controller->LastAttackedTarget(), victim);
    EXPECT_EQ(victim->GetComponent<Hitpoints>()->LastAttacker(), unit);
    controller->Disable();
    EXPECT_FLOAT_EQ(Radar("NearRadar").Radius(), 1);
}

TEST_F(CombatTest, OnlyAClearlyNearerRivalInterruptsAWindUp) {
    Arm("Zombie");
    const ObjectRef first = Dummy(0, 1);
    TimeUntil([&] { return weapon->IsBusy(); }, 1);
    // The first target is at distance 1. A rival at 0.9 is not near enough to take over, but at
    // 0.8 it is.
    const ObjectRef rival = Dummy(0, -0.9f);
    app.StepPhysics(3);
    EXPECT_EQ(controller->Target(), first);

    rival->SetPosition({0, 0, -0.8});
    app.StepPhysics();
    EXPECT_EQ(controller->Target(), rival);
    // An interrupted wind-up returns straight to Ready, without passing WaitingFireEnd or Idle.
    EXPECT_THAT(states, ElementsAre(WaitingAttackMoment, Ready));
}

TEST_F(CombatTest, OnlyAGuardOnHisLastHitPointIsBitten) {
    // Blows take 1 each. A guard with 2 is down to exactly 1 after the first and is bitten by the
    // second, while one with 1.5 goes to 0.5, never stands at 1 and is killed. A broken
    // Destructable raises neither trigger.
    const struct {
        const char* tag;
        float hp;
        bool bite, kill;
    } cases[] = {{"Guard", 1, true, false},
                 {"Guard", 2, true, false},
                 {"Guard", 1.5f, false, true},
                 {"Man", 1, false, true},
                 {"Destructable", 1, false, false}};
    for (const auto& [tag, hp, bite, kill] : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", tag, hp));
        heard.clear();
        Arm("Zombie");
        const ObjectRef victim = Dummy(0, 1, hp, tag);
        TimeUntil([&] { return HpOf(victim) == 0; }, 3);
        EXPECT_EQ(Heard(AiTriggerType::Bite), bite);
        EXPECT_EQ(Heard(AiTriggerType::Kill), kill);
        // Both go before the next case, so that the new unit finds no old target and no old
        // attacker stands beside it.
        unit->DestroyNow();
        victim->DestroyNow();
    }
}

TEST_F(CombatTest, AnAttackHasOneDamageMomentAndCannotBeStoppedAfterIt) {
    Arm("Zombie");
    controller->Disable();
    const ObjectRef victim = Dummy(0, 1);
    int moments = 0;
    weapon->OnDamageMoment.Add([&](Vec3) { ++moments; });
    // Of these calls one moment counts. The first comes before any attack, the second belongs to
    // the attack and the third repeats it. After that StopAttack has no effect and the new
    // TryAttack is refused, so the states show a single full cycle.
    AttackMoment();
    weapon->TryAttack(victim);
    AttackMoment();
    AttackMoment();
    weapon->StopAttack();
    weapon->TryAttack(victim);
    app.RunFor(2);
    EXPECT_EQ(moments, 1);
    EXPECT_THAT(states, ElementsAre(WaitingAttackMoment, WaitingFireEnd, Idle, Ready));
    EXPECT_EQ(HpOf(victim), 10) << "a controller without a target loses the hit";
}

TEST_F(CombatTest, ABulletHurtsWhenItArrives) {
    Arm("Gunner");
    const ObjectRef zombie = Dummy(3, 3.5f, 10, "Zombie", "Zombie");
    TimeUntil([] { return bool(World::Find<Bullet>()); }, 2);
    EXPECT_EQ(HpOf(zombie), 10);
    TimeUntil([] { return !World::Find<Bullet>(); }, 0.4);
    EXPECT_EQ(HpOf(zombie), 9);
    // The zombie, about 4.6 away, is in range from the start, so the gunner must shoot without
    // walking.
    EXPECT_LT(glm::length(unit->Position()), 0.01);
}

TEST_F(CombatTest, ADodgedBulletExpiresAndAVanishedTargetDrawsNone) {
    Arm("Gunner");
    const ObjectRef zombie = Dummy(0, 4.5f, 10, "Zombie", "Zombie");
    int moments = 0;
    weapon->OnDamageMoment.Add([&](Vec3) { ++moments; });
    TimeUntil([] { return bool(World::Find<Bullet>()); }, 2);
    // The target jumps aside while the bullet is in flight. The bullet must vanish within a second
    // without a hit, though the damage moment has been counted.
    zombie->SetPosition({4.5, 0, 0});
    TimeUntil([] { return !World::Find<Bullet>(); }, 1);
    EXPECT_EQ(moments, 1);
    EXPECT_EQ(HpOf(zombie), 10);

    TimeUntil([&] { return weapon->State() == WaitingAttackMoment; }, 2);
    // The target vanishes between the start of the attack and its moment, so the moment finds
    // nobody to shoot at.
    zombie->DestroyNow();
    AttackMoment();
    EXPECT_FALSE(World::Find<Bullet>());
}

TEST_F(CombatTest, ZombiesBreakCratesAndMoveOn) {
    Place("Zombie", 0, 0);
    const ObjectRef crate = Place("SupplyCrate", 0, 3);
    // Twice as far as the crate and on the other side. The crate must already be broken when the
    // man dies.
    const ObjectRef man = Dummy(0, -6, 1);
    TimeUntil([&] { return HpOf(man) == 0; });
    EXPECT_EQ(HpOf(crate), 0);
    EXPECT_FALSE(crate->FindDescendant("Whole")->IsActive());
}

}  // namespace
