/*
 * Verifies counted resources that are kept in the preferences: how they are discovered, loaded,
 * limited, announced and stored. Resources are addressed by class, either as a template argument
 * or as a runtime type, and the tests mix both forms on the same wallet. Results are read back
 * through the system and directly from `Preferences`, which shows when a value has been written.
 */
#include <climits>

#include "engine/core/Preferences.h"
#include "framework/FrameworkTest.h"
#include "framework/systems/progress/ProgressLevel.h"
#include "framework/systems/progress/XP.h"
#include "framework/systems/resources/ResourcesSystem.h"

using namespace engine;
using namespace Kelvane::Systems::Progress;
using namespace Kelvane::Systems::Resources;
using testing::ElementsAre;
using testing::HasSubstr;
using Utilities::PlayerPrefsResource;

namespace {

// Registering the class is enough for the system to pick it up. Its default of 5 shows up because
// no value is stored under its key.
struct Gems : PlayerPrefsResource {
    std::string_view PlayerPrefsKey() const override { return "Resource_Gems"; }
    int DefaultValue() const override { return 5; }
};

ResourcesSystem& Wallet() {
    return *ResourcesSystem::Instance();
}

using ResourcesTest = FrameworkTest;

TEST_F(ResourcesTest, EveryRegisteredClassIsLoadedAndKept) {
    app.Register<Gems>();
    Preferences::SetInt("Resource_XP", -3);
    StartUp();
    EXPECT_EQ(Wallet().GetResourceCount<Gems>(), 5);
    EXPECT_EQ(Wallet().GetResourceCount<XP>(), 0);
    // A negative stored count reads as 0, but loading does not correct the stored number.
    EXPECT_EQ(Preferences::GetInt("Resource_XP"), -3);
    EXPECT_TRUE(Preferences::HasKey("Resource_ProgressLevel"));

    // Written through the runtime type, the 7 has to come back from the preferences after the
    // restart.
    Wallet().SetResource({TypeOf<ProgressLevel>(), 7});
    app.Restart();
    StartUp();
    // The base class matches more than one resource; the 7 shows that `ProgressLevel` is met
    // first.
    EXPECT_EQ(Wallet().GetResourceCount<PlayerPrefsResource>(), 7) << "the first of its kind";
}

TEST_F(ResourcesTest, CountsStayWithinZeroAndTheLargestInteger) {
    StartUp();
    std::vector<int> heard;
    const Callback<int> listener = [&](int count) { heard.push_back(count); };
    Wallet().SubscribeResourceChange<XP>(listener);
    Wallet().AddResource<XP>(3);
    // 3 + INT_MAX would overflow, so the count stays 3, with neither an announcement nor an error.
    Wallet().AddResource<XP>(INT_MAX);
    Wallet().AddResource<XP>(-1);
    // A negative amount is refused by both methods, each with its own error, so taking -1 cannot
    // serve as adding 1.
    Wallet().TakeResource<XP>(-1);
    Wallet().TakeResource({TypeOf<XP>(), 2});
    // 3 - 2 leaves 1, and taking 5 from that stops at 0.
    Wallet().TakeResource<XP>(5);
    // Setting -5 stores 0 and is announced although the count was 0 already, hence the second 0 in
    // `heard`.
    Wallet().SetResource<XP>(-5);
    Wallet().UnsubscribeResourceChange(TypeOf<XP>(), listener);
    Wallet().AddResource<XP>(1);

    EXPECT_THAT(heard, ElementsAre(3, 1, 0, 0));
    EXPECT_THAT(app.Errors(), ElementsAre(HasSubstr("[Resource_XP] - Была попытка передать в метод Add"),
                                          HasSubstr("[Resource_XP] - Была попытка передать в метод Take")));
}

TEST_F(ResourcesTest, AChangeMadeByAListenerIsTheOneThatIsStored) {
    StartUp();
    Wallet().SubscribeResourceChange<XP>([](int count) {
        // The nested call sets 10 while 50 is still being announced. The outer call must not write
        // its 50 afterwards, and 10 is not above the limit, so the recursion ends.
        if (count > 10) Wallet().SetResource<XP>(10);
    });
    Wallet().AddResource<XP>(50);
    EXPECT_EQ(Preferences::GetInt("Resource_XP"), 10);
}

TEST_F(ResourcesTest, AMissingResourceIsLoggedAndThrown) {
    StartUp();
    // By runtime type the class must match exactly, unlike the template form, which accepts a base
    // class.
    EXPECT_ANY_THROW(Wallet().GetResourceCount(TypeOf<PlayerPrefsResource>()));
    EXPECT_ANY_THROW(Wallet().GetResourceCount(std::nullopt));
    EXPECT_ANY_THROW(Wallet().AddResource(ResourceValue{}));
    const std::string error = "ResourcesSystem - There's no such resource! Type = ";
    EXPECT_THAT(app.Errors(), ElementsAre(error + "Utilities.PlayerPrefsResource", error + "(None)", error));
}

TEST_F(ResourcesTest, TracesNameTheClass) {
    WriteSettings("DebugSettings", R"("enableKelvaneMessages": true)");
    StartUp();
    Wallet().SetResource<XP>(7);
    EXPECT_THAT(app.Lines(),
                ElementsAre("info: DEBUG : ResourcesSystem - SetResource (Kelvane.Systems.Progress.XP 7)"));
}

}  // namespace
