/*
 * Records frames as draw lists with copies of their pictures, then plays them back on another
 * renderer, either to time their submission or to draw one of them. Record reads textures back,
 * shares equal pictures through Impl::Keep and stores numbers where the commands had textures.
 * Replay and DrawOn upload the pictures to their own renderer, turn the numbers into textures with
 * Impl::Bound, submit the lists and destroy the textures. A recorded list must pass through Bound
 * before it is submitted, because its texture pointers are not addresses.
 */
#include "platform/engine/render/ReplayFloor.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Console.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/IRenderTarget.h"
#include "platform/engine/render/SceneRenderer.h"

namespace Tovak::Engine {

namespace {

// A picture as a frame drew it: ARGB8888 texels, rows from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    // How the texture is sampled when scaled; it counts towards a picture's identity, since Upload
    // sets it on the whole texture.
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    std::vector<std::uint32_t> texels;
};

// Hashes the texels' bytes and mixes in the sides and the scale mode, so that pictures with the
// same texels in another shape, such as 2 x 8 and 4 x 4, tend to land apart. Equal hashes are no
// proof of equality; Keep compares the pictures too.
std::size_t HashOf(const Picture& picture) {
    std::size_t hash = std::hash<std::string_view>()(std::string_view(
        reinterpret_cast<const char*>(picture.texels.data()), picture.texels.size() * sizeof(std::uint32_t)));
    return hash ^ (static_cast<std::size_t>(picture.width) << 40) ^
           (static_cast<std::size_t>(picture.height) << 20) ^ static_cast<std::size_t>(picture.scale);
}

bool SamePicture(const Picture& a, const Picture& b) {
    return a.width == b.width && a.height == b.height && a.scale == b.scale && a.texels == b.texels;
}

// The texture's texels, copied unblended onto a picture of its size and read back; false when SDL cannot.
bool ReadBack(SDL_Renderer* renderer, SDL_Texture* texture, Picture& picture) {
    if (SDL_QueryTexture(texture, nullptr, nullptr, &picture.width, &picture.height) != 0) {
        return false;
    }
    SDL_GetTextureScaleMode(texture, &picture.scale);
    SDL_Texture* scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             picture.width, picture.height);
    if (scratch == nullptr) {
        return false;
    }
    // The texture belongs to the frame's owner, so its blend mode and tints are saved, neutralised
    // for the copy and put back. Left as they were, they would tint the texels or mix them with
    // the scratch picture's undefined contents.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    picture.texels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    // The chain stops at the first call that fails. The restoring calls below run either way, so a
    // failed read leaves the renderer and the texture as they were found.
    const bool read = SDL_SetRenderTarget(renderer, scratch) == 0 &&
                      SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
                      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.texels.data(),
                                           picture.width * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_DestroyTexture(scratch);
    return read;
}

// The command of the list, over another texture, at the end of the list into.
void Append(DrawList& into, const DrawList& from, const DrawList::Command& command, SDL_Texture* texture) {
    // Goes through the list's own adding calls instead of copying the command, because a geometry
    // command's vertex and index offsets count into the list it came from. A fill has no texture,
    // so the one given is ignored.
    switch (command.kind) {
        case DrawList::Command::Kind::Fill:
            into.Fill(command.clip, command.target, command.color, command.blend);
            break;
        case DrawList::Command::Kind::Copy:
            into.Copy(command.clip, texture, command.source, command.target, command.flip, command.color,
                      command.blend, command.opaque);
            break;
        case DrawList::Command::Kind::Geometry:
            into.Geometry(command.clip, texture, from.Vertices().data() + command.firstVertex,
                          static_cast<int>(command.vertexCount), from.Indices().data() + command.firstIndex,
                          static_cast<int>(command.indexCount), command.blend);
            break;
    }
}

}  // namespace

struct ReplayFloor::Impl {
    std::vector<Picture> pictures;
    // From a picture's hash to its index in pictures; several entries may share a hash.
    std::unordered_multimap<std::size_t, std::size_t> byHash;
    // Each frame's commands, their textures standing for indices into pictures.
    std::vector<DrawList> frames;
    // The target's size at the latest Record, which Replay gives its off-screen target.
    int width = 0;
    int height = 0;

    // Returns the index of an equal picture already kept, or adds this one. Pictures are only ever
    // appended, so an index stored in an earlier frame stays valid, and a picture that many frames
    // draw is held once.
    std::size_t Keep(Picture picture) {
        const std::size_t hash = HashOf(picture);
        const auto [first, last] = byHash.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (SamePicture(pictures[it->second], picture)) {
                return it->second;
            }
        }
        // The hash was taken before this move, which empties the picture's texels.
        pictures.push_back(std::move(picture));
        byHash.emplace(hash, pictures.size() - 1);
        return pictures.size() - 1;
    }

    // The pictures uploaded to the renderer (indexed as pictures); empty when one cannot be.
    std::vector<SDL_Texture*> Upload(SDL_Renderer* renderer) const {
        // The result follows the order of pictures, as Bound indexes it by the recorded numbers.
        // It is also empty when there are no pictures at all, so callers check pictures before
        // they take an empty result for a failure. The caller must pass the textures to Destroy.
        std::vector<SDL_Texture*> textures;
        for (const Picture& picture : pictures) {
            SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
            if (texture == nullptr ||
                SDL_UpdateTexture(texture, nullptr, picture.texels.data(), picture.width * 4) != 0) {
                Core::Console::Error(std::string("The replay's pictures cannot be uploaded: ") +
                                     SDL_GetError());
                if (texture != nullptr) {
                    SDL_DestroyTexture(texture);
                }
                // Lets go of the pictures uploaded before the one that failed, so a failure leaves
                // no textures behind.
                Destroy(textures);
                return {};
            }
            SDL_SetTextureScaleMode(texture, picture.scale);
            textures.push_back(texture);
        }
        return textures;
    }

    static void Destroy(std::vector<SDL_Texture*>& textures) {
        for (SDL_Texture* texture : textures) {
            SDL_DestroyTexture(texture);
        }
        textures.clear();
    }

    // The frame's commands over the uploaded textures.
    static DrawList Bound(const DrawList& frame, const std::vector<SDL_Texture*>& textures) {
        // The bound list borrows the textures, so it must be submitted before they are destroyed.
        DrawList bound;
        for (const DrawList::Command& command : frame.Commands()) {
            // Undoes the + 1 of Record: a recorded 1 means textures[0], and null stays null for a
            // command without a texture.
            Append(bound, frame, command,
                   command.texture == nullptr
                       ? nullptr
                       : textures[reinterpret_cast<std::uintptr_t>(command.texture) - 1]);
        }
        return bound;
    }
};

