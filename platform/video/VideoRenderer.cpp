/*
 * Copies an engine's current picture into a RawImage each late update, holding the engine weakly
 * so that its end just stops the updates.
 */
#include "platform/video/VideoRenderer.h"

#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/video/IVideoEngine.h"

namespace Tovak::Video {

VideoRenderer& VideoRenderer::AttachTo(Engine::SceneObject& object, std::weak_ptr<IVideoEngine> engine) {
    (void)object.GetOrAddComponent<Engine::RawImage>();
    auto& renderer = object.AddComponent<VideoRenderer>();
    renderer.engine_ = std::move(engine);
    return renderer;
}

// Keeps the last known size, so moving between two users with 640 x 480 pictures raises no size
// event.
void VideoRenderer::SetForUser(std::uint32_t uid, std::string channelId, VideoSourceType source) {
    uid_ = uid;
    channelId_ = std::move(channelId);
    source_ = source;
}

void VideoRenderer::OnLateUpdate() {
    if (!showing_) {
        return;
    }
    auto* image = Object().GetComponent<Engine::RawImage>();
    const auto engine = engine_.lock();
    if (image == nullptr || engine == nullptr) {
        return;
    }
    auto picture = engine->VideoFrame(uid_, channelId_, source_);
    // No picture yet, or a muted user: the image keeps what it shows.
    if (picture == nullptr) {
        return;
    }
    // Read before the move below, which leaves picture empty.
    const int width = picture->Width();
    const int height = picture->Height();
    image->SetTexture(std::move(picture));
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        sizeModified_->RaiseSafe(width, height);
    }
}

}  // namespace Tovak::Video
