#pragma once

#include <filesystem>
#include <memory>

#include "platform/video/IVideoEngine.h"

namespace Tovak::Engine {
class World;
}  // namespace Tovak::Engine

namespace Tovak::Video {

// The video SDK on this machine, with no network: each engine plays the channels itself.
// - A viewer (audience) that joins a channel sees user 1 join and play a local clip on a loop: the clip
//   named after the channel in the clips folder ("<channel>.mp4"), else the host clip ("Host.mp4"); its
//   sound plays through the world's audio.
// - A broadcaster's preview shows the V4L2 camera (/dev/video0) when it gives a picture within 2 s, else a
//   drawn test card; its joins report call statistics every 2 s.
// - Joins succeed in the next frame; there is no server, so tokens are not checked (and never logged).
// - The log goes to the context's log file, started afresh when it would grow past its size.
// It does not do: real networking, other users than the local host, encoding (the encoder settings and
// the virtual background are only kept and logged), or the cloud proxy (kept as a parameter).
class LocalVideoSdk final : public IVideoSdk {
public:
    // clips: the folder of the host clip and the channels' clips (the assets' Video folder).
    LocalVideoSdk(Engine::World& world, std::filesystem::path clips,
                  std::filesystem::path camera = "/dev/video0");

    std::shared_ptr<IVideoEngine> CreateEngine() override;

private:
    Engine::World& world_;
    std::filesystem::path clips_;
    std::filesystem::path camera_;
};

}  // namespace Tovak::Video
