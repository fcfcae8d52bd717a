#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/video/VideoTypes.h"

namespace Tovak::Engine {
class RawImage;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Video {

class IVideoEngine;

// Shows one user's pictures of an engine in the RawImage of its object: pointed at (uid, channel, source),
// it takes the engine's latest picture in every late update while enabled, and raises TextureSizeModified
// (width, height in pixels) when the picture's size changes, the first picture included. Disabled, it
// leaves the image as it is. It never keeps the engine alive. Main thread only.
class VideoRenderer final : public Engine::Component {
public:
    // Adds a renderer (and a RawImage, when the object has none) to the object.
    static VideoRenderer& AttachTo(Engine::SceneObject& object, std::weak_ptr<IVideoEngine> engine);

    void SetForUser(std::uint32_t uid, std::string channelId, VideoSourceType source);
    void SetEnable(bool enabled) { showing_ = enabled; }
    bool IsShowing() const { return showing_; }
    std::uint32_t Uid() const { return uid_; }
    const std::string& ChannelId() const { return channelId_; }
    VideoSourceType Source() const { return source_; }

    Core::Event<int, int>& TextureSizeModified() { return *sizeModified_; }

protected:
    void OnLateUpdate() override;

private:
    std::weak_ptr<IVideoEngine> engine_;
    std::uint32_t uid_ = 0;
    std::string channelId_;
    VideoSourceType source_ = VideoSourceType::Remote;
    bool showing_ = false;
    int width_ = 0;
    int height_ = 0;
    Engine::NotCopied<Core::Event<int, int>> sizeModified_;
};

}  // namespace Tovak::Video
