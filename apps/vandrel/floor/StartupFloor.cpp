// The least a start-up like the game's headless one can cost: SDL's software renderer over a 1080 x 1920
// picture in memory, the DejaVu faces of the start screen opened at its sizes, its texts drawn and copied
// once, then the end. The start-up benchmark runs it beside "vandrel --headless --frames 1".

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

int main() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr || TTF_Init() != 0) {
        return 1;
    }
    struct Line {
        const char* face;
        int pixels;
        const char* text;
        int top;
    };
    const std::vector<Line> lines = {
        {"DejaVuSans-Bold.ttf", 150, "VANDREL", 260},
        {"DejaVuSans-Oblique.ttf", 46, "Live bingo with real hosts", 460},
        {"DejaVuSans-Bold.ttf", 54, "Getting ready", 940},
        {"DejaVuSans.ttf", 40, "Version 1.0.0 (build 366)", 1050},
        {"DejaVuSans.ttf", 40, "Backend: production, not connected", 1100},
        {"DejaVuSans.ttf", 40, "Screen 1080 x 1920 headless", 1150},
        {"DejaVuSans.ttf", 38, "No backend connection and no game screens yet", 1720},
    };
    SDL_SetRenderDrawColor(renderer, 0x24, 0x10, 0x4A, 255);
    SDL_RenderClear(renderer);
    for (const Line& line : lines) {
        TTF_Font* font =
            TTF_OpenFont((std::string("/usr/share/fonts/truetype/dejavu/") + line.face).c_str(), line.pixels);
        if (font == nullptr) {
            return 1;
        }
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.text, SDL_Color{255, 255, 255, 255});
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
        const SDL_Rect target{(1080 - text->w) / 2, line.top, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(text);
        TTF_CloseFont(font);
    }
    SDL_RenderFlush(renderer);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}
