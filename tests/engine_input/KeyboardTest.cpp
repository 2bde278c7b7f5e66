/*
 * Sends hand-made SDL events through InputSystem::HandleSdlEvent and reads the result from the
 * static Input queries, after testing the two key lookups (SDL keycode to KeyCode, name to
 * KeyCode) by themselves. Key edges last until the next BeginFrame, so the keyboard test calls it
 * between its checks. HandleSdlEvent also needs a renderer, so the tests that use it first create
 * a headless one. The pointer fixture adds a button and counts its clicks.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlKeys.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/engine_ui/UiTestScene.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The zeroed event leaves key.repeat at 0, so a KEYDOWN built here reads as a first press and not
// as auto-repeat.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

struct SdlKeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

TEST(SdlKeysTest, BothBackKeysAreEscapeAndUnreadKeysAreNone) {
    // Several SDL keys may share one KeyCode: keypad Enter becomes Return just as AC_BACK becomes
    // Escape. F11 is mapped but F1 is not, so F1 yields None.
    const SdlKeyCase cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_5, KeyCode::Alpha5},
        {SDLK_PERIOD, KeyCode::Period},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_F11, KeyCode::F11},
        {SDLK_F1, KeyCode::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::sdl::KeyCodeFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
}

TEST(KeyCodeTest, NamesReadAnyCaseAndBackMeansEscape) {
    // "none" gives nullopt just like an unknown word, so a caller cannot get KeyCode::None from a
    // name. A plain "shift" means the left one.
    const std::pair<const char*, std::optional<KeyCode>> cases[] = {
        {"back", KeyCode::Escape},   {"Escape", KeyCode::Escape}, {"p", KeyCode::P},
        {"PERIOD", KeyCode::Period}, {"7", KeyCode::Alpha7},      {"none", std::nullopt},
        {"", std::nullopt},          {"banana", std::nullopt},    {"shift", KeyCode::LeftShift},
        {"F11", KeyCode::F11},       {"Down", KeyCode::DownArrow},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(engine::KeyCodeFromName(name), key) << name;
    }
    EXPECT_EQ(engine::ToString(KeyCode::Comma), "Comma");
}

TEST(KeyboardTest, TheBackKeyIsDownForOneFrameAndHeldUntilReleased) {
    enginetest::UiTestScene scene;
    engine::InputSystem input;
    engine::RendererSettings settings;
    settings.headless = true;
    auto renderer = engine::Renderer::Create(settings);
    ASSERT_NE(renderer, nullptr);

    input.BeginFrame();
    input.HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), *renderer);
    EXPECT_TRUE(Input::GetBackDown());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // A new frame ends the down edge but leaves the key held, because no KEYUP has come yet.
    input.BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // The release shows at once, within the same frame: the up edge is set and the held state is
    // gone without another BeginFrame.
    input.HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_AC_BACK), *renderer);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(KeyboardTest, WithoutAnInputSystemNothingIsPressed) {
    {
        // The block destroys the input system before the last two checks, so the static queries
        // must cope with having none behind them.
        engine::InputSystem input;
        input.KeyDown(KeyCode::Space);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    }
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// SDL mouse and touch events, mapped from a 540 x 960 output to the canvas.
class SdlPointerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RendererSettings settings;
        settings.headless = true;
        settings.width = 540;
        settings.height = 960;
        renderer = engine::Renderer::Create(settings);
        ASSERT_NE(renderer, nullptr);
        // The rectangle spans x 400 to 680 and y 800 to 920 on the canvas.
        enginetest::UiTestScene::Panel(scene.canvas, "button", {400.f, 800.f, 280.f, 120.f})
            .AddComponent<engine::Button>()
            .onClick()
            .AddListener([this] { ++clicks; });
    }

    void Send(const SDL_Event& e) { input.HandleSdlEvent(e, *renderer); }
    // An ordinary mouse is `which` 0; SDL_TOUCH_MOUSEID marks the mouse events SDL makes up from
    // touches.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. Down and up
    // carry the same finger id, so they form one touch.
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // Members are destroyed in reverse order, so the input system goes before the scene.
    enginetest::UiTestScene scene;
    engine::InputSystem input;
    std::unique_ptr<engine::Renderer> renderer;
    int clicks = 0;
};

TEST_F(SdlPointerTest, AMouseClickInWindowPixelsReachesTheButton) {
    // The canvas has twice the output's resolution: pixel (270, 430) becomes (540, 860), the
    // middle of the button.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 430));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 540.f);
    Send(Mouse(SDL_MOUSEBUTTONUP, 270, 430));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlPointerTest, ATouchClicksOnceAndItsMouseCopyIsLeftOut) {
    // Fractions 0.5 and 430/960 are pixel (270, 430) again. The copies are interleaved with the
    // touch, so handling both would press the button twice.
    Send(Finger(SDL_FINGERDOWN, 0.5f, 430.f / 960.f));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 270, 430, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERUP, 0.5f, 430.f / 960.f));
    Send(Mouse(SDL_MOUSEBUTTONUP, 270, 430, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
