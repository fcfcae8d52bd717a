#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Video {

// The broadcaster's local picture: a V4L2 camera's frames (YUYV, 640 x 480 asked for) when the device
// gives one within FirstFrameSeconds of the start, else a drawn test card (480 x 480, a bar moving across
// it). Polled from the frame loop; never blocks. Main thread only.
class LocalCamera {
public:
    static constexpr double FirstFrameSeconds = 2;
    static constexpr int CardSize = 480;

    LocalCamera(const std::filesystem::path& device, double now);
    ~LocalCamera();
    LocalCamera(const LocalCamera&) = delete;
    LocalCamera& operator=(const LocalCamera&) = delete;

    void Update(double now);
    const std::shared_ptr<Engine::Texture>& Picture() const { return picture_; }
    bool IsTestCard() const { return device_ < 0; }
    std::string Describe() const;

private:
    struct Buffer {
        void* start = nullptr;
        std::size_t length = 0;
    };

    bool OpenDevice(const std::filesystem::path& device);
    void CloseDevice();
    bool ReadFrame();
    void DrawCard(double now);

    int device_ = -1;
    int width_ = 0;
    int height_ = 0;
    bool gotFrame_ = false;
    double start_ = 0;
    std::string name_;
    std::vector<Buffer> buffers_;
    std::vector<std::uint8_t> rgba_;
    std::shared_ptr<Engine::Texture> picture_;
};

}  // namespace Tovak::Video
