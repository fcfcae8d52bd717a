/*
 * Copies engine textures into SDL textures and hands the same copy back until the source's version
 * or size changes. Plain, tinted and coverage copies live in three maps that share one path: the
 * getters find or make an entry, Refresh brings it up to date, and Stage rewrites the texels where
 * a straight upload will not do. Prune has to run once per frame, since it advances frame_, the
 * clock lastUsed is measured against, and moves replaced copies one step nearer to destruction.
 * Opaque keeps its own records of rows, aged by the same clock.
 */
#include "platform/engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "platform/core/Console.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Engine {

namespace {

// Rows of RGBA bytes to words in the texture's format (to rows of stride words), each channel multiplied by
// the tint's byte the way SDL modulates (a x b / 255, rounded down); padded rows repeat their last texel and
// the last row once. A coverage copy is white with the texture's alpha.
void Stage(const std::uint8_t* source, int width, int height, bool padded, std::uint32_t rgba, bool coverage,
           std::uint32_t* target, std::size_t stride) {
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    const std::uint32_t tint[4] = {rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF};
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* from = source + columns * 4 * y;
        std::uint32_t* to = target + stride * y;
        // A white tint leaves the channels as they are, so only their order changes: the bytes 10
        // 20 30 FF (hex) read as 0xFF302010 and are written as 0xFF102030.
        if (padded && rgba == TextureCache::White && !coverage) {
            // The words of the RGBA bytes (little-endian) with red and blue swapped.
            static_assert(std::endian::native == std::endian::little);
            for (std::size_t x = 0; x < columns; ++x) {
                std::uint32_t word;
                std::memcpy(&word, from + x * 4, 4);
                to[x] = (word & 0xFF00FF00u) | ((word & 0xFFu) << 16) | ((word >> 16) & 0xFFu);
            }
        } else {
            // The division rounds down: a channel of 200 under a tint byte of 128 becomes 25600 /
            // 255 = 100. A tint byte of 255 changes nothing.
            for (std::size_t x = 0; x < columns; ++x) {
                const std::uint8_t* pixel = from + x * 4;
                const std::uint32_t r = coverage ? 255 : pixel[0] * tint[0] / 255;
                const std::uint32_t g = coverage ? 255 : pixel[1] * tint[1] / 255;
                const std::uint32_t b = coverage ? 255 : pixel[2] * tint[2] / 255;
                const std::uint32_t a = pixel[3] * tint[3] / 255;
                // ARGB8888 for the software renderer, ABGR8888 (the bytes in RGBA order) for the others.
                to[x] = padded ? (a << 24) | (r << 16) | (g << 8) | b : (a << 24) | (b << 16) | (g << 8) | r;
            }
        }
        // Needs a stride of at least columns + 1 words, and the row's texels written first.
        if (padded) {
            to[columns] = to[columns - 1];
        }
    }
    // Runs after the rows are done and copies columns + 1 words, so the corner texel is filled
    // too.
    if (padded) {
        std::memcpy(target + stride * rows, target + stride * (rows - 1), (columns + 1) * 4);
    }
}

}  // namespace

// Destroys the copies in the three maps and both lists of replaced ones. SDL frees a renderer's
// textures along with the renderer, so the cache has to go before it.
TextureCache::~TextureCache() {
    // The renderer draws them no more: painted textures let their pixels go, as after a while undrawn.
    auto drop = [](auto& entries) {
        for (auto& [key, entry] : entries) {
            if (entry.texture != nullptr) {
                SDL_DestroyTexture(entry.texture);
            }
            if (const std::shared_ptr<Texture> source = entry.source.lock()) {
                source->ReleasePainted();
            }
        }
    };
    drop(entries_);
    drop(tinted_);
    drop(coverage_);
    for (const auto* list : {&retiring_, &retired_}) {
        for (SDL_Texture* texture : *list) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!IsAlive(texture) || texture->Width() <= 0 || texture->Height() <= 0) {
        return nullptr;
    }
    // Indexing makes an empty entry on first use, which Refresh then fills.
    return Refresh(entries_[texture.get()], texture, White);
}

