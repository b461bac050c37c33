/*
 * Fetches the game's settings and writes them into the configuration object, its file and two
 * service files. EditorImportConfig builds the new texts in memory, lets ReplaceFiles put them on
 * disk, and loads the object last, so it keeps its old values when an earlier step throws. The
 * helpers report trouble by throwing, and one handler turns that into a logged error and false.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/RequestManager.h"

namespace BrevantCorp::Larchwood {

namespace {

using engine::Json;
namespace fs = std::filesystem;

/// The text fields of the configuration, each with its place in the answer.
constexpr std::pair<const char*, const char*> IMPORTED_TEXTS[] = {
    {"Name", "/name"},
    {"FbAppId", "/facebook_app_id"},
    {"FbClientToken", "/facebook_client_token"},
    {"appleId", "/ios_key"},
    {"AdMobAndroidAppId", "/admob_android_app_id"},
    {"AdMobIosAppId", "/admob_ios_app_id"},
    {"IosInterstitial", "/applovin/adunits/ios/interstitial"},
    {"IosRewarded", "/applovin/adunits/ios/rewarded"},
    {"IosBanner", "/applovin/adunits/ios/banner"},
    {"AndroidInterstitial", "/applovin/adunits/android/interstitial"},
    {"AndroidRewarded", "/applovin/adunits/android/rewarded"},
    {"AndroidBanner", "/applovin/adunits/android/banner"},
    {"AmazonIosAppID", "/aps_ios/app_id"},
    {"AmazonIosInterstitial", "/aps_ios/interstitial"},
    {"AmazonIosRewarded", "/aps_ios/rewarded"},
    {"AmazonIosBanner", "/aps_ios/banner"},
    {"AmazonAndroidAppID", "/aps_android/app_id"},
    {"AmazonAndroidInterstitial", "/aps_android/interstitial"},
    {"AmazonAndroidRewarded", "/aps_android/rewarded"},
    {"AmazonAndroidBanner", "/aps_android/banner"},
};

/// Files below the data folder, each with the place of its text in the answer.
constexpr std::pair<const char*, const char*> IMPORTED_FILES[] = {
    {"Larchwood/google-services.json", "/google_services_android"},
    {"Larchwood/GoogleService-Info.plist", "/google_services_ios"},
};

/// A member that is absent or null reads as `T{}`; one of another type throws.
template <class T>
T Member(const Json& data, const char* place) {
    // The contains call walks the whole path and is false when a level is missing, which guards
    // the const operator[] that must not meet an absent key.
    const Json::json_pointer pointer(place);
    return data.contains(pointer) && !data[pointer].is_null() ? data[pointer].get<T>() : T{};
}

Json FetchSettings(const std::string& gameId) {
    const std::string path = "games/setting/" + engine::PercentEncode(gameId) + "/" +
                             engine::PercentEncode(BVConfig::GetAndroidId());
    engine::HttpClient& http = engine::Network::Http();
    const auto request = http.Get(RequestManager::GetUrlEmptyStatic(path, true), "application/json");
    // The wait makes the import block, and must come before the request is asked for its error or
    // answer.
    if (!http.WaitUntilIdle(std::chrono::minutes(1))) throw std::runtime_error("no answer");
    if (request->Failed()) throw std::runtime_error(request->Error());

    // A parser's own message quotes the answer, which may hold tokens.
    try {
        // A missing "data" makes at() throw, so that case ends in the same message.
        return engine::ParseJson(request->Answer(), "answer").at("data");
    } catch (const std::exception&) {
        throw std::runtime_error("the answer is unreadable");
    }
}

/// Writes every text beside its file before it replaces any, so that a full disk leaves the old files whole.
void ReplaceFiles(const std::map<fs::path, std::string>& texts) {
    // Taking the path by value leaves the original alone. The staged file lies in the same folder,
    // so the later rename stays on one file system: a.json is staged as a.json.new.
    const auto staged = [](fs::path file) { return file += ".new"; };
    try {
        for (const auto& [file, text] : texts) {
            fs::create_directories(file.parent_path());
            std::ofstream stream(staged(file));
            // The flush brings write errors out before the stream is tested. A directory in the
            // file's place is refused there too, because the rename onto it would fail.
            stream << text << '\n' << std::flush;
            if (!stream || fs::is_directory(file)) throw std::runtime_error("cannot write " + file.string());
        }
    } catch (const std::exception&) {
        // The error code overload keeps the clean-up from throwing over the first error; a staged
        // file that was not written yet does no harm.
        std::error_code ignored;
        for (const auto& [file, text] : texts) fs::remove(staged(file), ignored);
        throw;
    }
    for (const auto& [file, text] : texts) fs::rename(staged(file), file);
}

}  // namespace

bool BVConfig::EditorImportConfig() {
    if (gameBvId.empty()) return true;
    try {
        const Json data = FetchSettings(gameBvId);
        // An absent or null name also reads as empty; stopping here keeps such an answer from
        // blanking the fields.
        if (Member<std::string>(data, "/name").empty()) throw std::runtime_error("the answer names no game");

        // Starting from the present file keeps the settings that the import does not name. A
        // listed text missing from the answer is overwritten with an empty one.
        Json document = engine::Assets::Get().ReadJson(Path());
        for (const auto& [field, place] : IMPORTED_TEXTS) document[field] = Member<std::string>(data, place);
        document["MmpTenjin"] = Member<bool>(data, "/mmps/tenjin/active");

        const fs::path ownFile = engine::Assets::Get().Locate(Path()).value();
        fs::path dataFolder = ownFile;
        // Climbs one folder per part of Path(): for a/b.asset located at /data/a/b.asset, two
        // steps lead to /data.
        for ([[maybe_unused]] const fs::path& level : fs::path(Path())) dataFolder = dataFolder.parent_path();

        std::map<fs::path, std::string> files{{ownFile, document.dump(2)}};
        for (const auto& [file, place] : IMPORTED_FILES) {
            // An empty text leaves the existing file as it is.
            if (const auto text = Member<std::string>(data, place); !text.empty())
                files[dataFolder / file] = text;
        }
        ReplaceFiles(files);

        const engine::DataSource source{Path(), document};
        Load(engine::DataNode(source));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Impossible to import config. Check your Game Bv Id or your connection. ({})",
                           error.what());
        return false;
    }
}

}  // namespace BrevantCorp::Larchwood
