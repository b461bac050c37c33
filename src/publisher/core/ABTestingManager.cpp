/*
 * Assigns the player a test sample and answers questions about it. The first query draws a sample
 * if none is stored, reads it back through the data manager and keeps it in `_sample` for the rest
 * of the object's life. Names are compared in their converted form, with the version in front.
 */
#include "publisher/core/ABTestingManager.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Random.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVDataManager.h"
#include "publisher/core/BVManager.h"

namespace BrevantCorp::Larchwood {

namespace {

// Text made of blanks alone gives "". For " ab " the first and last kept positions are 1 and 2, so
// 2 characters are copied.
std::string Trim(const std::string& text) {
    constexpr const char* BLANKS = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

}  // namespace

void ABTestingManager::Describe(engine::TypeBuilder<ABTestingManager>& type) {
    type.Base<BaseManager>();
    type.ExecutionOrder(-15);
}

void ABTestingManager::OnCreate() {
    BVMANAGER->SetAbTestingManager(this);
}

void ABTestingManager::OnStart() {
    if (BVMANAGER->bvConfig->ABDebugLog) engine::Log::Info("[AB Testing] : {}", GetPlayerSample());
}

const std::string& ABTestingManager::GetPlayerSample() {
    if (!_sample) {
        // Runs even when a sample is forced. The forced one is never stored, so without it the
        // player is back in the drawn sample.
        GenerateSample();
        const std::string& forced = BVMANAGER->bvConfig->ABForcedSample;
        _sample = BVManager::IsTestBuild() && !forced.empty() ? ConvertSample(forced, false) : GetSample();
    }
    return *_sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& a) {
    // An answer can be kept per name because `_sample` does not change once it is set.
    if (!_results.contains(a)) _results.emplace(a, GetPlayerSample() == ConvertSample(a, false));
    return _results.at(a);
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& a) {
    const std::string& sample = GetPlayerSample();
    // Converting "" leaves the bare prefix, such as "3-" for version 3, which rules out a sample
    // of another version.
    return sample.starts_with(ConvertSample("", false)) && sample.find(a) != std::string::npos;
}

bool ABTestingManager::IsSample() const {
    return BVMANAGER->dataManager()->HasPlayerSample();
}

bool ABTestingManager::ABSamplesContain(const std::vector<std::string>& abSamples, const std::string& test) {
    return std::ranges::find(abSamples, test) != abSamples.end();
}

std::string ABTestingManager::SampleAt(float draw) {
    const std::vector<std::string> candidates = GetABSamples();
    if (candidates.empty()) return "";
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (draw < GetABPercent() * static_cast<float>(i + 1)) return candidates[i];
    }
    return candidates.back();
}

std::string ABTestingManager::ConvertSample(const std::string& sample, bool allVersion) {
    return allVersion ? Trim(sample) : fmt::format("{}-{}", BVMANAGER->bvConfig->ABVersion, Trim(sample));
}

std::vector<std::string> ABTestingManager::GetABSamples() {
    const std::vector<std::string>& names = BVMANAGER->bvConfig->ABSamples;
    if (names.empty()) return {};
    std::vector<std::string> candidates{ConvertSample("control", false)};
    for (const std::string& name : names) candidates.push_back(ConvertSample(name, false));
    return candidates;
}

float ABTestingManager::GetABPercent() {
    // With no names configured the divisor would be 0; `SampleAt` returns before it gets here.
    return 1 / static_cast<float>(GetABSamples().size());
}

void ABTestingManager::GenerateSample() {
    // While a sample is stored nothing is drawn, whatever names the configuration now holds.
    if (!IsSample()) SetSample(SampleAt(engine::Random::Range(0, 1)));
}

std::string ABTestingManager::GetSample() {
    return BVMANAGER->dataManager()->GetPlayerSample();
}

void ABTestingManager::SetSample(const std::string& sample) {
    BVMANAGER->dataManager()->SetPlayerSample(sample);
}

}  // namespace BrevantCorp::Larchwood
