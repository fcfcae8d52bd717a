#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Tovak::Engine {

// Pictures of sliced, tiled and scaled images at their size on the target: the copies that make an image
// (nine slices, tiles, or one stretched copy) drawn once into a texture of the image's pixel size, which is
// then drawn with one unscaled copy a frame. Each drawer (an image, a sprite renderer) holds its picture
// while it draws it, and drawers whose pictures would be the same (the same copies of the same source at
// the same size, as in a list of equal buttons) share one. A drawer takes another picture when any of its
// copies, its size, or its source (texture, pixels, tint) changes; one not drawn for EvictAfterFrames
// frames lets its picture go, and a picture no drawer holds is destroyed at the end of the frame after the
// one that let it go, so a frame's draw list stays valid until the next frame has been drawn. A destroyed
// picture's texture is kept as a spare for SpareFrames frames, and a new picture a little smaller than a
// spare is drawn into it (top left) rather than into a texture made and cleared anew: a card scaled anew
// each frame then costs its composition alone. A picture's texture may so be larger than the picture: it
// is drawn by its rectangle at the top left, and its texels outside are see-through (a spare's are cleared
// where its last picture reached). On SDL's software renderer, a picture whose source is a streaming ARGB8888
// texture and whose pieces are not flipped is composed by the engine into a streaming texture (fills, rows
// copied, BilinearStretch), the bytes SDL's composition gives, and the software surface blends it itself
// (BlendedCopies). Main thread only.
class ComposedImages {
public:
    static constexpr std::int64_t EvictAfterFrames = 120;
    // Frames a spare texture waits for a picture before it is destroyed.
    static constexpr std::int64_t SpareFrames = 30;
    // Bytes of spare textures kept at most; the longest unused go first. A drag rescales several cards of
    // about 1.6 MB each a frame, and a picture's texture is a spare only two frames after it goes: with a
    // few cards' worth, such a drag made a new texture for a third of its pictures.
    static constexpr std::int64_t SpareBytes = 48 * 1024 * 1024;

