// The clipboard keeps the last text for headless runs and tests; behind a window it also goes
// to SDL, and where SDL cannot take it (no video) the copy is refused, not a crash.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/sdl/SdlClipboard.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/ScopedLogCapture.h"

namespace engine {
namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void TearDown() override {
        sdl::RemoveSdlClipboard();
        Clipboard::Clear();
    }
};

TEST_F(ClipboardTest, HeadlessKeepsTheTextWithoutASystemClipboard) {
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_TRUE(Clipboard::SetText("Kestrova daily 2026-12-24: 8/10 ✔✔✘"));
    EXPECT_EQ(Clipboard::GetText(), "Kestrova daily 2026-12-24: 8/10 ✔✔✘");
}

TEST_F(ClipboardTest, TheSdlClipboardRefusesWithoutVideoAndTheTextStands) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    sdl::InstallSdlClipboard();
    const ScopedLogCapture log;
    EXPECT_FALSE(Clipboard::SetText("one line"));
    EXPECT_EQ(Clipboard::GetText(), "one line");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the system clipboard refused the text"));
}

TEST_F(ClipboardTest, TheSdlClipboardTakesTheTextWhileVideoRuns) {
    // The dummy driver of the tests has no clipboard of its own; SDL then keeps the text
    // itself, which is what a paste reads.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    sdl::InstallSdlClipboard();
    EXPECT_TRUE(Clipboard::SetText("pasted ✔"));
    char* pasted = SDL_GetClipboardText();
    ASSERT_NE(pasted, nullptr);
    EXPECT_STREQ(pasted, "pasted ✔");
    SDL_free(pasted);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
