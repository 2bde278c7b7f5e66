#pragma once
// The statistics screen's look on the 1080 x 1920 canvas: the top bar with the back button and
// three panels of rows. Games and answers each start with their whole (count and "100%") over
// a hairline and list their parts with counts and shares; the third panel holds the runs of
// wins and the points, counts only. StatisticsScene.cpp wires the controller to it.

#include <array>

#include "look/WidgetsBars.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kestrova {

inline constexpr std::size_t STATISTICS_PANEL_ROWS = 4;

struct StatisticsRowParts {
    engine::Text* label = nullptr;
    engine::Text* count = nullptr;
    engine::Text* percent = nullptr;  // nullptr in the panel without shares
};

using StatisticsPanelParts = std::array<StatisticsRowParts, STATISTICS_PANEL_ROWS>;

struct StatisticsSceneParts {
    Look::TopBarParts topBar;
    StatisticsPanelParts games;    // all games, clear wins, normal wins, losses
    StatisticsPanelParts answers;  // all questions, correct, wrong, unanswered
    StatisticsPanelParts records;  // current run, best run, all points, best game
};

// Builds the content under `canvas` with English texts (the translations replace them).
StatisticsSceneParts BuildStatisticsLayout(engine::GameObject& canvas);

}  // namespace Kestrova
