/*
 * Keeps RGBA pixels that are either in memory or still to be made by a painter, and settles when
 * that painter is forgotten. Reads and in-place edits go through Realize, which runs Paint while
 * unpainted_ is set; an edit then calls KeepPixels, after which the pixels can no longer be
 * dropped and painted again. A shared queue of weak pointers lets PaintOneAhead do the painting
 * early. Edits ask IsLocked, which turns away destroyed textures and the shared white one.
 */
#include "platform/engine/graphics/Texture.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/core/Console.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/Looks.h"

namespace Tovak::Engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

std::string Describe(const std::string& name) {
    return name.empty() ? std::string("a texture") : "the texture \"" + name + "\"";
}

}  // namespace

// The buffer is sized from the clamped members, which are declared before pixels_: -3 x 2 becomes
// 1 x 2, so 8 bytes.
Texture::Texture(int width, int height, std::string name)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(name));
}

std::shared_ptr<Texture> Texture::CreateDeferred(int width, int height, std::string name, Painter paint) {
    // Built at 1 x 1 so that the constructor does not allocate and zero the full picture; the real
    // size is set afterwards, without pixels.
    auto texture = std::make_shared<Texture>(1, 1, std::move(name));
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->pixels_ = {};
    texture->paint_ = std::move(paint);
    texture->unpainted_ = texture->paint_ != nullptr;
    return texture;
}

void Texture::Paint() const {
    // Cleared before the painter runs, so a painter that reads this texture does not start Paint
    // again through Realize.
    unpainted_ = false;
    std::vector<std::uint8_t> rgba = paint_();
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    if (rgba.size() != size) {
        Core::Console::Error("The painted pixels of " + Describe(name_) + " do not make a " +
                             std::to_string(width_) + " x " + std::to_string(height_) + " picture");
        rgba.assign(size, 0);
        // Painting again would only fail again.
        KeepPixels();
    }
    pixels_ = std::move(rgba);
    // A first use may come before the texture's turn in the queue; its pixels are kept here all
    // the same, and PaintOneAhead later passes over the entry.
    if (keepWhenPainted_) {
        KeepPixels();
    }
}

namespace {

// The textures waiting to be painted ahead, oldest first.
std::deque<std::weak_ptr<Texture>>& WaitingToPaint() {
    // Weak pointers, so waiting in the queue does not keep a texture alive.
    static std::deque<std::weak_ptr<Texture>> waiting;
    return waiting;
}

}  // namespace

void Texture::KeepPaintedAhead(const std::shared_ptr<Texture>& texture) {
    if (texture == nullptr || texture->destroyed_) {
        return;
    }
    if (!texture->unpainted_) {
        texture->KeepPixels();
        return;
    }
    // The flag also guards against a second queue entry when the same texture is asked for twice.
    if (!texture->keepWhenPainted_) {
        texture->keepWhenPainted_ = true;
        WaitingToPaint().push_back(texture);
    }
}

bool Texture::PaintOneAhead() {
    std::deque<std::weak_ptr<Texture>>& waiting = WaitingToPaint();
    // One call may remove several entries but paints at most one: with a gone, a painted and a
    // waiting texture queued, it drops the first two, paints the third and returns true.
    while (!waiting.empty()) {
        const std::shared_ptr<Texture> texture = waiting.front().lock();
        waiting.pop_front();
        if (texture != nullptr && !texture->destroyed_ && texture->unpainted_) {
            texture->Realize();
            return true;
        }
    }
    return false;
}

