/*
 * Checks that a feed streaming a clip piece by piece hands the device the same audio as loading
 * and converting the whole file at once. The tests write a generated tone to a temporary folder
 * and open it both streamed and whole; the whole clip supplies the expected samples. A feed is
 * used by turns: TopUp readies data, then Take moves it into the device's buffer. Looping, a later
 * starting frame and mixing at a volume are checked against that same reference.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/PcmConversion.h"
#include "platform/engine/audio/StreamFeed.h"
#include "platform/engine/testing/AudioTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::ToneWav;
using Testing::WavEncoding;

// What the device takes from a feed, in uneven pieces as a device's callbacks come, the feed topped up
// between them, until it ends or the bytes are taken.
std::vector<std::uint8_t> Played(StreamFeed& feed, std::size_t bytes) {
    std::vector<std::uint8_t> played;
    std::string error;
    // Requests cycle through 1024, 1800, 2576, 3352 and 4128 bytes. They are multiples of 8, the
    // largest frame used here, so an uncut request does not split a frame. Take may return less
    // than was asked, and the buffer is trimmed to that.
    for (std::size_t callback = 0; played.size() < bytes && !feed.Ended(); ++callback) {
        EXPECT_TRUE(feed.TopUp(6000, error)) << error;
        std::vector<std::uint8_t> buffer(
            std::min<std::size_t>(1024 + 776 * (callback % 5), bytes - played.size()));
        buffer.resize(feed.Take(buffer));
        played.insert(played.end(), buffer.begin(), buffer.end());
    }
    return played;
}

// The largest difference between two runs of samples in the layout's sample type, in steps of 16 bits;
// -1 when their lengths differ.
double Apart(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, std::uint16_t format) {
    if (a.size() != b.size()) {
        return -1;
    }
    double apart = 0;
    const bool isFloat = format == AUDIO_F32SYS;
    const std::size_t size = isFloat ? 4 : 2;
    for (std::size_t at = 0; at + size <= a.size(); at += size) {
        double x = 0;
        double y = 0;
        if (isFloat) {
            float fx = 0;
            float fy = 0;
            // Copied out byte by byte because a byte buffer promises no alignment for floats.
            std::memcpy(&fx, a.data() + at, 4);
            std::memcpy(&fy, b.data() + at, 4);
            // Brings a float full scale of 1 to 32768, so one tolerance serves both sample types.
            x = fx * 32768.0;
            y = fy * 32768.0;
        } else {
            std::int16_t sx = 0;
            std::int16_t sy = 0;
            std::memcpy(&sx, a.data() + at, 2);
            std::memcpy(&sy, b.data() + at, 2);
            x = sx;
            y = sy;
        }
        apart = std::max(apart, std::abs(x - y));
    }
    return apart;
}

TEST(StreamFeedTest, TheDeviceTakesTheBytesOfTheWholeClipConvertedAndALoopTakesThemAgain) {
    struct Case {
        const char* what;
        Detail::PcmFormat device;
        // A copy in the clip's own layout; converted, SDL rounds a sample by its place in its buffers.
        double apart;
    };
    const Case cases[] = {
        {"the clip's own layout", {AUDIO_S16SYS, 1, 22050}, 0},
        {"stereo", {AUDIO_S16SYS, 2, 22050}, 1},
        {"float stereo", {AUDIO_F32SYS, 2, 22050}, 1},
    };
    // Declared before the clips, so the folder is removed after they are destroyed.
    Core::TempDirectory folder;
    // Several pieces long, and not a whole number of them.
    Testing::WriteFile(folder / "Music.wav",
                       ToneWav(WavEncoding::Pcm16, 1, 22050, 3 * StreamFeed::PieceFrames + 123));
    const std::shared_ptr<AudioClip> clip = StreamedAudioClip::FromFile(folder / "Music.wav");
    const std::shared_ptr<AudioClip> whole = AudioClip::FromFile(folder / "Music.wav");
    ASSERT_TRUE(clip->IsStreamed());
    for (const Case& c : cases) {
        std::vector<std::uint8_t> expected;
        std::string error;
        ASSERT_TRUE(Detail::ConvertPcm(
            {AUDIO_S16SYS, 1, 22050},
            std::span(reinterpret_cast<const std::uint8_t*>(whole->Data().data()), whole->Data().size() * 2),
            c.device, expected, error))
            << error;

        const std::span<const std::uint8_t> all(expected);

        StreamFeed once(clip, 0, false, c.device);
        // Asking for ten times the clip makes the feed's own end stop the loop, so surplus bytes
        // would show as a length mismatch. That gives -1, which an upper limit alone would accept;
        // hence the check for zero or more.
        const double apart = Apart(Played(once, 10 * expected.size()), all, c.device.format);
        EXPECT_TRUE(apart >= 0 && apart <= c.apart) << c.what << ": " << apart;
        EXPECT_TRUE(once.Ended());

        StreamFeed loop(clip, 0, true, c.device);
        // Two laps and 96 bytes of a third, a whole number of frames in all three layouts. A gap
        // or repeat where the clip wraps would shift the later comparisons.
        const std::vector<std::uint8_t> looped = Played(loop, 2 * expected.size() + 96);
        ASSERT_EQ(looped.size(), 2 * expected.size() + 96) << c.what;
        const std::span<const std::uint8_t> played(looped);
        EXPECT_LE(Apart(played.first(expected.size()), all, c.device.format), c.apart) << c.what;
        EXPECT_LE(Apart(played.subspan(expected.size(), expected.size()), all, c.device.format), c.apart)
            << c.what;
        EXPECT_LE(Apart(played.last(96), all.first(96), c.device.format), c.apart) << c.what;
        EXPECT_FALSE(loop.Ended());
    }
}

TEST(StreamFeedTest, AFeedStartsAtItsFrameAndMixesAtItsVolumeOverWhatTheBufferHolds) {
    Core::TempDirectory folder;
    Testing::WriteFile(folder / "Music.wav", ToneWav(WavEncoding::Pcm16, 1, 22050, 10000));
    const std::shared_ptr<AudioClip> clip = StreamedAudioClip::FromFile(folder / "Music.wav");
    const std::shared_ptr<AudioClip> whole = AudioClip::FromFile(folder / "Music.wav");
    const Detail::PcmFormat layout{AUDIO_S16SYS, 1, 22050};

    StreamFeed later(clip, 6000, false, layout);
    const std::vector<std::uint8_t> rest = Played(later, 100000);
    // Frames 6000 to 9999 remain, 4000 samples of two bytes. The offset below counts samples
    // because Data holds 16-bit values.
    ASSERT_EQ(rest.size(), 4000u * 2);
    EXPECT_EQ(std::memcmp(rest.data(), whole->Data().data() + 6000, rest.size()), 0);

    StreamFeed quiet(clip, 0, false, layout);
    quiet.SetVolume(64);
    std::string error;
    ASSERT_TRUE(quiet.TopUp(2000, error));
    // Filled with 100 beforehand, so a feed that overwrote the buffer would fail.
    std::vector<std::int16_t> buffer(500, 100);
    EXPECT_EQ(quiet.Take(std::span(reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size() * 2)),
              1000u);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Volume 64 of 128 halves a sample, and integer division drops the fraction towards zero:
        // -3 becomes -1. Half of a 16-bit sample plus 100 cannot leave the 16-bit range, so
        // clipping plays no part.
        ASSERT_EQ(buffer[i], 100 + whole->Data()[i] * 64 / 128) << i;
    }
}

}  // namespace
}  // namespace Tovak::Engine
