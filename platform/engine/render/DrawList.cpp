/*
 * Records a frame as a back-to-front list of commands, thins that list, and replays it through
 * SDL. The recording methods append commands, and triangles also copy their vertices and indices
 * into shared arrays that commands refer to by offset. Cull walks the list from front to back,
 * gathering opaque rectangles to drop or cut what lies beneath them; Fold then turns dimmed flat
 * areas into plain fills, and its new opaque fills can feed another Cull. ChangedBands compares
 * two lists and returns rows to redraw, which the banded Submit replays. Both Submit forms share
 * one loop that tracks the clip and restores texture modulation.
 */
#include "platform/engine/render/DrawList.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/engine/render/BlendedTriangles.h"
#include "platform/engine/render/SdlColor.h"

namespace Tovak::Engine {

namespace {

using Kind = DrawList::Command::Kind;

// SDL's plain structs have no operator==, so these overloads compare field by field for the
// command comparison and the clip tracking.
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool Same(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Widened to 64 bits before multiplying, so large rectangles do not overflow int. The Empty test
// comes first because two negative sides would otherwise multiply to a positive area.
std::int64_t Area(const SDL_Rect& rect) {
    return DrawList::Empty(rect) ? 0 : std::int64_t{rect.w} * rect.h;
}

// The parts of a that b does not cover (at most four rectangles), appended to out.
void Subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    // The pieces do not overlap: those above and below take a's full width, those left and right
    // only the cover's height. With a {0,0,100,100} and b {20,30,50,40} they are {0,0,100,30},
    // {0,70,100,30}, {0,30,20,40} and {70,30,30,40}, 8000 pixels beside the 2000 covered. An
    // overlap would blend a translucent command twice. When b covers a completely, nothing is
    // appended.
    const SDL_Rect cover = DrawList::Intersect(a, b);
    if (DrawList::Empty(cover)) {
        out.push_back(a);
        return;
    }
    const int aBottom = a.y + a.h;
    const int coverBottom = cover.y + cover.h;
    if (cover.y > a.y) {
        out.push_back({a.x, a.y, a.w, cover.y - a.y});
    }
    if (aBottom > coverBottom) {
        out.push_back({a.x, coverBottom, a.w, aBottom - coverBottom});
    }
    if (cover.x > a.x) {
        out.push_back({a.x, cover.y, cover.x - a.x, cover.h});
    }
    if (a.x + a.w > cover.x + cover.w) {
        out.push_back({cover.x + cover.w, cover.y, a.x + a.w - (cover.x + cover.w), cover.h});
    }
}

// A partly covered command is drawn as at most this many rectangles; more, and it is drawn whole.
constexpr std::size_t MaxPieces = 8;

// Whether the two rectangles lie side by side along a whole side, so that they make one.
bool Beside(const SDL_Rect& a, const SDL_Rect& b) {
    // Both the position and the length of the shared side must match, so the union holds no pixel
    // outside the two. {0,0,64,100} and {64,0,64,100} qualify; with heights 100 and 90 they do
    // not.
    return (a.x == b.x && a.w == b.w && (a.y + a.h == b.y || b.y + b.h == a.y)) ||
           (a.y == b.y && a.h == b.h && (a.x + a.w == b.x || b.x + b.w == a.x));
}

// This is the bounding box, which equals the covered area only when the two lie beside each other
// or one holds the other. Cull checks for that first; otherwise the box would claim uncovered
// pixels as opaque.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Whether a band draws the command whole, with its own clip: a scaled copy cut by a clip takes its texels
// from the cut rectangle scaled, not those the whole copy shows there; triangles and flipped copies, which
// go through other paths of SDL's, are kept whole too.
bool DrawnWhole(const DrawList::Command& command) {
    // Cull's own test for splitting agrees with this one: fills and unscaled, unflipped copies may
    // be cut anywhere, the rest may not. The two must change together.
    return command.kind == Kind::Geometry ||
           (command.kind == Kind::Copy && (command.flip != 0 || command.source.w != command.target.w ||
                                           command.source.h != command.target.h));
}

// Red goes in the top byte and alpha in the lowest, so {16,32,48,64} gives 0x10203040. The value
// serves as a map key and is independent of any surface's pixel format.
std::uint32_t Packed(const SDL_Color& color) {
    return (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) | (std::uint32_t{color.b} << 8) |
           color.a;
}

// The colour SDL's software renderer leaves when it copies texels of the colour, modulated, with blending
// over pixels of the colour under: blended on a row of its own with SDL's own blitter, which the software
// renderer's copies use. None when the row does not come out all one colour.
std::optional<SDL_Color> SoftwareBlend(const SDL_Color& texel, const SDL_Color& modulation,
                                       const SDL_Color& under) {
    // Wide enough for the blitter's wide steps, set off by one pixel for its unaligned start and end.
    constexpr int Width = 37;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, Width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, Width + 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    std::optional<SDL_Color> result;
    // The chain stops at the first failing step and leaves the result empty, so a failed
    // allocation or SDL call means no folding rather than a wrong colour. SDL_FillRect writes the
    // raw pixel without blending, which puts the exact texel and under colours in place before the
    // blit.
    if (source != nullptr && target != nullptr &&
        SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, texel.r, texel.g, texel.b, texel.a)) == 0 &&
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, under.r, under.g, under.b, under.a)) == 0 &&
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND) == 0 &&
        SDL_SetSurfaceColorMod(source, modulation.r, modulation.g, modulation.b) == 0 &&
        SDL_SetSurfaceAlphaMod(source, modulation.a) == 0) {
        // The blit lands on pixels 1 to 37 of the 39, leaving one untouched at each end.
        SDL_Rect at{1, 0, Width, 1};
        if (SDL_BlitSurface(source, nullptr, target, &at) == 0) {
            const auto* row = static_cast<const std::uint32_t*>(target->pixels);
            // Pixels 2 to 37 are compared with pixel 1. A blitter that rounds differently in its
            // wide steps than at its ends would show up here, and one fill colour could not stand
            // for such a row.
            if (std::all_of(row + 2, row + 1 + Width,
                            [&row](std::uint32_t pixel) { return pixel == row[1]; })) {
                SDL_Color color{};
                SDL_GetRGBA(row[1], target->format, &color.r, &color.g, &color.b, &color.a);
                result = color;
            }
        }
    }
    // Reached on failure paths too; SDL_FreeSurface ignores a null surface.
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
    return result;
}

}  // namespace

