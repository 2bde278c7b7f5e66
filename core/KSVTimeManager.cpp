/*
 * Runs the countdown from Update: a running frame subtracts its frame time, splits the rest into
 * hours, minutes and seconds, redraws the label and tests for the end. timer holds what is left,
 * initialTimer the value that StopTimer, ResetTime and the time-out go back to. CountTime must
 * come before ShowTime, which prints the parts stored by it. Methods that only set timer leave the
 * old label text until the next running frame.
 */
#include "core/KSVTimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/KSVEventManager.h"
#include "core/PrefsManager.h"
#include "core/PrefsValuesMethods.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Kestrova {

namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;

// Cut toward zero; a value no 32-bit integer holds (or NaN) is held at the nearest one (0).
std::int32_t TruncToInt(float value) {
    // NaN compares false with both limits, so the clamp would let it through to an integer
    // conversion that is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // The limits are doubles because float cannot hold 2147483647: it rounds up to 2147483648,
    // which no longer fits the result.
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr auto HIGHEST = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(
        std::clamp(std::trunc(static_cast<double>(value)), LOWEST, HIGHEST));
}

}  // namespace

KSVTimeManager::KSVTimeManager() : pauseTimeBarsListener([this] { PauseTimer(); }) {}

void KSVTimeManager::OnEnable() {
    KSVEventManager::StartListening(GameEvents::PAUSE_TIMER_PROGRESS_BARS, pauseTimeBarsListener);
}

void KSVTimeManager::OnDisable() {
    KSVEventManager::StopListening(GameEvents::PAUSE_TIMER_PROGRESS_BARS, pauseTimeBarsListener);
}

void KSVTimeManager::Start() {
    canRunning = false;
    const float seconds = TimerMethods::GetGameValue(PrefsManager::Instance().Timer());
    initialTimer = seconds;
    roundStartTime = seconds;
    roundEndTime = seconds;
    // No extra second as in PlayTimer: the label is drawn right here, before any frame time is
    // taken off, so 30 shows as 0:30.
    timer = seconds;
    CountTime();
    ShowTime();
}

void KSVTimeManager::Update() {
    if (canRunning) {
        UpdateGameTime();
    }
}

void KSVTimeManager::PlayTimer(float timerValue) {
    initialTimer = timerValue;
    canRunning = true;
    // With 30 the countdown starts at 31; a first frame of 0.016 s leaves 30.984, shown as 0:30.
    // As the end comes below 1, about 30 seconds pass.
    timer = timerValue + 1.0f;
}

void KSVTimeManager::StopTimer() {
    canRunning = false;
    timer = initialTimer;
}

void KSVTimeManager::PauseTimer() {
    canRunning = false;
}

void KSVTimeManager::ResumeTimer() {
    canRunning = true;
}

void KSVTimeManager::InitTimer(float timerValue) {
    timer = timerValue;
    initialTimer = timerValue;
}

void KSVTimeManager::ResetTime() {
    timer = initialTimer;
}

void KSVTimeManager::ChangeTimerValue(float time) {
    timer = time;
}

bool KSVTimeManager::TimeIsFinished() const {
    // The limit is one second because the label drops fractions and already shows 0:00 below it.
    const bool finished = timer < 1.0f;
    if (finished && isEnabledDebugLog) {
        engine::Debug::Log("Time is finished");
    }
    return finished;
}

void KSVTimeManager::UpdateGameTime() {
    // Held at 0: a frame longer than the time left ends the question showing 0:00, not a
    // negative second.
    timer = std::max(0.0f, timer - engine::Time::deltaTime());
    CountTime();
    ShowTime();
    if (TimeIsFinished()) {
        // Rewound before the trigger: a listener asking TimeIsFinished() gets false.
        canRunning = false;
        timer = initialTimer;
        // Nothing is written after the trigger, so a listener that calls PlayTimer from here keeps
        // its new countdown.
        KSVEventManager::TriggerEvent(GameEvents::TIME_IS_UP);
    }
}

void KSVTimeManager::CountTime() {
    // For timer = 3725.4, s is 3725, sec 5, hours 1 and min first 62; the correction at the end
    // makes it 2, shown as 1:02:05.
    const std::int32_t s = TruncToInt(timer);
    sec = s % SECONDS_PER_MINUTE;
    digit_sec = static_cast<float>(sec);
    digit_min = timer / static_cast<float>(SECONDS_PER_MINUTE);
    digit_hour = timer / static_cast<float>(SECONDS_PER_HOUR);
    min = TruncToInt(digit_min);
    hours = TruncToInt(digit_hour);
    if (min >= SECONDS_PER_MINUTE) {
        min -= static_cast<std::int32_t>(SECONDS_PER_MINUTE) * hours;
    }
}

void KSVTimeManager::ShowTime() {
    // The label is optional; without it the countdown and its event still work.
    if (timerText == nullptr) {
        return;
    }
    if (hours == 0) {
        timerText->SetText(engine::Format("{0}:{1:00}", min, sec));
    } else {
        timerText->SetText(engine::Format("{0}:{1:00}:{2:00}", hours, min, sec));
    }
}

std::string KSVTimeManager::FloatToTime(float floatValue) {
    // Widened before std::abs, since the lowest 32-bit integer has no positive counterpart in 32
    // bits. The sign comes from the float instead: -75.9 becomes "-1:15".
    const std::int64_t s = std::abs(static_cast<std::int64_t>(TruncToInt(floatValue)));
    const std::string sign = floatValue < 0.0f ? "-" : "";
    if (s < SECONDS_PER_HOUR) {
        return sign + engine::Format("{0}:{1:00}", s / SECONDS_PER_MINUTE, s % SECONDS_PER_MINUTE);
    }
    return sign + engine::Format("{0}:{1:00}:{2:00}", s / SECONDS_PER_HOUR,
                                 (s / SECONDS_PER_MINUTE) % SECONDS_PER_MINUTE,
                                 s % SECONDS_PER_MINUTE);
}

}  // namespace Kestrova
