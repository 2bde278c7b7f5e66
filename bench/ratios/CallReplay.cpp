/*
 * Stands between the program and SDL or SQLite: the extern "C" functions at the end take the
 * calls, note them in one shared Recording while it is on, and pass them to the library's function
 * found through dlsym. The order of use is StartRecording, the game's drawing or queries,
 * StopRecording, then ReplayFrame or RunSqlFloor, which time the noted calls alone. Frame gaps are
 * a separate record, updated at every present whether or not recording is on.
 */
#include "bench/ratios/CallReplay.h"

#include <SDL.h>
#include <dlfcn.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace KestrovaBench {

namespace {

enum class Kind { Copy, Fill, Clear, Clip };

// One noted call with the state it depends on. Renderer and texture are plain pointers, not owned,
// so both must still exist when the frame is replayed. An empty src or dst stands for the null
// pointer the caller passed: the whole texture or target, or no clipping for Clip. For Copy, color
// and blend are the texture's modulation; for Fill and Clear they are the renderer's draw state.
struct Call {
    Kind kind = Kind::Copy;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Rect> src;
    std::optional<SDL_Rect> dst;  // also the fill and clip rectangle
    SDL_Color color{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

struct Recording {
    bool on = false;
    bool steady = true;
    SDL_Texture* target = nullptr;
    std::vector<Call> calls;
    std::vector<std::string> sql;
};

// A static inside a function is built on first use, so an entry point called early, even during
// static initialisation, finds a finished Recording.
Recording& Kept() {
    static Recording recording;
    return recording;
}

// RTLD_NEXT skips this program's own definition and finds the next one in the search order.
// Calling SDL_RenderCopy by name here would come back to the function below and never reach SDL.
template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using CopyFn = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
using FillFn = int (*)(SDL_Renderer*, const SDL_Rect*);
using ClearFn = int (*)(SDL_Renderer*);
using ClipFn = int (*)(SDL_Renderer*, const SDL_Rect*);
using PrepareFn = int (*)(sqlite3*, const char*, int, sqlite3_stmt**, const char**);
using PresentFn = void (*)(SDL_Renderer*);

struct FrameGaps {
    std::optional<std::chrono::steady_clock::time_point> last;
    double longest = 0.0;
};

FrameGaps& Gaps() {
    static FrameGaps gaps;
    return gaps;
}

CopyFn RealCopy() {
    static const CopyFn f = Real<CopyFn>("SDL_RenderCopy");
    return f;
}
FillFn RealFill() {
    static const FillFn f = Real<FillFn>("SDL_RenderFillRect");
    return f;
}
ClearFn RealClear() {
    static const ClearFn f = Real<ClearFn>("SDL_RenderClear");
    return f;
}
ClipFn RealClip() {
    static const ClipFn f = Real<ClipFn>("SDL_RenderSetClipRect");
    return f;
}
PresentFn RealPresent() {
    static const PresentFn f = Real<PresentFn>("SDL_RenderPresent");
    return f;
}
PrepareFn RealPrepare() {
    static const PrepareFn f = Real<PrepareFn>("sqlite3_prepare_v2");
    return f;
}

std::optional<SDL_Rect> Copy(const SDL_Rect* rect) {
    return rect != nullptr ? std::optional<SDL_Rect>(*rect) : std::nullopt;
}

// The pointer leads into the optional itself, so it is valid only while that Call stays where it
// is in the vector.
const SDL_Rect* Ptr(const std::optional<SDL_Rect>& rect) {
    return rect ? &*rect : nullptr;
}

// Drawing into a texture other than the frame's is a bake or a scaled copy: kept out.
bool Keeps(SDL_Renderer* renderer) {
    Recording& r = Kept();
    if (!r.on) {
        return false;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    // A target seen while none is held becomes the frame's; a later call on a different one is
    // left out and marks the recording unsteady until the next StartRecording.
    if (r.target == nullptr) {
        r.target = target;
    }
    if (target != r.target) {
        r.steady = false;
        return false;
    }
    return true;
}

// Fills and clears take their colour from the renderer at the moment of the call, so it is read
// now; by the time of a replay it will have changed.
Call DrawState(Kind kind, SDL_Renderer* renderer) {
    Call call;
    call.kind = kind;
    call.renderer = renderer;
    SDL_GetRenderDrawColor(renderer, &call.color.r, &call.color.g, &call.color.b, &call.color.a);
    SDL_GetRenderDrawBlendMode(renderer, &call.blend);
    return call;
}

}  // namespace

// A fresh Recording also forgets the target and sets steady again. StopRecording only turns noting
// off, so the calls and SQL remain for the replay.
void StartRecording() {
    Kept() = Recording{};
    Kept().on = true;
}

void StopRecording() {
    Kept().on = false;
}

int RecordedDrawCalls() {
    return static_cast<int>(Kept().calls.size());
}

const std::vector<std::string>& RecordedSql() {
    return Kept().sql;
}

// Replays everything noted since StartRecording, so the recording must span one frame for the time
// to be that of one frame. The render target is not set here: the calls land on whichever is
// current. Texture modulation, draw colour and clip are left as the last calls set them.
double ReplayFrame() {
    const Recording& r = Kept();
    if (!r.steady || r.calls.empty()) {
        return -1.0;
    }
    const auto start = std::chrono::steady_clock::now();
    for (const Call& call : r.calls) {
        switch (call.kind) {
            case Kind::Copy:
                SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
                SDL_SetTextureAlphaMod(call.texture, call.color.a);
                SDL_SetTextureBlendMode(call.texture, call.blend);
                // The library's function is called directly, so a replay adds nothing to the list
                // it is walking.
                RealCopy()(call.renderer, call.texture, Ptr(call.src), Ptr(call.dst));
                break;
            case Kind::Fill:
            case Kind::Clear:
                SDL_SetRenderDrawColor(call.renderer, call.color.r, call.color.g, call.color.b,
                                       call.color.a);
                SDL_SetRenderDrawBlendMode(call.renderer, call.blend);
                if (call.kind == Kind::Fill) {
                    RealFill()(call.renderer, Ptr(call.dst));
                } else {
                    RealClear()(call.renderer);
                }
                break;
            case Kind::Clip:
                RealClip()(call.renderer, Ptr(call.dst));
                break;
        }
    }
    // SDL may queue drawing commands; without the flush the time could cover the queueing and miss
    // the drawing.
    SDL_RenderFlush(r.calls.front().renderer);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ResetFrameGaps() {
    Gaps() = FrameGaps{};
}

double LongestFrameGap() {
    return Gaps().longest;
}

double RunSqlFloor(const std::filesystem::path& file, int rounds) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(db);
        return -1.0;
    }
    std::vector<sqlite3_stmt*> statements;
    for (const std::string& sql : Kept().sql) {
        sqlite3_stmt* statement = nullptr;
        // The real prepare is used because the one below would, with recording on, append to the
        // very list being looped over. A text that does not prepare on this file is skipped.
        if (RealPrepare()(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            statements.push_back(statement);
        }
    }
    double best = -1.0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t bytes = 0;
        for (sqlite3_stmt* statement : statements) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    if (const unsigned char* text = sqlite3_column_text(statement, c)) {
                        // The byte count is asked for after the text, so it is the length of the
                        // text form. A NULL column gives no text and adds nothing.
                        bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, c));
                        (void)text;
                    }
                }
            }
            sqlite3_reset(statement);
        }
        const double spent =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A negative best means no round has finished yet. Rounds of 4 ms and 3 ms give 3 ms; with
        // rounds at 0 the result stays -1.
        best = best < 0.0 ? spent : std::min(best, spent);
        if (bytes == 0) {
            best = -1.0;  // nothing was read: the floor means nothing
            break;
        }
    }
    // Statements go before the connection, since sqlite3_close refuses to close one that still has
    // unfinalized statements.
    for (sqlite3_stmt* statement : statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return best;
}

}  // namespace KestrovaBench

