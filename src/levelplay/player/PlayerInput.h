#pragma once

#include "framework/miscellaneous/Singleton.h"

/// Turns the finger into one smoothed control value, and tells when a drag starts, moves and ends.
class PlayerInput final : public Kelvane::Miscellaneous::Singleton<PlayerInput> {
public:
    /// Where the raw value comes from: the virtual stick, or the finger's movement since the last frame.
    enum class InputMode { Common, Delta };
    /// Whether the value is taken once per frame or once per physics step.
    enum class UpdateMode { Update, FixedUpdate };

    static void Describe(engine::TypeBuilder<PlayerInput>& type);

    engine::Event<> OnControlStart;
    /// Raised on every tick of a drag and of its fade.
    engine::Event<> OnControlData;
    engine::Event<> OnControlEnd;

    bool IsControlActive() const { return isControlActive; }
    engine::Vec2 ControlData() const { return controlData; }

    void Initialize() override;
    void EnableControl();
    /// Ends control for the rest of the scene, without an end notice, by deactivating this object.
    void DisableControl();

private:
    friend constexpr auto EnumMembers(InputMode) {
        return std::to_array<engine::EnumMember<InputMode>>(
            {{"Common", InputMode::Common}, {"Delta", InputMode::Delta}});
    }
    friend constexpr auto EnumMembers(UpdateMode) {
        return std::to_array<engine::EnumMember<UpdateMode>>(
            {{"Update", UpdateMode::Update}, {"FixedUpdate", UpdateMode::FixedUpdate}});
    }

    void OnDestroy() override;

    engine::Routine ControlLoop();
    void Tick();
    engine::Vec2 RawValue() const;
    engine::Routine Fade();

    void ResetWindow();
    /// Pushes the value into the averaging window and answers the mean.
    engine::Vec2 Integrate(engine::Vec2 raw);

    InputMode inputMode = InputMode::Common;
    UpdateMode updateMode = UpdateMode::FixedUpdate;
    float sensitivity = 1;
    int integrationDeph = 1;
    float fadingAfterRelease = 0;

    bool isControlActive = false;
    engine::Vec2 controlData{0};
    engine::RoutineHandle fadingCoroutine;
    /// Oldest first.
    std::vector<engine::Vec2> integratedControlDataList;
};
