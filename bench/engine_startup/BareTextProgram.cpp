// The yardstick for the game's start-up time: a program that only starts SDL2 and SDL_ttf,
// opens the same fonts, draws one text into a software canvas and exits.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
    const char* fonts[] = {
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    };
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    TTF_Font* opened[3] = {};
    for (int i = 0; i < 3; ++i) {
        opened[i] = TTF_OpenFont(fonts[i], 44);
    }
    if (opened[0] != nullptr) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(opened[0], argc > 1 ? argv[1] : "Kestrova",
                                                   {255, 255, 255, 255});
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(text);
    }
    for (TTF_Font* font : opened) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