bool Texture::ReleasePainted() {
    // paint_ is null once the pixels were changed or kept, so a picture that could not be made
    // again is never dropped.
    if (unpainted_ || !paint_ || destroyed_) {
        return false;
    }
    pixels_ = {};
    // Emptying a vector may leave its capacity allocated; this asks for the memory back. Size and
    // version stay as they were.
    pixels_.shrink_to_fit();
    unpainted_ = true;
    return true;
}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    ImageCodec::DecodeResult decoded = ImageCodec::Decode(bytes);
    if (!decoded.picture) {
        Core::Console::Error("Could not decode " + Describe(name) + ": " + decoded.error);
        return nullptr;
    }
    auto texture = Create(1, 1, std::move(name));
    // SetPixels takes over the decoded buffer, so no full-size zeroed buffer is made first, and it
    // checks the length against the size.
    texture->SetPixels(decoded.picture->width, decoded.picture->height, std::move(decoded.picture->rgba));
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto texture = Create(4, 4, "White");
        // Written directly, not with Fill: Fill asks IsLocked, which calls White again while this
        // static is still being initialised.
        std::fill(texture->pixels_.begin(), texture->pixels_.end(), std::uint8_t{255});
        return texture;
    }();
    return white;
}

bool Texture::IsLocked(const char* operation) const {
    if (destroyed_) {
        Core::Console::Error(std::string("Cannot ") + operation + " " + Describe(name_) +
                             ": it has been destroyed");
        return true;
    }
    if (this == White().get()) {
        Core::Console::Error(std::string("Cannot ") + operation + " the plain white texture");
        return true;
    }
    return false;
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    // Asked before decoding, so a locked texture costs no decoding work.
    if (IsLocked("load a picture into")) {
        return false;
    }
    ImageCodec::DecodeResult decoded = ImageCodec::Decode(bytes);
    if (!decoded.picture) {
        Core::Console::Error("Could not decode a picture for " + Describe(name_) + ": " + decoded.error);
        return false;
    }
    return SetPixels(decoded.picture->width, decoded.picture->height, std::move(decoded.picture->rgba));
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    return destroyed_ ? std::vector<std::uint8_t>() : ImageCodec::EncodePng(width_, height_, Pixels());
}

Color Texture::GetPixel(int x, int y) const {
    // Checked before Realize, so a read outside the picture paints nothing. A destroyed texture
    // has size 0 and ends here for every x and y.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::Clear();
    }
    Realize();
    // Rows are stored from the top, so y is flipped: in a 3 x 4 picture, (1, 0) lies in stored row
    // 3, at (3 * 3 + 1) * 4 = 40.
    const std::size_t at = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    return Color::FromBytes(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || IsLocked("change")) {
        return;
    }
    // Realize must come before KeepPixels, which drops the painter and would leave a deferred
    // texture with an empty buffer. The version does not change until the caller uses Apply.
    Realize();
    KeepPixels();
    const std::size_t at = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4;
    pixels_[at] = ToByte(color.r);
    pixels_[at + 1] = ToByte(color.g);
    pixels_[at + 2] = ToByte(color.b);
    pixels_[at + 3] = ToByte(color.a);
}

void Texture::Fill(Color color) {
    if (IsLocked("change")) {
        return;
    }
    const std::uint8_t channels[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // The old colours are all overwritten, but painting gives a deferred texture its full-size
    // buffer for the loop to fill.
    Realize();
    KeepPixels();
    for (std::size_t at = 0; at < pixels_.size(); ++at) {
        pixels_[at] = channels[at % 4];
    }
}

bool Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    if (IsLocked("change")) {
        return false;
    }
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Core::Console::Error("Pixels for " + Describe(name_) + " do not make a " + std::to_string(width) +
                             " x " + std::to_string(height) + " picture");
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    // No Realize is needed, since the whole picture is replaced: a painter that has not run yet is
    // dropped without running.
    KeepPixels();
    Apply();
    return true;
}

void Texture::Destroy() {
    if (this == White().get()) {
        Core::Console::Warning("The plain white texture is shared and is not destroyed");
        return;
    }
    destroyed_ = true;
    Looks::Changed();
    width_ = 0;
    height_ = 0;
    pixels_ = {};
    // Drops the painter, so that a later Pixels call returns the empty buffer and does not paint a
    // destroyed texture.
    KeepPixels();
}

}  // namespace Tovak::Engine
