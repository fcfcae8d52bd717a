/*
 * Turns a list of copies into one finished texture and hands that texture out until what it shows
 * changes. A request tries the drawer's own entry, then an index by hash of pictures made for
 * other drawers, then makes a new picture on a spare or new texture. Its pixels are written by the
 * engine into a locked streaming texture, or by SDL into a render target. Pictures let go pass
 * through two lists that EndFrame shifts, and their destructor returns the texture to the spares,
 * so EndFrame has to run once a frame for eviction, reuse and freeing to happen.
 */
#include "platform/engine/render/ComposedImages.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/engine/render/BilinearStretch.h"
#include "platform/engine/render/BlendedTriangles.h"

namespace Tovak::Engine {

ComposedImages::ComposedImages(SDL_Renderer* renderer)
    : renderer_(renderer),
      available_(renderer != nullptr && SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
    SDL_RendererInfo info{};
    // The name is asked only when targets are supported, so software_ implies available_. A failed
    // query leaves it false and SDL composes everything.
    software_ = available_ && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                std::strcmp(info.name, "software") == 0;
}

namespace {

std::size_t Mix(std::size_t hash, std::uint64_t value) {
    // Multiplying carries a change only towards the higher bits; adding the shifted old hash
    // brings high bits down again. Equal hashes prove nothing: Shows decides whether two pictures
    // are the same.
    return (hash ^ value) * 0x100000001B3ull + (hash >> 29);
}

// A colour (RGBA, a byte a channel) as the source tinted by the tint (RGBA) has it: a x b / 255 a channel.
std::uint32_t Tinted(std::uint32_t colour, std::uint32_t tint) {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The division rounds down: 200 tinted by 128 gives 25600 / 255 = 100. A tint byte of 255
        // leaves the channel as it was. Alpha is one of the four channels and is scaled the same
        // way.
        word |= (((colour >> shift) & 0xFF) * ((tint >> shift) & 0xFF) / 255) << shift;
    }
    return word;
}

}  // namespace

std::optional<std::uint32_t> ComposedImages::OneColour(const Texels& texels, const SDL_Rect& rect) {
    // An empty rectangle or one reaching outside the texels has no colour, so callers fall back to
    // copying and never fill from texels that are not there.
    if (texels.rgba == nullptr || rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 ||
        rect.x + rect.w > texels.width || rect.y + rect.h > texels.height) {
        return std::nullopt;
    }
    const auto stride = static_cast<std::size_t>(texels.width) * 4;
    const std::uint8_t* first =
        texels.rgba + static_cast<std::size_t>(rect.y) * stride + static_cast<std::size_t>(rect.x) * 4;
    for (int y = 0; y < rect.h; ++y) {
        const std::uint8_t* row = first + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < rect.w; ++x) {
            // All four bytes count, so see-through texels with different hidden colours are not
            // one colour. The first difference ends the scan, which keeps the test cheap for
            // ordinary pictures.
            if (std::memcmp(row + static_cast<std::size_t>(x) * 4, first, 4) != 0) {
                return std::nullopt;
            }
        }
    }
    // Red ends up in the top byte and alpha in the lowest, whatever the machine's byte order:
    // bytes 10 20 30 FF (hex) give 0x102030FF. Tinted and the conversions to ARGB rely on this
    // layout.
    return (std::uint32_t{first[0]} << 24) | (std::uint32_t{first[1]} << 16) |
           (std::uint32_t{first[2]} << 8) | first[3];
}

bool ComposedImages::Opaque(const Texels& texels, const SDL_Rect& rect) {
    if (texels.rgba == nullptr || rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 ||
        rect.x + rect.w > texels.width || rect.y + rect.h > texels.height) {
        return false;
    }
    const auto stride = static_cast<std::size_t>(texels.width) * 4;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const std::uint8_t* row = texels.rgba + static_cast<std::size_t>(y) * stride;
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            // The fourth byte of a texel is its alpha; a single one below 255 makes the whole
            // rectangle not opaque.
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}

