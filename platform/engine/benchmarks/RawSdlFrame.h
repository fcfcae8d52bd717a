#pragma once

// A frame drawn with SDL alone, the floor the engine's frames are measured against: the surface and the
// software renderer the engine draws on headless, pictures made once (text through SDL2_ttf, shapes by
// hand), and each frame a clear and unscaled copies of them with blending.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tovak::Engine::Benchmarks {

class RawSdlFrame {
public:
    RawSdlFrame(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        if (TTF_WasInit() == 0) {
            TTF_Init();
        }
    }
    ~RawSdlFrame() {
        for (SDL_Texture* texture : textures_) {
            SDL_DestroyTexture(texture);
        }
        for (TTF_Font* font : fonts_) {
            TTF_CloseFont(font);
        }
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    RawSdlFrame(const RawSdlFrame&) = delete;
    RawSdlFrame& operator=(const RawSdlFrame&) = delete;

    // A face of DejaVu Sans at a pixel size.
    TTF_Font* Font(const std::string& file, int pixels) {
        TTF_Font* font = TTF_OpenFont(("/usr/share/fonts/truetype/dejavu/" + file).c_str(), pixels);
        fonts_.push_back(font);
        return font;
    }
    SDL_Texture* Text(TTF_Font* font, const std::string& text, SDL_Color color) {
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), color);
        SDL_Texture* texture =
            rendered != nullptr ? SDL_CreateTextureFromSurface(renderer_, rendered) : nullptr;
        SDL_FreeSurface(rendered);
        return Keep(texture);
    }
    // A picture of the size whose alpha at each pixel centre the coverage function gives (0 to 1), in
    // the colour.
    SDL_Texture* Shape(int width, int height, SDL_Color color,
                       const std::function<float(float, float)>& coverage) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float alpha = std::fmin(1.0f, std::fmax(0.0f, coverage(x + 0.5f, y + 0.5f)));
                const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
                pixels[static_cast<std::size_t>(y * width + x)] =
                    (a << 24) | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
            }
        }
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return Keep(texture);
    }
    // A rounded rectangle, or a disc when the radius is half the smaller side.
    SDL_Texture* Rounded(int width, int height, float radius, SDL_Color color) {
        const float halfWidth = static_cast<float>(width) / 2;
        const float halfHeight = static_cast<float>(height) / 2;
        return Shape(width, height, color, [=](float x, float y) {
            const float qx = std::fabs(x - halfWidth) - (halfWidth - radius);
            const float qy = std::fabs(y - halfHeight) - (halfHeight - radius);
            const float outside = std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f));
            return 0.5f - (outside + std::fmin(std::fmax(qx, qy), 0.0f) - radius);
        });
    }

    // As many squares of rounded pictures (a tenth of them opaque-cornered panels, the rest discs, as cells,
    // balls and glyphs are) as the copies given, covering as many pixels between them, spread over the frame:
    // the floor of a screen measured by its copies and pixels.
    void AddSquares(double copies, double pixels) {
        const auto count = static_cast<std::size_t>(std::lround(copies));
        const int side = std::max(1, static_cast<int>(std::sqrt(pixels / std::max(copies, 1.0))));
        SDL_Texture* panel = Rounded(side, side, static_cast<float>(side) / 8, {255, 255, 255, 255});
        SDL_Texture* disc = Rounded(side, side, static_cast<float>(side) / 2, {255, 255, 255, 255});
        const auto across = static_cast<std::size_t>(std::max(1, surface_->w - side));
        const auto down = static_cast<std::size_t>(std::max(1, surface_->h - side));
        for (std::size_t index = 0; index < count; ++index) {
            Add(index % 10 == 0 ? panel : disc, static_cast<int>((index * 97) % across),
                static_cast<int>((index * 389) % down));
        }
    }

    // One more copy of the picture, at its size, with its top-left corner at the point.
    void Add(SDL_Texture* texture, int x, int y) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        copies_.push_back({texture, {x, y, width, height}});
    }
    std::size_t Copies() const { return copies_.size(); }
    // The pixels the copies cover, overlaps counted as often as they are drawn.
    std::size_t Pixels() const {
        std::size_t pixels = 0;
        for (const Copy& copy : copies_) {
            pixels += static_cast<std::size_t>(copy.target.w) * static_cast<std::size_t>(copy.target.h);
        }
        return pixels;
    }

    void Draw(SDL_Color background) {
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
        SDL_RenderClear(renderer_);
        for (const Copy& copy : copies_) {
            SDL_RenderCopy(renderer_, copy.texture, nullptr, &copy.target);
        }
        SDL_RenderFlush(renderer_);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect target;
    };
    SDL_Texture* Keep(SDL_Texture* texture) {
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            textures_.push_back(texture);
        }
        return texture;
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::vector<TTF_Font*> fonts_;
    std::vector<Copy> copies_;
};

}  // namespace Tovak::Engine::Benchmarks
