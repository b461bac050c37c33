/*
 * Compares TargetPlaces, which finds the nearest listed target, with a plain scan over the same
 * list. Two Listings share one TargetPlaces, each with its own ranks, so a target may be in both,
 * in one or in neither. Each round first asks both ways for the nearest and then makes many
 * changes of one kind, whose effects the next round's queries have to see.
 */
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "units/combat/TargetPlaces.h"

using namespace engine;

namespace {

/// One radar's list, kept as the radar keeps it.
struct Listing {
    // A second Add of the same object does nothing, and Remove ignores what is not listed, so
    // calls of Listed and Unlisted stay in balance.
    void Add(TargetPlaces& places, const Ref<GameObject>& object) {
        if (std::ranges::find(list, object) != list.end()) return;
        list.push_back(object);
        // The counter never goes back, so even after removals a lower rank means an earlier place
        // in the list.
        ranks.Add(TargetPlaces::KeyOf(object), next++);
        places.Listed(TargetPlaces::KeyOf(object));
    }
    void Remove(TargetPlaces& places, const Ref<GameObject>& object) {
        if (std::ranges::find(list, object) == list.end()) return;
        std::erase(list, object);
        ranks.Remove(TargetPlaces::KeyOf(object));
        places.Unlisted(TargetPlaces::KeyOf(object));
    }

    /// The plain look: the first of the nearest in the list.
    GameObject* Scan(Vec3 position) const {
        GameObject* nearest = nullptr;
        float least = std::numeric_limits<float>::max();
        for (const Ref<GameObject>& listed : list) {
            GameObject* target = listed.Get();
            // Destroyed objects stay in the list, as the test removes live ones only.
            if (!target) continue;
            // The strict comparison leaves a tie to the earlier entry. It also drops targets whose
            // squared distance overflows to infinity, since that is not below the largest float.
            if (const float squared = SquaredLength(target->Position() - position); squared < least) {
                least = squared;
                nearest = target;
            }
        }
        return nearest;
    }

    std::vector<Ref<GameObject>> list;
    TargetRanks ranks;
    std::uint64_t next = 0;
};

// True for the object itself too. The test asks this before it sets a parent, because hanging an
// object below its own descendant would close a loop.
bool IsBelow(const GameObject& object, const GameObject& above) {
    if (&object == &above) return true;
    const Ref<GameObject> parent = object.Parent();
    return parent && IsBelow(*parent, above);
}

// Whole-metre places make many targets equally far, so that the order of the list must break the ties.
TEST(TargetPlacesTest, FindsWhatAPlainLookThroughTheListFinds) {
    TestApp app;
    TargetPlaces places;
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(11);
    const auto below = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto somewhere = [&] { return Vec3(below(30) - 15, below(3), below(30) - 15); };

    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < 150; ++i) {
        objects.push_back(GameObject::Create("Target"));
        objects.back()->SetPosition(i == 0 ? Vec3(1e30f, 0, 0) : somewhere());
    }
    // Below others, these move with their parents' turns.
    for (int i = 1; i < 150; i += 5) objects[i]->SetParent(objects[i + 1]);
    std::array<Listing, 2> listings;
    for (Listing& listing : listings) {
        for (int i = 0; i < 120; ++i) listing.Add(places, objects[below(150)]);
    }

    int found = 0;
    for (int round = 0; round < 60; ++round) {
        for (Listing& listing : listings) {
            for (int query = 0; query < 8; ++query) {
                // The hint may be too small, fitting or far too large, but the answer must be the
                // same.
                float hint = std::array{0.f, 2.f, 50.f, 1e12f}[query % 4];
                const Vec3 position =
                    round % 7 == 0 ? Vec3(1e30f, 0, 0) : somewhere() + Vec3(0, 0, 0.5f * below(2));
                GameObject* expected = listing.Scan(position);
                ASSERT_EQ(places.Nearest(position, listing.ranks, hint), expected) << round;
                found += expected != nullptr;
            }
        }
        // Many changes of one kind, so that a place left stale shows.
        for (int change = 0; change < (round % 6 == 2 ? 150 : 20); ++change) {
            const Ref<GameObject> some = objects[below(150)];
            // In rounds 7, 19, 31 and so on the parent is empty, so these rounds detach objects
            // where the other rounds of case 1 attach them.
            const Ref<GameObject> parent = round % 12 == 7 ? Ref<GameObject>{} : objects[below(150)];
            if (!some) continue;
            switch (round % 6) {
                case 0:
                    some->SetPosition(somewhere());
                    break;
                case 1:
                    if (!parent || !IsBelow(*parent, *some)) some->SetParent(parent);
                    break;
                case 2:
                    some->SetRotation(FromEuler(Vec3(0, below(360), 0)));
                    break;
                case 3:
                    listings[below(2)].Remove(places, some);
                    break;
                case 4:
                    listings[below(2)].Add(places, some);
                    break;
                case 5:
                    // One object per such round, ten in all, so that plenty of targets are left
                    // for the later rounds.
                    if (change == 0) some->DestroyNow();
                    break;
            }
        }
    }
    // Of 60 * 2 * 8 = 960 queries more than 400 must find a target, or the two sides might agree
    // merely by finding nothing.
    EXPECT_GT(found, 400);
}

}  // namespace
