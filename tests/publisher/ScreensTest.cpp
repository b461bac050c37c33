/*
 * Drives the publisher's own screens, which are settings, consent, debugger and no connection,
 * together with the translation of their labels. Most tests boot the layer, open a screen through
 * its manager, tap objects by name, and check texts, preferences, opened addresses or whether a
 * button can be reached. A tap runs frames before and after it and fails when the button is
 * covered or hidden, so a series of taps also proves which screen is in front. Tables and
 * preferences that a test replaces must be in place before the boot.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/PublisherFixture.h"
#include "publisher/core/I18nElement.h"
#include "publisher/core/I18nManager.h"
#include "publisher/core/I18nResourcesManager.h"
#include "publisher/core/LanguageCodes.h"
#include "publisher/core/PublisherSettings.h"
#include "publisher/screens/GdprManager.h"
#include "publisher/screens/NoInternetManager.h"
#include "publisher/screens/SettingManager.h"
#include "services/local/LocalAds.h"

namespace {

using engine::Network;

struct ScreensTest : PublisherFixture {
    // Fixes the language so that the labels do not depend on the machine. It is set once per test
    // and not at each launch, so a language chosen later survives `Relaunch`.
    ScreensTest() { Preferences::SetString("LANGUAGE1", "EN"); }

    static I18nManager& Languages() { return *Facade().i18nManager(); }
    static SettingManager& Settings() { return *Facade().settingManager(); }

    // Spawns a text together with the element that translates it, so the given text serves as the
    // key.
    engine::Ref<engine::Text> Label(const std::string& text) {
        const Json object{{"components", {{"Text", {{"text", text}}}, {"I18nElement", Json::object()}}}};
        return app.Spawn(object.dump())->GetComponent<engine::Text>();
    }
};

TEST(LanguageCodes, SomeLanguagesShareATable) {
    // A language may use another one's table, and an unknown or empty code falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"uk", "RU"}, {"ca", "ES"}, {"he", "IW"}, {"xx", "EN"}, {"", "EN"}};
    for (const auto& [language, code] : cases) EXPECT_EQ(LanguageCodeOf(language), code);
}

TEST_F(ScreensTest, TheLanguageButtonTranslatesLiveLabelsAndIsRemembered) {
    Boot();
    const auto label = Label("Settings");
    // Destroys a second label at once, so the change of language below also shows that a dead
    // label is no longer reached.
    Label("Language")->Owner().DestroyNow();
    Settings().Show();
    Tap("Language");
    EXPECT_EQ(label->GetText(), "Настройки");
    EXPECT_EQ(Settings().bLang->GetComponent<engine::Image>()->GetSprite()->Name(), "RU");
    Tap("CloseSettings");
    EXPECT_FALSE(Settings().content->IsActive());

    Relaunch();
    const auto later = Label("Settings");
    EXPECT_EQ(later->GetText(), "Настройки");
    // Only English and Russian take part here, so the step after Russian wraps round to English.
    Languages().NextLanguages();
    EXPECT_EQ(later->GetText(), "Settings");
}

TEST_F(ScreensTest, ATableWinsOverItsBaseAndAMissingTextShowsItsKey) {
    app.WriteData("resources/I18n/FR", R"({"both": "own", "blank": ""})");
    app.WriteData("resources/I18nBase/FR", R"({"both": "base", "base only": "base"})");
    Boot();
    // With the added table, one step from English leads to French. There a text of its own beats
    // the base, the base fills a gap, and an empty text counts as missing.
    Languages().NextLanguages();
    EXPECT_EQ(Languages().GetString("both"), "own");
    EXPECT_EQ(Languages().GetString("base only"), "base");
    EXPECT_EQ(Languages().GetString("blank"), "blank");
    // Drops what the earlier lookups may have logged, so the check below sees only the message for
    // "Hi".
    app.ClearLog();
    EXPECT_EQ(Languages().GetString("Hi"), "Hi");
    EXPECT_THAT(app.Errors(),
                ElementsAre("[BVManager.i18nManager] Couldn't find the FR translation for \"Hi\""));
    app.ClearLog();
}

TEST_F(ScreensTest, ALanguageWithoutATableShowsTheKeysAndStepsOnFromEnglish) {
    Preferences::SetString("LANGUAGE1", "DE");
    Boot();
    EXPECT_EQ(Languages().GetString("Settings"), "Settings");
    // The stored "DE" has no table, so English is reported as the language, and the next step
    // leads to Russian as it would from English.
    EXPECT_EQ(Languages().GetLanguage(), "EN");
    Languages().NextLanguages();
    EXPECT_EQ(Preferences::GetString("LANGUAGE1"), "RU");
}

TEST_F(ScreensTest, BrokenTablesLeaveAWorkingScreenWithoutALanguageButton) {
    // One table holds a number where a text belongs, the other is cut off. Each must be reported
    // once and then left out, and stepping through the languages must cope with having none.
    app.WriteData("resources/I18n/EN", R"({"a": 1})");
    app.WriteData("resources/I18n/RU", "{");
    Boot();
    EXPECT_EQ(app.Logged("I18n/EN.json") + app.Logged("I18n/RU.json"), 2);
    app.ClearLog();
    Languages().NextLanguages();
    Settings().Show();
    EXPECT_FALSE(Settings().panelBts->IsActive());
    EXPECT_TRUE(CanTap("DataPrivacy"));
}

TEST_F(ScreensTest, EveryShippedLabelIsInEveryTable) {
    Boot();
    std::vector<std::string> texts;
    // Nothing comes to life below an inactive object, so the labels keep their authored texts.
    const auto shelf = app.Spawn(R"({"active": false})");
    for (const std::string& path : engine::Assets::Get().List("")) {
        if (path == "project") continue;
        const auto asset =
            engine::Ref<engine::Asset>(engine::Assets::Get().LoadAny(path)).As<engine::Template>();
        // Only assets that are templates are placed on the shelf; for the others the cast gives an
        // empty reference.
        if (asset) asset->Instantiate(shelf);
    }
    for (const auto& element : shelf->GetComponentsInChildren<I18nElement>(engine::Search::All)) {
        texts.push_back(element->GetComponent<engine::Text>()->GetText());
    }
    // Guards against a walk that finds no labels, which would let the loops below pass without
    // checking anything.
    EXPECT_GT(texts.size(), 20u);
    for (const auto& [code, table] : Languages().i18NResourcesManager->i18ns) {
        for (const std::string& text : texts) EXPECT_TRUE(table.contains(text)) << code << ": " << text;
    }
}

TEST_F(ScreensTest, OnlyAQuickDoubleTapOnTheVersionOpensTheDebugger) {
    Preferences::SetString("BV_PLAYER_SAMPLE1", "1-a");
    Boot();
    EXPECT_EQ(Settings().tVersion->GetText(), "v1.0.0  sdk1.43.1 (1-a)");
    Settings().Show();
    Tap("Version");
    // Four frames pass between two taps, about 0.13 s at 30 frames a second. With this wait it is
    // about 0.38 s, too slow for a double tap. The third tap follows the second without a wait,
    // and that pair opens the debugger.
    app.RunFor(0.25);
    Tap("Version");
    EXPECT_FALSE(CanTap("CloseDebugger"));
    Tap("Version");
    Tap("CloseDebugger");
    EXPECT_TRUE(CanTap("CloseSettings"));
}

TEST_F(ScreensTest, TheSettingsCanvasFollowsTheScreensShape) {
    app.App().screenSize = {800, 800};
    Boot();
    EXPECT_EQ(Settings().GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), 0);
    // One pixel more in width than in height is enough to change the match, and a running canvas
    // picks it up within a frame. An exact square still counts as upright.
    app.App().screenSize = {801, 800};
    app.Step();
    EXPECT_EQ(Settings().GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), 0.69f);
}

TEST_F(ScreensTest, ThePrivacyPageOpensOnlyAfterACompletedConsentFlow) {
    PublisherSettings::Instance().DATA_PRIVACY_URL = "https://example.com/privacy";
    Boot();
    Settings().Show();
    Tap("DataPrivacy");
    services::LocalAds::Get().SetUnattended(services::AdOutcome::Fail);
    // Clicks the button directly, since the consent flow opened by the first tap is in front of
    // it. This second flow fails and must open no page. Declining in the first one still completes
    // it, and so the page opens.
    Settings().bDataPrivacy->Click();
    app.Step(3);
    EXPECT_EQ(Network::LastOpenedUrl(), "");
    Tap("Decline");
    EXPECT_EQ(Network::LastOpenedUrl(), "https://example.com/privacy");
    EXPECT_TRUE(CanTap("CloseSettings"));
}

TEST_F(ScreensTest, TheConsentScreensChoiceReachesTheAdProviderAtTheNextLaunch) {
    Boot();
    int closed = 0;
    Facade().gdprManager()->Show([&] { ++closed; });
    EXPECT_EQ(Facade().gdprManager()->texts.at(0)->GetText(), "Pinfall");
    EXPECT_EQ(Facade().gdprManager()->gridPrivacies->Children().size(), 16u);
    // Going back and choosing again before confirming shows that the switched-off ads are
    // remembered in between. The partner's entry opens its privacy page on the way.
    for (const char* name :
         {"LearnMore", "Partner B", "Choose", "PersonalizedAds", "Back", "Choose", "Confirm"})
        Tap(name);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Network::LastOpenedUrl(), "https://example.com/partner-b/privacy");
    EXPECT_EQ(Preferences::GetInt("GDPR_ANALYTICS1"), 1);
    // The provider still reports the consent it was started with; the refusal reaches it only with
    // the next launch.
    EXPECT_THAT(services::LocalAds::Get().Report(), testing::HasSubstr("Consent: true"));

    Relaunch();
    EXPECT_THAT(services::LocalAds::Get().Report(), testing::HasSubstr("Consent: false"));
    // The screen may be shown without a callback, and accepting here replaces the refusal stored
    // before.
    Facade().gdprManager()->Show(nullptr);
    Tap("AcceptAtOnce");
    EXPECT_EQ(Preferences::GetInt("GDPR_ADS1"), 1);
}

TEST_F(ScreensTest, TheNoConnectionScreenStaysUntilTheNetworkIsBack) {
    Network::SetReachable(false);
    Boot();
    // Starting without a network does not open the screen by itself; only the check does.
    EXPECT_FALSE(CanTap("Reconnect"));
    Facade().noInternetManager()->CheckInternet();
    // Still offline, so the tap must leave the screen open. The tap after the network returns
    // proves this, as it fails when the button is gone.
    Tap("Reconnect");
    Network::SetReachable(true);
    Tap("Reconnect");
    EXPECT_FALSE(CanTap("Reconnect"));
}

}  // namespace
