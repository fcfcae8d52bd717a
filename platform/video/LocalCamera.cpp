/*
 * Captures YUYV frames from a V4L2 device into memory-mapped buffers and converts them to RGBA, or
 * draws a moving test pattern when the device can't be used. The constructor tries the device
 * once; after that Update drives everything, and the sign of device_ decides which source it
 * takes. Once device_ is negative, no path leads back to the camera. Both sources build their
 * pixels in rgba_ and fill the same picture_, created on first need.
 */
#include "platform/video/LocalCamera.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/Console.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Video {

namespace {

// A signal can interrupt an ioctl with EINTR, which is no device error, so the request is
// repeated; other failures go to the caller.
int Control(int device, unsigned long request, void* argument) {
    int result = 0;
    do {
        result = ioctl(device, request, argument);
    } while (result < 0 && errno == EINTR);
    return result;
}

std::uint8_t Clamp(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// The test card's bars, left to right.
constexpr std::uint8_t Bars[7][3] = {{192, 192, 192}, {192, 192, 0}, {0, 192, 192}, {0, 192, 0},
                                     {192, 0, 192},   {192, 0, 0},   {0, 0, 192}};

}  // namespace

LocalCamera::LocalCamera(const std::filesystem::path& device, double now) : start_(now), name_(device.string()) {
    if (!OpenDevice(device)) {
        CloseDevice();
        DrawCard(now);
    }
}

LocalCamera::~LocalCamera() { CloseDevice(); }

std::string LocalCamera::Describe() const {
    return IsTestCard() ? "test card" : "camera " + name_;
}

// Returns false at the first step that fails, leaving the descriptor and the mapped buffers as
// they are; the constructor then calls CloseDevice to give them back.
bool LocalCamera::OpenDevice(const std::filesystem::path& device) {
    device_ = open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (device_ < 0) {
        return false;
    }
    v4l2_capability capability{};
    if (Control(device_, VIDIOC_QUERYCAP, &capability) < 0 ||
        (capability.capabilities & V4L2_CAP_VIDEO_CAPTURE) == 0 ||
        (capability.capabilities & V4L2_CAP_STREAMING) == 0) {
        return false;
    }
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = 640;
    format.fmt.pix.height = 480;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    // VIDIOC_S_FMT may succeed with another format or size than asked for, so the driver's answer
    // is checked: ReadFrame converts only YUYV, and its sizes come from width_ and height_.
    if (Control(device_, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV ||
        format.fmt.pix.width == 0 || format.fmt.pix.height == 0 || format.fmt.pix.width > 4096 ||
        format.fmt.pix.height > 4096) {
        return false;
    }
    width_ = static_cast<int>(format.fmt.pix.width);
    height_ = static_cast<int>(format.fmt.pix.height);
    v4l2_requestbuffers request{};
    request.count = 2;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (Control(device_, VIDIOC_REQBUFS, &request) < 0 || request.count < 1) {
        return false;
    }
    for (unsigned i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (Control(device_, VIDIOC_QUERYBUF, &buffer) < 0) {
            return false;
        }
        void* start = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, device_, buffer.m.offset);
        if (start == MAP_FAILED) {
            return false;
        }
        // Recorded before it is queued, so that CloseDevice unmaps it even when VIDIOC_QBUF fails.
        buffers_.push_back(Buffer{start, buffer.length});
        if (Control(device_, VIDIOC_QBUF, &buffer) < 0) {
            return false;
        }
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    return Control(device_, VIDIOC_STREAMON, &type) == 0;
}

// Stops the stream before unmapping the buffers the driver fills, and closes the descriptor last.
// A second call finds nothing to do: buffers_ is empty and device_ is -1, which also makes
// IsTestCard true.
void LocalCamera::CloseDevice() {
    if (device_ >= 0) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        (void)Control(device_, VIDIOC_STREAMOFF, &type);
    }
    for (const Buffer& buffer : buffers_) {
        munmap(buffer.start, buffer.length);
    }
    buffers_.clear();
    if (device_ >= 0) {
        close(device_);
        device_ = -1;
    }
}

void LocalCamera::Update(double now) {
    if (IsTestCard()) {
        DrawCard(now);
        return;
    }
    if (ReadFrame()) {
        gotFrame_ = true;
        return;
    }
    // Only a camera that has never given a picture is given up: once gotFrame_ is set, a failed
    // read leaves the last picture standing.
    if (!gotFrame_ && now - start_ >= FirstFrameSeconds) {
        Core::Console::Warning("The camera " + name_ + " gave no picture within 2 s: showing the test card");
        CloseDevice();
        DrawCard(now);
    }
}

bool LocalCamera::ReadFrame() {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (Control(device_, VIDIOC_DQBUF, &buffer) < 0) {
        return false;
    }
    // YUYV holds two pixels in four bytes (Y, U, Y, V), so 640 x 480 needs 614400 bytes. A shorter
    // frame counts as no picture.
    const std::size_t need = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 2;
    const bool whole = buffer.index < buffers_.size() && buffer.bytesused >= need &&
                       buffers_[buffer.index].length >= need;
    // A short frame skips only the conversion: its buffer is still queued again below, or the
    // driver would run out of buffers to fill.
    if (whole) {
        const auto* yuyv = static_cast<const std::uint8_t*>(buffers_[buffer.index].start);
        rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
        for (std::size_t pair = 0; pair < need / 4; ++pair) {
            const int u = yuyv[pair * 4 + 1] - 128;
            const int v = yuyv[pair * 4 + 3] - 128;
            for (int half = 0; half < 2; ++half) {
                // Fixed-point conversion scaled by 256, with 128 added to round. For Y = 126 and U
                // = V = 128: 110 * 298 = 32780, plus 128 is 32908, and >> 8 gives 128 in all three
                // colours.
                const int y = (yuyv[pair * 4 + static_cast<std::size_t>(half) * 2] - 16) * 298;
                std::uint8_t* out = rgba_.data() + (pair * 2 + static_cast<std::size_t>(half)) * 4;
                out[0] = Clamp((y + 409 * v + 128) >> 8);
                out[1] = Clamp((y - 100 * u - 208 * v + 128) >> 8);
                out[2] = Clamp((y + 516 * u + 128) >> 8);
                out[3] = 255;
            }
        }
        if (picture_ == nullptr) {
            picture_ = Engine::Texture::Create(width_, height_, "Camera");
        }
        picture_->SetPixels(width_, height_, std::move(rgba_));
        picture_->Apply();
        rgba_ = {};
    }
    (void)Control(device_, VIDIOC_QBUF, &buffer);
    return whole;
}

void LocalCamera::DrawCard(double now) {
    constexpr int size = CardSize;
    rgba_.assign(static_cast<std::size_t>(size) * size * 4, 255);
    // The bar moves 120 pixels a second and wraps at 480, a pass every 4 s: at now = 5 it starts
    // at 600 % 480 = 120.
    const int bar = static_cast<int>(now * 120) % size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* out = rgba_.data() + (static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4;
            if (y < size * 2 / 3) {
                // Integer division picks the bar: x = 68 gives 476 / 480 = 0, x = 69 gives 483 /
                // 480 = 1, and x = 479 gives 6, the last index.
                const auto& colour = Bars[x * 7 / size];
                std::copy(colour, colour + 3, out);
            } else if (y < size * 3 / 4) {
                const std::uint8_t grey = static_cast<std::uint8_t>(x * 255 / size);
                out[0] = out[1] = out[2] = grey;
            } else {
                const bool moving = x >= bar && x < bar + 24;
                out[0] = out[1] = out[2] = moving ? 235 : 24;
            }
            out[3] = 255;
        }
    }
    if (picture_ == nullptr) {
        picture_ = Engine::Texture::Create(size, size, "Test card");
    }
    picture_->SetPixels(size, size, std::move(rgba_));
    picture_->Apply();
    rgba_ = {};
}

}  // namespace Tovak::Video
