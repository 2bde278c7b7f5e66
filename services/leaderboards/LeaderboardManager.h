#pragma once
// The games service as the game uses it: signs the local player in when it starts, sends the
// game-over scores to the four leaderboards (keeping the last score each board accepted in the
// preference store) and opens the service's leaderboard view from the main menu. One
// long-lived instance; while it lives it gives the game screen its score report and the main
// menu its leaderboards button. Main thread only.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
}

namespace Kestrova::Utils {

class LeaderboardManager final : public engine::Component,
                                 public engine::SingleInstance<LeaderboardManager> {
public:
    static constexpr std::string_view loggerClassName = "Kestrova.Utils.LeaderboardManager";
    static constexpr std::string_view OBJECT_NAME = "LeaderboardManager";
    // The games-services platform, as the sign-in lines name it.
    static constexpr std::string_view PLATFORM_NAME = "GamesServices";

    bool isEnabledDebugLog = false;  // set with the scene: the SDK's own debug logging

    static LeaderboardManager* instance() { return GetInstance(); }

    // Signs the local player in; the answer is only logged.
    void Authenticate();
    // Drops a score of 0 or less that the board's last accepted score does not beat, and
    // every score while signed out (with a warning each); sends the rest.
    void ReportScore(std::int32_t score, std::string_view leaderBoardID);
    // Starts a sign-in when signed out, then opens the view without waiting for it.
    void ShowLeaderboards();
    void ShowAchievements();

    static LeaderboardManager& AddTo(engine::GameObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Adds a load step to the running engine that places the LeaderboardManager with the first
// scene that loads while there is none. Returns the step's id.
int InstallLeaderboards();

}  // namespace Kestrova::Utils
