#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Tovak::Engine {

// A picture in memory: width x height pixels of 8-bit red, green, blue and alpha. Pixels() holds the rows
// from the top down, as pictures are stored; GetPixel and SetPixel count y from the bottom row up, as the
// engine's coordinates and sprite rectangles do. Textures are shared (std::shared_ptr) and compared by
// identity; Destroy releases the pixels at once for every holder. Main thread only.
class Texture final {
public:
    // Transparent black; sizes below 1 are taken as 1.
    Texture(int width, int height, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // A texture of the size whose pixels paint makes at their first use (a read, a change, an encoding),
    // so that a picture nothing shows takes no memory and no time. paint gives width x height x 4 bytes,
    // rows from the top down, the same ones each time; other bytes leave it transparent black, with a
    // console error. Until its pixels are changed, ReleasePainted may let them go, to be painted again.
    using Painter = std::function<std::vector<std::uint8_t>()>;
    static std::shared_ptr<Texture> CreateDeferred(int width, int height, std::string name, Painter paint);
    // The PNG or JPEG picture in the bytes; null, with a console error, when they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, std::string name = {});
    // The one plain white texture (4 x 4) that stands in for a missing picture; callers recognise it by
    // identity (texture == Texture::White()). It cannot be destroyed or changed.
    static const std::shared_ptr<Texture>& White();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // 0 once destroyed.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Replaces the size and pixels with the PNG or JPEG picture in the bytes; false, with the texture
    // unchanged, when they do not decode.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The picture as a PNG file; empty for a destroyed texture.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Valid until the pixels change or are released.
    const std::vector<std::uint8_t>& Pixels() const {
        Realize();
        return pixels_;
    }
    // Transparent black outside the picture.
    Color GetPixel(int x, int y) const;
    // Ignored outside the picture.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);
    // Takes over rows from the top down (width x height x 4 bytes); a wrong length is refused with a console
    // error and returns false.
    bool SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // Marks the pixels as changed for a renderer that holds a copy of them.
    void Apply() { version_ = NextVersion(); }
    // Grows with each Apply; no two textures share a version, so a picture made from one texture is never
    // taken for one of another that later lives at the same address.
    std::uint64_t Version() const { return version_; }
    // The latest version given to any texture: it stands while no texture is made or applied.
    static std::uint64_t LastVersion() { return lastVersion_; }

    // Drops the pixels of a deferred texture that nothing has changed since they were painted, so that their
    // next use paints them again (the same pixels, and the same version); for a picture that is shown now
    // and then, whose pixels a renderer keeps a copy of while it shows it. False, with the pixels kept, for
    // any other texture or one not painted yet.
    bool ReleasePainted();
    // Paints a deferred texture's pixels now, when it holds none, and keeps them: ReleasePainted lets them go
    // no more. For a picture a screen shows now and then and wants at once when it does (a picker's icon).
    void KeepPainted() const {
        Realize();
        KeepPixels();
    }
    // Keeps a deferred texture's pixels as KeepPainted does, but paints them later, ahead of their first use:
    // PaintOneAhead paints the textures asked for so, one a call, in the order asked; a use before then
    // paints them at once, as ever, and keeps them. For a panel made with many pictures that shows later: its
    // pictures are painted over the frames before it shows, not all in the frame it shows in.
    static void KeepPaintedAhead(const std::shared_ptr<Texture>& texture);
    // Paints the first texture that waits to be painted ahead and still holds no pixels; false when none
    // waits (textures gone or painted meanwhile are passed over).
    static bool PaintOneAhead();
    // Whether its pixels are in memory: a deferred texture's are not before their first use nor after
    // ReleasePainted.
    bool HoldsPixels() const { return !unpainted_; }

    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

private:
    bool IsLocked(const char* operation) const;
    // Paints a deferred texture's pixels when it holds none.
    void Realize() const {
        if (unpainted_) {
            Paint();
        }
    }
    void Paint() const;
    // Its pixels are its own from now on: they are never painted again.
    void KeepPixels() const {
        unpainted_ = false;
        paint_ = nullptr;
    }
    static std::uint64_t NextVersion() { return ++lastVersion_; }
    static inline std::atomic<std::uint64_t> lastVersion_{0};

    std::string name_;
    int width_;
    int height_;
    // Made on first use while unpainted_, by paint_, which is kept while the pixels are as it painted them.
    mutable std::vector<std::uint8_t> pixels_;
    mutable Painter paint_;
    mutable bool unpainted_ = false;
    // Set by KeepPaintedAhead while the texture waits: its painting keeps its pixels.
    mutable bool keepWhenPainted_ = false;
    std::uint64_t version_ = NextVersion();
    bool destroyed_ = false;
};

// Whether the texture or sprite is there and not destroyed.
template <class T>
bool IsAlive(const std::shared_ptr<T>& asset) {
    return asset != nullptr && !asset->IsDestroyed();
}

}  // namespace Tovak::Engine
