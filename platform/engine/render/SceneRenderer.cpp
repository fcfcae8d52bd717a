#include "platform/engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/core/FrameLoop.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/LineRenderer.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/ShineBand.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteMask.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/render/ComponentKinds.h"
#include "platform/engine/render/ComposedImages.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/FlatStrips.h"
#include "platform/engine/render/IRenderTarget.h"
#include "platform/engine/render/ShineGeometry.h"
#include "platform/engine/render/TextCache.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/render/TriangleBands.h"
#include "platform/engine/render/UiClipping.h"
#include "platform/engine/scene/KeptPerObject.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Mask.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine {

namespace {

constexpr float TrailWidth = 0.1f;

SDL_Color ToSdl(Color color) {
    auto byte = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::uint32_t Packed(SDL_Color color) {
    return TextureCache::Pack(color.r, color.g, color.b, color.a);
}

constexpr SDL_Color Unmodulated{255, 255, 255, 255};

// World points to the target's pixels, y down: the world is the screen for an overlay canvas, else the
// camera's view; the screen is the letterbox, whose lower-left corner is at (left, bottom).
struct Projection {
    const Camera* camera = nullptr;
    float left = 0;
    float bottom = 0;

    // The camera's placement and lens, read once for its frame rather than for each vertex: the steps of
    // Camera::WorldToScreenPoint on the same values, so each point lands where the camera puts it.
    struct Lens {
        Quaternion inverse;
        Vector3 eye;
        Rect pixels;
        float aspect = 1;
        float size = 0;
        float tanHalf = 0;
        bool orthographic = true;
    };
    Lens lens;

    static Projection Of(const Camera& camera, float left, float bottom) {
        Projection made{&camera, left, bottom, {}};
        const Transform& transform = camera.GetTransform();
        made.lens.inverse = transform.Rotation().Inverse();
        made.lens.eye = transform.Position();
        made.lens.pixels = camera.PixelRect();
        made.lens.aspect = camera.Aspect();
        made.lens.size = camera.OrthographicSize();
        made.lens.tanHalf = std::tan(camera.FieldOfView() * Mathf::Deg2Rad * 0.5f);
        made.lens.orthographic = camera.Orthographic();
        return made;
    }

    bool ToSurface(Vector3 world, SDL_FPoint& out) const {
        Vector3 screen = world;
        if (camera != nullptr) {
            const Vector3 local = lens.inverse * (world - lens.eye);
            const float halfHeight = lens.orthographic ? lens.size : local.z * lens.tanHalf;
            const Vector3 viewport{local.x / (2 * halfHeight * lens.aspect) + 0.5f,
                                   local.y / (2 * halfHeight) + 0.5f, local.z};
            screen = {lens.pixels.x + viewport.x * lens.pixels.width,
                      lens.pixels.y + viewport.y * lens.pixels.height, viewport.z};
            if (!lens.orthographic && screen.z <= 0) {
                return false;
            }
        }
        out = {left + screen.x, bottom - screen.y};
        return std::isfinite(out.x) && std::isfinite(out.y);
    }
};

// An axis-aligned rectangle of whole pixels of the target.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const PixelBox&) const = default;
    SDL_Rect ToSdl() const { return {left, top, std::max(0, right - left), std::max(0, bottom - top)}; }
    PixelBox Intersect(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

// What a camera draws, in the order it draws.
struct WorldItem {
    enum class Kind { Sprite, Text, Particles, Trail, Line, Canvas };
    Kind kind;
    Component* component;
    int layer;
    int order;
    float depth;
    // The outermost sorting group it draws in, if any, and the group's rank (1 for the first group met, 0 for
    // none). Inside the group the steps sort it: a group nested in it as one unit by that group's layer,
    // order and rank, then its own layer and order (rank 0) inside the innermost group.
    const SortingGroup* group;
    std::size_t groupRank;
    struct Step {
        int layer = 0;
        int order = 0;
        std::size_t rank = 0;
        auto operator<=>(const Step&) const = default;
    };
    static constexpr std::size_t MaxSteps = 4;
    std::array<Step, MaxSteps> steps{};
    std::size_t sequence;
    // Its place among its camera's items before they are sorted.
    std::size_t at = 0;

    // Items of one group stay together: the group's place (the farther first), then the group, then their
    // steps inside it. The sequence ends every key, so no two items sort as equal.
    static bool Before(const WorldItem& a, const WorldItem& b) {
        return std::tie(a.layer, a.order, b.depth, a.groupRank, a.steps, a.sequence) <
               std::tie(b.layer, b.order, a.depth, b.groupRank, b.steps, b.sequence);
    }
};

}  // namespace

struct SceneRenderer::Impl {
    Impl(World& w, IRenderTarget& t)
        : world(w),
          target(t),
          sdl(t.Renderer()),
          padded(IsSoftware(t.Renderer())),
          textures(t.Renderer(), padded),
          texts(t.Renderer(), padded),
          composed(t.Renderer()),
          flats(t.Renderer()) {}

    static bool IsSoftware(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
               std::string_view(info.name) == "software";
    }

    World& world;
    IRenderTarget& target;
    SDL_Renderer* sdl;
    // SDL's software renderer maps texture coordinates 0 to 1 onto the first texel to the last one's left
    // edge (texel = floor(u x (width - 1))), so it would never sample the last column and row. Its textures
    // are made a texel wider and higher (see TextureCache), which makes that floor(u x the picture's width).
    bool padded;
    TextureCache textures;
    TextCache texts;
    VisibleRowsCache visibleRows;
    // The text of the run being drawn, its storage kept from run to run.
    std::string runText;
    ComposedImages composed;
    FlatStrips flats;
    std::vector<std::string> sortingLayers{"Default"};
    std::function<void()> frameDrawn;
    Core::EventHandlerId handler = 0;
    FrameStats stats;
    FrameStats building;
    // The frame being gathered, and the one drawn last (which a window shows while frames repeat it).
    DrawList list;
    DrawList shown;
    bool drawnOnce = false;
    // Frames in a row that repeated the one shown, and frames since the window began to rest.
    int repeated = 0;
    int restingFrames = 0;
    // The pictures the caches had made or changed when the last frame was drawn.
    std::size_t madeBefore = 0;
    std::size_t Made() const { return textures.Uploads() + texts.Made() + composed.Made() + flats.Made(); }
    // Draws and shows the bands of rows where the frame differs from the one shown (see
    // IRenderTarget::KeepsPixels).
    void SubmitBands();

    Letterbox box;
    std::vector<PixelBox> clips;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<ComposedImages::Piece> copies;
    std::vector<ComposedImages::Piece> pieces;
    std::vector<ShineGeometry::Corner> shineCorners;

    // What a drawing copies and how: the picture, the colour modulation left to SDL (white when the picture
    // carries its colour), and who draws it (whose sliced and scaled images are composed; null for none).
    struct Paint {
        SDL_Texture* texture = nullptr;
        SDL_Color modulation = Unmodulated;
        const void* drawer = nullptr;
        ComposedImages::Stamp stamp;
        // The engine's texture behind the picture.
        const Texture* source = nullptr;
    };
    // The colours each drawer drew its parts with in the last frame and in this one. A colour that is the
    // same as in the last frame (or a drawer's first) is drawn from a picture in that colour; one that
    // changes from frame to frame (a fade) is modulated, so that it makes no picture a frame.
    struct PartKey {
        const void* drawer;
        std::size_t part;
        bool operator==(const PartKey&) const = default;
    };
    struct PartHash {
        std::size_t operator()(const PartKey& key) const {
            return std::hash<const void*>()(key.drawer) ^ (key.part * 0x9E3779B97F4A7C15ull);
        }
    };
    struct Drawn {
        std::uint32_t rgba;
        std::int64_t frame;
    };
    std::unordered_map<PartKey, Drawn, PartHash> colors;
    std::int64_t frame = 0;
    bool Steady(const void* drawer, std::size_t part, std::uint32_t rgba);
    // The paint of a texture in a colour; a null texture when nothing shows (no texture, no alpha).
    Paint PaintOf(const std::shared_ptr<Texture>& texture, Color color, const void* drawer);

    // What a frame reads, as counts that change with it: placements, drawing orders and hits, the drawers'
    // looks, the textures' pixels, the sorting layers, the target's box and size.
    struct Reads {
        std::uint64_t placement = 0;
        std::uint64_t hits = 0;
        std::uint64_t looks = 0;
        std::uint64_t textures = 0;
        int layers = 0;
        std::array<int, 6> target{};
        // The frame in which it was gathered (not compared).
        std::int64_t frame = 0;
        bool operator==(const Reads& other) const {
            return placement == other.placement && hits == other.hits && looks == other.looks &&
                   textures == other.textures && layers == other.layers && target == other.target;
        }
    } gathered;
    Reads ReadsNow() const;
    // Whether nothing the frame reads changed since the last one gathered, which the target shows: no
    // count moved, no particles or trails that move of themselves. A frame is still gathered once every
    // GatherAtLeastEvery frames (a second at 60 frames a second), so that a change made where no count
    // sees it shows all the same.
    static constexpr int GatherAtLeastEvery = 60;
    bool Unchanged();
    // Gathers the frame into the list and leaves out what it hides.
    void Gather();
    // Draws the gathered frame; then ends it.
    void Submit();
    // Whether the gathered frame is the one drawn last, with the same pictures.
    bool Repeats() const;
    // Ends the frame: the caches let go of what it did not draw.
    void EndFrame();
    void Draw() {
        Gather();
        Submit();
        EndFrame();
    }
    void DrawCamera(Camera& camera, const std::vector<WorldItem>& items);
    // Sorts a camera's items into their drawing order: the order of its last frame when that order still
    // sorts them (each item before the next, the camera's items as many), else a sort.
    void SortKept(const Camera& camera, std::vector<WorldItem>& seen);
    // By camera, its items' places before the last sort in the order it gave; cleared past MaxKeptOrders
    // cameras (gone cameras leave theirs).
    static constexpr std::size_t MaxKeptOrders = 16;
    std::unordered_map<const Camera*, std::vector<std::size_t>> orders;
    std::vector<WorldItem> sorted;
    void DrawWorldItem(const WorldItem& item, const Projection& projection);
    void DrawCanvas(Canvas& canvas, const Projection& projection);
    // Draws the object and what is below it; alpha is the canvas groups' above it.
    void DrawUiObject(SceneObject& object, const Projection& projection, bool batchRoot, float alpha);

    // The last opaque one-colour image over the whole screen in the frame's drawing order (a screen's
    // background), found before the frame draws. What lies under it is not drawn: the cameras, the overlay
    // canvases below its own, and what its canvas draws before it; the frame's pixels are the same, as the
    // image is copied over them without blending. A background lies near its canvas's root: the search looks
    // CoverDepth levels down, no further, into objects that neither clip nor hold a canvas of their own.
    static constexpr int CoverDepth = 3;
    struct Cover {
        const Graphic* graphic = nullptr;
        // Its object and those above it, up to its canvas's.
        std::vector<const SceneObject*> path;
    } cover;
    // While drawing what lies under the cover (its canvas, before it).
    bool underCover = false;
    // The index of the overlay whose canvas holds the cover (overlays.size() for none).
    std::size_t FindCover(const std::vector<Canvas*>& overlays, const Projection& projection);
    bool FindCoverIn(SceneObject& object, const Projection& projection, float alpha, int depth);
    bool CoversScreen(Image& image, Color color, const Projection& projection) const;

    // What the UI objects hold that drawing asks about, kept while what the world holds stays the same
    // (components added, removed, enabled or disabled change it, see Placement::Structure).
    struct UiNode {
        enum class Kind { Image, RawImage, Text, Other };
        std::uint64_t version = 0;
        Canvas* canvas = nullptr;
        std::vector<std::pair<Graphic*, Kind>> graphics;
        std::vector<const CanvasGroup*> groups;
        bool clips = false;
        bool masks = false;
    };
    std::unordered_map<const SceneObject*, UiNode> uiNodes;
    std::size_t sweeps = 0;
    const UiNode& NodeOf(const SceneObject& object);
    // The groups' alpha as CanvasGroup::AlphaOf gives it: this object's enabled groups in order, and those
    // above (alpha) unless one of them ignores its parents' groups.
    static float GroupsAlpha(const UiNode& node, float alpha);
    // The components the frame looks for across the world, hidden and disabled ones too (each is asked
    // whether it is active and enabled as it is drawn), found again when one of their kind is added,
    // destroyed or moved, or a canvas above one is enabled or disabled (Placement::Drawing; not when they are
    // shown, hidden, enabled or disabled, other components come and go, or things only move). With each
    // canvas, what lies above it (which changes only then too): its root canvas and whether it is one.
    struct FoundCanvas {
        Canvas* canvas;
        const Canvas* root;
        bool isRoot;
        CanvasRenderMode Mode() const { return root->RenderMode(); }
        // Canvas::RenderingCamera, from the root found.
        Camera* RenderingCamera() const {
            return Mode() == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : root->WorldCamera();
        }
    };
    struct Found {
        std::uint64_t version = 0;
        std::vector<SpriteRenderer*> sprites;
        // The world texts outside every canvas.
        std::vector<WorldText*> texts;
        std::vector<ParticleSystem*> particles;
        std::vector<TrailRenderer*> trails;
        std::vector<LineRenderer*> lines;
        std::vector<FoundCanvas> canvases;
    } found;
    const Found& FoundNow();
    using Kinds =
        ComponentKinds<SpriteRenderer, WorldText, ParticleSystem, TrailRenderer, LineRenderer, Canvas>;
    Kinds kinds;
    Kinds::Found kindsFound;
    // What encloses an object that drawing a world item asks about, kept while what the world holds stays
    // the same (each object looked at once, its parent's record shared): the enabled sorting groups around
    // it, innermost first (deeper ones count as the one that encloses them).
    struct Around {
        std::array<const SortingGroup*, WorldItem::MaxSteps> groups{};
        std::size_t depth = 0;
    };
    KeptPerObject<Around> around;
    const Around& AroundOf(const SceneObject& object);
    Around MakeAround(const SceneObject& object);
    void DrawText(const AText& text, const Projection& projection, float alpha);
    void DrawSpriteRenderer(SpriteRenderer& renderer, const Projection& projection);
    void DrawParticles(ParticleSystem& system, const Projection& projection);
    void DrawTrail(TrailRenderer& trail, const Projection& projection);
    // One quad per segment, its corners coloured by their place along the line, in one geometry call.
    void DrawLine(LineRenderer& line, const Projection& projection);
    void DrawMesh(const Mesh2D& mesh, const Matrix4x4& toWorld, const Projection& projection,
                  const Paint& paint);
    void DrawQuad(const std::array<Vector3, 4>& world, const Projection& projection, const Paint& paint);
    // With a material of a shine shader, the band over what the mesh drew: added (SDL's additive blending)
    // where the texture covers, through its coverage picture, cut across the band (see ShineBand and
    // ShineGeometry). Alpha is the drawing's own.
    void DrawShine(const Mesh2D& mesh, const Matrix4x4& toWorld, const Projection& projection,
                   const std::shared_ptr<Texture>& texture, const Material* material, float alpha);
    void Submit(const Paint& paint);
    // Whether one of the quads in vertices lines up with the axes (ToCopies found it turned, or a scaled copy
    // cut by the clip that no picture at its size draws).
    bool HasTurnedRectangle() const { return LinedQuads() > 0; }
    // How many of the quads in vertices line up with the axes; -1 when the vertices are not quads. Quads
    // none of which does are drawn by SDL triangle by triangle, as are the lined ones (Submit).
    int LinedQuads() const;
    // The vertices as copies of texture rectangles (in copies), when they are axis-aligned rectangles;
    // false when they are not. cutScaled tells whether the clip cuts one that is scaled.
    bool ToCopies(SDL_Texture* texture);
    bool cutScaled = false;
    // Draws the copies; a sliced, tiled or scaled image through its composed picture, in one unscaled copy.
    // False, with nothing drawn, when a scaled copy cut by the clip would be copied as it is.
    bool DrawCopies(const Paint& paint);
    // A copy into the list; opaque is the part of its target it leaves opaque (empty for none). One that
    // is opaque all over and unscaled is copied without blending, which leaves the same pixels.
    // A strip's copy carries the colour of its texels (texel).
    void Copy(SDL_Texture* texture, const ComposedImages::Piece& piece, SDL_Color modulation,
              const SDL_Rect& opaque = {}, const std::uint32_t* texel = nullptr);
    // Whether the copy of the paint's texture leaves its target opaque.
    bool OpaqueCopy(const Paint& paint, const ComposedImages::Piece& piece);
    // A sliced, tiled or scaled image larger than LargePicturePixels (a panel over much of the screen) is not
    // composed into a picture of its size: its pieces are copied as they are, those of one colour (a flat
    // panel's middle) from a strip of that colour, when no other piece is both scaled and larger than
    // SmallPiecePixels (scaledPixels). False, with nothing drawn, when one is. So too when the clip cuts it
    // (a pop-up scaling in past the screen's edges): its cut pieces through pictures of their own.
    static constexpr std::int64_t LargePicturePixels = 512 * 512;
    static constexpr std::int64_t SmallPiecePixels = 256 * 256;
    // With cutPieces, a scaled or flipped piece of many colours that the clip cuts (which SDL would shift,
    // see ToCopies) is drawn through a picture of its own at its size, cut texel for texel as the image's
    // picture would be; so only for a sliced image (at most MaxPiecePictures pieces, each piece's picture
    // held under an address inside its drawer).
    static constexpr std::size_t MaxPiecePictures = 9;
    bool DrawPiecesOfLarge(const Paint& paint, const ComposedImages::Texels& texels, SDL_Color modulation,
                           std::int64_t scaledPixels = SmallPiecePixels, bool cutPieces = false);
    struct PiecePicture {
        SDL_Texture* texture = nullptr;
        SDL_Rect opaque{};
    };
    std::vector<PiecePicture> piecePictures;
    std::vector<ComposedImages::Piece> onePiece;
    // Whether the drawer's image takes a new size in this frame as it did in the last (a card scaled as it is
    // dragged): a picture composed at each size would be drawn once, so its pieces are copied as they are
    // (the same pixels, see DrawPiecesOfLarge). One that keeps its size is composed again at its next frame.
    struct Sized {
        int width = 0;
        int height = 0;
        // The frames of its last change of size and of the one before.
        std::int64_t changed = -2;
        std::int64_t before = -2;
        // The frame it was last drawn in and the one before.
        std::int64_t seen = -2;
        std::int64_t seenBefore = -2;
    };
    std::unordered_map<const void*, Sized> sizes;
    bool Resized(const void* drawer, int width, int height);
    // The transform of the UI graphic or sprite renderer whose mesh is being drawn (null for others), and
    // whether it is a UI graphic.
    const Transform* drawing = nullptr;
    bool drawingUi = false;
    // Whether the transform or one above it, up to its root canvas for a UI object, is scaled and took that
    // scale since the last frame (a pop-up scaling in): such an image that holds no picture and was not
    // drawn in the last frame is drawn by its pieces, as it will be in the next frames while it keeps
    // changing size, rather than composed at a size it holds for one frame. One that keeps its size is
    // composed at its second frame, as a resized one is. Under scales that hold (a group laid out smaller,
    // its scale set before the last frame or before the renderer started) it is composed at once.
    bool ScaledAbove(const Transform& transform, bool ui);
    bool ScaledFirst(const void* drawer);
    // Placement's count at the end of the last frame, or when the renderer started.
    std::uint64_t placedBefore = Placement::Version();
    std::vector<std::optional<std::uint32_t>> colours;

    // The clip rectangles: the screen's, then each mask's inside the one before.
    void PushClip(const PixelBox& box);
    void PopClip();
    SDL_Rect Clip() const { return clips.back().ToSdl(); }
    std::optional<PixelBox> BoxAround(const std::vector<Vector3>& world, const Projection& projection) const;

    int LayerIndex(const std::string& name) const;
    std::vector<WorldItem> CollectWorldItems();
};

SceneRenderer::SceneRenderer(World& world, IRenderTarget& target, bool drawEachFrame)
    : impl_(std::make_unique<Impl>(world, target)) {
    if (drawEachFrame) {
        impl_->handler = world.Loop().AddPhaseHandler(Core::FramePhase::Rendering, [impl = impl_.get()] {
            // A target that still shows the last frame is not drawn again while frames repeat it, unless
            // each frame is read (frameDrawn); once it rests, it is looked at only every LookEvery-th frame
            // until a frame differs or an event comes.
            const bool shows = impl->target.ShowsLastFrame();
            const bool events = impl->target.TakeEvents();
            const bool watched = shows && !impl->frameDrawn && !events;
            const bool resting = watched && impl->repeated >= RestAfter;
            if (resting && ++impl->restingFrames % LookEvery != 0) {
                return;
            }
            // Nothing the frame reads changed since the one it shows was gathered: it repeats that one.
            if (watched && impl->Unchanged()) {
                ++impl->repeated;
                ++impl->stats.unchangedFrames;
                return;
            }
            impl->Gather();
            if (!shows || impl->frameDrawn || !impl->Repeats()) {
                impl->repeated = 0;
                impl->restingFrames = 0;
                // A surface that keeps the frame it shows, over the same pictures, is drawn and shown
                // only in the bands of rows that changed.
                if (shows && !impl->frameDrawn && impl->target.KeepsPixels() && impl->drawnOnce &&
                    impl->madeBefore == impl->Made()) {
                    impl->SubmitBands();
                } else {
                    impl->Submit();
                    if (impl->frameDrawn) {
                        impl->frameDrawn();
                    }
                    impl->target.Present();
                }
            } else {
                ++impl->repeated;
            }
            impl->EndFrame();
        });
    }
}

SceneRenderer::~SceneRenderer() {
    if (impl_->handler != 0) {
        impl_->world.Loop().RemovePhaseHandler(Core::FramePhase::Rendering, impl_->handler);
    }
}

void SceneRenderer::DrawFrame() {
    impl_->Draw();
}

void SceneRenderer::SetFrameDrawn(std::function<void()> callback) {
    impl_->frameDrawn = std::move(callback);
}

void SceneRenderer::SetSortingLayers(std::vector<std::string> names) {
    impl_->sortingLayers = std::move(names);
    ++impl_->gathered.layers;
}

const SceneRenderer::FrameStats& SceneRenderer::LastFrame() const {
    return impl_->stats;
}

const DrawList& SceneRenderer::LastDrawList() const {
    return impl_->shown;
}

int SceneRenderer::Impl::LayerIndex(const std::string& name) const {
    auto found = std::find(sortingLayers.begin(), sortingLayers.end(), name);
    if (found == sortingLayers.end()) {
        found = std::find(sortingLayers.begin(), sortingLayers.end(), "Default");
    }
    return found == sortingLayers.end() ? 0 : static_cast<int>(found - sortingLayers.begin());
}

SceneRenderer::Impl::Reads SceneRenderer::Impl::ReadsNow() const {
    const Letterbox now = target.Box();
    return {Placement::Version(),
            Placement::Hits(),
            Looks::Version(),
            Texture::LastVersion(),
            gathered.layers,
            {now.x, now.y, now.width, now.height, target.PixelWidth(), target.PixelHeight()},
            world.Loop().FrameCount()};
}

bool SceneRenderer::Impl::Unchanged() {
    if (!drawnOnce || world.Loop().FrameCount() - gathered.frame >= GatherAtLeastEvery ||
        !(ReadsNow() == gathered)) {
        return false;
    }
    // Particles and trails move of themselves.
    const Found& all = FoundNow();
    return std::none_of(all.particles.begin(), all.particles.end(),
                        [](const ParticleSystem* system) {
                            return system->IsActiveAndEnabled() &&
                                   (system->IsPlaying() || system->ParticleCount() > 0);
                        }) &&
           std::none_of(all.trails.begin(), all.trails.end(), [](const TrailRenderer* trail) {
               return trail->IsActiveAndEnabled() && (trail->Emitting() || trail->PositionCount() > 0);
           });
}

void SceneRenderer::Impl::Gather() {
    building = {};
    list.Clear();
    gathered = ReadsNow();
    box = target.Box();

    // Overlay canvases (and camera canvases without a camera) on top of the cameras, by sorting order.
    std::vector<Canvas*> overlays;
    for (const FoundCanvas& found : FoundNow().canvases) {
        Canvas* canvas = found.canvas;
        if (!canvas->IsActiveAndEnabled() || (!found.isRoot && !canvas->OverrideSorting())) {
            continue;
        }
        if (found.Mode() != CanvasRenderMode::WorldSpace && found.RenderingCamera() == nullptr) {
            overlays.push_back(canvas);
        }
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    const Projection overlay{nullptr, static_cast<float>(box.x), static_cast<float>(box.y + box.height), {}};
    const std::size_t covered = FindCover(overlays, overlay);

    // Coordinates are the target's own (SDL's software renderer does not move geometry by a viewport). The
    // letterbox bars are black; a cover over the whole target leaves none.
    const SDL_Rect whole{0, 0, target.PixelWidth(), target.PixelHeight()};
    if (cover.graphic == nullptr ||
        !(box.x == 0 && box.y == 0 && box.width == whole.w && box.height == whole.h)) {
        list.Fill(whole, whole, {0, 0, 0, 255}, SDL_BLENDMODE_NONE);
    }
    clips.assign(1, PixelBox{box.x, box.y, box.x + box.width, box.y + box.height});

    // Cameras by rising depth, the first enabled first on a tie.
    if (cover.graphic == nullptr) {
        std::vector<Camera*> cameras = world.Cameras();
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
        const std::vector<WorldItem> items = CollectWorldItems();
        for (Camera* camera : cameras) {
            DrawCamera(*camera, items);
        }
    }
    for (std::size_t index = covered == overlays.size() ? 0 : covered; index < overlays.size(); ++index) {
        underCover = index == covered;
        DrawCanvas(*overlays[index], overlay);
    }
    underCover = false;
    list.Cull();
    if (list.Fold()) {
        list.Cull();
    }
    list.CutOpaque();

    const DrawList::Counts counts = list.Count();
    building.copies = counts.copies;
    building.copiedPixels = counts.copiedPixels;
    building.modulatedCopies = counts.modulatedCopies;
    stats = building;
}

bool SceneRenderer::Impl::Repeats() const {
    return drawnOnce && madeBefore == Made() && list.SameAs(shown);
}

void SceneRenderer::Impl::Submit() {
    SDL_RenderSetViewport(sdl, nullptr);
    list.Submit(sdl, target.SoftwareSurface());
    std::swap(list, shown);
    drawnOnce = true;
    madeBefore = Made();
}

void SceneRenderer::Impl::SubmitBands() {
    const std::vector<SDL_Rect> bands = list.ChangedBands(shown, target.PixelWidth());
    if (!bands.empty()) {
        SDL_RenderSetViewport(sdl, nullptr);
        list.Submit(sdl, bands, target.SoftwareSurface());
        target.PresentBands(bands);
    }
    std::swap(list, shown);
}

void SceneRenderer::Impl::EndFrame() {
    placedBefore = Placement::Version();
    // One picture waiting to be painted ahead of its first use, after the frame's own.
    Texture::PaintOneAhead();
    texts.EndFrame();
    textures.Prune();
    composed.EndFrame();
    flats.EndFrame();
    if (uiNodes.size() > 4 * 1024 && (++sweeps % 64) == 0) {
        // Objects that went away leave their entries; a sweep now and then keeps only the current ones.
        std::erase_if(uiNodes,
                      [](const auto& entry) { return entry.second.version != Placement::Structure(); });
    }
    ++frame;
    if (colors.size() > 1024 && frame % 64 == 0) {
        std::erase_if(colors, [this](const auto& entry) { return entry.second.frame < frame - 1; });
    }
    if (sizes.size() > 1024 && frame % 64 == 0) {
        std::erase_if(sizes, [this](const auto& entry) {
            return entry.second.changed < frame - 1 && entry.second.seen < frame - 1;
        });
    }
    stats.cachedTextRuns = texts.RunCount();
    stats.cachedTextBytes = texts.Bytes();
    stats.flatStrips = flats.Size();
    stats.cachedTextures = textures.Size();
    stats.tintedTextures = textures.TintedCount();
    stats.composedImages = composed.Pictures();
}

std::vector<WorldItem> SceneRenderer::Impl::CollectWorldItems() {
    std::vector<WorldItem> items;
    std::size_t sequence = 0;
    std::unordered_map<const SortingGroup*, std::size_t> groupRanks;
    // A group's layer, order and rank, read once for the run of its items that come one after another.
    struct Enclosing {
        Around around;
        std::size_t rank = 0;
        WorldItem::Step outermost;
        std::array<WorldItem::Step, WorldItem::MaxSteps> steps{};
    } last;
    auto add = [&](WorldItem::Kind kind, Component& component, const std::string& layerName, int order) {
        WorldItem item{kind, &component, LayerIndex(layerName), order, 0, nullptr, 0, {}, sequence++};
        const Around& enclosing = AroundOf(component.Object());
        const auto& chain = enclosing.groups;
        const std::size_t depth = enclosing.depth;
        if (depth > 0) {
            const SortingGroup* outermost = chain[depth - 1];
            if (last.around.depth != depth || last.around.groups != chain) {
                const auto rankOf = [&](const SortingGroup* group) {
                    return groupRanks.try_emplace(group, groupRanks.size() + 1).first->second;
                };
                last.around = enclosing;
                last.rank = rankOf(outermost);
                last.steps = {};
                std::size_t step = 0;
                for (std::size_t inner = depth - 1; inner-- > 0;) {
                    last.steps[step++] = {LayerIndex(chain[inner]->SortingLayerName()),
                                          chain[inner]->SortingOrder(), rankOf(chain[inner])};
                }
                last.outermost = {LayerIndex(outermost->SortingLayerName()), outermost->SortingOrder(), 0};
            }
            item.group = outermost;
            item.groupRank = last.rank;
            item.steps = last.steps;
            item.steps[depth - 1] = {item.layer, item.order, 0};
            item.layer = last.outermost.layer;
            item.order = last.outermost.order;
        }
        items.push_back(item);
    };
    const Found& all = FoundNow();
    for (SpriteRenderer* renderer : all.sprites) {
        if (renderer->IsActiveAndEnabled()) {
            add(WorldItem::Kind::Sprite, *renderer, renderer->SortingLayerName(), renderer->SortingOrder());
        }
    }
    for (WorldText* text : all.texts) {
        if (text->IsActiveAndEnabled()) {
            add(WorldItem::Kind::Text, *text, text->SortingLayerName(), text->SortingOrder());
        }
    }
    for (ParticleSystem* system : all.particles) {
        if (system->IsActiveAndEnabled() && system->ParticleCount() > 0) {
            add(WorldItem::Kind::Particles, *system, "Default", 0);
        }
    }
    for (TrailRenderer* trail : all.trails) {
        if (trail->IsActiveAndEnabled() && trail->PositionCount() > 1) {
            add(WorldItem::Kind::Trail, *trail, "Default", trail->SortingOrder());
        }
    }
    for (LineRenderer* line : all.lines) {
        if (line->IsActiveAndEnabled() && line->PositionCount() > 1) {
            add(WorldItem::Kind::Line, *line, "Default", line->SortingOrder());
        }
    }
    for (const FoundCanvas& found : all.canvases) {
        Canvas* canvas = found.canvas;
        if (!canvas->IsActiveAndEnabled() || (!found.isRoot && !canvas->OverrideSorting())) {
            continue;
        }
        const CanvasRenderMode mode = found.Mode();
        if (mode == CanvasRenderMode::WorldSpace ||
            (mode == CanvasRenderMode::ScreenSpaceCamera && found.RenderingCamera() != nullptr)) {
            add(WorldItem::Kind::Canvas, *canvas, canvas->SortingLayerName(), canvas->SortingOrder());
        }
    }
    return items;
}

void SceneRenderer::Impl::DrawCamera(Camera& camera, const std::vector<WorldItem>& items) {
    const Rect pixels = camera.PixelRect();
    const int bottom = box.y + box.height;
    const PixelBox viewport{box.x + static_cast<int>(std::lround(pixels.x)),
                            bottom - static_cast<int>(std::lround(pixels.YMax())),
                            box.x + static_cast<int>(std::lround(pixels.XMax())),
                            bottom - static_cast<int>(std::lround(pixels.y))};
    PushClip(viewport);
    SDL_Color background = ToSdl(camera.BackgroundColor());
    background.a = 255;
    list.Fill(Clip(), Clip(), background, SDL_BLENDMODE_NONE);

    const Projection projection =
        Projection::Of(camera, static_cast<float>(box.x), static_cast<float>(bottom));
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 forward = camera.GetTransform().Forward();
    std::vector<WorldItem> seen;
    const Component* lastAnchor = nullptr;
    float lastDepth = 0;
    for (const WorldItem& item : items) {
        if (!camera.RendersLayer(item.component->Object().Layer())) {
            continue;
        }
        // A camera canvas belongs to its own camera only.
        if (item.kind == WorldItem::Kind::Canvas) {
            auto& canvas = static_cast<Canvas&>(*item.component);
            if (canvas.EffectiveRenderMode() == CanvasRenderMode::ScreenSpaceCamera) {
                if (canvas.RenderingCamera() != &camera) {
                    continue;
                }
                WorldItem atPlane = item;
                atPlane.depth = canvas.RootCanvas().PlaneDistance();
                atPlane.at = seen.size();
                seen.push_back(atPlane);
                continue;
            }
        }
        WorldItem placed = item;
        const Component& anchor =
            item.group != nullptr ? static_cast<const Component&>(*item.group) : *item.component;
        // The items of a sorting group (a card's cells and numbers) come one after another and share the
        // group's place: it is read once for them. The place is the world matrix's, which drawing the item
        // reads too, so it is worked out once for the frame (the same sums as Transform::Position).
        if (&anchor != lastAnchor) {
            lastAnchor = &anchor;
            const Matrix4x4 toWorld = anchor.GetTransform().LocalToWorldMatrix();
            lastDepth = Vector3::Dot(Vector3{toWorld(0, 3), toWorld(1, 3), toWorld(2, 3)} - eye, forward);
        }
        placed.depth = lastDepth;
        placed.at = seen.size();
        seen.push_back(placed);
    }
    SortKept(camera, seen);
    for (const WorldItem& item : seen) {
        DrawWorldItem(item, projection);
    }
    PopClip();
}

void SceneRenderer::Impl::SortKept(const Camera& camera, std::vector<WorldItem>& seen) {
    if (orders.size() > MaxKeptOrders) {
        orders.clear();
    }
    std::vector<std::size_t>& order = orders[&camera];
    const bool finite = std::all_of(seen.begin(), seen.end(),
                                    [](const WorldItem& item) { return std::isfinite(item.depth); });
    if (finite && order.size() == seen.size()) {
        // No two items sort as equal, so the one order in which each comes before the next is the sort's.
        sorted.clear();
        for (const std::size_t at : order) {
            sorted.push_back(seen[at]);
        }
        bool kept = true;
        for (std::size_t index = 1; index < sorted.size() && kept; ++index) {
            kept = WorldItem::Before(sorted[index - 1], sorted[index]);
        }
        if (kept) {
            seen.swap(sorted);
            ++building.keptOrders;
            return;
        }
    }
    std::stable_sort(seen.begin(), seen.end(), WorldItem::Before);
    order.clear();
    for (const WorldItem& item : seen) {
        order.push_back(item.at);
    }
}

void SceneRenderer::Impl::DrawWorldItem(const WorldItem& item, const Projection& projection) {
    switch (item.kind) {
        case WorldItem::Kind::Sprite:
            DrawSpriteRenderer(static_cast<SpriteRenderer&>(*item.component), projection);
            return;
        case WorldItem::Kind::Text: {
            auto& text = static_cast<WorldText&>(*item.component);
            DrawText(text, projection, CanvasGroup::AlphaOf(text.Object()));
            return;
        }
        case WorldItem::Kind::Particles:
            DrawParticles(static_cast<ParticleSystem&>(*item.component), projection);
            return;
        case WorldItem::Kind::Trail:
            DrawTrail(static_cast<TrailRenderer&>(*item.component), projection);
            return;
        case WorldItem::Kind::Line:
            DrawLine(static_cast<LineRenderer&>(*item.component), projection);
            return;
        case WorldItem::Kind::Canvas:
            DrawCanvas(static_cast<Canvas&>(*item.component), projection);
            return;
    }
}

const SceneRenderer::Impl::Around& SceneRenderer::Impl::AroundOf(const SceneObject& object) {
    return around.Get(object, [this](const SceneObject& of) { return MakeAround(of); });
}

SceneRenderer::Impl::Around SceneRenderer::Impl::MakeAround(const SceneObject& object) {
    Around made;
    const auto* group = object.GetComponent<SortingGroup>();
    if (object.Parent() != nullptr) {
        made = AroundOf(*object.Parent());
    }
    // This object's group goes in front unless the parent's chain is full (the innermost give way).
    if (group != nullptr && group->Enabled() && made.depth < made.groups.size()) {
        std::shift_right(made.groups.begin(), made.groups.end(), 1);
        made.groups[0] = group;
        ++made.depth;
    }
    return made;
}

const SceneRenderer::Impl::Found& SceneRenderer::Impl::FoundNow() {
    if (found.version != Placement::Drawing()) {
        ++building.worldSearches;
        // One walk of the world, its components sorted by kind.
        kinds.Sort(world.FindObjectsOfType<Component>(true), kindsFound);
        found.sprites.swap(std::get<0>(kindsFound));
        found.texts.swap(std::get<1>(kindsFound));
        std::erase_if(found.texts,
                      [](const WorldText* text) { return Canvas::Of(text->Object()) != nullptr; });
        found.particles.swap(std::get<2>(kindsFound));
        found.trails.swap(std::get<3>(kindsFound));
        found.lines.swap(std::get<4>(kindsFound));
        found.canvases.clear();
        for (Canvas* canvas : std::get<5>(kindsFound)) {
            found.canvases.push_back({canvas, &canvas->RootCanvas(), canvas->IsRootCanvas()});
        }
        found.version = Placement::Drawing();
    }
    return found;
}

const SceneRenderer::Impl::UiNode& SceneRenderer::Impl::NodeOf(const SceneObject& object) {
    UiNode& node = uiNodes[&object];
    if (node.version == Placement::Structure()) {
        return node;
    }
    node.canvas = object.GetComponent<Canvas>();
    node.graphics.clear();
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        UiNode::Kind kind = UiNode::Kind::Other;
        if (dynamic_cast<Image*>(graphic) != nullptr) {
            kind = UiNode::Kind::Image;
        } else if (dynamic_cast<RawImage*>(graphic) != nullptr) {
            kind = UiNode::Kind::RawImage;
        } else if (dynamic_cast<AText*>(graphic) != nullptr) {
            kind = UiNode::Kind::Text;
        }
        node.graphics.emplace_back(graphic, kind);
    }
    node.groups.clear();
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        node.groups.push_back(group);
    }
    node.masks = object.GetComponent<Mask>() != nullptr;
    node.clips = node.masks || object.GetComponent<RectMask2D>() != nullptr;
    node.version = Placement::Structure();
    return node;
}

void SceneRenderer::Impl::DrawCanvas(Canvas& canvas, const Projection& projection) {
    const SceneObject* parent = canvas.Object().Parent();
    DrawUiObject(canvas.Object(), projection, true, parent != nullptr ? CanvasGroup::AlphaOf(*parent) : 1.0f);
}

float SceneRenderer::Impl::GroupsAlpha(const UiNode& node, float alpha) {
    if (node.groups.empty()) {
        return alpha;
    }
    float own = 1;
    for (const CanvasGroup* group : node.groups) {
        if (group->Enabled()) {
            own *= group->Alpha();
            if (group->IgnoreParentGroups()) {
                return own;
            }
        }
    }
    return alpha * own;
}

std::size_t SceneRenderer::Impl::FindCover(const std::vector<Canvas*>& overlays,
                                           const Projection& projection) {
    cover.graphic = nullptr;
    cover.path.clear();
    for (std::size_t index = overlays.size(); index-- > 0;) {
        SceneObject& root = overlays[index]->Object();
        const SceneObject* parent = root.Parent();
        if (FindCoverIn(root, projection, parent != nullptr ? CanvasGroup::AlphaOf(*parent) : 1.0f, 0)) {
            return index;
        }
    }
    return overlays.size();
}

// Walks the object as drawing does, backwards (children last to first, then its own graphics), so that the
// first cover found is the last drawn.
bool SceneRenderer::Impl::FindCoverIn(SceneObject& object, const Projection& projection, float alpha,
                                      int depth) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    const UiNode& node = NodeOf(object);
    if (node.clips || (depth > 0 && node.canvas != nullptr)) {
        return false;
    }
    alpha = GroupsAlpha(node, alpha);
    cover.path.push_back(&object);
    if (depth < CoverDepth) {
        for (std::size_t index = object.ChildCount(); index-- > 0;) {
            if (FindCoverIn(object.Child(index), projection, alpha, depth + 1)) {
                return true;
            }
        }
    }
    for (auto graphic = node.graphics.rbegin(); graphic != node.graphics.rend(); ++graphic) {
        if (graphic->second != UiNode::Kind::Image || !graphic->first->IsActiveAndEnabled()) {
            continue;
        }
        Color color = graphic->first->Color() * graphic->first->Tint();
        color.a *= alpha;
        if (CoversScreen(static_cast<Image&>(*graphic->first), color, projection)) {
            cover.graphic = graphic->first;
            return true;
        }
    }
    cover.path.pop_back();
    return false;
}