// Lexicographic over all three colours, as std::map needs a strict order. Leaving one out would
// make different blends share a cached result.
bool DrawList::BlendKey::operator<(const BlendKey& other) const {
    return std::tie(texel, modulation, under) < std::tie(other.texel, other.modulation, other.under);
}

// Offsets into the vertex and index arrays are compared, but not what they point at, so equal
// triangle commands say nothing yet about equal vertices; SameAs and SameDrawing compare those
// separately. Textures are compared by pointer, not by their pixels.
bool DrawList::Command::operator==(const Command& other) const {
    return kind == other.kind && flip == other.flip && blend == other.blend && Same(color, other.color) &&
           texture == other.texture && Same(clip, other.clip) && Same(source, other.source) &&
           Same(target, other.target) && Same(opaque, other.opaque) && flat == other.flat &&
           Same(texel, other.texel) && firstVertex == other.firstVertex && vertexCount == other.vertexCount &&
           firstIndex == other.firstIndex && indexCount == other.indexCount;
}

// Right and bottom edges are exclusive. Rectangles that do not meet give a zero size instead of a
// negative one: for {0,0,10,10} and {20,0,5,5} left is 20 and right is 10, so the width becomes 0.
SDL_Rect DrawList::Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w);
    const int bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Shared edges count as contained, and an empty outer rectangle contains nothing, so an empty
// occluder cannot hide a command.
bool DrawList::Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !Empty(outer) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// The three are cleared together because commands hold offsets into the other two. The blend cache
// stays, since its results depend on colours alone and not on the frame.
void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Fill(const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
    Command& command = commands_.emplace_back();
    command.kind = Kind::Fill;
    command.blend = blend;
    command.color = color;
    command.clip = clip;
    command.target = rect;
    // An unblended fill overwrites what is under it whatever its alpha, so it hides that too. The
    // rectangle is stored unclipped here; Cull intersects it with the clip before using it.
    if (blend == SDL_BLENDMODE_NONE || color.a == 255) {
        command.opaque = rect;
    }
}

