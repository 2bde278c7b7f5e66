/*
 * Plays the games service locally: sign-in, the board list and the view texts stay in memory, and
 * best scores go to a file. The functions share one State, made on first use. A score gets through
 * after Activate, a successful Authenticate and a SetBoards call that lists its board; it is then
 * stamped with the current time and recorded. The leaderboard view joins the board list with the
 * recorded bests and hands finished text to GamesServicesView.
 */
#include "engine/sdk/GamesServices.h"

#include <chrono>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/sdk/GamesServicesView.h"
#include "engine/sdk/detail/BoardsFile.h"
#include "engine/sdk/detail/LocaleFormat.h"

namespace engine::sdk {

namespace {

constexpr std::string_view OWNER = "GamesServices";
constexpr std::string_view DEFAULT_USER_NAME = "Local player";
constexpr std::string_view NO_SCORE = "\xE2\x80\x94";  // an em dash

// The defaults here are the state at program start, and Reset relies on that: a new field needs a
// default that suits a fresh start.
struct State {
    bool debugLogging = false;
    bool activated = false;
    bool authenticated = false;
    bool signInSucceeds = true;
    bool reportsSucceed = true;
    std::string userName{DEFAULT_USER_NAME};
    std::vector<GamesServicesBoard> boards;
    GamesServicesTexts texts;
    std::unique_ptr<detail::BoardsFile> file;
};

State& Current() {
    static State state;
    return state;
}

void DebugLog(std::string_view line) {
    if (Current().debugLogging) {
        Debug::Log(Format("{0}: {1}", OWNER, line));
    }
}

// The boards file of the data folder in force, opened again when the folder changed or the
// file went away.
detail::BoardsFile& Boards() {
    // The path is worked out on each call, so a changed data folder takes effect at the next score
    // or view. The returned reference holds only until a later call reopens the file or Reset
    // closes it.
    State& state = Current();
    const std::filesystem::path path = GamesServices::BoardsFile();
    // With the error code, exists() reports a failed check as false instead of throwing, and the
    // file is then opened again.
    std::error_code error;
    if (!state.file || state.file->path() != path || !std::filesystem::exists(path, error)) {
        state.file.reset();  // closed before it is opened again
        state.file = std::make_unique<detail::BoardsFile>(path);
    }
    return *state.file;
}

bool IsKnownBoard(std::string_view boardId) {
    for (const GamesServicesBoard& board : Current().boards) {
        if (board.id == boardId) {
            return true;
        }
    }
    return false;
}

// Returns a copy of the first match, or nothing when the board has no score yet.
std::optional<GamesServicesScore> BestOf(const std::vector<GamesServicesScore>& scores,
                                         std::string_view boardId) {
    for (const GamesServicesScore& score : scores) {
        if (score.boardId == boardId) {
            return score;
        }
    }
    return std::nullopt;
}

}  // namespace

void GamesServices::SetDebugLogging(bool enabled) {
    Current().debugLogging = enabled;
}

void GamesServices::Activate() {
    Current().activated = true;
    DebugLog("activated as the social service");
}

bool GamesServices::IsActivated() {
    return Current().activated;
}

void GamesServices::Authenticate(std::function<void(bool success)> done) {
    State& state = Current();
    // Signing in before Activate fails whatever the setting says.
    const bool success = state.activated && state.signInSucceeds;
    // A failed attempt does not sign out a player who is already in: `done` gets false, yet
    // IsAuthenticated stays true.
    state.authenticated = state.authenticated || success;
    DebugLog(Format("sign-in {0}", success ? "succeeded" : "failed"));
    if (done) {
        done(success);
    }
}

bool GamesServices::IsAuthenticated() {
    return Current().authenticated;
}

const std::string& GamesServices::UserName() {
    return Current().userName;
}

void GamesServices::ReportScore(std::int64_t score, std::string_view boardId,
                                std::function<void(bool success)> done) {
    State& state = Current();
    bool success = false;
    // The checks run from the player to the board to the set answer, and the first that fails
    // decides the log line. An unknown board is a warning that shows even with debug logging off.
    if (!state.activated || !state.authenticated) {
        DebugLog(Format("score {0} to \"{1}\" refused: signed out", score, boardId));
    } else if (!IsKnownBoard(boardId)) {
        Debug::LogWarning(Format("{0}: no board \"{1}\"", OWNER, boardId));
    } else if (!state.reportsSucceed) {
        DebugLog(Format("score {0} to \"{1}\" failed (as set)", score, boardId));
    } else {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // The time is passed in whole seconds since the Unix epoch, the unit FormatDate is later
        // given.
        success = Boards().Record(boardId, score,
                                  std::chrono::duration_cast<std::chrono::seconds>(now).count());
        DebugLog(Format("score {0} to \"{1}\": {2}", score, boardId, success ? "kept" : "lost"));
    }
    // Called last, once the outcome is settled, and on every path, so a caller that passes a
    // callback always gets one answer.
    if (done) {
        done(success);
    }
}

void GamesServices::ShowLeaderboardUI() {
    const State& state = Current();
    GamesServicesView::Content content;
    content.title = state.texts.leaderboardsTitle;
    content.closeLabel = state.texts.closeLabel;
    const std::vector<GamesServicesScore> scores = BestScores();
    // The board list drives the rows, so they keep the order of SetBoards, and a recorded score
    // whose board is not listed is left out.
    for (const GamesServicesBoard& board : state.boards) {
        // A board without a score keeps the dash and an empty detail, which makes the view leave
        // out the date label.
        GamesServicesView::Row row{board.title, std::string(NO_SCORE), {}};
        if (const auto best = BestOf(scores, board.id)) {
            row.value = detail::FormatNumber(best->score, state.texts.languageCode);
            row.detail = detail::FormatDate(best->achievedAtUnixSeconds, state.texts.languageCode);
        }
        content.rows.push_back(std::move(row));
    }
    GamesServicesView::Show(std::move(content));
}

void GamesServices::ShowAchievementsUI() {
    const State& state = Current();
    GamesServicesView::Content content;
    content.title = state.texts.achievementsTitle;
    content.note = state.texts.noAchievements;
    content.closeLabel = state.texts.closeLabel;
    GamesServicesView::Show(std::move(content));
}

// Replaces the whole list. Recorded scores are not touched, so a board that is dropped and listed
// again shows its best once more.
void GamesServices::SetBoards(std::vector<GamesServicesBoard> boards) {
    Current().boards = std::move(boards);
}

void GamesServices::SetTexts(GamesServicesTexts texts) {
    Current().texts = std::move(texts);
}

std::vector<GamesServicesScore> GamesServices::BestScores() {
    std::vector<GamesServicesScore> scores;
    for (const detail::BestScore& best : Boards().AllBest()) {
        scores.push_back({best.boardId, best.score, best.achievedAtUnixSeconds});
    }
    return scores;
}

std::filesystem::path GamesServices::BoardsFile() {
    return Application::dataFolder() / BOARDS_FILE_NAME;
}

void GamesServices::SetSignInSucceeds(bool succeeds) {
    Current().signInSucceeds = succeeds;
}

void GamesServices::SetReportsSucceed(bool succeed) {
    Current().reportsSucceed = succeed;
}

void GamesServices::SetUserName(std::string name) {
    Current().userName = std::move(name);
}

void GamesServices::Reset() {
    // Assigning a fresh State destroys the old file object along with the user name, texts and
    // debug setting. References from Current() stay valid, as the object itself remains.
    Current() = State{};
}

}  // namespace engine::sdk
