/*
 * Builds a one-line text of the mode, type and level, in that fixed order.
 */
#include "core/KSVGameSceneSettings.h"

#include "engine/platform/Format.h"

namespace Kestrova {

std::string KSVGameSceneSettings::ToString() const {
    return engine::Format("[KSVGameSceneSettings: GameMode={0}, GameType={1}, LevelNumber: {2}]",
                          gameMode, gameType, levelNumber);
}

}  // namespace Kestrova