SDL_Rect ComposedImages::OpaquePart(const Picture& picture, const Texels& texels) {
    // The tint's alpha is the low byte of the stamp's colour. Below 255 it makes even opaque
    // texels see-through, so no piece needs to be looked at.
    if ((picture.stamp.rgba & 0xFFu) != 0xFFu) {
        return {};
    }
    std::vector<SDL_Rect> opaque;
    for (const Piece& piece : picture.pieces) {
        SDL_Rect sampled = piece.source;
        if (piece.source.w != piece.target.w || piece.source.h != piece.target.h) {
            // A stretch may sample the texels around its source.
            sampled = {sampled.x - 1, sampled.y - 1, sampled.w + 2, sampled.h + 2};
            sampled.x = std::max(sampled.x, 0);
            sampled.y = std::max(sampled.y, 0);
            sampled.w = std::min(sampled.w, texels.width - sampled.x);
            sampled.h = std::min(sampled.h, texels.height - sampled.y);
        }
        if (Opaque(texels, sampled)) {
            // The test reads the source, but what is kept is the place in the picture, since the
            // result is in the picture's coordinates.
            opaque.push_back(piece.target);
        }
    }
    if (opaque.empty()) {
        return {};
    }
    // The largest piece, grown by the opaque pieces that share a whole side with it (a panel's middle by its
    // edges), until none does.
    auto area = [](const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; };
    SDL_Rect grown =
        *std::max_element(opaque.begin(), opaque.end(),
                          [&area](const SDL_Rect& a, const SDL_Rect& b) { return area(a) < area(b); });
    for (bool growing = true; growing;) {
        growing = false;
        for (const SDL_Rect& piece : opaque) {
            // Sharing a whole side means that the two together are again an exact rectangle with
            // no uncovered corner. A middle at (10, 10) of 80 x 80 and a left edge at (0, 10) of
            // 10 x 80 join to (0, 10) of 90 x 80.
            const bool besideX = piece.y == grown.y && piece.h == grown.h &&
                                 (piece.x + piece.w == grown.x || grown.x + grown.w == piece.x);
            const bool besideY = piece.x == grown.x && piece.w == grown.w &&
                                 (piece.y + piece.h == grown.y || grown.y + grown.h == piece.y);
            if (besideX) {
                grown = {std::min(grown.x, piece.x), grown.y, grown.w + piece.w, grown.h};
                growing = true;
            } else if (besideY) {
                grown = {grown.x, std::min(grown.y, piece.y), grown.w, grown.h + piece.h};
                growing = true;
            }
        }
    }
    return grown;
}

ComposedImages::Picture::~Picture() {
    if (texture == nullptr) {
        return;
    }
    if (owner != nullptr) {
        // The picture's size goes along as the part drawn on, not the texture's, so that the next
        // user of the spare clears no more than this picture's reach.
        owner->KeepSpare(texture, textureSize, {width, height}, own);
    } else {
        SDL_DestroyTexture(texture);
    }
}

SDL_Point ComposedImages::TextureSizeFor(int width, int height) {
    // Adds a sixteenth and rounds up to a multiple of 8: 100 becomes (100 + 6 + 7) / 8 * 8 = 112.
    // The result is never below the side asked for.
    auto padded = [](int side) { return (side + side / 16 + 7) / 8 * 8; };
    return {padded(width), padded(height)};
}

bool ComposedImages::SpareFits(SDL_Point spare, int width, int height) {
    // The upper limit lies above what TextureSizeFor adds, so a texture fits the size it was made
    // for. A side of 112 takes wanted sides from 93 (93 + 11 + 8 = 112) to 112; for 92 the limit
    // is 111 and it is refused.
    auto fits = [](int side, int wanted) { return side >= wanted && side <= wanted + wanted / 8 + 8; };
    return fits(spare.x, width) && fits(spare.y, height);
}

SDL_Texture* ComposedImages::TextureFor(int width, int height, SDL_Point& size, SDL_Point& drawn, bool own) {
    auto best = spares_.end();
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        // The kind has to match because a texture's access is fixed when it is created: a
        // streaming one cannot be a render target. Among those that fit, the smallest area wins,
        // and the older one on a tie.
        if (it->own == own && SpareFits(it->size, width, height) &&
            (best == spares_.end() ||
             std::int64_t{it->size.x} * it->size.y < std::int64_t{best->size.x} * best->size.y)) {
            best = it;
        }
    }
    if (best != spares_.end()) {
        // The spare's fields are read before the erase, which invalidates the iterator. Erasing in
        // place keeps the others in the order PruneSpares depends on.
        SDL_Texture* texture = best->texture;
        size = best->size;
        drawn = best->drawn;
        spares_.erase(best);
        return texture;
    }
    size = TextureSizeFor(width, height);
    // A new texture's texels are not known (a GPU's are not cleared): its margin is cleared too.
    drawn = size;
    const int access = own ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y);
    if (texture == nullptr) {
        // Larger than the renderer allows, maybe: the picture's own size.
        size = {width, height};
        drawn = size;
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    }
    if (texture != nullptr) {
        // Set once for the texture's life, so that its see-through texels let the frame show when
        // the picture is drawn; a reused spare comes back without passing here.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++texturesMade_;
    }
    return texture;
}