// An opaque image without a picture, one rectangle over the whole screen: drawn as copies of a strip of its
// colour without blending (see DrawCopies).
bool SceneRenderer::Impl::CoversScreen(Image& image, Color color, const Projection& projection) const {
    if (ToSdl(color).a != 255 || image.ActiveSprite() != nullptr || image.Type() != ImageType::Simple) {
        return false;
    }
    const Mesh2D& mesh = image.BuildMesh();
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) {
        return false;
    }
    const Matrix4x4 toWorld = image.GetTransform().LocalToWorldMatrix();
    int corners = 0;
    for (const Vertex2D& vertex : mesh.vertices) {
        SDL_FPoint at{};
        if (!projection.ToSurface(toWorld.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0}), at)) {
            return false;
        }
        constexpr float Slack = 0.01f;
        const bool left = std::fabs(at.x - static_cast<float>(box.x)) < Slack;
        const bool right = std::fabs(at.x - static_cast<float>(box.x + box.width)) < Slack;
        const bool top = std::fabs(at.y - static_cast<float>(box.y)) < Slack;
        const bool bottom = std::fabs(at.y - static_cast<float>(box.y + box.height)) < Slack;
        if (left == right || top == bottom) {
            return false;
        }
        corners |= (left ? 1 : 2) << (top ? 0 : 2);
    }
    return corners == 15;
}

