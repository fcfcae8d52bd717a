/*
 * Covers clips from file to samples: loads through Resources and through an asset system by
 * address, streamed reads against a whole decode, and direct calls to AudioClip::Decode. Decode
 * reports failure by throwing; a resource load turns that into null and a console error, and an
 * addressed load into a failed handle that carries the exception. The later tests edit header
 * bytes in place, so they rely on the 44-byte header that ToneWav writes and on the page layout of
 * the committed Ogg. Damaged input may give an error or a shorter clip, but no more frames than
 * the original.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/testing/AudioTesting.h"

namespace Tovak::Engine {
namespace {

using ::testing::HasSubstr;
using Testing::Tone;
using Testing::ToneWav;
using Testing::WavEncoding;
using Testing::WriteFile;

// Made once with libvorbisenc: 5512 frames (0.25 s) of the test tone, mono, 22050 Hz.
const std::filesystem::path committedAssets = std::filesystem::path(VANDREL_ENGINE_TEST_DATA);

// Clips as the engine loads them: built-in resources from an assets folder, addressable ones through an asset
// system on a manual clock, both with the engine's own asset types.
struct ClipFixture {
    // Members are built in the order they are declared, so the folder and the types must come
    // before the resources that use them, and the driver before the asset system that runs on its
    // loop.
    Core::TempDirectory assetsFolder;
    std::shared_ptr<AssetTypeRegistry> types = std::make_shared<AssetTypeRegistry>();
    Resources resources{types, assetsFolder.Path()};
    Core::TestDriver driver;
    std::shared_ptr<AssetCatalog> catalog = std::make_shared<AssetCatalog>();
    AssetSystem assets{driver.Loop(), types};

    // The catalog is shared with the asset system and still empty here; tests add files to it
    // afterwards, before they load by address.
    ClipFixture() { assets.AddCatalog(catalog); }

    // The clip at an address after the frame its load takes.
    AssetHandle<AudioClip> LoadAddress(const std::string& address) {
        // The load only finishes when the loop runs, so one step is taken before the handle is
        // given back. Callers read its status or result at once, and a failed load comes back as a
        // handle too, not as an exception.
        AssetHandle<AudioClip> handle = assets.LoadAssetAsync<AudioClip>(address);
        driver.Step();
        return handle;
    }
};

TEST(AudioClipTest, AWavResourceGivesAClipOfItsLengthInEveryEncoding) {
    struct Case {
        WavEncoding encoding;
        int channels;
        int rate;
        std::size_t frames;
        double length;
        int tolerance;
    };
    // Tolerances are in 16-bit units. The 8-bit case allows 300 because its samples lie 256 units
    // apart, while the 16-bit one may be off only by rounding.
    const Case cases[] = {
        {WavEncoding::Pcm16, 1, 22050, 6615, 0.3, 1},
        {WavEncoding::Pcm8, 2, 8000, 2000, 0.25, 300},
        {WavEncoding::Float32, 1, 44100, 4410, 0.1, 2},
    };
    ClipFixture f;
    for (const Case& c : cases) {
        // Each case overwrites the same file under one Resources object. The clip of the case
        // before is released at the end of its pass, so the next load has to reflect the new
        // bytes.
        WriteFile(f.assetsFolder / "Audio/Sounds/Tap.wav", ToneWav(c.encoding, c.channels, c.rate, c.frames));

        const auto clip = f.resources.Load<AudioClip>("Audio/Sounds/Tap");

        ASSERT_NE(clip, nullptr) << c.rate;
        EXPECT_EQ(clip->Name(), "Tap");
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Samples(), c.frames);
        EXPECT_DOUBLE_EQ(clip->Length(), c.length);
        ASSERT_EQ(clip->Data().size(), c.frames * c.channels);
        for (std::size_t frame : {std::size_t{3}, c.frames / 2, c.frames - 1}) {
            const double expected = Tone(frame, c.rate) * 32767;
            // Picks the last channel of an interleaved frame, for stereo frame 3 the sample at 3 *
            // 2 + 1 = 7, so swapped strides or a dropped channel are noticed.
            EXPECT_NEAR(clip->Data()[frame * c.channels + c.channels - 1], expected, c.tolerance) << frame;
        }
    }
}

TEST(AudioClipTest, AnOggVorbisResourceDecodesToItsLength) {
    ClipFixture f;
    // Points the fixture's resources away from its empty temporary folder to the committed data.
    f.resources.SetDirectory(committedAssets);
    const auto clip = f.resources.Load<AudioClip>("Audio/Voices/B7");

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
    // The bound is 5% of full scale, about 1638 units, on the worst of the 1000 frames and not on
    // their average.
    EXPECT_LT(error, 0.05 * 32767);
}

TEST(AudioClipTest, AResourceIsItsWavFileElseItsOggFileElseNoneAndAnAddressLoadsItsFile) {
    ClipFixture f;
    WriteFile(f.assetsFolder / "Audio/Sounds/ButtonTap.wav", ToneWav(WavEncoding::Pcm16, 1, 1000, 100));
    // This Ogg holds nothing but its four opening bytes and could not be decoded, so a good clip
    // and a quiet console show that the WAV was taken and this file left alone.
    WriteFile(f.assetsFolder / "Audio/Sounds/ButtonTap.ogg", {'O', 'g', 'g', 'S'});
    std::filesystem::create_directories(f.assetsFolder / "Audio/Voices");
    std::filesystem::copy_file(committedAssets / "Audio/Voices/B7.ogg",
                               f.assetsFolder / "Audio/Voices/B7.ogg");
    // An address is free of the folder layout and is tied to one full file name, whereas a
    // resource path has no extension and is resolved by trying them.
    f.catalog->AddFile("Sounds/ButtonTap", f.assetsFolder / "Audio/Sounds/ButtonTap.wav");
    f.catalog->AddFile("Voices/B7", committedAssets / "Audio/Voices/B7.ogg");
    Core::ConsoleCapture console;

    const auto tap = f.resources.Load<AudioClip>("Audio/Sounds/ButtonTap");
    const auto ball = f.resources.Load<AudioClip>("Audio/Voices/B7");
    ASSERT_NE(tap, nullptr);
    EXPECT_DOUBLE_EQ(tap->Length(), 0.1);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Samples(), 5512u);
    // Besides a name with no file, these are a folder that exists and a file that exists but is
    // named with its extension. None of them counts as a resource.
    for (const char* missing : {"Audio/Voices/O75", "Audio/Voices", "Audio/Voices/B7.ogg"}) {
        EXPECT_EQ(f.resources.Load<AudioClip>(missing), nullptr) << missing;
    }
    // Checked before the addressed loads, so it covers only resource loads, including the three
    // that found nothing.
    EXPECT_TRUE(console.Lines().empty()) << "a missing clip is the caller's to report";

    const AssetHandle<AudioClip> tapByAddress = f.LoadAddress("Sounds/ButtonTap");
    const AssetHandle<AudioClip> ballByAddress = f.LoadAddress("Voices/B7");
    ASSERT_NE(tapByAddress.Result(), nullptr);
    EXPECT_EQ(tapByAddress.Result()->Name(), "ButtonTap");
    EXPECT_DOUBLE_EQ(tapByAddress.Result()->Length(), 0.1);
    ASSERT_NE(ballByAddress.Result(), nullptr);
    EXPECT_EQ(ballByAddress.Result()->Name(), "B7");
    EXPECT_EQ(ballByAddress.Result()->Samples(), 5512u);
    // An address the catalog does not know ends in a failed handle after the same single step.
    EXPECT_EQ(f.LoadAddress("Voices/O75").Status(), AsyncOperationStatus::Failed);
}

TEST(AudioClipTest, AStreamedClipReadsInPiecesTheSamplesAWholeDecodeHolds) {
    struct Case {
        const char* file;
        std::vector<std::uint8_t> bytes;
        // Other encodings are decoded whole.
        bool streamed;
    };
    // None of the lengths is a multiple of the 999 frames read at a time, so the last piece is
    // always short: 30001 frames are 30 full pieces and one of 31.
    const Case cases[] = {
        {"Audio/Music/Pcm16.wav", ToneWav(WavEncoding::Pcm16, 2, 22050, 30001), true},
        {"Audio/Music/Ogg.ogg", Files::ReadAllBytes(committedAssets / "Audio/Voices/B7.ogg"), true},
        {"Audio/Music/Pcm8.wav", ToneWav(WavEncoding::Pcm8, 2, 8000, 9000), false},
        {"Audio/Music/Float.wav", ToneWav(WavEncoding::Float32, 1, 44100, 12345), false},
    };
    ClipFixture f;
    for (const Case& c : cases) {
        const std::filesystem::path file = f.assetsFolder / c.file;
        WriteFile(file, c.bytes);
        // The whole decode of the same file is the reference, which makes the comparison exact
        // even for lossy Ogg data.
        const auto whole = AudioClip::FromFile(file);
        const std::string name = std::filesystem::path(c.file).stem().string();
        // Asking for the streamed type is what allows streaming; the file decides whether it
        // happens. A clip decoded whole must still answer Read in the same way.
        const auto streamed = f.resources.Load<StreamedAudioClip>("Audio/Music/" + name);

        ASSERT_NE(streamed, nullptr) << c.file;
        EXPECT_EQ(streamed->IsStreamed(), c.streamed) << c.file;
        // A streamed clip keeps no samples in Data, so code that needs them has to go through
        // Read.
        EXPECT_EQ(streamed->Data().empty(), c.streamed) << c.file;
        EXPECT_EQ(streamed->Name(), name);
        EXPECT_EQ(streamed->Channels(), whole->Channels());
        EXPECT_EQ(streamed->Frequency(), whole->Frequency());
        ASSERT_EQ(streamed->Samples(), whole->Samples()) << c.file;
        const auto channels = static_cast<std::size_t>(whole->Channels());
        // In pieces of an odd size from the start, then from frames further on and back (a seek).
        std::vector<std::int16_t> read;
        std::vector<std::int16_t> piece(999 * channels);
        // The next position comes from what has been gathered so far, so a short piece would leave
        // no gap. Read returns frames, not samples, and its 0 at the end stops the loop.
        for (std::size_t frames = 0; (frames = streamed->Read(read.size() / channels, piece)) > 0;) {
            read.insert(read.end(), piece.begin(),
                        piece.begin() + static_cast<std::ptrdiff_t>(frames * channels));
        }
        EXPECT_TRUE(read == whole->Data()) << c.file;
        // After the run to the end this goes back to the middle, further back to 17 and then
        // forward to five frames before the end, where only 5 of the 999 frames asked for can
        // come.
        for (std::size_t from : {whole->Samples() / 2, std::size_t{17}, whole->Samples() - 5}) {
            const std::size_t frames = streamed->Read(from, piece);
            ASSERT_EQ(frames, std::min<std::size_t>(999, whole->Samples() - from)) << c.file << " " << from;
            EXPECT_TRUE(std::equal(piece.begin(),
                                   piece.begin() + static_cast<std::ptrdiff_t>(frames * channels),
                                   whole->Data().begin() + static_cast<std::ptrdiff_t>(from * channels)))
                << c.file << " " << from;
        }
        // Starting exactly at the length is allowed and gives nothing.
        EXPECT_EQ(streamed->Read(whole->Samples(), piece), 0u);
    }
}

TEST(AudioClipTest, DamagedOrUnknownBytesGiveNoClipAndAConsoleError) {
    std::vector<std::uint8_t> truncated = ToneWav(WavEncoding::Pcm16, 1, 22050, 100);
    truncated.resize(30);
    std::vector<std::uint8_t> badFormat = ToneWav(WavEncoding::Pcm16, 1, 22050, 100);
    badFormat[20] = 0x55;  // an encoding tag nobody knows
    std::vector<std::uint8_t> oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0};
    std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    // The first two inputs are WAV bytes under an .ogg name. They must fail with the same message
    // as the rest, whatever the extension says.
    for (const std::vector<std::uint8_t>* bytes : {&truncated, &badFormat, &oggHeaderOnly, &text}) {
        ClipFixture f;
        WriteFile(f.assetsFolder / "Audio/Sounds/Broken.ogg", *bytes);
        f.catalog->AddFile("Sounds/Broken", f.assetsFolder / "Audio/Sounds/Broken.ogg");
        Core::ConsoleCapture console;

        EXPECT_EQ(f.resources.Load<AudioClip>("Audio/Sounds/Broken"), nullptr);
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Broken\" cannot be decoded"));
        // Without this the error of the first load would satisfy the check on the streamed one.
        console.Clear();
        EXPECT_EQ(f.resources.Load<StreamedAudioClip>("Audio/Sounds/Broken"), nullptr);
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Broken\" cannot be decoded"));

        const AssetHandle<AudioClip> handle = f.LoadAddress("Sounds/Broken");
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        // The address path keeps its error in the handle, so it is rethrown here to check both its
        // type and its text.
        EXPECT_THAT([&] { std::rethrow_exception(handle.OperationException()); },
                    ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"Broken\" cannot be decoded")));
    }
}

// The CRC of an Ogg page (polynomial 0x04C11DB7, not reflected), over the page with its CRC field zero.
std::uint32_t OggCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The byte enters at the top, because the loop below tests bit 31 and shifts left.
        crc ^= static_cast<std::uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

// The committed Ogg (5512 frames) with the rate in its identification header changed, its first page's
// CRC made again.
std::vector<std::uint8_t> OggAtRate(std::uint32_t rate) {
    std::vector<std::uint8_t> ogg = Files::ReadAllBytes(committedAssets / "Audio/Voices/B7.ogg");
    // Byte 26 of a page counts its segments, whose sizes follow from byte 27. Header, size table
    // and their sum give the page length: one segment of 30 bytes makes 27 + 1 + 30 = 58.
    const std::size_t segments = ogg[26];
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) {
        size += ogg[27 + i];
    }
    // The packet: 1, "vorbis", the version (4 bytes), the channels (1), the rate (4, little-endian).
    const std::size_t rateAt = 27 + segments + 12;
    for (int i = 0; i < 4; ++i) {
        ogg[rateAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(rate >> (8 * i));
    }
    // The checksum is defined with its own field as zero, so the old value must go before the sum
    // is taken. With a wrong checksum the page would be dropped and the rate never read.
    std::fill_n(ogg.begin() + 22, 4, 0);
    const std::uint32_t crc = OggCrc(ogg.data(), size);
    for (int i = 0; i < 4; ++i) {
        // The field is stored low byte first, although the sum itself runs from the high bit.
        ogg[22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return ogg;
}

TEST(AudioClipTest, SoundsBeyondTheLimitsOrDamagedAreRefusedBeforeTheyAreCopied) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // At 1 Hz a frame lasts a second, so 601 bytes of 8-bit mono are enough to pass the 600 s
    // limit without a large input.
    const std::vector<Case> cases = {
        // Less than one frame of 255 channels: nothing to copy, and more channels than a clip takes.
        {"255 channels", ToneWav(WavEncoding::Pcm16, 255, 22050, 0), "255 channels"},
        {"a WAV longer than the limit", ToneWav(WavEncoding::Pcm8, 1, 1, 601), "longer than 600 s"},
        // 5512 frames at 2 Hz last 46 minutes: refused from the stream's length, before decoding.
        {"an Ogg longer than the limit", OggAtRate(2), "sample frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is matched as well as the type, so an input refused for some other reason does
        // not pass.
        EXPECT_THAT([&] { AudioClip::Decode("Hostile", c.bytes); },
                    ::testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.error)));
    }

    // At the limits, and with less than a frame of data, clips are made.
    EXPECT_EQ(AudioClip::Decode("Long", ToneWav(WavEncoding::Pcm8, 1, 1, 600))->Samples(), 600u);
    // One frame of 8 channels is 16 bytes, 60 with the header. Two bytes are cut off and the data
    // size at byte 40 is set to 58 - 44 = 14, so header and content agree on less than a frame and
    // the count rounds down to 0.
    std::vector<std::uint8_t> partFrame = ToneWav(WavEncoding::Pcm16, 8, 22050, 1);
    partFrame.resize(partFrame.size() - 2);
    partFrame[40] = static_cast<std::uint8_t>(partFrame.size() - 44);
    EXPECT_EQ(AudioClip::Decode("Short", partFrame)->Samples(), 0u);
    EXPECT_EQ(AudioClip::Decode("Slow", OggAtRate(10))->Length(), 551.2);
    // A data chunk that says it holds 4 GB (as a stream writer leaves it) gives the frames that are there,
    // without 4 GB being set aside for it first.
    std::vector<std::uint8_t> unbounded = ToneWav(WavEncoding::Pcm16, 2, 8000, 10);
    // Bytes 40 to 43 are the size of the data chunk, now 0xFFFFFFFF, while only 10 * 4 = 40 bytes
    // follow.
    std::fill_n(unbounded.begin() + 40, 4, 0xFF);
    EXPECT_EQ(AudioClip::Decode("Stream", unbounded)->Samples(), 10u);
}

TEST(AudioClipTest, ATruncatedOrCorruptOggGivesAnErrorOrTheSoundBeforeTheDamage) {
    const std::vector<std::uint8_t> ogg = Files::ReadAllBytes(committedAssets / "Audio/Voices/B7.ogg");
    // Starting at 4 keeps the opening "OggS" in every cut, and steps of 7 put the ends at many
    // different places in headers and data.
    for (std::size_t size = 4; size < ogg.size(); size += 7) {
        const std::vector<std::uint8_t> cut(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(size));
        // Both outcomes are right, since it depends on where the cut falls. An exception of
        // another type is not caught and fails the test.
        try {
            const auto clip = AudioClip::Decode("Cut", cut);
            EXPECT_LE(clip->Samples(), 5512u) << size;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"Cut\" cannot be decoded")) << size;
        }
    }
    // Bytes flipped through the audio data (the page CRCs catch most; what gets through must not crash).
    for (std::size_t at = 100; at < ogg.size(); at += 13) {
        // A fresh copy each time means one damaged byte per decode; the XOR with a nonzero value
        // is sure to change it.
        std::vector<std::uint8_t> corrupt = ogg;
        corrupt[at] ^= 0x5A;
        try {
            EXPECT_LE(AudioClip::Decode("Corrupt", corrupt)->Samples(), 5512u);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot be decoded"));
        }
    }
}

}  // namespace
}  // namespace Tovak::Engine
