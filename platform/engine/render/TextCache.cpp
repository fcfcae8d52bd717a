/*
 * Renders runs of text into SDL textures and keeps them, with the fonts they came from, for as
 * long as they are in use. Get answers from the kept runs or opens a font through FontAt, renders
 * the text and has Picture copy it into a texture. Uses are stamped with frame_, which EndFrame
 * advances; the same call drops what went unused for more than EvictAfterFrames or no longer fits
 * MaximumBytes. EndFrame therefore has to be called once per frame, or nothing ages.
 */
#include "platform/engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/ui/FontFile.h"

namespace Tovak::Engine {

namespace {

bool TtfStarted() {
    // The static is set once, so a failed start is reported a single time and not tried again.
    static const bool started = [] {
        if (TTF_WasInit() > 0 || TTF_Init() == 0) {
            return true;
        }
        Core::Console::Error(std::string("Text cannot be drawn: SDL2_ttf did not start: ") + TTF_GetError());
        return false;
    }();
    return started;
}

}  // namespace

// Four bytes a pixel, padding included: a run of 100 x 20 counts 8000 bytes, padded 101 x 21 x 4 =
// 8484. Get adds this and Drop subtracts it, so padded_ must not change while pictures are kept.
std::size_t TextCache::PictureBytes(const Run& run) const {
    const int pad = padded_ ? 1 : 0;
    return static_cast<std::size_t>(run.width + pad) * static_cast<std::size_t>(run.height + pad) * 4;
}

// The textures belong to the renderer, so the cache has to go before the renderer does.
TextCache::~TextCache() {
    for (auto& [key, entry] : runs_) {
        if (entry.run.texture != nullptr) {
            SDL_DestroyTexture(entry.run.texture);
        }
    }
    for (auto& [key, sizes] : fonts_) {
        for (FontEntry& entry : sizes) {
            if (entry.font != nullptr) {
                TTF_CloseFont(entry.font);
            }
        }
    }
}

TTF_Font* TextCache::Open(const Face& face, int style, int pixels) {
    if (!TtfStarted()) {
        return nullptr;
    }
    // The memory is read in place, not copied, so the face's bytes must outlast the font. The 1
    // passed to TTF_OpenFontRW hands it the source to close.
    SDL_RWops* source = SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()));
    TTF_Font* font = source != nullptr ? TTF_OpenFontRW(source, 1, pixels) : nullptr;
    if (font == nullptr) {
        Core::Console::Error("The font \"" + face.path + "\" cannot be drawn: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontKerning(font, 0);
    // The style is a setting of the font object, which is why fonts_ is keyed by style as well as
    // by face.
    TTF_SetFontStyle(font, style);
    return font;
}

TTF_Font* TextCache::FontAt(const Face& face, int style, int pixels) {
    std::vector<FontEntry>& sizes = fonts_[FontKey{face.bytes.get(), style}];
    // Besides the size itself this matches the mark of a face that did not open (no font, 0
    // pixels), so further asks for any size return null without another attempt or message.
    auto found = std::find_if(sizes.begin(), sizes.end(), [&](const FontEntry& entry) {
        return entry.pixels == pixels || (entry.font == nullptr && entry.pixels == 0);
    });
    // Holds the frame of the last ask plus one, so that a new entry's 0 means never asked. A size
    // asked for in frame 0 stores 1; in frame 5 it was asked for 5 frames ago. The limit on open
    // sizes then depends on whether the size is returning or new.
    std::int64_t& asked = asked_[{face.bytes.get(), style, pixels}];
    const bool returning = asked > 0 && frame_ + 1 - asked <= EvictAfterFrames;
    asked = frame_ + 1;
    if (found == sizes.end() && sizes.size() >= (returning ? ReturningSizesPerFace : SizesPerFace)) {
        // The size drawn longest ago moves to this one.
        found = std::min_element(sizes.begin(), sizes.end(), [](const FontEntry& a, const FontEntry& b) {
            return a.lastUsed < b.lastUsed;
        });
    }
    if (found == sizes.end()) {
        FontEntry entry;
        entry.bytes = face.bytes;
        entry.font = Open(face, style, pixels);
        entry.pixels = entry.font != nullptr ? pixels : 0;
        found = sizes.insert(sizes.end(), std::move(entry));
    }
    FontEntry& entry = *found;
    entry.lastUsed = frame_;
    // An entry taken over from another size still has that size, so its font is set to the new one
    // instead of being opened again.
    if (entry.font != nullptr && entry.pixels != pixels) {
        if (TTF_SetFontSize(entry.font, pixels) != 0) {
            Core::Console::Error("The font \"" + face.path + "\" cannot be drawn at " +
                                 std::to_string(pixels) + " pixels: " + TTF_GetError());
            // No valid size is 0, so the entry matches no later ask by its size, but its font
            // stays open and can be taken over.
            entry.pixels = 0;
            return nullptr;
        }
        entry.pixels = pixels;
    }
    return entry.font;
}

std::size_t TextCache::OpenFaces() const {
    std::size_t open = 0;
    for (const auto& [key, sizes] : fonts_) {
        open += static_cast<std::size_t>(std::count_if(
            sizes.begin(), sizes.end(), [](const FontEntry& entry) { return entry.font != nullptr; }));
    }
    return open;
}

SDL_Texture* TextCache::Picture(SDL_Surface* rendered, std::uint32_t alpha) {
    const int pad = padded_ ? 1 : 0;
    const int width = rendered->w + pad;
    const int height = rendered->h + pad;
    // Written in place: the glyphs are copied once, into the renderer's own picture.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        Core::Console::Error(std::string("A text cannot be drawn: ") + SDL_GetError());
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        return nullptr;
    }
    // A surface laid over the locked texture memory, so the blit writes straight into the texture.
    // Freeing it leaves the pixels alone.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    bool copied = false;
    if (target != nullptr) {
        // Locked memory need not hold anything defined; without blending, the glyphs' colour and
        // alpha replace it instead of mixing with it.
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        copied = SDL_BlitSurface(rendered, nullptr, target, nullptr) == 0;
        SDL_FreeSurface(target);
    }
    for (int y = 0; y < height; ++y) {
        // Rows lie pitch bytes apart, which may be more than width * 4, so the step is taken in
        // bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        if (y == rendered->h) {
            // A padded picture's clear row and column.
            std::fill(row, row + width, 0u);
            continue;
        }
        if (pad != 0) {
            row[rendered->w] = 0;
        }
        if (alpha < 255) {
            // The colour's alpha over the glyphs' coverage, as alpha modulation would give it.
            for (int x = 0; x < rendered->w; ++x) {
                // Only the top byte changes: coverage 200 under alpha 128 becomes 200 * 128 / 255
                // = 100.
                row[x] = (row[x] & 0x00FFFFFFu) | (((row[x] >> 24) * alpha / 255) << 24);
            }
        }
    }
    SDL_UnlockTexture(texture);
    if (!copied) {
        Core::Console::Error(std::string("A text cannot be drawn: ") + SDL_GetError());
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

const TextCache::Run* TextCache::Get(const Face& face, bool bold, bool italic, int pixels, std::uint32_t rgba,
                                     std::string_view text) {
    if (face.bytes == nullptr || text.empty()) {
        return nullptr;
    }
    // Clamped before the lookup, so sizes beyond the limits share the run of the nearest allowed
    // size.
    pixels = std::clamp(pixels, 1, MaximumPixels);
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto found = runs_.find(RunLookup{face.bytes.get(), style, pixels, rgba, text});
    if (found != runs_.end()) {
        found->second.lastUsed = frame_;
        // Keeps the face open while its runs are drawn.
        if (auto font = fonts_.find(FontKey{face.bytes.get(), style}); font != fonts_.end()) {
            for (FontEntry& entry : font->second) {
                if (entry.pixels == pixels) {
                    entry.lastUsed = frame_;
                }
            }
        }
        return found->second.run.texture != nullptr ? &found->second.run : nullptr;
    }
    RunEntry entry;
    entry.bytes = face.bytes;
    entry.lastUsed = frame_;
    if (TTF_Font* font = FontAt(face, style, pixels)) {
        // Red is the top byte and alpha the lowest: 0xFF800040 is red 255, green 128, blue 0,
        // alpha 64. The glyphs are rendered opaque, and Picture applies the alpha.
        const SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                              static_cast<Uint8>(rgba >> 8), 255};
        // A string_view need not end in a zero, which SDL_ttf needs.
        const std::string terminated(text);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, terminated.c_str(), color);
        if (rendered != nullptr) {
            entry.run.texture = Picture(rendered, rgba & 0xFF);
            entry.run.width = rendered->w;
            entry.run.height = rendered->h;
            entry.run.ascent = TTF_FontAscent(font);
            SDL_FreeSurface(rendered);
            // Counted after width and height are set, as PictureBytes reads them.
            if (entry.run.texture != nullptr) {
                bytes_ += PictureBytes(entry.run);
            }
        }
    }
    ++made_;
    // A run that failed is kept too, without a texture, so the same text returns null at once
    // until the entry is dropped. The pointer returned for a good run holds until Drop erases it.
    found = runs_.emplace(RunKey{face.bytes.get(), style, pixels, rgba, std::string(text)}, std::move(entry))
                .first;
    return found->second.run.texture != nullptr ? &found->second.run : nullptr;
}