void SceneRenderer::Impl::DrawUiObject(SceneObject& object, const Projection& projection, bool batchRoot,
                                       float alpha) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (underCover && std::find(cover.path.begin(), cover.path.end(), &object) == cover.path.end()) {
        return;
    }
    const UiNode& node = NodeOf(object);
    alpha = GroupsAlpha(node, alpha);
    if (Canvas* canvas = node.canvas) {
        // A disabled canvas hides what it holds; one that sorts itself is drawn as a canvas of its own.
        if (!canvas->Enabled() || (!batchRoot && canvas->OverrideSorting())) {
            return;
        }
    }
    bool clipped = false;
    if (const std::optional<Rect> clip = node.clips ? UiClipping::ClipRectOf(object) : std::nullopt) {
        const Matrix4x4 toWorld = object.Transform().LocalToWorldMatrix();
        std::vector<Vector3> corners;
        for (const Vector2 corner :
             {Vector2(clip->XMin(), clip->YMin()), Vector2(clip->XMax(), clip->YMin()),
              Vector2(clip->XMax(), clip->YMax()), Vector2(clip->XMin(), clip->YMax())}) {
            corners.push_back(toWorld.MultiplyPoint3x4({corner.x, corner.y, 0}));
        }
        PushClip(BoxAround(corners, projection).value_or(PixelBox{}));
        clipped = true;
    }
    if (clips.back().right > clips.back().left && clips.back().bottom > clips.back().top) {
        for (const auto& [graphic, kind] : node.graphics) {
            if (kind == UiNode::Kind::Other || !graphic->IsActiveAndEnabled() ||
                (node.masks && !UiClipping::DrawsGraphic(*graphic))) {
                continue;
            }
            if (underCover) {
                if (graphic != cover.graphic) {
                    continue;
                }
                underCover = false;
            }
            const Matrix4x4 toWorld = graphic->GetTransform().LocalToWorldMatrix();
            Color color = graphic->Color() * graphic->Tint();
            color.a *= alpha;
            if (kind == UiNode::Kind::Image) {
                auto& image = static_cast<Image&>(*graphic);
                const std::shared_ptr<Sprite> sprite = image.ActiveSprite();
                const std::shared_ptr<Texture> texture =
                    sprite != nullptr ? sprite->Texture() : Texture::White();
                const Mesh2D& mesh = image.BuildMesh();
                drawing = &graphic->GetTransform();
                drawingUi = true;
                DrawMesh(mesh, toWorld, projection, PaintOf(texture, color, &image));
                drawing = nullptr;
                DrawShine(mesh, toWorld, projection, texture, image.MaterialForRendering().get(), color.a);
            } else if (kind == UiNode::Kind::RawImage) {
                auto& raw = static_cast<RawImage&>(*graphic);
                DrawMesh(raw.BuildMesh(), toWorld, projection,
                         PaintOf(IsAlive(raw.Texture()) ? raw.Texture() : Texture::White(), color, &raw));
            } else {
                DrawText(static_cast<AText&>(*graphic), projection, alpha);
            }
        }
        for (std::size_t index = 0; index < object.ChildCount(); ++index) {
            DrawUiObject(object.Child(index), projection, false, alpha);
        }
    }
    if (clipped) {
        PopClip();
    }
}

