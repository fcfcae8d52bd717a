#pragma once

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Tovak::Engine {

// One frame's drawing as SDL is asked to do it, back to front: fills of a colour, copies of texture
// rectangles, and textured triangles, each inside its clip rectangle with its blend mode and its colour and
// alpha modulation. The scene renderer gathers a frame into a list, leaves out what later opaque drawing
// hides (Cull), and draws it with SDL (Submit). A window whose frame is the same as the last one it showed
// (SameAs) need not draw it again, and a benchmark's floor replays a recorded list with SDL alone
// (RecordedFrame). The textures are the renderer's, valid for the frame the list was gathered in.
class DrawList {
public:
    struct Command {
        enum class Kind : std::uint8_t { Fill, Copy, Geometry };
        Kind kind = Kind::Copy;
        // A copy's SDL_RendererFlip.
        std::uint8_t flip = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        // A fill's colour; a copy's colour and alpha modulation (triangles carry theirs in their vertices).
        SDL_Color color{255, 255, 255, 255};
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{};
        SDL_Rect source{};
        // The pixels drawn over (for triangles, the box around them, whole pixels).
        SDL_Rect target{};
        // The part of the target it leaves opaque, whatever was under it (empty when none is known).
        SDL_Rect opaque{};
        // A copy of a texture whose texels are all one colour (texel): a strip of a flat rectangle.
        bool flat = false;
        SDL_Color texel{0, 0, 0, 0};
        // A geometry's vertices and indices in the list's.
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;

        bool operator==(const Command& other) const;
    };

    // Opaque drawing smaller than this many pixels is not looked at as hiding what is under it: a frame's
    // few large panels and backgrounds hide most of what is hidden at all.
    static constexpr std::int64_t OccluderPixels = 64 * 64;
    // The largest opaque commands kept as hiding what comes before them, at most.
    static constexpr std::size_t MaxOccluders = 24;

    void Clear();
    void Fill(const SDL_Rect& clip, const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);
    // A copy; opaque is the part of the target it leaves opaque (empty for none).
    void Copy(const SDL_Rect& clip, SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
              int flip, SDL_Color modulation, SDL_BlendMode blend, const SDL_Rect& opaque);
    // A copy of a texture whose texels are all of the colour texel (Fold reads it).
    void CopyFlat(const SDL_Rect& clip, SDL_Texture* texture, SDL_Color texel, const SDL_Rect& source,
                  const SDL_Rect& target, SDL_Color modulation, SDL_BlendMode blend, const SDL_Rect& opaque);
    // Triangles of the vertices (indices into them), blended (or added, for a shine).
    void Geometry(const SDL_Rect& clip, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Leaves out what is not seen: commands outside their clip and those that later opaque commands cover;
    // a fill or an unscaled copy partly covered keeps only the rectangles around the cover. The frame's
    // pixels are the same.
    void Cull();
    // Draws a translucent flat copy (a dimmer) whose pixels lie on one opaque fill, with nothing drawn
    // between, as one unblended fill of the colour SDL's software blend gives there: the same pixels without
    // blending each one; the fill or copy under it is left out where the fill covers all of it. Run after
    // Cull. Returns whether it folded any: the fills are opaque, so a Cull after it leaves out what else
    // they cover (the background under a dimmer over the whole screen).
    bool Fold();
    // Draws the opaque middle of a blended, unscaled copy (a rounded panel, whose corners and rims alone
    // are see-through) without blending, and its rims blended around it: the texels there are all opaque and
    // the copy keeps their alpha, so SDL leaves the same pixels either way. Copies whose opaque part is
    // smaller than OccluderPixels are left whole. Run after Fold.
    void CutOpaque();
    // Draws the commands with SDL on its current target and ends the batch; the textures' modulation is
    // left white. What each command needs (clip, blend, modulation) is set before it. Given the software
    // renderer's own surface, its blended single triangles are drawn there by BlendedTriangles and its
    // blended unscaled copies of streaming textures by BlendedCopies (the same pixels, faster).
    void Submit(SDL_Renderer* renderer, SDL_Surface* surface = nullptr) const;
    // Draws only what lies in the bands (see ChangedBands), each command clipped to each band it meets.
    void Submit(SDL_Renderer* renderer, const std::vector<SDL_Rect>& bands,
                SDL_Surface* surface = nullptr) const;
    // The bands of whole rows, width pixels wide, outside which this list draws the same pixels as before
    // did: the rows of the commands either list draws that the other does not draw in the same order (a
    // common subsequence of equal commands leaves the pixels outside the rest as they were). A band holds
    // every row of the triangles and the scaled or flipped copies it meets (a scaled copy cut by a clip
    // shows other texels), and Submit draws those whole. Empty when the lists draw the same. The pictures
    // copied must be the same as when before was drawn.
    std::vector<SDL_Rect> ChangedBands(const DrawList& before, int width) const;
    // Whether the two lists draw the same (the same commands over the same vertices).
    bool SameAs(const DrawList& other) const;

    const std::vector<Command>& Commands() const { return commands_; }
    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

    // What the commands cover: copies and their pixels, and the copies SDL tints as it copies.
    struct Counts {
        std::size_t copies = 0;
        std::size_t copiedPixels = 0;
        std::size_t modulatedCopies = 0;
        std::size_t fills = 0;
        std::size_t geometries = 0;
    };
    Counts Count() const;

    static SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b);
    static bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
    static bool Empty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

    // Bands apart by no more than this many rows are drawn as one; at most MaxBands are kept.
    static constexpr int BandGap = 16;
    static constexpr std::size_t MaxBands = 6;

private:
    // Whether the command draws what the other list's command does (triangles: the same vertices).
    bool SameDrawing(const Command& mine, const DrawList& other, const Command& theirs) const;
    void SubmitClipped(SDL_Renderer* renderer, const SDL_Rect* band, SDL_Surface* surface) const;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Cull's working lists, kept from frame to frame.
    std::vector<Command> kept_;
    std::vector<SDL_Rect> occluders_;
    std::vector<SDL_Rect> pieces_;
    std::vector<SDL_Rect> cut_;
    std::vector<Command> split_;
    // The colours the software blend gave (see Fold), by the texel, modulation and colour under them.
    struct BlendKey {
        std::uint32_t texel;
        std::uint32_t modulation;
        std::uint32_t under;
        bool operator<(const BlendKey& other) const;
    };
    std::map<BlendKey, std::optional<SDL_Color>> blended_;
};

}  // namespace Tovak::Engine