ReplayFloor::ReplayFloor() : impl_(std::make_unique<Impl>()) {}

ReplayFloor::~ReplayFloor() = default;

void ReplayFloor::Record(const SceneRenderer& renderer, const IRenderTarget& target) {
    // Works on the list the renderer drew last, so it must be called while that list's textures
    // still exist.
    const DrawList& drawn = renderer.LastDrawList();
    SDL_Renderer* sdl = target.Renderer();
    impl_->width = target.PixelWidth();
    impl_->height = target.PixelHeight();
    // Each texture's picture once a frame; textures stand in the recorded list as their picture's index + 1.
    std::unordered_map<SDL_Texture*, std::size_t> indices;
    DrawList recorded;
    for (const DrawList::Command& command : drawn.Commands()) {
        SDL_Texture* stands = nullptr;
        if (command.texture != nullptr) {
            // The map covers this call alone, as a texture's contents may differ by the next
            // frame. A texture that ten commands use is read back once, at the first of them.
            auto [at, added] = indices.try_emplace(command.texture, 0);
            if (added) {
                Picture picture;
                if (!ReadBack(sdl, command.texture, picture)) {
                    Core::Console::Error(std::string("A frame's picture cannot be read back: ") +
                                         SDL_GetError());
                    // The frame is dropped whole, since it joins frames only after its last
                    // command; pictures kept up to here remain.
                    return;
                }
                // The + 1 keeps the first picture, index 0, from looking like a command without a
                // texture.
                at->second = impl_->Keep(std::move(picture)) + 1;
            }
            stands = reinterpret_cast<SDL_Texture*>(at->second);
        }
        Append(recorded, drawn, command, stands);
    }
    impl_->frames.push_back(std::move(recorded));
}

std::size_t ReplayFloor::Frames() const {
    return impl_->frames.size();
}

// Gives one mean time in milliseconds per recorded frame, in recording order, or an empty list
// when there is nothing to replay or the target or its pictures cannot be made.
std::vector<double> ReplayFloor::Replay(int times) const {
    std::vector<double> ms;
    if (impl_->frames.empty()) {
        return ms;
    }
    const std::unique_ptr<HeadlessTarget> target = HeadlessTarget::Create(impl_->width, impl_->height);
    if (target == nullptr) {
        return ms;
    }
    std::vector<SDL_Texture*> textures = impl_->Upload(target->Renderer());
    if (textures.empty() && !impl_->pictures.empty()) {
        return ms;
    }
    // All frames are bound before the timing starts, so that building lists and uploading pictures
    // stay out of the figures.
    std::vector<DrawList> frames;
    for (const DrawList& frame : impl_->frames) {
        frames.push_back(Impl::Bound(frame, textures));
    }
    ms.assign(frames.size(), 0.0);
    // A round plays the frames in their recorded order, so a frame's runs are spread over the
    // rounds instead of following one another. Three rounds of 2.0, 2.5 and 1.5 ms sum to 6.0 and
    // give 2.0.
    for (int round = 0; round < times; ++round) {
        for (std::size_t index = 0; index < frames.size(); ++index) {
            const auto began = Tovak::Benchmarks::ThreadCpuClock::now();
            frames[index].Submit(target->Renderer());
            ms[index] +=
                std::chrono::duration<double, std::milli>(Tovak::Benchmarks::ThreadCpuClock::now() - began)
                    .count();
        }
    }
    for (double& frame : ms) {
        frame /= times;
    }
    // Must come before the target goes out of scope: destroying its renderer frees the textures as
    // well, and the pointers would then be stale.
    Impl::Destroy(textures);
    return ms;
}

// Draws one recorded frame on the given target, and is false for an index past the last frame or
// when the upload fails. It does not call Present, so the caller can read the pixels or present
// them itself.
bool ReplayFloor::DrawOn(IRenderTarget& target, std::size_t frame) const {
    if (frame >= impl_->frames.size()) {
        return false;
    }
    // All pictures are uploaded, even those this frame does not use, because the recorded numbers
    // count over the pictures of all frames.
    std::vector<SDL_Texture*> textures = impl_->Upload(target.Renderer());
    if (textures.empty() && !impl_->pictures.empty()) {
        return false;
    }
    Impl::Bound(impl_->frames[frame], textures).Submit(target.Renderer());
    Impl::Destroy(textures);
    return true;
}

}  // namespace Tovak::Engine
