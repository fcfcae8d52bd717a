#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
#include "platform/engine/tests/AudioTesting.h"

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
    Core::TempDirectory assetsFolder;
    std::shared_ptr<AssetTypeRegistry> types = std::make_shared<AssetTypeRegistry>();
    Resources resources{types, assetsFolder.Path()};
    Core::TestDriver driver;
    std::shared_ptr<AssetCatalog> catalog = std::make_shared<AssetCatalog>();
    AssetSystem assets{driver.Loop(), types};

    ClipFixture() { assets.AddCatalog(catalog); }

    // The clip at an address after the frame its load takes.
    AssetHandle<AudioClip> LoadAddress(const std::string& address) {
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
    const Case cases[] = {
        {WavEncoding::Pcm16, 1, 22050, 6615, 0.3, 1},
        {WavEncoding::Pcm8, 2, 8000, 2000, 0.25, 300},
        {WavEncoding::Float32, 1, 44100, 4410, 0.1, 2},
    };
    ClipFixture f;
    for (const Case& c : cases) {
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
            EXPECT_NEAR(clip->Data()[frame * c.channels + c.channels - 1], expected, c.tolerance) << frame;
        }
    }
}

TEST(AudioClipTest, AnOggVorbisResourceDecodesToItsLength) {
    ClipFixture f;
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
    EXPECT_LT(error, 0.05 * 32767);
}

TEST(AudioClipTest, AResourceIsItsWavFileElseItsOggFileElseNoneAndAnAddressLoadsItsFile) {
    ClipFixture f;
    WriteFile(f.assetsFolder / "Audio/Sounds/ButtonTap.wav", ToneWav(WavEncoding::Pcm16, 1, 1000, 100));
    WriteFile(f.assetsFolder / "Audio/Sounds/ButtonTap.ogg", {'O', 'g', 'g', 'S'});
    std::filesystem::create_directories(f.assetsFolder / "Audio/Voices");
    std::filesystem::copy_file(committedAssets / "Audio/Voices/B7.ogg",
                               f.assetsFolder / "Audio/Voices/B7.ogg");
    f.catalog->AddFile("Sounds/ButtonTap", f.assetsFolder / "Audio/Sounds/ButtonTap.wav");
    f.catalog->AddFile("Voices/B7", committedAssets / "Audio/Voices/B7.ogg");
    Core::ConsoleCapture console;

    const auto tap = f.resources.Load<AudioClip>("Audio/Sounds/ButtonTap");
    const auto ball = f.resources.Load<AudioClip>("Audio/Voices/B7");
    ASSERT_NE(tap, nullptr);
    EXPECT_DOUBLE_EQ(tap->Length(), 0.1);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Samples(), 5512u);
    for (const char* missing : {"Audio/Voices/O75", "Audio/Voices", "Audio/Voices/B7.ogg"}) {
        EXPECT_EQ(f.resources.Load<AudioClip>(missing), nullptr) << missing;
    }
    EXPECT_TRUE(console.Lines().empty()) << "a missing clip is the caller's to report";

    const AssetHandle<AudioClip> tapByAddress = f.LoadAddress("Sounds/ButtonTap");
    const AssetHandle<AudioClip> ballByAddress = f.LoadAddress("Voices/B7");
    ASSERT_NE(tapByAddress.Result(), nullptr);
    EXPECT_EQ(tapByAddress.Result()->Name(), "ButtonTap");
    EXPECT_DOUBLE_EQ(tapByAddress.Result()->Length(), 0.1);
    ASSERT_NE(ballByAddress.Result(), nullptr);
    EXPECT_EQ(ballByAddress.Result()->Name(), "B7");
    EXPECT_EQ(ballByAddress.Result()->Samples(), 5512u);
    EXPECT_EQ(f.LoadAddress("Voices/O75").Status(), AsyncOperationStatus::Failed);
}

TEST(AudioClipTest, DamagedOrUnknownBytesGiveNoClipAndAConsoleError) {
    std::vector<std::uint8_t> truncated = ToneWav(WavEncoding::Pcm16, 1, 22050, 100);
    truncated.resize(30);
    std::vector<std::uint8_t> badFormat = ToneWav(WavEncoding::Pcm16, 1, 22050, 100);
    badFormat[20] = 0x55;  // an encoding tag nobody knows
    std::vector<std::uint8_t> oggHeaderOnly = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0};
    std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    for (const std::vector<std::uint8_t>* bytes : {&truncated, &badFormat, &oggHeaderOnly, &text}) {
        ClipFixture f;
        WriteFile(f.assetsFolder / "Audio/Sounds/Broken.ogg", *bytes);
        f.catalog->AddFile("Sounds/Broken", f.assetsFolder / "Audio/Sounds/Broken.ogg");
        Core::ConsoleCapture console;

        EXPECT_EQ(f.resources.Load<AudioClip>("Audio/Sounds/Broken"), nullptr);
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "\"Broken\" cannot be decoded"));

        const AssetHandle<AudioClip> handle = f.LoadAddress("Sounds/Broken");
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_THAT([&] { std::rethrow_exception(handle.OperationException()); },
                    ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"Broken\" cannot be decoded")));
    }
}

}  // namespace
}  // namespace Tovak::Engine