void DrawList::Copy(const SDL_Rect& clip, SDL_Texture* texture, const SDL_Rect& source,
                    const SDL_Rect& target, int flip, SDL_Color modulation, SDL_BlendMode blend,
                    const SDL_Rect& opaque) {
    Command& command = commands_.emplace_back();
    command.kind = Kind::Copy;
    command.flip = static_cast<std::uint8_t>(flip);
    command.blend = blend;
    command.color = modulation;
    command.texture = texture;
    command.clip = clip;
    command.source = source;
    command.target = target;
    // Alpha modulation below 255 makes even opaque texels see-through, so the copy then hides
    // nothing. Colour modulation leaves alpha alone and does not matter here. Trimming to the
    // target keeps the opaque part within the pixels this copy draws.
    command.opaque = modulation.a == 255 ? Intersect(opaque, target) : SDL_Rect{};
}

void DrawList::CopyFlat(const SDL_Rect& clip, SDL_Texture* texture, SDL_Color texel, const SDL_Rect& source,
                        const SDL_Rect& target, SDL_Color modulation, SDL_BlendMode blend,
                        const SDL_Rect& opaque) {
    // Copy appends the command, so back() is the one just recorded and the two extra fields can be
    // set on it.
    Copy(clip, texture, source, target, 0, modulation, blend, opaque);
    commands_.back().flat = true;
    commands_.back().texel = texel;
}

void DrawList::Geometry(const SDL_Rect& clip, SDL_Texture* texture, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount, SDL_BlendMode blend) {
    if (vertexCount <= 0 || indexCount <= 0) {
        return;
    }
    Command& command = commands_.emplace_back();
    command.kind = Kind::Geometry;
    command.blend = blend;
    command.texture = texture;
    command.clip = clip;
    // The offsets must be taken before the arrays grow. Indices are stored unchanged, relative to
    // the command's own first vertex: with 10 vertices already held, 4 new ones start at 10 and
    // their indices still run from 0 to 3. The opaque rectangle stays empty, so triangles never
    // hide anything in Cull.
    command.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    command.vertexCount = static_cast<std::uint32_t>(vertexCount);
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    // The pixels whose centres the triangles may cover.
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (int at = 1; at < vertexCount; ++at) {
        left = std::min(left, vertices[at].position.x);
        right = std::max(right, vertices[at].position.x);
        top = std::min(top, vertices[at].position.y);
        bottom = std::max(bottom, vertices[at].position.y);
    }
    // One pixel of margin is added on each side after rounding outward. For x from 10.4 to 20.2,
    // x0 is 9 and the width is 21 + 1 - 9 = 13, columns 9 to 21. A box too small would let Cull or
    // the bands leave out visible pixels; one too large merely costs some work.
    const int x0 = static_cast<int>(std::floor(left)) - 1;
    const int y0 = static_cast<int>(std::floor(top)) - 1;
    command.target = {x0, y0, static_cast<int>(std::ceil(right)) + 1 - x0,
                      static_cast<int>(std::ceil(bottom)) + 1 - y0};
}

