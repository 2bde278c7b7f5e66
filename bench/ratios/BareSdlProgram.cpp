// The floor of start-up time and memory: a program that only starts SDL2 and SDL_ttf, opens the
// game's fonts, draws one text and shows it, headless (a software canvas) or in a window with
// the renderer the game chose (--renderer software or accelerated; accelerated falls back to
// software as the game's does), then prints "shown" and exits. --size WxH: the canvas or
// window size (540x960 by default), as the game it is measured with.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool window = false;
    bool software = false;
    int width = 540;
    int height = 960;
    for (int i = 1; i < argc; ++i) {
        window = window || std::strcmp(argv[i], "--window") == 0;
        software = software || (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc &&
                                std::strcmp(argv[i + 1], "software") == 0);
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
            std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "bare: --size wants WxH\n");
            return 1;
        }
    }
    const char* fonts[] = {
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* shown = nullptr;
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        shown = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_RESIZABLE);
        const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        renderer = shown != nullptr && !software ? SDL_CreateRenderer(shown, -1, flags) : nullptr;
        if (shown != nullptr && renderer == nullptr) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game does
            renderer =
                SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    } else {
        canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(canvas);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* opened[3] = {};
    for (int i = 0; i < 3; ++i) {
        opened[i] = TTF_OpenFont(fonts[i], 44);
    }
    if (opened[0] != nullptr) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(opened[0], "Kestrova", {255, 255, 255, 255});
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(text);
    }
    std::printf("shown\n");
    std::fflush(stdout);
    for (TTF_Font* font : opened) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    SDL_DestroyRenderer(renderer);
    if (canvas != nullptr) {
        SDL_FreeSurface(canvas);
    }
    if (shown != nullptr) {
        SDL_DestroyWindow(shown);
    }
    TTF_Quit();
    SDL_Quit();
    return 0;
}