    // A copy of a part of the source to a rectangle of the picture, maybe flipped (SDL_RendererFlip).
    struct Piece {
        SDL_Rect source;
        SDL_Rect target;
        int flip = 0;
        bool operator==(const Piece& other) const {
            auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
                return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
            };
            return same(source, other.source) && same(target, other.target) && flip == other.flip;
        }
    };
    // What the source shows: the engine's texture, its pixels' version and the tint it was drawn with.
    struct Stamp {
        const void* texture = nullptr;
        std::uint64_t version = 0;
        std::uint32_t rgba = 0;
        bool operator==(const Stamp&) const = default;
    };

    // The source's texels as the engine holds them (RGBA bytes, rows from the top down), untinted.
    struct Texels {
        const std::uint8_t* rgba = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit ComposedImages(SDL_Renderer* renderer);
    ~ComposedImages();
    ComposedImages(const ComposedImages&) = delete;
    ComposedImages& operator=(const ComposedImages&) = delete;

    // Whether the renderer can draw into textures (without it, nothing is composed).
    bool Available() const { return available_; }
    // The drawer's picture of the pieces of the source, width x height pixels; null when SDL cannot make it.
    // Changes the renderer's target while it draws and puts it back. Given the source's texels, a piece
    // whose texels are all one colour (the middle of a flat panel) is filled with it in the stamp's tint,
    // which leaves the pixels a stretch would and costs far less. Given opaque, it is set to the largest
    // rectangle of the picture that pieces of opaque texels (in an opaque tint) make, empty for none.
    SDL_Texture* Get(const void* drawer, SDL_Texture* source, const Stamp& stamp, int width, int height,
                     const std::vector<Piece>& pieces, const Texels& texels, SDL_Rect* opaque = nullptr);
    // Ends a frame: drops the pictures not drawn for a while.
    void EndFrame();

    // The one colour of the source's texels in the rectangle (their RGBA bytes packed as TextureCache::Pack
    // does); nothing when they differ or the texels are not given.
    static std::optional<std::uint32_t> OneColour(const Texels& texels, const SDL_Rect& rect);
    // Whether every texel in the rectangle is opaque; false when it reaches outside them or they are not
    // given.
    static bool Opaque(const Texels& texels, const SDL_Rect& rect);
    // Drawers holding a picture.
    std::size_t Size() const { return entries_.size(); }
    // Whether the drawer has drawn a picture lately (it is let go EvictAfterFrames frames after its last).
    bool Holds(const void* drawer) const { return entries_.count(drawer) != 0; }
    // Pictures the drawers hold, shared ones once.
    std::size_t Pictures() const;
    // Pictures made since the renderer started.
    std::size_t Made() const { return made_; }
    // Textures made for pictures since the renderer started (the rest were spares drawn again).
    std::size_t TexturesMade() const { return texturesMade_; }
    // The size of a texture made for a picture of width x height: a little larger, so that the picture's
    // next, slightly larger sizes fit it too.
    static SDL_Point TextureSizeFor(int width, int height);
    // Whether a spare texture of the size may take a picture of width x height: it holds the picture and
    // wastes no more than a margin around it.
    static bool SpareFits(SDL_Point spare, int width, int height);

private:
    struct Picture {
        // Takes the texture when the picture goes; null destroys it.
        ComposedImages* owner = nullptr;
        SDL_Texture* texture = nullptr;
        SDL_Point textureSize{};
        SDL_Texture* source = nullptr;
        Stamp stamp;
        int width = 0;
        int height = 0;
        std::vector<Piece> pieces;
        std::size_t hash = 0;
        SDL_Rect opaque{};
        // Composed by the engine into a streaming texture.
        bool own = false;
        ~Picture();
        bool Shows(SDL_Texture* source, const Stamp& stamp, int width, int height,
                   const std::vector<Piece>& pieces) const;
    };
    struct Entry {
        std::shared_ptr<Picture> picture;
        std::int64_t lastUsed = 0;
    };

    struct Spare {
        SDL_Texture* texture = nullptr;
        SDL_Point size{};
        // The picture it held last: its texels outside are see-through.
        SDL_Point drawn{};
        std::int64_t since = 0;
        bool own = false;
    };

    // Lets go of the drawer's picture; it is destroyed a frame later when no other drawer holds it.
    void Release(std::shared_ptr<Picture>& picture);
    // A texture for a picture of width x height: the smallest spare that fits, or a new one.
    // drawn is what may hold texels other than see-through: the spare's last picture, a new texture whole.
    // own asks for a streaming texture the engine composes into, else a target SDL draws into.
    SDL_Texture* TextureFor(int width, int height, SDL_Point& size, SDL_Point& drawn, bool own);
    // Keeps a destroyed picture's texture as a spare; drawn is the picture's size.
    void KeepSpare(SDL_Texture* texture, SDL_Point size, SDL_Point drawn, bool own);
    // Whether the engine can compose the pieces of the source itself: each inside the source and the picture.
    bool ComposesOwn(SDL_Texture* source, int pictureWidth, int pictureHeight,
                     const std::vector<Piece>& pieces) const;
    // Composes the picture into its streaming texture: what SDL's drawing into a target would leave.
    static bool ComposeOwn(const Picture& picture, SDL_Point drawn, const Texels& texels);
    // Destroys the spares unused for SpareFrames and the longest unused over SpareBytes.
    void PruneSpares();
    // The largest rectangle that the opaque pieces of the picture make.
    static SDL_Rect OpaquePart(const Picture& picture, const Texels& texels);

    SDL_Renderer* renderer_;
    bool available_;
    // SDL's software renderer, whose stretch BilinearStretch gives byte for byte.
    bool software_ = false;
    std::int64_t frame_ = 0;
    std::size_t made_ = 0;
    std::size_t texturesMade_ = 0;
    // Oldest first.
    std::vector<Spare> spares_;
    std::unordered_map<const void*, Entry> entries_;
    // Every held picture by the hash of what it shows.
    std::unordered_multimap<std::size_t, std::weak_ptr<Picture>> pictures_;
    // Pictures let go of during this frame and during the last.
    std::vector<std::shared_ptr<Picture>> retiring_;
    std::vector<std::shared_ptr<Picture>> retired_;
};

}  // namespace Tovak::Engine