void DrawList::Cull() {
    kept_.clear();
    occluders_.clear();
    // Going from the last command to the first means occluders_ holds opaque areas drawn later
    // than the current command, the ones that can hide it. The decrement inside the condition lets
    // the unsigned index reach 0 without wrapping, and handles an empty list.
    for (std::size_t index = commands_.size(); index-- > 0;) {
        const Command& command = commands_[index];
        const SDL_Rect shown = Intersect(command.target, command.clip);
        if (Empty(shown) ||
            std::any_of(occluders_.begin(), occluders_.end(),
                        [&shown](const SDL_Rect& occluder) { return Contains(occluder, shown); })) {
            continue;
        }
        const bool splits = command.kind == Kind::Fill ||
                            (command.kind == Kind::Copy && command.flip == 0 &&
                             command.source.w == command.target.w && command.source.h == command.target.h);
        bool cut = false;
        if (splits) {
            // Each occluder in turn cuts the pieces left by those before it, so several occluders
            // together can hide a command that none of them holds alone.
            pieces_.assign(1, shown);
            for (const SDL_Rect& occluder : occluders_) {
                cut_.clear();
                for (const SDL_Rect& piece : pieces_) {
                    Subtract(piece, occluder, cut_);
                }
                pieces_.swap(cut_);
                // The pieces are incomplete at this point, but that does no harm: a count above
                // MaxPieces makes cut false and the command is kept whole.
                if (pieces_.size() > MaxPieces) {
                    break;
                }
            }
            // No pieces left also counts as cut, and the loop below then adds nothing, which drops
            // the command. A single piece equal to the shown rectangle means no occluder touched
            // it, so the original stays with its target unclipped.
            cut = pieces_.size() <= MaxPieces && !(pieces_.size() == 1 && Same(pieces_.front(), shown));
        }
        if (cut) {
            // The order among pieces does not matter as they are disjoint, but they must stay
            // together at this command's place in the list.
            for (const SDL_Rect& piece : pieces_) {
                Command& part = kept_.emplace_back(command);
                part.target = piece;
                part.opaque = Intersect(command.opaque, piece);
                if (command.kind == Kind::Copy) {
                    // The offset is measured from the full target, not the clipped part, since
                    // source and target correspond at their corners. With target x 100, piece x
                    // 130 and source x 8, the piece reads from 38. The scale stays one to one, so
                    // the piece's size serves for both.
                    part.source.x += piece.x - command.target.x;
                    part.source.y += piece.y - command.target.y;
                    part.source.w = piece.w;
                    part.source.h = piece.h;
                }
            }
        } else {
            kept_.push_back(command);
        }
        // Taken from the original command, not from its pieces: an area already covered by
        // something later is still opaque for whatever lies further below.
        SDL_Rect opaque = Intersect(command.opaque, command.clip);
        if (Empty(opaque)) {
            continue;
        }
        // One with those it lies beside (the strips of one panel make its whole middle), none inside another.
        for (bool merged = true; merged;) {
            // After a merge the search starts again, because the larger rectangle may now touch or
            // hold others; the erase also invalidates the iterator, hence the break. A rectangle
            // already inside an occluder is emptied and falls to the area test below.
            merged = false;
            for (auto occluder = occluders_.begin(); occluder != occluders_.end(); ++occluder) {
                if (Contains(*occluder, opaque)) {
                    opaque = {};
                    break;
                }
                if (Contains(opaque, *occluder) || Beside(*occluder, opaque)) {
                    opaque = Union(*occluder, opaque);
                    occluders_.erase(occluder);
                    merged = true;
                    break;
                }
            }
        }
        // Tested after merging, so a small strip can still count: 200 by 10 alone is 2000 pixels,
        // below the 4096 needed, but directly under a kept 200 by 100 panel it extends that to 200
        // by 110.
        if (Area(opaque) < OccluderPixels) {
            continue;
        }
        if (occluders_.size() < MaxOccluders) {
            occluders_.push_back(opaque);
            continue;
        }
        // With the list full, the newcomer replaces the smallest occluder if it is larger and is
        // otherwise forgotten. Forgetting one costs some drawing but no correctness.
        const auto smallest =
            std::min_element(occluders_.begin(), occluders_.end(),
                             [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) < Area(b); });
        if (Area(*smallest) < Area(opaque)) {
            *smallest = opaque;
        }
    }
    // The commands were gathered front to back and must go back to drawing order. The swap leaves
    // the old list's storage in kept_ for the next call. Vertices and indices of dropped triangles
    // stay in their arrays, so the remaining offsets hold.
    std::reverse(kept_.begin(), kept_.end());
    commands_.swap(kept_);
}

