#pragma once

// SDL's software renderer works out every pixel of a textured triangle, the texture's see-through texels
// as much as the rest, at some twenty nanoseconds a pixel: a turned picture pays for its whole rectangle,
// though a wheel's wedge or a ring shows half of it or less. A triangle cut into bands of rows, each drawn
// under a clip of the columns where its picture's visible texels can land in those rows, is worked out
// over little more than what shows. SDL finds each pixel's texel from the triangle's corners alone, not from
// the clip, and a see-through texel leaves its pixel as it was, so the pixels drawn are the same.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/DrawList.h"

namespace Tovak::Engine {

class Texture;

// Where a picture shows: for each group of texel rows, the columns from its first to its last visible
// texel (none: first > last).
struct VisibleRows {
    static constexpr int Group = 4;
    struct Span {
        int first = 0;
        int last = -1;
    };
    int width = 0;
    int height = 0;
    std::vector<Span> groups;

    // The RGBA pixels' rows, top first.
    static VisibleRows Of(const std::uint8_t* rgba, int width, int height);
};

// The visible rows of the textures drawn turned, kept while their pictures stay the same.
class VisibleRowsCache {
public:
    // Null when the texture holds no pixels.
    const VisibleRows* Get(const Texture& texture);

private:
    struct Entry {
        VisibleRows rows;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::uint64_t, Entry> byVersion_;
    std::uint64_t uses_ = 0;
};

namespace TriangleBands {

// The rows of a band.
inline constexpr int Rows = 16;

// The columns (x, w) the convex polygon covers between the rows top and bottom, widened by a margin for
// SDL's rounding of corners to whole pixels; w 0 when it covers none.
SDL_Rect Columns(const SDL_FPoint* points, int count, int top, int bottom);

// The triangles of the indices over a texture whose coordinates 0 to 1 span textureWidth x textureHeight
// texels and whose picture shows where visible says, appended one by one in bands under the clip.
void Append(DrawList& list, const SDL_Rect& clip, SDL_Texture* texture, int textureWidth, int textureHeight,
            const VisibleRows& visible, const SDL_Vertex* vertices, const int* indices, int indexCount);

}  // namespace TriangleBands
}  // namespace Tovak::Engine
