/*
 * Tests clip decoding by itself and then the player built on it, mainly with one three-second clip
 * that is red, green and blue for a second each. Checking the colour in the middle of the picture
 * therefore tells which second is being shown. The reader tests pull pictures by hand, while the
 * player tests advance frames by a chosen length and compare the recorded events, the time and the
 * texture. Refused clips are checked at both levels: as an exception from the reader, and as a
 * logged error plus an event from the player.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/AudioTesting.h"
#include "platform/engine/video/VideoClipLimits.h"
#include "platform/engine/video/VideoClipReader.h"
#include "platform/engine/video/VideoPlayer.h"

namespace Tovak::Engine {
namespace {

using Testing::AudioFixture;

const std::filesystem::path Clips = VANDREL_TEST_CLIPS_DIR;

// Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that cannot
// be opened gives an empty vector, not an error.
std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Shade { Red, Green, Blue, Other };

// The colour in the middle of the picture; the encoder's colours are near, not exact.
Shade MiddleOf(int width, int height, const std::vector<std::uint8_t>& rgba, int rowWidth = 0) {
    // The row width is given in pixels and becomes bytes here, at four per pixel; zero means the
    // rows are packed without padding. For 160 x 90 the pixel starts at byte 45 * 640 + 80 * 4 =
    // 29120. The size must be positive and the buffer must hold the whole picture, as nothing is
    // checked before the read.
    const int stride = (rowWidth > 0 ? rowWidth : width) * 4;
    const std::uint8_t* pixel = rgba.data() + (height / 2) * stride + (width / 2) * 4;
    // The gap from 60 to 200 is deliberately neither high nor low, so a blended or washed-out
    // colour becomes Other and does not pass for one of the three. Alpha is not looked at.
    const auto high = [](int value) { return value > 200; };
    const auto low = [](int value) { return value < 60; };
    if (high(pixel[0]) && low(pixel[1]) && low(pixel[2])) return Shade::Red;
    if (low(pixel[0]) && high(pixel[1]) && low(pixel[2])) return Shade::Green;
    if (low(pixel[0]) && low(pixel[1]) && high(pixel[2])) return Shade::Blue;
    return Shade::Other;
}

Shade MiddleOf(const Texture& texture) { return MiddleOf(texture.Width(), texture.Height(), texture.Pixels()); }

TEST(VideoClipReaderTest, ReadsTheRedGreenBlueClipsPicturesAtTheirTimesAndItsSoundWhole) {
    VideoClipReader reader = VideoClipReader::OpenFile(Clips / "RedGreenBlue.mp4");
    EXPECT_EQ(reader.Name(), "RedGreenBlue.mp4");
    EXPECT_EQ(reader.Width(), 160);
    EXPECT_EQ(reader.Height(), 90);
    EXPECT_NEAR(reader.Duration(), 3.0, 0.05);
    ASSERT_TRUE(reader.HasAudio());

    std::vector<Shade> shades;
    std::vector<std::uint8_t> rgba;
    int pictures = 0;
    double last = -1;
    // DecodeNext makes a picture ready and NextTime tells when it is due, but it becomes the
    // current one, which ConvertCurrent reads, only through TakeNext.
    while (reader.DecodeNext()) {
        EXPECT_GT(reader.NextTime(), last) << "pictures come in time order";
        last = reader.NextTime();
        reader.TakeNext();
        ++pictures;
        // With 30 pictures a second this samples pictures 15, 45 and 75, the middle of each
        // coloured second, well away from the changes of colour.
        if (pictures % 30 == 15) {
            reader.ConvertCurrent(rgba);
            ASSERT_EQ(rgba.size(), 160u * 90u * 4u);
            shades.push_back(MiddleOf(160, 90, rgba));
        }
    }
    EXPECT_EQ(pictures, 90);
    EXPECT_EQ(shades, (std::vector<Shade>{Shade::Red, Shade::Green, Shade::Blue}));
    EXPECT_FALSE(reader.DecodeNext()) << "the end stays the end";

    const auto sound = reader.DecodeAudio();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Frequency(), 44100);
    EXPECT_EQ(sound->Channels(), 2);
    EXPECT_NEAR(sound->Length(), 3.0, 0.05);
    std::int16_t loudest = 0;
    // Only positive peaks count, which is enough to tell a tone from silence.
    for (const std::int16_t value : sound->Data()) {
        loudest = std::max<std::int16_t>(loudest, value);
    }
    EXPECT_GT(loudest, 1000) << "the tone is there";

    // Seeking also has to bring the reader back from the end it reached above. The loop then takes
    // pictures until the next one is due after 2.5 s, which leaves the current one as the last
    // picture due by that time, inside the blue second.
    reader.Seek(2.5);
    while (reader.DecodeNext() && reader.NextTime() <= 2.5) {
        reader.TakeNext();
    }
    reader.ConvertCurrent(rgba);
    EXPECT_EQ(MiddleOf(160, 90, rgba), Shade::Blue);
}

TEST(VideoClipReaderTest, RefusesClipsOutsideItsLimitsNamingTheClipAndTheLimit) {
    const Core::TempDirectory folder;
    const auto huge = folder.Path() / "Huge.mp4";
    // The file has to exist before resize_file can grow it, and the temporary stream is closed at
    // the end of this statement. Growing it to one byte over the limit avoids writing that much
    // data.
    std::ofstream(huge).put('\0');
    std::filesystem::resize_file(huge, VideoClipLimits::MaxFileBytes + 1);
    // A directory with a clip's name exists on disk but is not a regular file, so a check for
    // existence alone would let it through.
    std::filesystem::create_directory(folder.Path() / "Folder.mp4");

    const std::pair<std::filesystem::path, std::string> cases[] = {
        {Clips / "Empty.mp4", "containers mov,mp4"},
        {Clips / "Truncated.mp4", "Truncated.mp4"},
        {Clips / "Picture.mp4", "containers mov,mp4"},
        {Clips / "TooLarge.mp4", "4096 x 64 pixels, larger than the 1920 x 1920"},
        {Clips / "TooLong.mp4", "longer than the 600 s"},
        {Clips / "UnlistedCodec.mp4", "has mpeg4 pictures; the player takes h264"},
        {huge, "more than the 268435456"},
        {folder.Path() / "Folder.mp4", "not a file"},
        {folder.Path() / "Missing.mp4", "not a file"},
    };
    // The exception is caught by hand because its text matters: it must hold the file name in
    // quotes and the words for the limit that was broken. ADD_FAILURE does not stop the test, so
    // the remaining clips are still tried.
    for (const auto& [file, limit] : cases) {
        try {
            (void)VideoClipReader::OpenFile(file);
            ADD_FAILURE() << file << " was read";
        } catch (const VideoClipError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("\"" + file.filename().string() + "\""), std::string::npos) << message;
            EXPECT_NE(message.find(limit), std::string::npos) << message;
        }
    }
}

TEST(VideoClipReaderTest, ReadsFromMemoryAsFromAFileAndRefusesPartsOfAClip) {
    const auto bytes = BytesOf(Clips / "RedGreenBlue.mp4");
    VideoClipReader reader = VideoClipReader::OpenMemory("In memory", bytes);
    EXPECT_NEAR(reader.Duration(), 3.0, 0.05);
    ASSERT_TRUE(reader.DecodeNext());
    reader.TakeNext();
    std::vector<std::uint8_t> rgba;
    reader.ConvertCurrent(rgba);
    EXPECT_EQ(MiddleOf(160, 90, rgba), Shade::Red);
    EXPECT_NE(reader.DecodeAudio(), nullptr);

    // Covers no data at all, a bare beginning, and a clip cut in half.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{16}, bytes.size() / 2}) {
        EXPECT_THROW((void)VideoClipReader::OpenMemory("Part", std::span(bytes).first(keep)), VideoClipError)
            << keep << " bytes";
    }
}

// Adds a player to the audio scene and writes down its events as text, so a test can compare whole
// sequences. An event without an error code is just its name, and one with a code reads like
// "Error:LoadFailed". The listener captures this, so the fixture must stay where it was built.
struct PlayerFixture : AudioFixture {
    VideoPlayer& player = scene.CreateObject("Player").AddComponent<VideoPlayer>();
    std::vector<std::string> events;

    PlayerFixture() {
        (void)player.Events().Add([this](VideoPlayerEventType type, VideoPlayerErrorCode code) {
            events.push_back(std::string(ToString(type)) +
                             (code == VideoPlayerErrorCode::None ? "" : ":" + std::string(ToString(code))));
        });
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product just under a
    // whole number does not lose one: 1.5 s gives 45 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30 + 0.5), 1.0 / 30); }
};

TEST(VideoPlayerTest, PlaysTheClipOnItsSoundsTimeAndFinishesOnce) {
    PlayerFixture fixture;
    VideoPlayer& player = fixture.player;
    player.OpenMedia(Clips / "RedGreenBlue.mp4");
    EXPECT_TRUE(fixture.events.empty()) << "events come in the next frame";
    fixture.Frames(1, 1.0 / 30);
    EXPECT_EQ(fixture.events, (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "FirstFrameReady"}));
    EXPECT_NEAR(player.Duration(), 3.0, 0.05);
    EXPECT_EQ(player.SeekableRange().start, 0);
    EXPECT_EQ(player.SeekableRange().end, player.Duration());
    ASSERT_NE(player.Texture(), nullptr);
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Red) << "the first picture shows before playing";
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    AudioSource* audio = player.Object().GetComponent<AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Clip(), player.Sound());
    EXPECT_TRUE(audio->IsPlaying());
    // The allowed 0.04 s is slightly more than one frame of 1/30 s. The comparison with the
    // sound's time is far stricter, since the player has to follow that clock and not keep one of
    // its own.
    fixture.Seconds(1.5);
    EXPECT_NEAR(player.Time(), 1.5, 0.04);
    EXPECT_NEAR(player.Time(), audio->Time(), 1e-9) << "the picture follows the sound";
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Green);

    // 1.5 s plus 2 s runs past the 3 s clip. The further second below shows that the finish is not
    // reported again on later frames.
    fixture.Seconds(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsFinished());
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Blue) << "the last picture stays";
    fixture.Seconds(1);
    EXPECT_EQ(std::count(fixture.events.begin(), fixture.events.end(), "FinishedPlaying"), 1);
    EXPECT_EQ(player.DroppedFrames(), 0u);
}

TEST(VideoPlayerTest, SeeksStopsLoopsAndDropsLatePictures) {
    PlayerFixture fixture;
    VideoPlayer& player = fixture.player;
    player.SetLoop(true);
    player.OpenMedia(Clips / "RedGreenBlue.mp4", true);
    fixture.Frames(1, 1.0 / 30);
    EXPECT_TRUE(player.IsPlaying()) << "autoplay";

    // No frame runs between the seek and the check of the texture, so Seek itself has to put up
    // the new picture.
    EXPECT_TRUE(player.Seek(2.5));
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Blue);
    // From 2.5 s, one more second passes the end at 3 s and wraps round to about 0.5 s, which is
    // red again.
    fixture.Seconds(1.0);
    EXPECT_TRUE(player.IsPlaying()) << "a looping clip goes on";
    EXPECT_LT(player.Time(), 1.0);
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Red);

    // At 30 pictures a second, each of these frames spans about fifteen pictures, so the ones in
    // between count as dropped.
    fixture.Frames(3, 0.5);
    EXPECT_GT(player.DroppedFrames(), 0u) << "half-second frames skip pictures";
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Green);

    // Stopping rewinds and shows the first picture at once, without waiting for a frame. The count
    // below also shows that going round the loop raised no finish event.
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0);
    EXPECT_EQ(MiddleOf(*player.Texture()), Shade::Red);
    EXPECT_EQ(std::count(fixture.events.begin(), fixture.events.end(), "FinishedPlaying"), 0);

    EXPECT_TRUE(player.Seek(99));
    EXPECT_EQ(player.Time(), player.Duration()) << "clamped into the range";
}

TEST(VideoPlayerTest, ARefusedClipLogsItsNameAndRaisesTheErrorWithoutAPicture) {
    for (const char* name : {"Empty.mp4", "Truncated.mp4", "Picture.mp4", "TooLarge.mp4", "TooLong.mp4",
                             "UnlistedCodec.mp4", "Missing.mp4"}) {
        // The capture and the fixture are new for each clip, so a message or event from one clip
        // cannot satisfy the checks for the next.
        const Core::ConsoleCapture console;
        PlayerFixture fixture;
        fixture.player.OpenMedia(Clips / name, true);
        fixture.Frames(2, 1.0 / 30);
        EXPECT_EQ(fixture.events, (std::vector<std::string>{"Error:LoadFailed"})) << name;
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, std::string("\"") + name + "\"")) << name;
        EXPECT_FALSE(fixture.player.IsPlaying());
        EXPECT_FALSE(fixture.player.Seek(1));
        EXPECT_EQ(fixture.player.Texture(), nullptr);
    }
}

TEST(VideoPlayerTest, EventsOfAClosedClipAreDroppedAndReleasingLetsThePictureGo) {
    PlayerFixture fixture;
    VideoPlayer& player = fixture.player;
    player.OpenMedia(Clips / "RedGreenBlue.mp4", true);
    // Closing before the first frame leaves the events of opening undelivered; they must be
    // discarded, so "Closing" is the whole list.
    player.CloseMedia();
    fixture.Frames(2, 1.0 / 30);
    EXPECT_EQ(fixture.events, (std::vector<std::string>{"Closing"}));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NE(player.Texture(), nullptr) << "closing keeps the last picture";

    player.ReleaseResources();
    EXPECT_EQ(player.Texture(), nullptr);
    EXPECT_FALSE(player.Seek(1));
    // After the release there is no clip left, so Play has to be harmless and leave the player
    // stopped.
    player.Play();
    fixture.Frames(2, 1.0 / 30);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace Tovak::Engine