void SceneRenderer::Impl::DrawText(const AText& text, const Projection& projection, float alpha) {
    const TextLayout& layout = text.Layout();
    if (layout.Glyphs().empty()) {
        return;
    }
    const Matrix4x4 toWorld = text.GetTransform().LocalToWorldMatrix();
    // Pixels per local unit, along the text's up axis at its middle.
    const Vector2 middle = layout.Bounds().Center();
    SDL_FPoint at{};
    SDL_FPoint above{};
    if (!projection.ToSurface(toWorld.MultiplyPoint3x4({middle.x, middle.y, 0}), at) ||
        !projection.ToSurface(toWorld.MultiplyPoint3x4({middle.x, middle.y + 1, 0}), above)) {
        return;
    }
    const float pixelsPerUnit = std::hypot(above.x - at.x, above.y - at.y);
    if (!(pixelsPerUnit > 0)) {
        return;
    }
    const std::shared_ptr<Font> font = text.Font();
    const Color tint = text.Tint();
    const std::vector<TextGlyph>& glyphs = layout.Glyphs();
    std::size_t part = 0;
    for (const TextLine& line : layout.Lines()) {
        std::size_t start = line.firstGlyph;
        const std::size_t end = line.firstGlyph + line.glyphCount;
        while (start < end) {
            // A run: neighbouring glyphs of one face, size, colour and baseline.
            const TextGlyph& first = glyphs[start];
            std::size_t stop = start + 1;
            float pen = first.origin.x + first.advance;
            while (stop < end) {
                const TextGlyph& next = glyphs[stop];
                if (next.style != first.style || next.size != first.size || !(next.color == first.color) ||
                    std::fabs(next.origin.y - first.origin.y) > 1e-4f ||
                    std::fabs(next.origin.x - pen) > 1e-3f) {
                    break;
                }
                pen += next.advance;
                ++stop;
            }
            std::string& utf8 = runText;
            utf8.clear();
            bool visible = false;
            for (std::size_t index = start; index < stop; ++index) {
                const char32_t c = glyphs[index].character;
                visible = visible || (c != U' ' && c != U'\t' && c != 0xA0 && c != 0x3000);
                if (c < 0x80) {
                    utf8 += static_cast<char>(c);
                } else if (c < 0x800) {
                    utf8 += static_cast<char>(0xC0 | (c >> 6));
                    utf8 += static_cast<char>(0x80 | (c & 0x3F));
                } else if (c < 0x10000) {
                    utf8 += static_cast<char>(0xE0 | (c >> 12));
                    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    utf8 += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    utf8 += static_cast<char>(0xF0 | (c >> 18));
                    utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    utf8 += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            start = stop;
            if (!visible || first.size <= 0) {
                continue;
            }
            const FontStyle style = first.style;
            const std::string& face = font->FacePath(style);
            // A family without the bold or italic face has SDL2_ttf make it from the regular one.
            const bool sameAsRegular = face == font->FacePath(FontStyle::Normal);
            const int wanted = static_cast<int>(std::lround(first.size * pixelsPerUnit));
            const int pixels = std::clamp(wanted, 1, TextCache::MaximumPixels);
            Color color = first.color * tint;
            color.a *= alpha;
            const SDL_Color sdlColor = ToSdl(color);
            if (sdlColor.a == 0) {
                continue;
            }
            // A run in a steady colour is drawn in it; one whose colour changes, white and modulated.
            const bool steady = Steady(&text, part++, Packed(sdlColor));
            const TextCache::Run* run =
                texts.Get({face, font->FaceBytes(style)}, sameAsRegular && IsBold(style),
                          sameAsRegular && IsItalic(style), pixels,
                          steady ? Packed(sdlColor) : TextureCache::White, utf8);
            if (run == nullptr) {
                continue;
            }
            ++building.textRuns;
            // Local units per pixel of the run's picture.
            const float unit = first.size / static_cast<float>(pixels);
            const float left = first.origin.x;
            const float top = first.origin.y + static_cast<float>(run->ascent) * unit;
            const float right = left + static_cast<float>(run->width) * unit;
            const float bottom = top - static_cast<float>(run->height) * unit;
            DrawQuad(
                {toWorld.MultiplyPoint3x4({left, bottom, 0}), toWorld.MultiplyPoint3x4({right, bottom, 0}),
                 toWorld.MultiplyPoint3x4({right, top, 0}), toWorld.MultiplyPoint3x4({left, top, 0})},
                projection, Paint{run->texture, steady ? Unmodulated : sdlColor, nullptr, {}});
        }
    }
}

void SceneRenderer::Impl::DrawSpriteRenderer(SpriteRenderer& renderer, const Projection& projection) {
    const std::shared_ptr<Sprite>& sprite = renderer.Sprite();
    if (!IsAlive(sprite)) {
        return;
    }
    bool clipped = false;
    if (renderer.MaskInteraction() == SpriteMaskInteraction::VisibleInsideMask) {
        // The nearest enabled mask on the renderer's object, its parents, or their children.
        SpriteMask* mask = nullptr;
        for (const SceneObject* object = &renderer.Object(); object != nullptr && mask == nullptr;
             object = object->Parent()) {
            auto usable = [](SpriteMask* found) {
                return found != nullptr && found->IsActiveAndEnabled() && IsAlive(found->Sprite());
            };
            if (SpriteMask* own = object->GetComponent<SpriteMask>(); usable(own)) {
                mask = own;
                break;
            }
            for (std::size_t index = 0; index < object->ChildCount(); ++index) {
                if (SpriteMask* child = object->Child(index).GetComponent<SpriteMask>(); usable(child)) {
                    mask = child;
                    break;
                }
            }
        }
        if (mask != nullptr) {
            const std::shared_ptr<Sprite>& shape = mask->Sprite();
            const Vector2 size = shape->Size();
            const Vector2 pivot = shape->Pivot();
            const Matrix4x4 toWorld = mask->GetTransform().LocalToWorldMatrix();
            std::vector<Vector3> corners;
            for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
                corners.push_back(toWorld.MultiplyPoint3x4(
                    {(corner.x - pivot.x) * size.x, (corner.y - pivot.y) * size.y, 0}));
            }
            PushClip(BoxAround(corners, projection).value_or(PixelBox{}));
            clipped = true;
        }
    }
    const Mesh2D mesh = renderer.BuildMesh();
    const Matrix4x4 toWorld = renderer.GetTransform().LocalToWorldMatrix();
    drawing = &renderer.GetTransform();
    drawingUi = false;
    DrawMesh(mesh, toWorld, projection, PaintOf(sprite->Texture(), renderer.Color(), &renderer));
    drawing = nullptr;
    DrawShine(mesh, toWorld, projection, sprite->Texture(), renderer.SharedMaterial().get(),
              renderer.Color().a);
    if (clipped) {
        PopClip();
    }
}

void SceneRenderer::Impl::DrawParticles(ParticleSystem& system, const Projection& projection) {
    std::vector<Particle> particles(static_cast<std::size_t>(system.ParticleCount()));
    particles.resize(static_cast<std::size_t>(system.GetParticles(particles)));
    const std::shared_ptr<Texture> disc = DrawnSprites::Disc()->Texture();
    const bool local = system.Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform& transform = system.GetTransform();
    const Vector3 right =
        projection.camera != nullptr ? projection.camera->GetTransform().Right() : Vector3::Right();
    const Vector3 up = projection.camera != nullptr ? projection.camera->GetTransform().Up() : Vector3::Up();
    for (const Particle& particle : particles) {
        const Vector3 centre = local ? transform.TransformPoint(particle.position) : particle.position;
        const float half = particle.startSize / 2;
        DrawQuad({centre - right * half - up * half, centre + right * half - up * half,
                  centre + right * half + up * half, centre - right * half + up * half},
                 projection, PaintOf(disc, particle.startColor, nullptr));
    }
}

void SceneRenderer::Impl::DrawTrail(TrailRenderer& trail, const Projection& projection) {
    const std::vector<Vector3> points = trail.GetPositions();
    const std::shared_ptr<Texture>& white = Texture::White();
    const Vector3 toward =
        projection.camera != nullptr ? projection.camera->GetTransform().Forward() : Vector3::Forward();
    const float count = static_cast<float>(points.size() - 1);
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vector3 along = points[index + 1] - points[index];
        Vector3 side = Vector3::Cross(along, toward);
        if (side.Magnitude() <= 1e-6f) {
            continue;
        }
        side = side.Normalized() * (TrailWidth / 2);
        // Fades towards the oldest point.
        Color color = Color::White();
        color.a = (static_cast<float>(index) + 1) / count;
        DrawQuad(
            {points[index] - side, points[index + 1] - side, points[index + 1] + side, points[index] + side},
            projection, PaintOf(white, color, nullptr));
    }
}

