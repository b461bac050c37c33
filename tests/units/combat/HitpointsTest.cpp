/*
 * Checks the bounds, the notices and the remembered attacker of Hitpoints. The fixture's listeners
 * write one letter per event into a string, d for damage, h for healing and X for death, so a
 * single comparison covers both number and order.
 */
#include "units/Yard.h"

using namespace engine;

namespace {

class HitpointsTest : public Yard {
protected:
    HitpointsTest() {
        hitpoints.OnTakeDamage.Add([this] { notices += 'd'; });
        hitpoints.OnTakeHeal.Add([this] { notices += 'h'; });
        hitpoints.OnDie.Add([this] { notices += 'X'; });
    }

    Hitpoints& hitpoints = *app.SpawnWith<Hitpoints>();
    std::string notices;
};

TEST_F(HitpointsTest, StaysWithinItsBoundsAndDiesOnce) {
    hitpoints.TakeDamage(4, {});
    hitpoints.TakeHeal(1);
    EXPECT_EQ(hitpoints.HP(), 7);
    // Negative damage still counts as damage: 7 + 9 is capped at 10 and a d is noted. The hit of
    // 25 ends at 0, and the hit and the healing after it leave no letter.
    hitpoints.TakeDamage(-9, {});
    EXPECT_EQ(hitpoints.HP(), 10);
    hitpoints.TakeDamage(25, {});
    hitpoints.TakeDamage(1, {});
    hitpoints.TakeHeal(5);
    EXPECT_TRUE(hitpoints.IsDead());
    EXPECT_EQ(notices, "dhddX");
}

TEST_F(HitpointsTest, SettingTheValueIsSilent) {
    hitpoints.SetHP(-3);
    EXPECT_TRUE(hitpoints.IsDead());
    hitpoints.SetHP(25);
    EXPECT_EQ(hitpoints.HP(), 10);
    EXPECT_EQ(notices, "");
}

TEST_F(HitpointsTest, RemembersTheLastAttackerOfALivingTarget) {
    const ObjectRef first = Dummy(0, 0);
    hitpoints.TakeDamage(1, first);
    // A hit without an attacker keeps the remembered one. It also takes the last 9 points, so the
    // next hit meets a dead target and is not remembered either.
    hitpoints.TakeDamage(9, {});
    hitpoints.TakeDamage(1, Dummy(0, 0));
    EXPECT_EQ(hitpoints.LastAttacker(), first);
}

TEST_F(HitpointsTest, AKillingHitFromAListenerIsOneDeath) {
    // The listener strikes again from within the first hit. The inner hit adds the second d and
    // kills, its own nested call meets a dead target, and the outer hit must not report the death
    // again.
    hitpoints.OnTakeDamage.Add([this] { hitpoints.TakeDamage(100, {}); });
    hitpoints.TakeDamage(1, {});
    EXPECT_EQ(notices, "ddX");
}

}  // namespace
