#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publisher/core/BaseManager.h"

namespace BrevantCorp::Larchwood {

/// Puts each installation, once and with equal chance, into "control" or one of the configured samples.
/// A sample reads "<version>-<name>", or "" when no test is configured.
class ABTestingManager final : public BaseManager {
public:
    static void Describe(engine::TypeBuilder<ABTestingManager>& type);

    /// Drawn and stored on first use.
    const std::string& GetPlayerSample();
    /// Whether the player is in the sample named `a` of the current version.
    bool IsPlayerSample(const std::string& a);
    bool IsPlayerSampleContains(const std::string& a);
    /// Whether a sample is stored.
    bool IsSample() const;
    static bool ABSamplesContain(const std::vector<std::string>& abSamples, const std::string& test);

    /// The sample that a draw in [0, 1] selects.
    static std::string SampleAt(float draw);

private:
    void OnCreate() override;
    void OnStart() override;

    static std::string ConvertSample(const std::string& sample, bool allVersion);
    static std::vector<std::string> GetABSamples();
    static float GetABPercent();
    void GenerateSample();
    static std::string GetSample();
    static void SetSample(const std::string& sample);

    std::map<std::string, bool> _results;
    std::optional<std::string> _sample;
};

}  // namespace BrevantCorp::Larchwood