void SceneRenderer::Impl::DrawLine(LineRenderer& line, const Projection& projection) {
    const Paint paint = PaintOf(Texture::White(), Color::White(), nullptr);
    if (paint.texture == nullptr || !(line.Width() > 0)) {
        return;
    }
    const Matrix4x4 toWorld = line.GetTransform().LocalToWorldMatrix();
    std::vector<Vector3> points;
    for (const Vector3& position : line.Positions()) {
        points.push_back(toWorld.MultiplyPoint3x4(position));
    }
    float length = 0;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        length += (points[index + 1] - points[index]).Magnitude();
    }
    const Vector3 toward =
        projection.camera != nullptr ? projection.camera->GetTransform().Forward() : Vector3::Forward();
    static constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    vertices.clear();
    indices.clear();
    float from = 0;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vector3 along = points[index + 1] - points[index];
        const float to = from + along.Magnitude();
        Vector3 side = Vector3::Cross(along, toward);
        if (side.Magnitude() <= 1e-6f || !(length > 0)) {
            from = to;
            continue;
        }
        side = side.Normalized() * (line.Width() / 2);
        const SDL_Color start = ToSdl(line.ColorAt(from / length));
        const SDL_Color end = ToSdl(line.ColorAt(to / length));
        const std::array<Vector3, 4> corners{points[index] - side, points[index + 1] - side,
                                             points[index + 1] + side, points[index] + side};
        const std::array<SDL_Color, 4> colors{start, end, end, start};
        const int first = static_cast<int>(vertices.size());
        for (std::size_t corner = 0; corner < 4; ++corner) {
            SDL_Vertex drawn{};
            if (!projection.ToSurface(corners[corner], drawn.position)) {
                return;
            }
            drawn.color = colors[corner];
            drawn.tex_coord = uv[corner];
            vertices.push_back(drawn);
        }
        for (const int offset : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(first + offset);
        }
        from = to;
    }
    if (!indices.empty()) {
        Submit(paint);
    }
}

