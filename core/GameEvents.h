#pragma once
// The named events of the game event bus (KSVEventManager). Values are fixed: they are the
// event's number wherever it is logged or compared.

#include <cstdint>
#include <string_view>

namespace Kestrova {

enum class GameEvents : std::int32_t {
    TEST_EVENT = 0,                   // the trigger test component's click
    DESTROY_AI_THREAD_ADAPTER = 1,    // never sent
    STOP_AI_THREAD_ADAPTER = 2,       // never sent
    QUIZ_IS_READY_EVENT = 3,          // the quiz preparation's ready notice
    PAUSE_TIMER_PROGRESS_BARS = 4,    // pauses the round timer
    TIME_IS_UP = 5,                   // a question's time has run out
    WATCH_REWARDED_AD = 6,            // diamonds were credited for an advert
    NOT_READY_REWARDED_AD = 7,        // no rewarded advert is ready
    REFRESH_DIAMONDS_DISPLAYING = 8,  // the balance changed by a level purchase
};

std::string_view ToString(GameEvents event);

}  // namespace Kestrova