bool DrawList::Fold() {
    bool folded = false;
    // Bounds the cache when colours keep changing, as during a fade. It is emptied before any
    // lookup, so no iterator into it is in use.
    if (blended_.size() > 256) {
        blended_.clear();
    }
    // Goes from back to front, so a dimmer lying over another already finds the fill that replaced
    // the lower one and can be folded onto it in turn.
    for (std::size_t index = 0; index < commands_.size(); ++index) {
        Command& dimmer = commands_[index];
        if (dimmer.kind != Kind::Copy || !dimmer.flat || dimmer.blend != SDL_BLENDMODE_BLEND ||
            dimmer.source.w != dimmer.target.w || dimmer.source.h != dimmer.target.h) {
            continue;
        }
        const SDL_Rect shown = Intersect(dimmer.target, dimmer.clip);
        // The first drawing under it: one unblended fill, or unblended untinted copy of a strip, holding all
        // of it.
        std::optional<SDL_Color> under;
        // The command under it, when the fill covers all of it.
        Command* hidden = nullptr;
        // Searches downward for the nearest command that touches the shown area. Whatever it is,
        // the search ends there: if it is blended, covers just a part or has no single known
        // colour, the dimmer stays as it was.
        for (std::size_t below = index; below-- > 0;) {
            Command& command = commands_[below];
            const SDL_Rect drawn = Intersect(command.target, command.clip);
            if (Empty(Intersect(drawn, shown))) {
                continue;
            }
            if (command.blend == SDL_BLENDMODE_NONE && Contains(drawn, shown)) {
                if (command.kind == Kind::Fill) {
                    under = command.color;
                } else if (command.kind == Kind::Copy && command.flat && White(command.color)) {
                    under = command.texel;
                }
                // As drawn already contains shown, equality means nothing of the lower command
                // would remain visible. A larger one must stay for the pixels around the dimmer.
                hidden = Same(drawn, shown) ? &command : nullptr;
            }
            break;
        }
        if (!under) {
            continue;
        }
        // Failed blends are cached as empty results as well, so a combination that gives no single
        // colour is not tried again in each frame.
        const BlendKey key{Packed(dimmer.texel), Packed(dimmer.color), Packed(*under)};
        auto found = blended_.find(key);
        if (found == blended_.end()) {
            found = blended_.emplace(key, SoftwareBlend(dimmer.texel, dimmer.color, *under)).first;
        }
        if (!found->second) {
            continue;
        }
        // Built apart and then assigned, since the dimmer's clip is still read here. The defaults
        // leave it without texture or flat mark, and its opaque rectangle lets a following Cull
        // use it as an occluder.
        Command fill;
        fill.kind = Kind::Fill;
        fill.blend = SDL_BLENDMODE_NONE;
        fill.color = *found->second;
        fill.clip = dimmer.clip;
        fill.target = shown;
        fill.opaque = shown;
        dimmer = fill;
        folded = true;
        if (hidden != nullptr) {
            // Left out once all are folded: a later dimmer over it meets the fill first.
            hidden->target = {};
        }
    }
    if (folded) {
        // Erasing inside the loop would shift the commands under index and the references into the
        // list, so the emptied targets serve as marks until here.
        std::erase_if(commands_, [](const Command& command) { return Empty(command.target); });
    }
    return folded;
}