bool SceneRenderer::Impl::Steady(const void* drawer, std::size_t part, std::uint32_t rgba) {
    const auto [at, added] = colors.try_emplace(PartKey{drawer, part}, Drawn{rgba, frame});
    Drawn& drawn = at->second;
    // Steady when drawn in it last frame (or in this one already), or not drawn lately at all.
    const bool steady = added || drawn.rgba == rgba || drawn.frame < frame - 1;
    drawn = {rgba, frame};
    return steady;
}

SceneRenderer::Impl::Paint SceneRenderer::Impl::PaintOf(const std::shared_ptr<Texture>& texture, Color color,
                                                        const void* drawer) {
    const SDL_Color tint = ToSdl(color);
    if (tint.a == 0 || !IsAlive(texture)) {
        return {};
    }
    const std::uint32_t rgba = Packed(tint);
    if (drawer != nullptr && Steady(drawer, 0, rgba)) {
        return {textures.GetTinted(texture, rgba),
                Unmodulated,
                drawer,
                {texture.get(), texture->Version(), rgba},
                texture.get()};
    }
    return {textures.Get(texture),
            tint,
            drawer,
            {texture.get(), texture->Version(), TextureCache::White},
            texture.get()};
}

void SceneRenderer::Impl::DrawMesh(const Mesh2D& mesh, const Matrix4x4& toWorld, const Projection& projection,
                                   const Paint& paint) {
    if (mesh.Empty() || paint.texture == nullptr) {
        return;
    }
    vertices.clear();
    indices.clear();
    for (const Vertex2D& vertex : mesh.vertices) {
        SDL_Vertex drawn{};
        if (!projection.ToSurface(toWorld.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0}),
                                  drawn.position)) {
            return;
        }
        drawn.color = paint.modulation;
        // The engine's texture coordinates count v up from the bottom, SDL's down from the top. SDL refuses
        // the whole mesh for a coordinate outside 0 to 1, which rounding leaves on a fill's edges.
        drawn.tex_coord = {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(1 - vertex.uv.y, 0.0f, 1.0f)};
        vertices.push_back(drawn);
    }
    for (const std::uint32_t index : mesh.indices) {
        indices.push_back(static_cast<int>(index));
    }
    Submit(paint);
}