void ComposedImages::KeepSpare(SDL_Texture* texture, SDL_Point size, SDL_Point drawn, bool own) {
    // Appending with the current frame keeps the spares sorted by age, because frame_ only grows.
    spares_.push_back({texture, size, drawn, frame_, own});
}

bool ComposedImages::ComposesOwn(SDL_Texture* source, int pictureWidth, int pictureHeight,
                                 const std::vector<Piece>& pieces) const {
    Uint32 format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    // The stretch comparison comes last, so it is asked only for a source that could be composed
    // here at all.
    if (!software_ || SDL_QueryTexture(source, &format, &access, &width, &height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        !BilinearStretch::AgreesWithSdl()) {
        return false;
    }
    // SDL cuts a source outside the texture and stretches what is left, and cuts a target outside the
    // picture: left to it, as a flip is.
    return std::all_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
        const SDL_Rect& in = piece.source;
        const SDL_Rect& out = piece.target;
        return piece.flip == 0 && in.x >= 0 && in.y >= 0 && in.w > 0 && in.h > 0 && in.x + in.w <= width &&
               in.y + in.h <= height && out.x >= 0 && out.y >= 0 && out.w >= 0 && out.h >= 0 &&
               out.x + out.w <= pictureWidth && out.y + out.h <= pictureHeight;
    });
}

bool ComposedImages::ComposeOwn(const Picture& picture, SDL_Point drawn, const Texels& texels) {
    BlendedTriangles::Texels from;
    if (BlendedTriangles::LockStreaming(picture.source, from) == nullptr) {
        return false;
    }
    BlendedTriangles::Texels to;
    std::uint32_t* words = BlendedTriangles::LockStreaming(picture.texture, to);
    if (words == nullptr) {
        // The source is already locked at this point and has to be released before giving up, or
        // it would stay locked for whoever draws it next.
        SDL_UnlockTexture(picture.source);
        return false;
    }
    const int pitch = to.pitch;
    auto fill = [&](const SDL_Rect& rect, std::uint32_t word) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            std::fill_n(words + static_cast<std::ptrdiff_t>(y) * pitch + rect.x, rect.w, word);
        }
    };
    // See-through where no piece lies, and where the spare's last picture reached outside this one.
    std::int64_t covered = 0;
    for (const Piece& piece : picture.pieces) {
        // Pieces lie inside the picture and do not overlap, so their areas add up to the picture's
        // exactly when nothing is left bare. For 100 x 50 a sum of 5000 means that the clearing
        // can be skipped.
        covered += std::int64_t{piece.target.w} * piece.target.h;
    }
    if (covered != std::int64_t{picture.width} * picture.height) {
        fill({0, 0, picture.width, picture.height}, 0);
    }
    const SDL_Rect beyond[] = {
        {picture.width, 0, drawn.x - picture.width, drawn.y},
        {0, picture.height, std::min(picture.width, drawn.x), drawn.y - picture.height}};
    // The first strip takes the full old height to the right, the second only what lies below the
    // picture, so the corner is not cleared twice. An old reach of 112 x 112 under a 100 x 90
    // picture gives (100, 0, 12, 112) and (0, 90, 100, 22). A smaller old reach gives sides of
    // zero or less, which are skipped.
    for (const SDL_Rect& strip : beyond) {
        if (strip.w > 0 && strip.h > 0) {
            fill(strip, 0);
        }
    }
    for (const Piece& piece : picture.pieces) {
        const SDL_Rect& in = piece.source;
        const SDL_Rect& out = piece.target;
        std::uint32_t* at = words + static_cast<std::ptrdiff_t>(out.y) * pitch + out.x;
        if (const auto colour = OneColour(texels, in)) {
            // As an ARGB word.
            const std::uint32_t rgba = Tinted(*colour, picture.stamp.rgba);
            // The tint is applied here because texels holds untinted colours, unlike the source
            // texture that the other branches read. The rotation moves alpha from the low byte to
            // the top: 0x102030FF becomes 0xFF102030.
            fill(out, (rgba >> 8) | (rgba << 24));
        } else if (in.w == out.w && in.h == out.h) {
            // Copied row by row, since the two textures may have different pitches; both are
            // counted in words, not bytes.
            for (int y = 0; y < in.h; ++y) {
                std::memcpy(at + static_cast<std::ptrdiff_t>(y) * pitch,
                            from.words + static_cast<std::ptrdiff_t>(in.y + y) * from.pitch + in.x,
                            static_cast<std::size_t>(in.w) * 4);
            }
        } else {
            BilinearStretch::Draw(from, in, at, pitch, out.w, out.h);
        }
    }
    SDL_UnlockTexture(picture.texture);
    SDL_UnlockTexture(picture.source);
    return true;
}

