/*
 * Exercises the SDL audio backend without a real sound card, by choosing the driver through the
 * environment before anything is opened. PlayTheScene runs one scripted scene on whatever backend
 * its fixture holds and returns a text log, so a run on the fixture's initial backend can be
 * compared with a run on SDL. OpenAsBackend puts the opened backend into the fixture's audio
 * system and hands back a plain pointer for reading channel counts. The streaming test then
 * follows clips as they move on and off the music hook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SdlAudioBackend.h"
#include "platform/engine/testing/AudioTesting.h"

namespace Tovak::Engine {
namespace {

using Testing::AudioFixture;
using Testing::ToneWav;
using Testing::WavEncoding;

std::shared_ptr<AudioClip> ToneClip(double seconds, int channels = 1) {
    // The cast drops any fraction of a frame: 0.2 s at 22050 Hz gives 4410 frames.
    const auto frames = static_cast<std::size_t>(seconds * 22050);
    return AudioClip::Decode("Tone", ToneWav(WavEncoding::Pcm16, channels, 22050, frames));
}

TEST(SdlAudioBackendTest, WithoutASpeakerTheStartUpChoiceIsSilentAndSaysSo) {
    // The dummy driver does open through SdlAudioBackend::Open, as the later tests rely on, yet
    // OpenOrSilent must treat it like a driver that does not exist, since neither can be heard.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        Core::ScopedEnvironment chosen("SDL_AUDIODRIVER", driver);
        // Capturing has to begin before OpenOrSilent, which logs its choice while it runs.
        Core::ConsoleCapture console;

        const auto backend = SdlAudioBackend::OpenOrSilent();

        EXPECT_EQ(backend->Name(), "silent") << driver;
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Log, "No sound device")) << driver;
    }
}

// Music looping through a group, an effect after a delay and a one-shot, with a seek, a pitch change and a
// pause on the way; returns what each source did, frame by frame.
std::vector<std::string> PlayTheScene(AudioFixture& fixture, const std::function<void()>& eachFrame = {}) {
    auto mixer = AudioMixer::Create("Main");
    auto music = mixer->AddGroup("Music");
    mixer->ExposeVolume("musicVolume", music);
    mixer->SetFloat("musicVolume", -15);
    AudioSource& song = fixture.Source(ToneClip(1, 2), "Music");
    song.SetOutputAudioMixerGroup(music);
    song.SetLoop(true);
    AudioSource& effect = fixture.Source(ToneClip(0.3), "Effect");
    // The listener below writes here by reference, so the effect must not finish again once this
    // function has returned.
    std::vector<std::string> log;
    (void)effect.Finished().Add(
        [&] { log.push_back("end " + std::to_string(fixture.driver.Loop().FrameCount())); });

    song.Play();
    effect.PlayDelayed(0.2);
    // Forty frames of 0.05 s make a scene of 2 s. Each change is made before its frame is stepped,
    // so a change at frame n already counts in the log line and the callback of frame n.
    for (int frame = 1; frame <= 40; ++frame) {
        if (frame == 5) {
            effect.PlayOneShot(ToneClip(0.2), 0.5f);
            // A seek to 0.1 s before the end of the 1 s clip, so the loop wraps soon after.
            song.SetTime(0.9);
        }
        if (frame == 10) {
            song.SetPitch(1.5f);
        }
        if (frame == 15) {
            song.Pause();
        }
        if (frame == 20) {
            song.UnPause();
        }
        if (frame == 30) {
            // Muting is not stopping: the song's time goes on and it keeps its channel.
            mixer->SetFloat("musicVolume", AudioMixer::SilenceDecibels);
        }
        fixture.Frames(1, 0.05);
        log.push_back(std::to_string(frame) + ": " + std::to_string(song.Time()) + " " +
                      std::to_string(effect.Time()) + (effect.IsPlaying() ? " playing" : ""));
        // The silent run passes no callback, and calling an empty std::function would throw.
        if (eachFrame) {
            eachFrame();
        }
    }
    song.Stop();
    return log;
}

// The backend opened on the device SDL_AUDIODRIVER names, as the fixture's; null, with a failure, when it
// does not open.
SdlAudioBackend* OpenAsBackend(AudioFixture& fixture) {
    std::string error;
    auto opened = SdlAudioBackend::Open(error);
    EXPECT_NE(opened, nullptr) << error;
    // Taken before the move below empties the unique_ptr. The audio system owns the backend from
    // then on, so the pointer is good for as long as the fixture keeps that backend.
    SdlAudioBackend* backend = opened.get();
    if (opened != nullptr) {
        fixture.world.Audio().SetBackend(std::move(opened));
    }
    return backend;
}

TEST(SdlAudioBackendTest, OnSdlsDummyDeviceTheBackendPlaysWithTheSilentBackendsTimings) {
    Core::ScopedEnvironment chosen("SDL_AUDIODRIVER", "dummy");
    AudioFixture silentRun;
    const std::vector<std::string> silent = PlayTheScene(silentRun);

    Core::ConsoleCapture console;
    AudioFixture sdlRun;
    SdlAudioBackend* opened = OpenAsBackend(sdlRun);
    ASSERT_NE(opened, nullptr);
    SdlAudioBackend& backend = *opened;
    EXPECT_EQ(backend.Driver(), "dummy");
    // One backend at a time: while the first is alive, a second Open returns null and fills in the
    // reason.
    std::string second;
    EXPECT_EQ(SdlAudioBackend::Open(second), nullptr);
    EXPECT_EQ(second, "SDL_mixer is already open");
    std::vector<std::size_t> channels;

    const std::vector<std::string> sdl =
        PlayTheScene(sdlRun, [&] { channels.push_back(backend.ChannelsInUse()); });

    // Positions are compared as text with six decimals, so a drift that shows in any frame fails
    // the test.
    EXPECT_EQ(sdl, silent);
    // channels[n] is after frame n + 1.
    EXPECT_EQ(channels.at(1), 1u) << "the effect waits";
    // The delay of 0.2 s is four frames, so the effect joins the music at frame 4. Its 0.3 s end
    // at 0.5 s, which is the "end 10" looked for below.
    EXPECT_EQ(channels.at(3), 2u);
    EXPECT_EQ(channels.at(4), 3u) << "the one-shot";
    EXPECT_EQ(channels.at(9), 1u) << "the effect and the one-shot over";
    EXPECT_EQ(channels.at(14), 0u) << "the music paused";
    EXPECT_EQ(channels.at(19), 1u) << "the music back";
    EXPECT_EQ(channels.at(39), 1u) << "muted, the music plays on";
    EXPECT_NE(std::find(silent.begin(), silent.end(), "end 10"), silent.end());
    // The scene stops the music after its last frame, so one more step is run before the channels
    // are counted.
    sdlRun.driver.Step();
    EXPECT_EQ(backend.ChannelsInUse(), 0u);
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 0u);
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Warning), 0u);
}

TEST(SdlAudioBackendTest, AStreamedClipAtTheDevicesRatePlaysOnTheMusicHookAndWholeOtherwise) {
    Core::ScopedEnvironment chosen("SDL_AUDIODRIVER", "dummy");
    // Declared before the fixture, so it is destroyed after the sources that play from its files.
    Core::TempDirectory folder;
    // Both files last 1 s; they differ in sample rate, which decides whether a clip can be
    // streamed to the device as it is.
    Testing::WriteFile(folder / "Music.wav", ToneWav(WavEncoding::Pcm16, 1, 44100, 44100));
    Testing::WriteFile(folder / "Slow.wav", ToneWav(WavEncoding::Pcm16, 1, 22050, 22050));
    Core::ConsoleCapture console;
    AudioFixture f;
    SdlAudioBackend* opened = OpenAsBackend(f);
    ASSERT_NE(opened, nullptr);
    SdlAudioBackend& backend = *opened;
    AudioSource& music = f.Source(StreamedAudioClip::FromFile(folder / "Music.wav"), "Music");
    AudioSource& other = f.Source(StreamedAudioClip::FromFile(folder / "Music.wav"), "Other");
    AudioSource& slow = f.Source(StreamedAudioClip::FromFile(folder / "Slow.wav"), "Slow");
    music.SetLoop(true);

    music.Play();
    f.Frames(30, 0.05);  // past its end: the feed loops
    EXPECT_TRUE(backend.IsStreaming());
    // The clip on the hook is included in the count, so streaming music alone gives 1.
    EXPECT_EQ(backend.ChannelsInUse(), 1u);
    other.Play();
    slow.Play();
    f.Frames(2, 0.05);
    EXPECT_TRUE(backend.IsStreaming()) << "one on the hook";
    EXPECT_EQ(backend.ChannelsInUse(), 3u) << "the second and the one at another rate whole";
    other.Stop();
    slow.Stop();
    music.SetPitch(1.5f);
    f.Frames(2, 0.05);
    EXPECT_FALSE(backend.IsStreaming()) << "resampled, it plays whole";
    EXPECT_EQ(backend.ChannelsInUse(), 1u);
    // Back at normal pitch no resampling is needed, and the music returns to the hook while it
    // plays.
    music.SetPitch(1);
    f.Frames(2, 0.05);
    EXPECT_TRUE(backend.IsStreaming());
    music.Stop();
    f.Frames(1, 0.05);
    EXPECT_FALSE(backend.IsStreaming());
    EXPECT_EQ(backend.ChannelsInUse(), 0u);
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 0u);
}

}  // namespace
}  // namespace Tovak::Engine
