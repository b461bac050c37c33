/*
 * Reads a script into a list of steps and plays them on a ScriptedPlayer. The constructor strips
 * each line and has ParseStep turn it into a callable, so a wrong word is found while reading and
 * not halfway through the game. Prepare and Play share the position next: the first runs the
 * leading preferences, the second goes on from there. At puts the file, line and text in front of
 * an error from parsing or from Play.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "app/ScriptedPlayer.h"
#include "engine/core/Preferences.h"
#include "engine/net/Network.h"
#include "services/local/LocalAds.h"

using namespace engine;

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For text that is all blanks the search finds nothing and min removes everything; below, npos
    // + 1 wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// The words of a step. Numbers are taken off the end, so that what is left may contain blanks.
class Words {
public:
    explicit Words(std::string_view text) : text(text) {}

    std::string_view First() {
        const std::string_view word = text.substr(0, text.find_first_of(BLANKS));
        text = Trimmed(text.substr(word.size()));
        return word;
    }

    template <class Number>
    Number Last() {
        // Without a blank, npos + 1 is 0 and the whole text is the word. An empty text fails in
        // from_chars.
        const std::string_view word = text.substr(text.find_last_of(BLANKS) + 1);
        text = Trimmed(text.substr(0, text.size() - word.size()));
        Number number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The word has to be used up, so "5s" is refused, as is "1.5" for an int. from_chars
        // accepts "inf" and "nan", hence the last test.
        if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
            throw std::runtime_error("expected a number");
        }
        return number;
    }

    double LastSeconds() {
        const auto seconds = Last<double>();
        if (seconds < 0) throw std::runtime_error("a time cannot be negative");
        return seconds;
    }

    Vec2 LastPoint() {
        // Words come off the end, so y is read before x: in "move 0.5 0.25 1.5" the seconds go
        // first, then 0.25, then 0.5.
        const auto y = Last<float>();
        return {Last<float>(), y};
    }

    std::string Rest() {
        if (text.empty()) throw std::runtime_error("a word is missing");
        // Leaves the text empty, so the constructor's check for surplus words passes.
        return std::string(std::exchange(text, {}));
    }

    bool IsEmpty() const { return text.empty(); }

private:
    // A view into the line being read, so Words must not outlive that line.
    std::string_view text;
};

services::AdOutcome ParseAdOutcome(std::string_view word) {
    if (word == "reward") return services::AdOutcome::Reward;
    if (word == "close") return services::AdOutcome::Close;
    if (word == "fail") return services::AdOutcome::Fail;
    if (word == "nofill") return services::AdOutcome::NoFill;
    throw std::runtime_error("expected reward, close, fail or nofill");
}

// Arguments are read now and copied into the callable, because the line they come from is
// overwritten by the next one. Numbers are taken before Rest, which would swallow them.
std::function<void(ScriptedPlayer&)> ParseStep(std::string_view verb, Words& words) {
    using Player = ScriptedPlayer;
    if (verb == "pref") {
        const int value = words.Last<int>();
        return [value, key = words.Rest()](Player&) { Preferences::SetInt(key, value); };
    }
    if (verb == "wait") return [seconds = words.LastSeconds()](Player& player) { player.Wait(seconds); };
    if (verb == "until") {
        const double seconds = words.LastSeconds();
        return [seconds, texts = words.Rest()](Player& player) { player.WaitForLine(texts, seconds); };
    }
    if (verb == "down") return [point = words.LastPoint()](Player& player) { player.Press(point); };
    if (verb == "move") {
        const double seconds = words.LastSeconds();
        return [seconds, point = words.LastPoint()](Player& player) { player.Drag(point, seconds); };
    }
    // Steps without arguments take no words; the constructor refuses whatever is left over.
    if (verb == "up") return &Player::Release;
    if (verb == "tap") return [name = words.Rest()](Player& player) { player.Tap(name); };
    if (verb == "type") return [text = words.Rest()](Player& player) { player.TypeAndConfirm(text); };
    if (verb == "background") {
        return [seconds = words.LastSeconds()](Player& player) { player.LeaveApplication(seconds); };
    }
    if (verb == "network") {
        const std::string state = words.Rest();
        if (state != "on" && state != "off") throw std::runtime_error("expected on or off");
        return [on = state == "on"](Player&) { Network::SetReachable(on); };
    }
    if (verb == "ads") {
        const services::AdOutcome outcome = ParseAdOutcome(words.Rest());
        return [outcome](Player&) { services::LocalAds::Get().SetUnattended(outcome); };
    }
    if (verb == "settled") {
        return [view = words.Rest()](Player& player) { player.ExpectSettled(view); };
    }
    if (verb == "shot") return [file = words.Rest()](Player& player) { player.TakeScreenshot(file); };
    if (verb == "digest") return &Player::LogDigest;
    throw std::runtime_error("unknown step");
}

/// Puts the place in front of the message of an exception.
template <class F>
void At(const std::string& place, F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

}  // namespace

Script::Script(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(file.string() + " cannot be read");

    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        // A # starts a comment wherever it stands, so no argument can contain one. Without it,
        // find gives npos and the whole line stays.
        const std::string_view text = Trimmed(std::string_view(line).substr(0, line.find('#')));
        if (text.empty()) continue;

        const std::string place = fmt::format("{}:{}: {}", file.string(), number, text);
        At(place, [&] {
            Words words(text);
            const std::string_view verb = words.First();
            steps.push_back({place, verb == "pref", ParseStep(verb, words)});
            if (!words.IsEmpty()) throw std::runtime_error("too many words");
        });
    }
}

void Script::Prepare(ScriptedPlayer& player) {
    // Stops at the first other step. A preference further down is set in its turn, during Play.
    for (; next < steps.size() && steps[next].isPreference; ++next) steps[next].play(player);
}

void Script::Play(ScriptedPlayer& player) {
    for (; next < steps.size(); ++next) At(steps[next].place, [&] { steps[next].play(player); });
}