void ComposedImages::PruneSpares() {
    std::int64_t bytes = 0;
    for (const Spare& spare : spares_) {
        bytes += std::int64_t{spare.size.x} * spare.size.y * 4;
    }
    // Oldest first: those unused too long, then the oldest while over the bytes.
    std::size_t gone = 0;
    // The walk stops at the first spare that is young enough while the total is within the limit,
    // which is right only because the oldest come first. A 1024 x 1024 spare counts 4 MB, so
    // twelve fit in SpareBytes and a thirteenth pushes out the oldest.
    while (gone < spares_.size() && (frame_ - spares_[gone].since > SpareFrames || bytes > SpareBytes)) {
        bytes -= std::int64_t{spares_[gone].size.x} * spares_[gone].size.y * 4;
        SDL_DestroyTexture(spares_[gone].texture);
        ++gone;
    }
    spares_.erase(spares_.begin(), spares_.begin() + static_cast<std::ptrdiff_t>(gone));
}

bool ComposedImages::Picture::Shows(SDL_Texture* from, const Stamp& showing, int wide, int high,
                                    const std::vector<Piece>& copies) const {
    // Pieces are compared in order and last, after the cheap fields. The version in the stamp
    // makes a picture stale when the pixels change though the texture pointer does not.
    return source == from && stamp == showing && width == wide && height == high && pieces == copies;
}

ComposedImages::~ComposedImages() {
    // The pictures hand their textures to the spares as they go.
    entries_.clear();
    // These lists are emptied by hand before the loop below, because each destroyed picture
    // appends its texture to spares_. Left to the members' own destruction, those textures would
    // reach the spares after the loop and never be destroyed.
    retiring_.clear();
    retired_.clear();
    for (const Spare& spare : spares_) {
        SDL_DestroyTexture(spare.texture);
    }
}

void ComposedImages::Release(std::shared_ptr<Picture>& picture) {
    if (picture != nullptr) {
        // Only the drawer's share is given up. The list keeps the picture alive, since commands
        // already recorded this frame may still name its texture.
        retiring_.push_back(std::move(picture));
    }
    picture = nullptr;
}

