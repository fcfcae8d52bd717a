/*
 * Checks the loaders that turn WAV and Ogg Vorbis files into 16-bit clips, by path, by resource
 * name and from bytes in memory. The WAV input is made by ToneWav from a known tone, so decoded
 * samples are compared with Tone scaled to 32767, while the Ogg input is a file kept beside the
 * tests. A missing resource has to be silent, whereas bytes that cannot be decoded give null and
 * also a console error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioClipFile.h"
#include "platform/engine/tests/AudioTesting.h"
#include "platform/native/tests/TempDirectory.h"

namespace Tovak::Engine {
namespace {

using Testing::Tone;
using Testing::ToneWav;
using Testing::WavEncoding;
using Testing::WriteFile;

// Made once with libvorbisenc: 5512 frames (0.25 s) of the test tone, mono, 22050 Hz.
const std::filesystem::path assets = std::filesystem::path(__FILE__).parent_path() / "data";

TEST(AudioClipFileTest, AWavFileGivesAClipOfItsLengthInEveryEncoding) {
    struct Case {
        WavEncoding encoding;
        int channels;
        int rate;
        std::size_t frames;
        double length;
        int tolerance;
    };
    // The length is frames over rate: 6615 / 22050 = 0.3 s. The tolerance is in 16-bit units, so
    // the 8-bit case needs a wide one, as one 8-bit step is already 256 of them.
    const Case cases[] = {
        {WavEncoding::Pcm16, 1, 22050, 6615, 0.3, 1},
        {WavEncoding::Pcm8, 2, 8000, 2000, 0.25, 300},
        {WavEncoding::Float32, 1, 44100, 4410, 0.1, 2},
    };
    Native::TempDirectory folder;
    for (const Case& c : cases) {
        // The three cases write the same path in turn, so a load must give what the file holds
        // now, not what an earlier case left.
        const auto file = folder.Path() / "Audio" / "Sounds" / "Tap.wav";
        WriteFile(file, ToneWav(c.encoding, c.channels, c.rate, c.frames));

        const auto clip = LoadAudioClipFile(file);

        ASSERT_NE(clip, nullptr) << c.rate;
        EXPECT_EQ(clip->Name(), "Tap");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Samples(), c.frames);
        EXPECT_DOUBLE_EQ(clip->Length(), c.length);
        ASSERT_EQ(clip->Data().size(), c.frames * c.channels);
        for (std::size_t frame : {std::size_t{3}, c.frames / 2, c.frames - 1}) {
            const double expected = Tone(frame, c.rate) * 32767;
            // Looks at the last channel of the frame: in stereo, frame 3 is at index 3 * 2 + 1 =
            // 7. A decoder that lost the interleaving would miss it.
            EXPECT_NEAR(clip->Data()[frame * c.channels + c.channels - 1], expected, c.tolerance) << frame;
        }
    }
}

TEST(AudioClipFileTest, AnOggVorbisResourceDecodesToItsLength) {
    const auto clip = LoadAudioClipResource(assets, "Audio/Voices/B7");

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "B7");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), 5512u);
    EXPECT_NEAR(clip->Length(), 0.25, 1e-4);
    // Lossy, but the tone is there.
    double error = 0;
    for (std::size_t frame = 1000; frame < 2000; ++frame) {
        error = std::max(error, std::abs(clip->Data()[frame] - Tone(frame, 22050) * 32767));
    }
    EXPECT_LT(error, 0.05 * 32767);
}

TEST(AudioClipFileTest, AResourceIsItsWavFileElseItsOggFileElseNone) {
    Native::TempDirectory folder;
    WriteFile(folder.Path() / "Audio" / "Sounds" / "ButtonTap.wav",
              ToneWav(WavEncoding::Pcm16, 1, 1000, 100));
    // Four bytes cannot make a clip, so trying this file before the WAV, or as well as it, would
    // show as a null clip or a console line.
    WriteFile(folder.Path() / "Audio" / "Sounds" / "ButtonTap.ogg", {'O', 'g', 'g', 'S'});
    std::filesystem::create_directories(folder.Path() / "Audio" / "Voices");
    std::filesystem::copy_file(assets / "Audio" / "Voices" / "B7.ogg",
                               folder.Path() / "Audio" / "Voices" / "B7.ogg");
    Core::ConsoleCapture console;

    const auto tap = LoadAudioClipResource(folder.Path(), "Audio/Sounds/ButtonTap");
    const auto ball = LoadAudioClipResource(folder.Path(), "Audio/Voices/B7");
    const auto missing = LoadAudioClipResource(folder.Path(), "Audio/Voices/O75");

    ASSERT_NE(tap, nullptr);
    EXPECT_DOUBLE_EQ(tap->Length(), 0.1);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Samples(), 5512u);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(console.Lines().empty()) << "a missing clip is the caller's to report";
}

TEST(AudioClipFileTest, DamagedOrUnknownBytesGiveNoClipAndAConsoleError) {
    std::vector<std::uint8_t> truncated = ToneWav(WavEncoding::Pcm16, 1, 22050, 100);
    // The header takes 44 bytes with the format fields from byte 20 to 35, so a cut at 30 ends
    // inside them.
    truncated.resize(30);
    std::vector<std::uint8_t> badFormat = ToneWav(WavEncoding::Pcm16, 1, 22050, 100);
    badFormat[20] = 0x55;  // an encoding tag nobody knows
    std::vector<std::uint8_t> oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0};
    std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    for (const std::vector<std::uint8_t>* bytes : {&truncated, &badFormat, &oggHeaderOnly, &text}) {
        // A capture for each case keeps an error from one input from passing the check of the
        // next.
        Core::ConsoleCapture console;
        EXPECT_EQ(DecodeAudioClip("Broken", *bytes), nullptr);
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Broken\" cannot be decoded"));
    }
}

}  // namespace
}  // namespace Tovak::Engine