void SceneRenderer::Impl::DrawQuad(const std::array<Vector3, 4>& world, const Projection& projection,
                                   const Paint& paint) {
    if (paint.texture == nullptr) {
        return;
    }
    static constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    vertices.clear();
    for (int corner = 0; corner < 4; ++corner) {
        SDL_Vertex drawn{};
        if (!projection.ToSurface(world[static_cast<std::size_t>(corner)], drawn.position)) {
            return;
        }
        drawn.color = paint.modulation;
        drawn.tex_coord = uv[corner];
        vertices.push_back(drawn);
    }
    indices.assign({0, 1, 2, 0, 2, 3});
    Submit(paint);
}

void SceneRenderer::Impl::DrawShine(const Mesh2D& mesh, const Matrix4x4& toWorld,
                                    const Projection& projection, const std::shared_ptr<Texture>& texture,
                                    const Material* material, float alpha) {
    if (material == nullptr || !ShineBand::IsShineShader(material->ShaderName()) || mesh.Empty() ||
        !IsAlive(texture) || !(alpha > 0)) {
        return;
    }
    SDL_Texture* coverage = textures.GetCoverage(texture);
    if (coverage == nullptr) {
        return;
    }
    const Rect bounds = mesh.Bounds();
    if (!(bounds.width > 0) || !(bounds.height > 0)) {
        return;
    }
    shineCorners.clear();
    for (const Vertex2D& vertex : mesh.vertices) {
        ShineGeometry::Corner& corner = shineCorners.emplace_back();
        corner.place = {(vertex.position.x - bounds.x) / bounds.width,
                        (vertex.position.y - bounds.y) / bounds.height};
        if (!projection.ToSurface(toWorld.MultiplyPoint3x4({vertex.position.x, vertex.position.y, 0}),
                                  corner.position)) {
            return;
        }
        corner.uv = vertex.uv;
    }
    vertices.clear();
    indices.clear();
    ShineGeometry::Append(ShineBand::Of(*material), shineCorners, mesh.indices, alpha, vertices, indices);
    if (indices.empty()) {
        return;
    }
    building.triangles += indices.size() / 3;
    // SDL's software renderer would take two triangles that make an axis-aligned rectangle in one colour for
    // an unturned copy of their texture (see Submit), which draws a quarter-turned picture the wrong way
    // round: the texture's u running up or down the target.
    bool quarterTurned = false;
    for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
        if (std::max({mesh.indices[at], mesh.indices[at + 1], mesh.indices[at + 2]}) >= shineCorners.size()) {
            continue;
        }
        const ShineGeometry::Corner& p = shineCorners[mesh.indices[at]];
        const ShineGeometry::Corner& q = shineCorners[mesh.indices[at + 1]];
        const ShineGeometry::Corner& r = shineCorners[mesh.indices[at + 2]];
        const Vector2 du1 = q.uv - p.uv, du2 = r.uv - p.uv;
        const float det = du1.x * du2.y - du1.y * du2.x;
        if (std::abs(det) > 1e-9f) {
            // The target's change per unit of u.
            const float dx =
                ((q.position.x - p.position.x) * du2.y - (r.position.x - p.position.x) * du1.y) / det;
            const float dy =
                ((q.position.y - p.position.y) * du2.y - (r.position.y - p.position.y) * du1.y) / det;
            quarterTurned = std::abs(dx) < std::abs(dy);
            break;
        }
    }
    if (quarterTurned) {
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            list.Geometry(Clip(), coverage, vertices.data(), static_cast<int>(vertices.size()),
                          indices.data() + first, 3, SDL_BLENDMODE_ADD);
        }
        return;
    }
    list.Geometry(Clip(), coverage, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()), SDL_BLENDMODE_ADD);
}

bool SceneRenderer::Impl::ToCopies(SDL_Texture* texture) {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) {
        return false;
    }
    if (padded) {
        width = std::max(width - 1, 1);
        height = std::max(height - 1, 1);
    }
    constexpr float Slack = 0.01f;
    copies.clear();
    cutScaled = false;
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        for (std::size_t index = first / 4 * 6; index < first / 4 * 6 + 6; ++index) {
            if (indices[index] < static_cast<int>(first) || indices[index] >= static_cast<int>(first + 4)) {
                return false;
            }
        }
        float left = vertices[first].position.x, right = left, top = vertices[first].position.y, bottom = top;
        for (std::size_t at = first; at < first + 4; ++at) {
            left = std::min(left, vertices[at].position.x);
            right = std::max(right, vertices[at].position.x);
            top = std::min(top, vertices[at].position.y);
            bottom = std::max(bottom, vertices[at].position.y);
        }
        // Each corner of the rectangle once, its texture coordinates lined up with it.
        float uLeft = -1, uRight = -1, vTop = -1, vBottom = -1;
        int corners = 0;
        for (std::size_t at = first; at < first + 4; ++at) {
            const SDL_Vertex& vertex = vertices[at];
            const bool atLeft = std::fabs(vertex.position.x - left) < Slack;
            const bool atRight = std::fabs(vertex.position.x - right) < Slack;
            const bool atTop = std::fabs(vertex.position.y - top) < Slack;
            const bool atBottom = std::fabs(vertex.position.y - bottom) < Slack;
            if (atLeft == atRight || atTop == atBottom) {
                return false;
            }
            float& u = atLeft ? uLeft : uRight;
            float& v = atTop ? vTop : vBottom;
            if ((u >= 0 && std::fabs(u - vertex.tex_coord.x) > 1e-5f) ||
                (v >= 0 && std::fabs(v - vertex.tex_coord.y) > 1e-5f) ||
                std::memcmp(&vertex.color, &vertices[first].color, sizeof(SDL_Color)) != 0) {
                return false;
            }
            u = vertex.tex_coord.x;
            v = vertex.tex_coord.y;
            corners |= (atLeft ? 1 : 2) << (atTop ? 0 : 2);
        }
        if (corners != 15) {
            return false;
        }
        const auto texel = [](float fraction, int size) {
            return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
        };
        const int x0 = texel(std::min(uLeft, uRight), width);
        const int x1 = texel(std::max(uLeft, uRight), width);
        const int y0 = texel(std::min(vTop, vBottom), height);
        const int y1 = texel(std::max(vTop, vBottom), height);
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        const int flip =
            (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
        // Whole pixels: a picture drawn at its own size is copied texel for texel.
        const int targetLeft = static_cast<int>(std::lround(left));
        const int targetTop = static_cast<int>(std::lround(top));
        const int targetWidth = static_cast<int>(std::lround(right)) - targetLeft;
        const int targetHeight = static_cast<int>(std::lround(bottom)) - targetTop;
        if (targetWidth <= 0 || targetHeight <= 0) {
            continue;
        }
        // SDL clips an unscaled copy texel for texel, but a scaled one by rounding its source to whole
        // texels, which shifts the picture and loses a cut narrower than a texel: the caller draws such a
        // copy through a picture at its size, or as triangles.
        const PixelBox placed{targetLeft, targetTop, targetLeft + targetWidth, targetTop + targetHeight};
        const PixelBox shown = placed.Intersect(clips.back());
        if (shown.right <= shown.left || shown.bottom <= shown.top) {
            continue;
        }
        if (!(shown == placed) && (flip != 0 || x1 - x0 != targetWidth || y1 - y0 != targetHeight)) {
            cutScaled = true;
        }
        copies.push_back(
            {{x0, y0, x1 - x0, y1 - y0}, {targetLeft, targetTop, targetWidth, targetHeight}, flip});
    }
    return true;
}

void SceneRenderer::Impl::Copy(SDL_Texture* texture, const ComposedImages::Piece& piece, SDL_Color modulation,
                               const SDL_Rect& opaque, const std::uint32_t* texel) {
    const bool covers = modulation.a == 255 && piece.flip == 0 && piece.source.w == piece.target.w &&
                        piece.source.h == piece.target.h && opaque.x == piece.target.x &&
                        opaque.y == piece.target.y && opaque.w == piece.target.w &&
                        opaque.h == piece.target.h;
    const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texel != nullptr && piece.flip == 0) {
        const SDL_Color colour{static_cast<Uint8>(*texel >> 24), static_cast<Uint8>(*texel >> 16),
                               static_cast<Uint8>(*texel >> 8), static_cast<Uint8>(*texel)};
        list.CopyFlat(Clip(), texture, colour, piece.source, piece.target, modulation, blend, opaque);
        return;
    }
    list.Copy(Clip(), texture, piece.source, piece.target, piece.flip, modulation, blend, opaque);
}

bool SceneRenderer::Impl::OpaqueCopy(const Paint& paint, const ComposedImages::Piece& piece) {
    if (paint.source == nullptr || (paint.stamp.rgba & 0xFFu) != 0xFFu) {
        return false;
    }
    SDL_Rect texels = piece.source;
    if (piece.source.w != piece.target.w || piece.source.h != piece.target.h) {
        // A scaled copy may sample the texels around its source.
        texels = {texels.x - 1, texels.y - 1, texels.w + 2, texels.h + 2};
    }
    return textures.Opaque(*paint.source, texels);
}