SDL_Texture* ComposedImages::Get(const void* drawer, SDL_Texture* source, const Stamp& stamp, int width,
                                 int height, const std::vector<Piece>& pieces, const Texels& texels,
                                 SDL_Rect* opaque) {
    if (!available_ || source == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    Entry& entry = entries_[drawer];
    // Marked as used before anything else, so an unchanged picture is kept from eviction by being
    // asked for.
    entry.lastUsed = frame_;
    if (entry.picture != nullptr && entry.picture->Shows(source, stamp, width, height, pieces)) {
        if (opaque != nullptr) {
            *opaque = entry.picture->opaque;
        }
        return entry.picture->texture;
    }
    // Everything Shows compares goes into the hash, so equal pictures meet under one key. It
    // contains addresses and therefore means something only within this run.
    std::size_t hash = Mix(Mix(Mix(0xCBF29CE484222325ull, reinterpret_cast<std::uintptr_t>(source)),
                               reinterpret_cast<std::uintptr_t>(stamp.texture)),
                           stamp.version);
    hash = Mix(Mix(Mix(hash, stamp.rgba), static_cast<std::uint32_t>(width)),
               static_cast<std::uint32_t>(height));
    for (const Piece& piece : pieces) {
        for (const int value : {piece.source.x, piece.source.y, piece.source.w, piece.source.h,
                                piece.target.x, piece.target.y, piece.target.w, piece.target.h, piece.flip}) {
            hash = Mix(hash, static_cast<std::uint32_t>(value));
        }
    }
    Release(entry.picture);
    // Another drawer's picture of the same.
    const auto [first, last] = pictures_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        // The index holds weak pointers, so lock gives null for a destroyed picture. One that was
        // let go this frame or the last is still alive in the retiring lists and can be taken up
        // again here.
        std::shared_ptr<Picture> held = it->second.lock();
        if (held != nullptr && held->Shows(source, stamp, width, height, pieces)) {
            entry.picture = std::move(held);
            if (opaque != nullptr) {
                *opaque = entry.picture->opaque;
            }
            return entry.picture->texture;
        }
    }
    auto picture = std::make_shared<Picture>();
    SDL_Point drawn{};
    picture->own = ComposesOwn(source, width, height, pieces);
    picture->texture = TextureFor(width, height, picture->textureSize, drawn, picture->own);
    if (picture->texture == nullptr) {
        // The entry was created by the look-up above; removing it keeps Holds and Size from
        // counting a drawer without a picture. The reference entry is dead after this.
        entries_.erase(drawer);
        return nullptr;
    }
    picture->owner = this;
    picture->source = source;
    picture->stamp = stamp;
    picture->width = width;
    picture->height = height;
    picture->pieces = pieces;
    picture->hash = hash;
    // Has to follow the assignments above, since it reads the picture's stamp and pieces. It is
    // worked out once and then served from the picture on later calls.
    picture->opaque = OpaquePart(*picture, texels);
    if (opaque != nullptr) {
        *opaque = picture->opaque;
    }
    pictures_.emplace(hash, picture);
    entry.picture = picture;
    ++made_;
    if (picture->own && ComposeOwn(*picture, drawn, texels)) {
        return picture->texture;
    }
    if (picture->own) {
        // Not lockable after all: nothing is composed.
        Release(entry.picture);
        entries_.erase(drawer);
        return nullptr;
    }

    // The pieces do not overlap, so copying them as they are (no blending) gives the picture that drawing
    // them one by one over the frame would leave; pieces that cover the picture leave nothing to clear.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, picture->texture);
    // With no blending, fills store their colour and alpha as they are. Blended, a fill of alpha 0
    // would change nothing and the clearing below would have no effect.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    std::int64_t covered = 0;
    for (const Piece& piece : pieces) {
        covered += std::int64_t{piece.target.w} * piece.target.h;
    }
    if (covered != std::int64_t{width} * height) {
        const SDL_Rect whole{0, 0, width, height};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &whole);
    }
    // What the spare's last picture left outside this one: the texture stays see-through outside its
    // picture (a floor that reads the whole texture sees no stale texels).
    const SDL_Rect beyond[] = {{width, 0, drawn.x - width, drawn.y},
                               {0, height, std::min(width, drawn.x), drawn.y - height}};
    for (const SDL_Rect& strip : beyond) {
        if (strip.w > 0 && strip.h > 0) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderFillRect(renderer_, &strip);
        }
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &mode);
    // The source's alpha has to be copied, not blended over what the texture held before. The mode
    // is saved first and put back after the loop, because the source may be drawn elsewhere.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    for (const Piece& piece : pieces) {
        // Tested before the flip, as a single colour looks the same flipped or stretched.
        if (const auto colour = OneColour(texels, piece.source)) {
            const std::uint32_t rgba = Tinted(*colour, stamp.rgba);
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                                   static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba));
            SDL_RenderFillRect(renderer_, &piece.target);
        } else if (piece.flip == 0) {
            SDL_RenderCopy(renderer_, source, &piece.source, &piece.target);
        } else {
            SDL_RenderCopyEx(renderer_, source, &piece.source, &piece.target, 0, nullptr,
                             static_cast<SDL_RendererFlip>(piece.flip));
        }
    }
    SDL_SetTextureBlendMode(source, mode);
    // The previous target comes back, null standing for the renderer's default one. The draw
    // colour is left at opaque black, not at what it was before the call.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    return picture->texture;
}

std::size_t ComposedImages::Pictures() const {
    std::vector<const Picture*> held;
    held.reserve(entries_.size());
    for (const auto& [drawer, entry] : entries_) {
        if (entry.picture != nullptr) {
            held.push_back(entry.picture.get());
        }
    }
    // Sorting brings equal pointers together so that unique can drop the repeats: three drawers of
    // which two share a picture give 2.
    std::sort(held.begin(), held.end());
    return static_cast<std::size_t>(std::unique(held.begin(), held.end()) - held.begin());
}

void ComposedImages::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A drawer last seen in frame 10 is still kept when frame_ reaches 130 and goes at 131.
        // Its picture goes through Release like any other, so it outlives this call.
        if (frame_ - it->second.lastUsed > EvictAfterFrames) {
            Release(it->second.picture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    if (!retired_.empty()) {
        // This destroys last frame's pictures that nobody took up again and hands their textures
        // to the spares. The index is swept afterwards, when their weak pointers have expired, and
        // only when something was retired, as the sweep visits every entry.
        retired_.clear();
        std::erase_if(pictures_, [](const auto& held) { return held.second.expired(); });
    }
    // retired_ is empty here, so the swap both ages this frame's pictures and leaves retiring_
    // empty for the next. A picture let go in frame N is thus destroyed at the end of frame N + 1.
    retired_.swap(retiring_);
    PruneSpares();
}

}  // namespace Tovak::Engine
