#pragma once
// The countdown of one question on the game screen. While running it counts the remaining
// seconds down by the engine's frame time, once per frame, and shows them in timerText as
// minutes and two-digit seconds ("0:30"). When the time has run out it stops, rewinds to the
// question's full time and triggers TIME_IS_UP on the event bus. PlayTimer adds one second so the
// label shows the full time after the first frame and reaches 0:00 exactly at time-out.
// PAUSE_TIMER_PROGRESS_BARS pauses it while it is active. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameEventListener.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace Kestrova {

class KSVTimeManager : public engine::Component {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.KSVTimeManager";

    KSVTimeManager();

    // Starts a question of timerValue seconds: Timer = timerValue + 1.
    void PlayTimer(float timerValue);
    // Stops and rewinds to the question's full time.
    void StopTimer();
    // Neither changes Timer.
    void PauseTimer();
    void ResumeTimer();
    // Timer and the full time = timerValue, without starting.
    void InitTimer(float timerValue);
    void ResetTime();
    void ChangeTimerValue(float time);
    // True under one second left; logs "Time is finished" then when isEnabledDebugLog.
    bool TimeIsFinished() const;
    // One step of the countdown (Update calls it while running).
    void UpdateGameTime();
    // Splits Timer into the shown hours, minutes and seconds.
    void CountTime();
    // Writes them into timerText: "{0}:{1:00}", or "h:mm:ss" from an hour on.
    void ShowTime();
    // Any number of seconds as text: "1:15", "1:02:03"; a negative value gets "-" in front.
    static std::string FloatToTime(float floatValue);

    float RoundStartTime() const { return roundStartTime; }
    float RoundEndTime() const { return roundEndTime; }
    float Timer() const { return timer; }
    bool isRunning() const { return canRunning; }

    engine::Text* timerText = nullptr;  // set with the screen
    bool isEnabledDebugLog = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Stopped, at the seconds of the player's timer setting, shown once.
    void Start() override;
    void Update() override;

private:
    float roundStartTime = 0.0f;
    float roundEndTime = 0.0f;
    float timer = 0.0f;  // remaining seconds
    float digit_sec = 0.0f;
    float digit_min = 0.0f;
    float digit_hour = 0.0f;
    std::int32_t sec = 0;
    std::int32_t min = 0;
    std::int32_t hours = 0;
    bool canRunning = false;
    GameEventListener pauseTimeBarsListener;
    float initialTimer = 0.0f;  // the full time of the current question
};

}  // namespace Kestrova
