/*
 * Plays each listed level with fixed drags and fails if a unit moves or stands in a way that looks
 * wrong. While the game runs, the condition given to RunUntil makes the watch look at the units on
 * their feet and then asks whether the level is won. Between looks the watch keeps counters for
 * each unit and each pair of units, and a counter that reaches its limit becomes a line of text. A
 * play passes with one logged victory and no such lines.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "levelplay/player/Canon.h"
#include "support/GameApp.h"
#include "units/body/Ragdoll.h"
#include "units/combat/Hitpoints.h"
#include "units/navigation/NavAgent.h"

using namespace engine;

namespace {

using ObjectRef = Ref<GameObject>;

/// How long a fault must last, in frames, before it counts: turns, lunges and shoves take a moment.
constexpr int FacingAwayFrames = 10;
constexpr int SlidingFrames = 10;
constexpr int StackedFrames = 30;

// A unit without a Ragdoll can still count as standing, but one without Hitpoints or NavMeshAgent
// cannot.
bool IsStanding(GameObject& unit) {
    const Ref<Hitpoints> hitpoints = unit.GetComponent<Hitpoints>();
    const Ref<Ragdoll> ragdoll = unit.GetComponentInChildren<Ragdoll>();
    const Ref<NavMeshAgent> agent = unit.GetComponent<NavMeshAgent>();
    return unit.IsActive() && hitpoints && !hitpoints->IsDead() && agent && agent->Enabled() &&
           !(ragdoll && ragdoll->IsEnabled());
}

/// Watches every unit that stands on its own feet, frame by frame, and describes what looks wrong.
class MotionWatch {
public:
    void Look() {
        std::vector<GameObject*> standing;
        for (const Ref<NavAgent>& agent : World::FindAll<NavAgent>()) {
            GameObject& unit = agent->Owner();
            if (!IsStanding(unit)) {
                // Forgetting the unit here means that its first look after getting up has no
                // earlier position, so the way it flew or slid while down is not measured as a
                // step.
                seen.erase(&unit);
                continue;
            }
            standing.push_back(&unit);
            Look(unit, seen[&unit]);
        }
        for (std::size_t i = 0; i < standing.size(); ++i) {
            for (std::size_t j = i + 1; j < standing.size(); ++j) {
                const float apart = glm::length(Flattened(standing[i]->Position() - standing[j]->Position()));
                int& together = pairs[{standing[i], standing[j]}];
                // The frames must be unbroken: 29 frames at 0.3 m followed by one at 0.4 m put the
                // count back to 0.
                together = apart < 0.35f ? together + 1 : 0;
                // Testing for equality gives one note per unbroken spell, as frame 31 and later
                // ones no longer match.
                if (together == StackedFrames)
                    Note(*standing[i], "stands on the spot of " + standing[j]->Label());
            }
        }
    }

    std::vector<std::string> faults;

private:
    // What must survive from one look to the next. The position stays empty until the first look,
    // which therefore judges no speed.
    struct Seen {
        std::optional<Vec3> position;
        int facingAway = 0;
        int sliding = 0;
        bool reported = false;
    };

    void Look(GameObject& unit, Seen& unitSeen) {
        const Vec3 position = unit.Position();
        const std::string& clip = unit.GetComponentInChildren<Animator>()->StateName();
        if (unitSeen.position) {
            const Vec3 step = Flattened(position - *unitSeen.position);
            const float speed = glm::length(step) / static_cast<float>(Time::Delta());
            // The speed is tested first, so Angle is not asked about a step of zero length, and
            // slow shuffling in any direction is allowed.
            const bool away = speed > 1 && Angle(Flattened(unit.Forward()), step) > 60;
            // The count is updated inside the condition: it grows while the fault lasts, drops to
            // 0 once it stops, and is noted only on reaching the limit.
            if ((unitSeen.facingAway = away ? unitSeen.facingAway + 1 : 0) == FacingAwayFrames)
                Note(unit, fmt::format("moves at {:.1f} m/s facing away", speed));
            // Every clip other than Walk and Run counts as still, so ten frames in a row above 0.8
            // m/s in "Idle" are a slide.
            const bool still = clip != "Walk" && clip != "Run";
            if ((unitSeen.sliding = speed > 0.8f && still ? unitSeen.sliding + 1 : 0) == SlidingFrames)
                Note(unit, fmt::format("slides at {:.1f} m/s in {}", speed, clip));
        }
        unitSeen.position = position;
        // Wrong height and overlap tend to last, so they are noted in one look only, until the
        // unit falls and its record is erased. The return comes after the position is stored,
        // because the speed checks go on.
        if (unitSeen.reported) return;
        if (position.y < -0.05f || position.y > 0.2f) {
            Note(unit, fmt::format("stands at the height {:.2f}", position.y));
            unitSeen.reported = true;
        }
        // The sphere spans 0.48 to 0.72 m above the unit's position, clear of the ground it stands
        // on. Triggers and colliders with a body are passed over, which leaves the fixed scenery.
        for (const Ref<Collider>& collider : Physics::OverlapSphere(position + Vec3(0, 0.6f, 0), 0.12f)) {
            if (collider->IsTrigger() || collider->AttachedBody()) continue;
            Note(unit, "stands inside " + collider->Owner().Label());
            unitSeen.reported = true;
        }
    }

    void Note(const GameObject& unit, const std::string& fault) {
        faults.push_back(fmt::format("{:.1f} s: {} at ({:.1f}, {:.1f}) {}", Time::Now(), unit.Label(),
                                     unit.Position().x, unit.Position().z, fault));
    }

    std::map<const GameObject*, Seen> seen;
    std::map<std::pair<const GameObject*, const GameObject*>, int> pairs;
};

/// The shots of the recorded wins, as drags in fractions of the screen.
struct Play {
    const char* level;
    std::vector<Vec2> drags;
};

TEST(UnitMotion, UnitsOfEveryZombieLevelFaceTheirWayAndNeitherSlideNorSinkNorPassThroughThings) {
    const Play plays[] = {
        {"levels/Zombies1", {{0, 0.07f}}},  {"levels/Zombies2", {{-0.15f, 0}}},
        {"levels/Zombies3", {{0.1f, 0}}},   {"levels/Zombies4", {{0.2f, 0.07f}, {0.15f, 0}}},
        {"levels/Zombies5", {{-0.15f, 0}}}, {"levels/Zombies6", {{-0.35f, 0.12f}, {0.65f, -0.35f}}}};
    for (const Play& play : plays) {
        SCOPED_TRACE(play.level);
        // A new game for each play keeps the victory of one level out of the count expected of the
        // next.
        GameApp app;
        app.LaunchLevel(play.level);

        MotionWatch watch;
        // Running out of time is no failure here, so the result of RunUntil is dropped. The
        // victory is checked after the last wait.
        const auto watchFor = [&](double seconds) {
            app.RunUntil(
                [&] {
                    watch.Look();
                    return app.Logged("OnVictory") > 0;
                },
                seconds);
        };
        watchFor(1);
        for (const Vec2 drag : play.drags) {
            const Vec2 start{270, 430};
            Input::QueueFingerDown(start);
            // Stepping between the queued events keeps press, drag and release from all waiting
            // for the same frame.
            app.Step();
            // The y factor is negative because an upward drag lowers the screen's y: {0, 0.07}
            // becomes (0, -67.2), which ends the drag at (270, 362.8).
            Input::QueueFingerMove(start + drag * Vec2(540, -960));
            app.Step(2);
            Input::QueueFingerUp();
            watchFor(2);
        }
        watchFor(60);
        EXPECT_EQ(app.Logged("OnVictory"), 1);
        EXPECT_THAT(watch.faults, testing::IsEmpty());
    }
}

}  // namespace