SDL_Texture* TextureCache::GetTinted(const std::shared_ptr<Texture>& texture, std::uint32_t rgba) {
    // White shares the plain copy, so tinted_ never gets a second picture with the same texels.
    if (rgba == White) {
        return Get(texture);
    }
    if (!IsAlive(texture) || texture->Width() <= 0 || texture->Height() <= 0) {
        return nullptr;
    }
    return Refresh(tinted_[TintKey{texture.get(), rgba}], texture, rgba);
}

SDL_Texture* TextureCache::GetCoverage(const std::shared_ptr<Texture>& texture) {
    if (!IsAlive(texture) || texture->Width() <= 0 || texture->Height() <= 0) {
        return nullptr;
    }
    return Refresh(coverage_[texture.get()], texture, White, true);
}

SDL_Texture* TextureCache::Refresh(Entry& entry, const std::shared_ptr<Texture>& texture, std::uint32_t rgba,
                                   bool coverage) {
    entry.lastUsed = frame_;
    // The maps are keyed by address, and a new texture can be given the address of one that is
    // gone. The weak pointer tells them apart.
    const bool same = !entry.source.expired() && entry.source.lock() == texture;
    // The null check makes a copy that could not be created or locked be tried again at the next
    // call, even though its version and size were already noted.
    if (same && entry.texture != nullptr && entry.version == texture->Version() &&
        entry.width == texture->Width() && entry.height == texture->Height()) {
        return entry.texture;
    }
    // Only a change of size needs a new SDL texture; otherwise the held one is overwritten. The
    // old one is set aside and not destroyed, because draws already gathered may still name it.
    if (entry.texture != nullptr && (entry.width != texture->Width() || entry.height != texture->Height())) {
        retiring_.push_back(entry.texture);
        entry.texture = nullptr;
    }
    ++uploads_;
    entry.source = texture;
    entry.version = texture->Version();
    entry.width = texture->Width();
    entry.height = texture->Height();
    const int pad = padded_ ? 1 : 0;
    if (entry.texture == nullptr) {
        // The software renderer blends ARGB8888 fastest, and its streaming textures are written in place;
        // others take the bytes as they are.
        entry.texture =
            SDL_CreateTexture(renderer_, padded_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888,
                              padded_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                              entry.width + pad, entry.height + pad);
        if (entry.texture == nullptr) {
            Core::Console::Error("The texture \"" + texture->Name() +
                                 "\" cannot be drawn: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, just as the source does,
    // so the pixels go up without staging.
    if (!padded_ && rgba == White && !coverage) {
        SDL_UpdateTexture(entry.texture, nullptr, texture->Pixels().data(), entry.width * 4);
        return entry.texture;
    }
    if (padded_) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0) {
            Core::Console::Error("The texture \"" + texture->Name() +
                                 "\" cannot be drawn: " + SDL_GetError());
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
            return nullptr;
        }
        // The pitch is in bytes and may be more than the row needs, so it is turned into words and
        // passed on as the stride. SDL does not promise that locked pixels hold the old picture,
        // so the whole of it is written.
        Stage(texture->Pixels().data(), entry.width, entry.height, true, rgba, coverage,
              static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / 4);
        SDL_UnlockTexture(entry.texture);
        return entry.texture;
    }
    // The buffer is shared by successive uploads and keeps its capacity, so it grows only for a
    // picture larger than those before.
    staging_.resize(static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height));
    Stage(texture->Pixels().data(), entry.width, entry.height, false, rgba, coverage, staging_.data(),
          static_cast<std::size_t>(entry.width));
    SDL_UpdateTexture(entry.texture, nullptr, staging_.data(), entry.width * 4);
    return entry.texture;
}

