// The floor of the web build's start-up: a page whose program only starts SDL2 and SDL_ttf,
// opens the game's Latin font, draws one text in the first frame the browser asks for and marks
// that moment as the game marks its first screen. Window and renderer as the game asks for them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

#include "engine/platform/PlatformServices.h"

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int FONT_SIZE = 44;

struct Floor {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
};

Floor& State() {
    static Floor floor;
    return floor;
}

// clang-format off
EM_JS(void, floor_performance_mark, (const char* name), {
    performance.mark(UTF8ToString(name));
});
// clang-format on

void Frame() {
    Floor& floor = State();
    SDL_Surface* text = TTF_RenderUTF8_Blended(floor.font, "Kestrova", {255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(floor.renderer, text);
    SDL_RenderClear(floor.renderer);
    SDL_Rect where{0, 0, text != nullptr ? text->w : 0, text != nullptr ? text->h : 0};
    SDL_RenderCopy(floor.renderer, texture, nullptr, &where);
    SDL_RenderPresent(floor.renderer);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    floor_performance_mark(engine::platform::FIRST_SCREEN_MARK);
    emscripten_cancel_main_loop();
}

}  // namespace

int main() {
    Floor& floor = State();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    floor.window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                                    HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    floor.renderer = floor.window != nullptr
                         ? SDL_CreateRenderer(floor.window, -1,
                                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                         : nullptr;
    floor.font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", FONT_SIZE);
    if (floor.renderer == nullptr || floor.font == nullptr) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}
