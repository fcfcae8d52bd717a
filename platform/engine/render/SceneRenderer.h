#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Engine {

class DrawList;
class IRenderTarget;
class World;

// Draws a world on a render target with SDL's 2D renderer, once a frame in FramePhase::Rendering (then the
// target presents it). A frame is gathered into a draw list first (see DrawList), which leaves out what
// later opaque drawing covers and copies opaque rectangles without blending, the pixels the same; a target
// that still shows the last frame (a window) is neither drawn nor presented again while the frames repeat
// it: the same list over the same pictures. What a frame holds, back to front:
// - the letterbox bars (black) around the world's screen, which is the letterbox (see Letterbox);
// - each enabled camera by rising depth: its viewport cleared to its background colour, then what it sees
//   of its culling mask in sorting order (sorting layers in the order given to SetSortingLayers, then the
//   sorting order, then farther first): sprite renderers (sliced and tiled too, flipped, tinted), world
//   text, particles (small discs of their start size and colour), trails (a strip 0.1 world units wide
//   that fades towards its oldest point), world-space canvases and camera canvases (at their plane
//   distance); a renderer under a sorting group takes the group's place;
// - the overlay canvases by sorting order, higher on top (a nested canvas that overrides sorting draws as a
//   canvas of its own), each drawn parents first, children in order, over the screen.
// What an opaque one-colour image over the whole screen (a screen's background) covers is not drawn; the
// pixels are the same.
// UI graphics draw with Graphic::DrawnColor (tints and canvas groups' alpha): images through their meshes
// (simple, sliced, tiled, filled), raw images by their UV rectangle, text glyph run by glyph run as
// TextLayout placed it, in the real faces (bold, italic), colours and sizes of its rich text.
// What stays still draws fast: a picture in a steady colour is copied from a texture kept in that colour
// (text is drawn in its colour), and only colours that change from frame to frame (fades) are tinted by
// SDL as it copies; a sliced, tiled or scaled image the right way round is drawn once at its size on the
// target and then copied whole, unscaled (see ComposedImages).
// Masks clip what is drawn at and below them to the axis-aligned screen rectangle around their own, through
// SDL's clip rectangle, nested ones inside each other: a UI Mask to its rect transform's rectangle (not its
// graphic's shape; its graphic is left out when it does not show it), a RectMask2D to its rectangle less its
// padding, with hard edges, a sprite mask to the box of its sprite, not the sprite's shape. A rotated mask
// clips to its bounding box; sprite renderers drawn outside their mask are drawn whole.
// The target must outlive the renderer. Main thread only.
class SceneRenderer {
public:
    // With drawEachFrame the renderer draws and presents in every frame's FramePhase::Rendering (a frame
    // that repeats the one the target still shows excepted); without it, only when DrawFrame is called.
    // A target that shows the last frame rests after RestAfter frames in a row repeated it: from then on,
    // until a frame differs or an event comes to the target (input, the window), only every LookEvery-th
    // frame is gathered and compared, so an idle window costs little more than its loop's logic, and a
    // change that comes of itself (a timer's text) shows at most LookEvery - 1 frames late: 150 ms at 60
    // frames a second, under what a player notices of a countdown's tick or a timer's next minute. Frames
    // that change one after another are each drawn; a target that does not show the last frame (headless),
    // and a renderer whose frames are read, draw every frame.
    static constexpr int RestAfter = 6;
    static constexpr int LookEvery = 10;
    SceneRenderer(World& world, IRenderTarget& target, bool drawEachFrame = true);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the world as it is now (without presenting).
    void DrawFrame();
    // Called in FramePhase::Rendering after the frame is drawn and before it is presented (to read its
    // pixels, for instance); with it set, every frame is drawn.
    void SetFrameDrawn(std::function<void()> callback);
    // The order of the sorting layers, first drawn first; a layer not named draws as "Default" does.
    void SetSortingLayers(std::vector<std::string> names);

    // What the last frame drew.
    struct FrameStats {
        std::size_t meshes = 0;
        std::size_t triangles = 0;
        std::size_t textRuns = 0;
        std::size_t cachedTextRuns = 0;
        std::size_t cachedTextBytes = 0;
        std::size_t cachedTextures = 0;
        // Rectangles copied, the pixels they covered (inside their clip), and how many of them SDL had to
        // tint as it copied.
        std::size_t copies = 0;
        std::size_t copiedPixels = 0;
        std::size_t modulatedCopies = 0;
        // Textures kept in a colour, and pictures of sliced, tiled or scaled images (equal ones shared).
        std::size_t tintedTextures = 0;
        std::size_t composedImages = 0;
        // Strips of one colour kept for flat rectangles.
        std::size_t flatStrips = 0;
        // Whether the frame looked for the world's renderers, texts and canvases again (1) or kept those
        // it had found (0).
        std::size_t worldSearches = 0;
        // The cameras whose items were drawn in the order of their last frame, not sorted again.
        std::size_t keptOrders = 0;
        // Frames since this one that repeated it without being gathered: nothing they read had changed.
        std::size_t unchangedFrames = 0;
    };
    const FrameStats& LastFrame() const;
    // The commands the last frame drawn gave SDL; its textures are valid until the next frame.
    const DrawList& LastDrawList() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tovak::Engine