// Answers from one opaque run per row, found by a scan of the alpha bytes and kept until the
// version changes. The bounds are checked first, as the rows are later indexed straight from the
// rectangle.
bool TextureCache::Opaque(const Texture& texture, const SDL_Rect& texels) {
    if (texels.x < 0 || texels.y < 0 || texels.w <= 0 || texels.h <= 0 ||
        texels.x + texels.w > texture.Width() || texels.y + texels.h > texture.Height() ||
        !texture.HoldsPixels() || texture.IsDestroyed()) {
        return false;
    }
    Opacity& opacity = opacity_[&texture];
    opacity.lastUsed = frame_;
    // A fresh record has version 0, which a texture's version could equal, so empty rows also call
    // for a scan.
    if (opacity.version != texture.Version() || opacity.rows.empty()) {
        const std::vector<std::uint8_t>& pixels = texture.Pixels();
        const auto width = static_cast<std::size_t>(texture.Width());
        opacity.version = texture.Version();
        opacity.rows.assign(static_cast<std::size_t>(texture.Height()), {0, 0});
        for (std::size_t y = 0; y < opacity.rows.size(); ++y) {
            const std::uint8_t* row = pixels.data() + y * width * 4;
            int start = 0;
            // Goes one step past the row's end, so that a run reaching the edge is closed as well.
            // Alphas 255, 255, 0, 255, 255, 255 give the run 0 to 2, then the longer 3 to 6, which
            // is kept; ends are exclusive, and the first of equal runs stays.
            for (int x = 0; x <= static_cast<int>(width); ++x) {
                if (x < static_cast<int>(width) && row[static_cast<std::size_t>(x) * 4 + 3] == 255) {
                    continue;
                }
                std::pair<int, int>& longest = opacity.rows[y];
                if (x - start > longest.second - longest.first) {
                    longest = {start, x};
                }
                start = x + 1;
            }
        }
    }
    for (int y = texels.y; y < texels.y + texels.h; ++y) {
        const std::pair<int, int>& run = opacity.rows[static_cast<std::size_t>(y)];
        // Only the longest run is known, so opaque texels in a shorter one still answer false:
        // with 3 to 6 kept, asking for columns 0 to 2 fails. A true answer does mean that the
        // whole rectangle is opaque.
        if (run.first > texels.x || run.second < texels.x + texels.w) {
            return false;
        }
    }
    return true;
}

void TextureCache::Prune() {
    ++frame_;
    // A copy replaced in frame N waits in retiring_, moves to retired_ at the Prune ending N, and
    // is destroyed here at the Prune ending N + 1.
    for (SDL_Texture* texture : retired_) {
        SDL_DestroyTexture(texture);
    }
    // After the swap retiring_ holds the pointers just destroyed, so it must be cleared before
    // anything is added.
    retired_.swap(retiring_);
    retiring_.clear();
    std::erase_if(opacity_,
                  [this](const auto& entry) { return frame_ - entry.second.lastUsed > EvictAfterFrames; });
    // The painted textures whose copies go now; those with no copy left let their pixels go after the sweep.
    std::vector<std::shared_ptr<Texture>> undrawn;
    auto sweep = [this, &undrawn](auto& entries) {
        for (auto it = entries.begin(); it != entries.end();) {
            Entry& entry = it->second;
            std::shared_ptr<Texture> source = entry.source.lock();
            const bool gone = source == nullptr || source->IsDestroyed();
            // An entry last used at frame 10 is still kept when frame_ is 130 and goes when it is
            // 131.
            if (!gone && frame_ - entry.lastUsed <= EvictAfterFrames) {
                ++it;
                continue;
            }
            if (entry.texture != nullptr) {
                SDL_DestroyTexture(entry.texture);
            }
            // Holding the source keeps it alive until the check after the sweeps. A texture that
            // lost several copies is listed several times.
            if (!gone) {
                undrawn.push_back(std::move(source));
            }
            it = entries.erase(it);
        }
    };
    sweep(entries_);
    sweep(tinted_);
    sweep(coverage_);
    // Waits for all three sweeps: a texture may lose a tinted copy while its plain one is still in
    // use, and must then keep its pixels.
    for (const std::shared_ptr<Texture>& texture : undrawn) {
        const bool copied = entries_.contains(texture.get()) || coverage_.contains(texture.get()) ||
                            std::any_of(tinted_.begin(), tinted_.end(), [&texture](const auto& tinted) {
                                // The tint is part of the key, so finding a texture under any tint
                                // takes a walk through the map.
                                return tinted.first.texture == texture.get();
                            });
        if (!copied) {
            texture->ReleasePainted();
        }
    }
}

}  // namespace Tovak::Engine