bool SceneRenderer::Impl::DrawPiecesOfLarge(const Paint& paint, const ComposedImages::Texels& texels,
                                            SDL_Color modulation, std::int64_t scaledPixels, bool cutPieces) {
    colours.clear();
    piecePictures.assign(copies.size(), {});
    for (std::size_t at = 0; at < copies.size(); ++at) {
        const ComposedImages::Piece& copy = copies[at];
        const std::optional<std::uint32_t> colour = ComposedImages::OneColour(texels, copy.source);
        const bool scaled = copy.source.w != copy.target.w || copy.source.h != copy.target.h;
        if (!colour && scaled && std::int64_t{copy.target.w} * copy.target.h > scaledPixels) {
            return false;
        }
        const PixelBox placed{copy.target.x, copy.target.y, copy.target.x + copy.target.w,
                              copy.target.y + copy.target.h};
        if (!colour && (scaled || copy.flip != 0) && !(placed.Intersect(clips.back()) == placed)) {
            if (!cutPieces || copies.size() > MaxPiecePictures || paint.drawer == nullptr) {
                return false;
            }
            onePiece.assign(1, {copy.source, {0, 0, copy.target.w, copy.target.h}, copy.flip});
            PiecePicture& picture = piecePictures[at];
            picture.texture =
                composed.Get(static_cast<const char*>(paint.drawer) + 1 + at, paint.texture, paint.stamp,
                             copy.target.w, copy.target.h, onePiece, texels, &picture.opaque);
            if (picture.texture == nullptr) {
                return false;
            }
        }
        colours.push_back(colour);
    }
    for (std::size_t at = 0; at < copies.size(); ++at) {
        const ComposedImages::Piece& copy = copies[at];
        if (const PiecePicture& picture = piecePictures[at]; picture.texture != nullptr) {
            const SDL_Rect opaque{picture.opaque.x + copy.target.x, picture.opaque.y + copy.target.y,
                                  picture.opaque.w, picture.opaque.h};
            Copy(picture.texture, {{0, 0, copy.target.w, copy.target.h}, copy.target, 0}, modulation, opaque);
            continue;
        }
        if (!colours[at]) {
            Copy(paint.texture, copy, modulation, OpaqueCopy(paint, copy) ? copy.target : SDL_Rect{});
            continue;
        }
        // The texels' colour as the tinted source has it (a x b / 255 a channel).
        std::uint32_t tinted = 0;
        for (int shift = 24; shift >= 0; shift -= 8) {
            tinted |= (((*colours[at] >> shift) & 0xFFu) * ((paint.stamp.rgba >> shift) & 0xFFu) / 255u)
                      << shift;
        }
        SDL_Texture* strip = flats.Get(tinted, copy.target.w);
        if (strip == nullptr) {
            Copy(paint.texture, copy, modulation);
            continue;
        }
        const bool opaque = (tinted & 0xFFu) == 0xFFu;
        FlatStrips::Fill(copy.target, [&](const SDL_Rect& source, const SDL_Rect& target) {
            Copy(strip, {source, target, 0}, modulation, opaque ? target : SDL_Rect{}, &tinted);
        });
    }
    return true;
}

bool SceneRenderer::Impl::Resized(const void* drawer, int width, int height) {
    Sized& sized = sizes[drawer];
    if (sized.seen != frame) {
        sized.seenBefore = sized.seen;
        sized.seen = frame;
    }
    if (sized.width != width || sized.height != height) {
        if (sized.changed != frame) {
            sized.before = sized.changed;
        }
        sized.changed = frame;
        sized.width = width;
        sized.height = height;
    }
    return sized.changed == frame && sized.before == frame - 1;
}

bool SceneRenderer::Impl::ScaledFirst(const void* drawer) {
    if (drawing == nullptr || composed.Holds(drawer)) {
        return false;
    }
    const Sized& sized = sizes[drawer];
    return sized.seenBefore != frame - 1 && ScaledAbove(*drawing, drawingUi);
}

bool SceneRenderer::Impl::ScaledAbove(const Transform& transform, bool ui) {
    for (const Transform* at = &transform; at != nullptr; at = at->Parent()) {
        if (ui) {
            const UiNode& node = NodeOf(at->Object());
            if (node.canvas != nullptr && node.canvas->IsRootCanvas()) {
                return false;
            }
        }
        const Vector3 scale = at->LocalScale();
        if ((scale.x != 1 || scale.y != 1) && at->ScaleSetAt() > placedBefore) {
            return true;
        }
    }
    return false;
}

bool SceneRenderer::Impl::DrawCopies(const Paint& paint) {
    const SDL_Color modulation = vertices.front().color;
    if (paint.source == Texture::White().get()) {
        // An image without a picture is copied from a strip of its colour, with no picture of its size.
        int width = 0;
        for (const ComposedImages::Piece& copy : copies) {
            width = std::max(width, copy.target.w);
        }
        if (SDL_Texture* strip = flats.Get(paint.stamp.rgba, width)) {
            const bool opaque = (paint.stamp.rgba & 0xFFu) == 0xFFu;
            for (const ComposedImages::Piece& copy : copies) {
                FlatStrips::Fill(copy.target, [&](const SDL_Rect& source, const SDL_Rect& target) {
                    Copy(strip, {source, target, 0}, modulation, opaque ? target : SDL_Rect{},
                         &paint.stamp.rgba);
                });
            }
            return true;
        }
    }
    const bool one = copies.size() == 1 && copies.front().flip == 0 &&
                     copies.front().source.w == copies.front().target.w &&
                     copies.front().source.h == copies.front().target.h;
    if (!one && paint.drawer != nullptr && composed.Available() && !copies.empty()) {
        // The image's pixels on the target, and its copies placed inside them.
        int left = copies.front().target.x, top = copies.front().target.y;
        int right = left + copies.front().target.w, bottom = top + copies.front().target.h;
        for (const ComposedImages::Piece& copy : copies) {
            left = std::min(left, copy.target.x);
            top = std::min(top, copy.target.y);
            right = std::max(right, copy.target.x + copy.target.w);
            bottom = std::max(bottom, copy.target.y + copy.target.h);
        }
        pieces = copies;
        for (ComposedImages::Piece& piece : pieces) {
            piece.target.x -= left;
            piece.target.y -= top;
        }
        ComposedImages::Texels texels;
        if (paint.source != nullptr) {
            texels = {paint.source->Pixels().data(), paint.source->Width(), paint.source->Height()};
        }
        if (std::int64_t{right - left} * (bottom - top) > LargePicturePixels &&
            DrawPiecesOfLarge(paint, texels, modulation, SmallPiecePixels, true)) {
            return true;
        }
        // On the software renderer a scaled piece is stretched and blended as it is copied (ScaledCopies), as
        // fast as into a picture: a resized image's pieces are copied whatever their size, those the clip
        // cuts through pictures of their own.
        if ((Resized(paint.drawer, right - left, bottom - top) || ScaledFirst(paint.drawer)) &&
            DrawPiecesOfLarge(paint, texels, modulation, padded ? LargePicturePixels : SmallPiecePixels,
                              true)) {
            return true;
        }
        SDL_Rect opaque{};
        if (SDL_Texture* picture = composed.Get(paint.drawer, paint.texture, paint.stamp, right - left,
                                                bottom - top, pieces, texels, &opaque)) {
            // Drawn at its size, so the clip cuts it texel for texel.
            opaque.x += left;
            opaque.y += top;
            Copy(picture, {{0, 0, right - left, bottom - top}, {left, top, right - left, bottom - top}, 0},
                 modulation, opaque);
            return true;
        }
    }
    if (cutScaled) {
        return false;
    }
    for (const ComposedImages::Piece& copy : copies) {
        Copy(paint.texture, copy, modulation, OpaqueCopy(paint, copy) ? copy.target : SDL_Rect{});
    }
    return true;
}

void SceneRenderer::Impl::Submit(const Paint& paint) {
    ++building.meshes;
    building.triangles += indices.size() / 3;
    // Rectangles the right way round (most of a UI) are copied, which SDL does much faster than triangles.
    if (ToCopies(paint.texture) && DrawCopies(paint)) {
        return;
    }
    const int lined = LinedQuads();
    if (padded && paint.texture != nullptr && paint.source != nullptr && lined >= 0) {
        // Triangle by triangle, as SDL's software renderer draws them here, in bands where the picture shows.
        if (const VisibleRows* visible = visibleRows.Get(*paint.source)) {
            // Texture coordinates 0 to 1 span the picture's own texels (see padded).
            TriangleBands::Append(list, Clip(), paint.texture, paint.source->Width(), paint.source->Height(),
                                  *visible, vertices.data(), indices.data(),
                                  static_cast<int>(indices.size()));
            return;
        }
    }
    if (lined > 0) {
        // SDL's software renderer takes two triangles that make an axis-aligned rectangle for an unturned
        // copy of their texture, which draws a quarter-turned picture the wrong way round: one at a time,
        // the triangles are drawn as they are.
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            list.Geometry(Clip(), paint.texture, vertices.data(), static_cast<int>(vertices.size()),
                          indices.data() + first, 3);
        }
        return;
    }
    list.Geometry(Clip(), paint.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

int SceneRenderer::Impl::LinedQuads() const {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) {
        return -1;
    }
    int lined = 0;
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        // A rectangle whose corners sit on the axes: its opposite corners share no coordinate.
        const SDL_FPoint a = vertices[first].position, b = vertices[first + 1].position;
        const SDL_FPoint c = vertices[first + 2].position, d = vertices[first + 3].position;
        const bool onAxes = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                            (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
        lined += onAxes ? 1 : 0;
    }
    return lined;
}

std::optional<PixelBox> SceneRenderer::Impl::BoxAround(const std::vector<Vector3>& world,
                                                       const Projection& projection) const {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const Vector3& point : world) {
        SDL_FPoint at{};
        if (!projection.ToSurface(point, at)) {
            return std::nullopt;
        }
        left = first ? at.x : std::min(left, at.x);
        right = first ? at.x : std::max(right, at.x);
        top = first ? at.y : std::min(top, at.y);
        bottom = first ? at.y : std::max(bottom, at.y);
        first = false;
    }
    return PixelBox{static_cast<int>(std::floor(left + 0.5f)), static_cast<int>(std::floor(top + 0.5f)),
                    static_cast<int>(std::floor(right + 0.5f)), static_cast<int>(std::floor(bottom + 0.5f))};
}

void SceneRenderer::Impl::PushClip(const PixelBox& box) {
    clips.push_back(clips.back().Intersect(box));
}

void SceneRenderer::Impl::PopClip() {
    clips.pop_back();
}

}  // namespace Tovak::Engine