// The entry points the game's code calls; each forwards to the library's own.
extern "C" {

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                   const SDL_Rect* dst) {
    using namespace KestrovaBench;
    if (Keeps(renderer)) {
        Call call;
        call.kind = Kind::Copy;
        call.renderer = renderer;
        call.texture = texture;
        call.src = Copy(src);
        call.dst = Copy(dst);
        SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
        SDL_GetTextureAlphaMod(texture, &call.color.a);
        SDL_GetTextureBlendMode(texture, &call.blend);
        Kept().calls.push_back(call);
    }
    return RealCopy()(renderer, texture, src, dst);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    using namespace KestrovaBench;
    if (Keeps(renderer)) {
        Call call = DrawState(Kind::Fill, renderer);
        call.dst = Copy(rect);
        Kept().calls.push_back(call);
    }
    return RealFill()(renderer, rect);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    using namespace KestrovaBench;
    if (Keeps(renderer)) {
        Kept().calls.push_back(DrawState(Kind::Clear, renderer));
    }
    return RealClear()(renderer);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    using namespace KestrovaBench;
    if (Keeps(renderer)) {
        Call call;
        call.kind = Kind::Clip;
        call.renderer = renderer;
        call.dst = Copy(rect);
        Kept().calls.push_back(call);
    }
    return RealClip()(renderer, rect);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    using namespace KestrovaBench;
    // The clock is read after the real present, so time spent waiting in it counts towards the
    // gap. The first present after a reset only sets the start: presents at 0, 16 and 66 ms give a
    // longest gap of 50 ms.
    RealPresent()(renderer);
    FrameGaps& gaps = Gaps();
    const auto now = std::chrono::steady_clock::now();
    if (gaps.last) {
        gaps.longest =
            std::max(gaps.longest, std::chrono::duration<double>(now - *gaps.last).count());
    }
    gaps.last = now;
}

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement,
                       const char** tail) {
    using namespace KestrovaBench;
    if (Kept().on && sql != nullptr) {
        // A negative length means the text ends at its terminator; otherwise it may have none, so
        // only the given bytes are copied. The text is kept before its preparation, so one that
        // fails is kept too.
        Kept().sql.emplace_back(bytes < 0 ? std::string(sql)
                                          : std::string(sql, static_cast<std::size_t>(bytes)));
    }
    return RealPrepare()(db, sql, bytes, statement, tail);
}

}  // extern "C"
