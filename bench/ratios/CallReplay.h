#pragma once
// The floors of frame and query cost, taken from the very calls the game makes: while
// recording, the SDL drawing calls of a frame (every blit and fill, with its colour, blend mode
// and clip) and the SQL texts prepared are kept; a replay then does only those calls, on the
// same renderer and textures, or the same SQL on one open connection with prepared
// statements. The program defines the SDL and SQLite entry points the game's code calls and
// forwards them, so recording needs no change in the game. Main thread only.

#include <filesystem>
#include <string>
#include <vector>

namespace KestrovaBench {

// Starts keeping the calls (dropping what was kept before); StopRecording ends it.
void StartRecording();
void StopRecording();

// Redoes the last recorded frame's drawing calls and flushes; seconds it took. Negative when
// the frame drew into another target as well (a bake, a scaled copy): not a steady frame.
double ReplayFrame();
int RecordedDrawCalls();

// The SQL texts prepared while recording, in order.
const std::vector<std::string>& RecordedSql();

// The recorded SQL run on one connection to `file`, each statement prepared once before the
// timing; every row of every statement is stepped and its columns read. Best of `rounds`, in
// seconds.
double RunSqlFloor(const std::filesystem::path& file, int rounds);

// The longest time between two frames shown in a window (SDL_RenderPresent to the next), in
// seconds, since the last reset.
void ResetFrameGaps();
double LongestFrameGap();

}  // namespace KestrovaBench