void DrawList::Submit(SDL_Renderer* renderer, SDL_Surface* surface) const {
    SubmitClipped(renderer, nullptr, surface);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

// The list is replayed once for each band, so the bands must not overlap, or translucent commands
// would be blended twice in the shared rows. ChangedBands returns them disjoint. With no bands,
// nothing is drawn but the clip is still reset and the batch flushed.
void DrawList::Submit(SDL_Renderer* renderer, const std::vector<SDL_Rect>& bands,
                      SDL_Surface* surface) const {
    for (const SDL_Rect& band : bands) {
        SubmitClipped(renderer, &band, surface);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

bool DrawList::SameDrawing(const Command& mine, const DrawList& other, const Command& theirs) const {
    if (mine.kind != Kind::Geometry) {
        return mine == theirs;
    }
    // Equal triangles may sit at different offsets when earlier triangles in the two lists differ,
    // so the offsets are levelled before comparing. That comparison also proves the counts equal,
    // which the index and vertex comparisons after it rely on for their lengths.
    Command moved = theirs;
    moved.firstVertex = mine.firstVertex;
    moved.firstIndex = mine.firstIndex;
    return mine == moved &&
           std::equal(indices_.begin() + mine.firstIndex,
                      indices_.begin() + mine.firstIndex + mine.indexCount,
                      other.indices_.begin() + theirs.firstIndex) &&
           (mine.vertexCount == 0 ||
            std::memcmp(vertices_.data() + mine.firstVertex, other.vertices_.data() + theirs.firstVertex,
                        mine.vertexCount * sizeof(SDL_Vertex)) == 0);
}

std::vector<SDL_Rect> DrawList::ChangedBands(const DrawList& before, int width) const {
    // Rows [first, last) drawn differently.
    std::vector<std::pair<int, int>> rows;
    const auto touch = [&rows](const Command& command) {
        const SDL_Rect drawn = Intersect(command.target, command.clip);
        if (!Empty(drawn)) {
            rows.emplace_back(drawn.y, drawn.y + drawn.h);
        }
    };
    // Each command is matched with an equal one of before's a little ahead of the last match; what lies
    // between two matches in either list is drawn differently.
    constexpr std::size_t LookAhead = 64;
    const std::vector<Command>& old = before.commands_;
    std::size_t next = 0;
    for (const Command& command : commands_) {
        std::size_t found = next;
        // The window bounds the work to 64 comparisons for each command. An equal command further
        // ahead is missed, which only makes more rows count as changed.
        const std::size_t end = std::min(old.size(), next + LookAhead);
        while (found < end && !SameDrawing(command, before, old[found])) {
            ++found;
        }
        // The position in the old list stays where it is, so one new command does not stop the
        // following ones from matching.
        if (found == end) {
            touch(command);
            continue;
        }
        // From old A, B, C to new A, C: A matches, then C is found one step past B, so B's rows
        // are touched and the search goes on after C.
        for (; next < found; ++next) {
            touch(old[next]);
        }
        next = found + 1;
    }
    for (; next < old.size(); ++next) {
        touch(old[next]);
    }
    if (rows.empty()) {
        return {};
    }

    // The rows of what is drawn whole, with its own clip.
    std::vector<std::pair<int, int>> whole;
    for (const std::vector<Command>* list : {&commands_, &old}) {
        for (const Command& command : *list) {
            const SDL_Rect drawn = Intersect(command.target, command.clip);
            if (DrawnWhole(command) && !Empty(drawn)) {
                whole.emplace_back(drawn.y, drawn.y + drawn.h);
            }
        }
    }
    std::vector<std::pair<int, int>> merged;
    // Widening a band can bring it close to another or into a further whole-drawn command, so
    // merging and widening repeat until nothing grows. Bands only get larger and stay within rows
    // that commands draw, so this ends.
    for (bool grew = true; grew;) {
        std::sort(rows.begin(), rows.end());
        merged.clear();
        for (const auto& band : rows) {
            // The rows are sorted by their top, so comparing with the last band is enough. [0,10)
            // and [20,30) become [0,30), as 20 is at most 10 + 16; [0,10) and [40,50) stay apart.
            if (!merged.empty() && band.first <= merged.back().second + BandGap) {
                merged.back().second = std::max(merged.back().second, band.second);
            } else {
                merged.push_back(band);
            }
        }
        while (merged.size() > MaxBands) {
            // The two bands nearest each other become one.
            std::size_t closest = 1;
            for (std::size_t i = 2; i < merged.size(); ++i) {
                if (merged[i].first - merged[i - 1].second <
                    merged[closest].first - merged[closest - 1].second) {
                    closest = i;
                }
            }
            // The bands are sorted and disjoint, so the later one's bottom is the lower edge of
            // both, and the gap between them is redrawn too.
            merged[closest - 1].second = merged[closest].second;
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(closest));
        }
        grew = false;
        for (auto& band : merged) {
            for (const auto& copy : whole) {
                // Row ranges exclude their end, so a command that just touches a band's edge does
                // not meet it. One lying entirely within the band needs no widening.
                const bool meets = copy.first < band.second && band.first < copy.second;
                if (meets && (copy.first < band.first || copy.second > band.second)) {
                    band.first = std::min(band.first, copy.first);
                    band.second = std::max(band.second, copy.second);
                    grew = true;
                }
            }
        }
        rows = merged;
    }
    std::vector<SDL_Rect> bands;
    for (const auto& [top, bottom] : merged) {
        bands.push_back({0, top, width, bottom - top});
    }
    return bands;
}

void DrawList::SubmitClipped(SDL_Renderer* renderer, const SDL_Rect* band, SDL_Surface* surface) const {
    // A negative size that no ordinary clip has, so the first command drawn sets the renderer's
    // clip whatever it was before.
    SDL_Rect clip{0, 0, -1, -1};
    BlendedTriangles::OnSurface own(renderer, surface);
    for (const Command& command : commands_) {
        SDL_Rect wanted = band != nullptr ? Intersect(command.clip, *band) : command.clip;
        if (band != nullptr && Empty(Intersect(wanted, command.target))) {
            continue;
        }
        if (band != nullptr && DrawnWhole(command)) {
            // The band holds all its rows (ChangedBands), so its own clip keeps it inside the band.
            wanted = command.clip;
        }
        // Skips the call while consecutive commands share a clip. The local clip must mirror the
        // renderer's, as it is also what the own drawing calls are given.
        if (!Same(clip, wanted)) {
            SDL_RenderSetClipRect(renderer, &wanted);
            clip = wanted;
        }
        switch (command.kind) {
            case Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, command.blend);
                SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b,
                                       command.color.a);
                SDL_RenderFillRect(renderer, &command.target);
                break;
            case Kind::Copy: {
                // A true result means the command is already drawn: continue leaves the switch and
                // moves to the next command, passing over both the SDL calls and own.Queued().
                if (own.Copy(command.texture, command.blend, clip, command.source, command.target,
                             command.flip, command.color, command.flat ? &command.texel : nullptr)) {
                    continue;
                }
                SDL_SetTextureBlendMode(command.texture, command.blend);
                // Modulation is state of the texture, which other commands may share, so it is set
                // for tinted copies and put back to 255 right after. Untinted copies rely on
                // finding it white and save the calls.
                const bool modulated = !White(command.color);
                if (modulated) {
                    SDL_SetTextureColorMod(command.texture, command.color.r, command.color.g,
                                           command.color.b);
                    SDL_SetTextureAlphaMod(command.texture, command.color.a);
                }
                if (command.flip == 0) {
                    SDL_RenderCopy(renderer, command.texture, &command.source, &command.target);
                } else {
                    SDL_RenderCopyEx(renderer, command.texture, &command.source, &command.target, 0, nullptr,
                                     static_cast<SDL_RendererFlip>(command.flip));
                }
                if (modulated) {
                    SDL_SetTextureColorMod(command.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(command.texture, 255);
                }
                break;
            }
            case Kind::Geometry:
                // The vertex pointer starts at the command's first vertex because the stored
                // indices are relative to it.
                if (own.Draw(command.texture, command.blend, clip, vertices_.data() + command.firstVertex,
                             indices_.data() + command.firstIndex, command.indexCount)) {
                    continue;
                }
                // SDL blends triangles without a texture in the renderer's draw blend mode.
                if (command.texture != nullptr) {
                    SDL_SetTextureBlendMode(command.texture, command.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, command.blend);
                }
                SDL_RenderGeometry(renderer, command.texture, vertices_.data() + command.firstVertex,
                                   static_cast<int>(command.vertexCount),
                                   indices_.data() + command.firstIndex,
                                   static_cast<int>(command.indexCount));
                break;
        }
        // Reached only by commands that were handed to SDL, not by those own drew itself.
        own.Queued();
    }
}

bool DrawList::SameAs(const DrawList& other) const {
    // Offsets are compared here as they stand, so this is stricter than SameDrawing. The sizes
    // must match before the bytes are compared, or the comparison could read past the shorter
    // array.
    if (commands_ != other.commands_ || indices_ != other.indices_ ||
        vertices_.size() != other.vertices_.size()) {
        return false;
    }
    return vertices_.empty() ||
           std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0;
}

DrawList::Counts DrawList::Count() const {
    Counts counts;
    for (const Command& command : commands_) {
        switch (command.kind) {
            case Kind::Fill:
                ++counts.fills;
                break;
            case Kind::Copy:
                ++counts.copies;
                // Counts pixels within the clip, and overlapping copies count again for each one.
                // A copy that Cull cut into pieces counts as several.
                counts.copiedPixels +=
                    static_cast<std::size_t>(Area(Intersect(command.target, command.clip)));
                counts.modulatedCopies += White(command.color) ? 0 : 1;
                break;
            case Kind::Geometry:
                ++counts.geometries;
                break;
        }
    }
    return counts;
}

}  // namespace Tovak::Engine