void TextCache::Drop(Runs::iterator run) {
    if (run->second.run.texture != nullptr) {
        SDL_DestroyTexture(run->second.run.texture);
        // Has to come before the erase, which takes the sizes away.
        bytes_ -= PictureBytes(run->second.run);
    }
    runs_.erase(run);
}

void TextCache::Shrink() {
    if (bytes_ <= MaximumBytes) {
        return;
    }
    std::vector<Runs::iterator> older;
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
        // Runs used in the current frame are left out, so the total may stay above MaximumBytes
        // when one frame needs more than that.
        if (it->second.lastUsed < frame_) {
            older.push_back(it);
        }
    }
    std::sort(older.begin(), older.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it = older.begin(); it != older.end() && bytes_ > MaximumBytes; ++it) {
        Drop(*it);
    }
}

void TextCache::EndFrame() {
    // Runs before the frame number moves on; afterwards even the runs just drawn would count as
    // older.
    Shrink();
    ++frame_;
    for (auto it = runs_.begin(); it != runs_.end();) {
        // Taken first, since Drop makes the current iterator invalid.
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > EvictAfterFrames) {
            Drop(it);
        }
        it = next;
    }
    // The same reckoning as in FontAt: what is forgotten here would no longer have counted as
    // returning.
    std::erase_if(asked_, [this](const auto& entry) { return frame_ + 1 - entry.second > EvictAfterFrames; });
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        std::vector<FontEntry>& sizes = it->second;
        std::erase_if(sizes, [this](const FontEntry& entry) {
            if (frame_ - entry.lastUsed <= EvictAfterFrames) {
                return false;
            }
            if (entry.font != nullptr) {
                // Closed before the entry goes, and with it the bytes the font reads from.
                TTF_CloseFont(entry.font);
            }
            return true;
        });
        // A face with no sizes left loses its key too, which is only the address of its bytes.
        it = sizes.empty() ? fonts_.erase(it) : std::next(it);
    }
}

}  // namespace Tovak::Engine
