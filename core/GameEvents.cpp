// Name table of the game events.
#include "core/GameEvents.h"

#include "core/EnumTable.h"

namespace Kestrova {

namespace {

// The position is the event's number, so the order must follow the enumeration: 5 reads as
// "TIME_IS_UP". A new event needs its name here and a larger size.
constexpr NameTable<9> GAME_EVENT_NAMES = {
    "TEST_EVENT",          "DESTROY_AI_THREAD_ADAPTER", "STOP_AI_THREAD_ADAPTER",
    "QUIZ_IS_READY_EVENT", "PAUSE_TIMER_PROGRESS_BARS", "TIME_IS_UP",
    "WATCH_REWARDED_AD",   "NOT_READY_REWARDED_AD",     "REFRESH_DIAMONDS_DISPLAYING",
};

}  // namespace

std::string_view ToString(GameEvents event) {
    return EntryOf(GAME_EVENT_NAMES, event);
}

}  // namespace Kestrova
