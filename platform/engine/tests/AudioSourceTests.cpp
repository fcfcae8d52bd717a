/*
 * Drives audio sources frame by frame on a fixture's clock and reads back what would be heard, so
 * times and ends are exact and no sound device is involved in the checks. Playback moves by frame
 * time multiplied by pitch, and Heard lists the voices of the last frame with their gain, time and
 * loop state. Finished is raised when a clip runs out, not when a source is stopped or switched
 * off. Several tests count frames, so the number and length of the steps before a check matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/AudioTesting.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/Observable.h"

namespace Tovak::Engine {
namespace {

using Testing::AudioFixture;
using Testing::ClipOf;

TEST(AudioSourceTest, ALoopingSourceWrapsAtItsClipsLengthAndNeverFinishes) {
    struct Case {
        float pitch;
        int frames;
        double time;
        std::uint64_t loops;
    };
    const Case cases[] = {{1, 3, 0.75, 0}, {1, 4, 0, 1}, {1, 6, 0.5, 1}, {1.5f, 6, 0.25, 2}, {0, 6, 0, 0}};
    for (const Case& c : cases) {
        AudioFixture fixture;
        AudioSource& source = fixture.Source(ClipOf(1));
        source.SetLoop(true);
        source.SetPitch(c.pitch);
        int finished = 0;
        (void)source.Finished().Add([&finished] { ++finished; });
        source.Play();

        // Time moves by 0.25 * pitch a frame and wraps at 1 s: six frames at 1.5 cover 2.25 s,
        // which is two loops and 0.25. Landing exactly on 1 s counts as a loop and reads as 0.
        fixture.Frames(c.frames, 0.25);

        EXPECT_NEAR(source.Time(), c.time, 1e-9) << c.pitch << " x " << c.frames;
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(finished, 0);
        if (c.pitch > 0) {
            ASSERT_EQ(fixture.Heard().size(), 1u);
            EXPECT_EQ(fixture.Heard()[0].loops, c.loops);
            EXPECT_TRUE(fixture.Heard()[0].loop);
        } else {
            EXPECT_TRUE(fixture.Heard().empty()) << "a source at pitch 0 stands still, unheard";
        }
    }
}

TEST(AudioSourceTest, ADelayedPlaybackIsHeardAfterItsDelayAndFinishesOnTheFrameItsClipEnds) {
    struct Case {
        double delay;
        float pitch;
        std::int64_t firstHeard;
        std::int64_t finishedIn;
    };
    // Frames of 0.1 s and a clip of 0.5 s: the end comes at delay + 0.5 / pitch, on the first frame at or
    // after it; sums of frame times that land on the end finish on that frame.
    const Case cases[] = {{0.25, 1, 3, 8}, {0, 2, 1, 3}, {0.3, 1, 3, 8}, {0.25, 0.5f, 3, 13}, {-1, 1, 1, 5}};
    // The delay runs in real time and only the clip is scaled by pitch. With 0.25 and pitch 0.5
    // the end is at 0.25 + 1 = 1.25 s, so on frame 13. A delay of -1 acts as none: the clip ends
    // at 0.5 s, on frame 5.
    for (const Case& c : cases) {
        AudioFixture fixture;
        AudioSource& source = fixture.Source(ClipOf(0.5));
        source.SetPitch(c.pitch);
        std::optional<std::int64_t> finishedIn;
        (void)source.Finished().Add([&] {
            // Fails if the end is raised a second time.
            EXPECT_FALSE(finishedIn.has_value());
            finishedIn = fixture.driver.Loop().FrameCount();
        });
        std::optional<std::int64_t> firstHeard;
        source.PlayDelayed(c.delay);
        EXPECT_TRUE(source.IsPlaying()) << "playing while it waits";

        // Runs on past the latest expected end, frame 13, so that a repeated end or a voice that
        // lingers would show.
        for (int frame = 1; frame <= 20; ++frame) {
            fixture.Frames(1, 0.1);
            if (!firstHeard && !fixture.Heard().empty()) {
                firstHeard = frame;
            }
        }

        EXPECT_EQ(firstHeard, c.firstHeard) << c.delay << " at " << c.pitch;
        EXPECT_EQ(finishedIn, c.finishedIn) << c.delay << " at " << c.pitch;
        EXPECT_FALSE(source.IsPlaying());
        // A source that has finished is rewound, ready to be played from the start.
        EXPECT_EQ(source.Time(), 0);
        EXPECT_TRUE(fixture.Heard().empty());
    }
}

TEST(AudioSourceTest, AGroupMutedThroughItsParameterSilencesTheSourceWhileItsTimeRuns) {
    AudioFixture fixture;
    auto mixer = AudioMixer::Create("Main");
    auto sound = mixer->AddGroup("Sound");
    mixer->ExposeVolume("soundVolume", sound);
    AudioSource& source = fixture.Source(ClipOf(2));
    source.SetOutputAudioMixerGroup(sound);
    source.SetVolume(0.5f);
    source.Play();
    // Reads the first voice, and at() throws if there is none. The muted group below must
    // therefore leave the voice in the list with gain 0, unlike a pause, which takes it out.
    auto gain = [&] { return fixture.Heard().at(0).gain; };

    fixture.Frames(1, 0.1);
    EXPECT_FLOAT_EQ(gain(), 0.5f);

    mixer->SetFloat("soundVolume", AudioMixer::SilenceDecibels);
    fixture.Frames(1, 0.1);
    EXPECT_EQ(gain(), 0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2, 1e-9);

    mixer->SetFloat("soundVolume", -6.0206f);
    fixture.Frames(1, 0.1);
    // The source's own 0.5 times the group's 0.5.
    EXPECT_NEAR(gain(), 0.25f, 1e-4f);

    mixer->ClearFloat("soundVolume");
    fixture.Frames(1, 0.1);
    EXPECT_FLOAT_EQ(gain(), 0.5f);
    // Four frames of 0.1 s, the muted one included.
    EXPECT_NEAR(source.Time(), 0.4, 1e-9);
}

TEST(AudioSourceTest, PauseKeepsTheTimeAndTheDelayAndUnPauseGoesOnFromThem) {
    AudioFixture fixture;
    AudioSource& source = fixture.Source(ClipOf(1));
    std::optional<std::int64_t> finishedIn;
    (void)source.Finished().Add([&] { finishedIn = fixture.driver.Loop().FrameCount(); });
    source.Play();
    fixture.Frames(3, 0.1);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // These ten frames pass on the loop but not in the clip, so the frame count is 13 while the
    // time stays at 0.3.
    fixture.Frames(10, 0.1);
    EXPECT_NEAR(source.Time(), 0.3, 1e-9);
    EXPECT_TRUE(fixture.Heard().empty());

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    fixture.Frames(2, 0.1);
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    ASSERT_EQ(fixture.Heard().size(), 1u);
    EXPECT_NEAR(fixture.Heard()[0].time, 0.5, 1e-9);
    fixture.Frames(5, 0.1);
    // Frames 14 to 20 play the remaining 0.7 s.
    EXPECT_EQ(finishedIn, 20) << "0.7 s of clip left after frame 13";

    // Paused while it waits, the delay waits too.
    source.PlayDelayed(0.2);
    // Uses up half of the 0.2 s delay; the five paused frames after it must use none.
    fixture.Frames(1, 0.1);
    source.Pause();
    fixture.Frames(5, 0.1);
    source.UnPause();
    fixture.Frames(1, 0.1);
    ASSERT_EQ(fixture.Heard().size(), 1u) << "heard once the other 0.1 s of the delay have passed";
    // The frame that completes the delay exactly makes the voice heard at time 0; the clip moves
    // from the frame after.
    EXPECT_NEAR(source.Time(), 0, 1e-9);
    fixture.Frames(1, 0.1);
    EXPECT_NEAR(source.Time(), 0.1, 1e-9);
}

TEST(AudioSourceTest, PlayRestartsAPlayingSourceResumesAPausedOneAndStartsAStoppedOneFromItsTime) {
    AudioFixture fixture;
    AudioSource& source = fixture.Source(ClipOf(1));
    int finished = 0;
    (void)source.Finished().Add([&finished] { ++finished; });

    // Setting the time of a stopped source chooses where the next Play starts, so one frame later
    // it is at 0.7.
    source.SetTime(0.6);
    source.Play();
    fixture.Frames(1, 0.1);
    EXPECT_NEAR(source.Time(), 0.7, 1e-9);

    // Play on a source that is already playing goes back to 0, not to the 0.6 set before.
    source.Play();
    fixture.Frames(1, 0.1);
    EXPECT_NEAR(source.Time(), 0.1, 1e-9);

    source.Pause();
    // After a pause the same call resumes, from 0.1 to 0.2.
    source.Play();
    fixture.Frames(1, 0.1);
    EXPECT_NEAR(source.Time(), 0.2, 1e-9);

    source.SetTime(0.9);
    EXPECT_NEAR(source.Time(), 0.9, 1e-9);
    fixture.Frames(1, 0.1);
    EXPECT_EQ(finished, 1) << "moved to 0.9, it ends a frame later";

    source.Play();
    fixture.Frames(1, 0.1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    // Twice the length of the clip, long enough for an end left over from before the stop to be
    // raised.
    fixture.Frames(20, 0.1);
    EXPECT_EQ(finished, 1) << "a stop is no end";

    source.SetTime(5);
    EXPECT_EQ(source.Time(), 1) << "clamped to the clip";
}

TEST(AudioSourceTest, OneShotsPlayOverTheSourceAndEndAtTheirLength) {
    AudioFixture fixture;
    AudioSource& source = fixture.Source(ClipOf(1));
    source.SetVolume(0.8f);
    source.SetPitch(2);
    // Volumes multiply, 0.8 * 0.5 = 0.4, and the source's pitch of 2 moves the one-shot 0.2 s in a
    // frame of 0.1 s.
    source.PlayOneShot(ClipOf(0.4), 0.5f);
    fixture.Frames(1, 0.1);
    EXPECT_FALSE(source.IsPlaying()) << "a one-shot is not the source's playback";
    ASSERT_EQ(fixture.Heard().size(), 1u);
    EXPECT_FLOAT_EQ(fixture.Heard()[0].gain, 0.4f);
    EXPECT_NEAR(fixture.Heard()[0].time, 0.2, 1e-9);

    // The new pitch also reaches the one-shot already running: from 0.2 it goes to 0.3 and ends at
    // 0.4 two frames later. At its old pitch it would have ended on the next frame.
    source.SetPitch(1);
    // Looping concerns only the source's own playback; the one-shots still end.
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(ClipOf(0.3));
    fixture.Frames(1, 0.1);
    EXPECT_EQ(fixture.Heard().size(), 3u);
    EXPECT_NEAR(source.Time(), 0.1, 1e-9) << "the source's own time";
    fixture.Frames(1, 0.1);
    EXPECT_EQ(fixture.Heard().size(), 2u) << "the first one-shot ended at 0.4";
    fixture.Frames(1, 0.1);
    ASSERT_EQ(fixture.Heard().size(), 1u);
    EXPECT_TRUE(fixture.Heard()[0].loop) << "only the source's playback is left";
    source.PlayOneShot(ClipOf(0.4));
    // Stop silences the one-shots along with the source's own playback.
    source.Stop();
    fixture.Frames(1, 0.1);
    EXPECT_TRUE(fixture.Heard().empty());

    Core::ConsoleCapture console;
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "has no clip"));
}

TEST(AudioSourceTest, PlayClipAtPointPlaysOnceAndTakesItsObjectAway) {
    AudioFixture fixture;
    auto mixer = AudioMixer::Create("Main");
    auto voice = mixer->AddGroup("Voice");
    AudioSource* source =
        AudioSource::PlayClipAtPoint(fixture.world, ClipOf(0.3), Vector3(1, 2, 3), 0.5f, voice);
    ASSERT_NE(source, nullptr);
    // The source goes away with its object, so after the frames below only this reference may be
    // asked; it turns false once the object is destroyed.
    Ref<SceneObject> object = source->Object();
    EXPECT_EQ(object->Name(), "One shot audio");
    EXPECT_EQ(object->Transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(source->OutputAudioMixerGroup(), voice);

    fixture.Frames(2, 0.1);
    EXPECT_TRUE(object);
    // The third frame completes the 0.3 s, and the object is gone by the end of that same frame.
    fixture.Frames(1, 0.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(fixture.scene.RootCount(), 0u);

    Core::ConsoleCapture console;
    EXPECT_EQ(AudioSource::PlayClipAtPoint(fixture.world, nullptr, Vector3()), nullptr);
    EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, "needs a clip"));
}

TEST(AudioSourceTest, OnlyAnActiveAndEnabledSourcePlaysAndPlayOnAwakeIsOffByDefault) {
    AudioFixture fixture;
    auto mixer = AudioMixer::Create("Main");
    auto music = mixer->AddGroup("Music");
    // The settings are put on a template, and the checks on its instance show that each one read
    // back was carried over.
    auto prefab = SceneTemplate::Build("Music", [&](SceneObject& root) {
        auto& source = root.AddComponent<AudioSource>();
        EXPECT_FALSE(source.PlayOnAwake());
        source.SetClip(ClipOf(1));
        source.SetOutputAudioMixerGroup(music);
        source.SetVolume(0.3f);
        source.SetPitch(1.5f);
        source.SetLoop(true);
        source.SetSpatialBlend(0);
        source.SetDopplerLevel(0);
    });
    AudioSource& quiet = *Instantiate(prefab->Root(), fixture.scene).GetComponent<AudioSource>();
    EXPECT_FALSE(quiet.IsPlaying());
    EXPECT_EQ(quiet.OutputAudioMixerGroup(), music);
    EXPECT_FLOAT_EQ(quiet.Volume(), 0.3f);
    EXPECT_FLOAT_EQ(quiet.Pitch(), 1.5f);
    EXPECT_TRUE(quiet.Loop());
    EXPECT_EQ(quiet.DopplerLevel(), 0);

    // Changes the template after the first instance was made; only the instance made next starts
    // by itself.
    prefab->Root().GetComponent<AudioSource>()->SetPlayOnAwake(true);
    AudioSource& awake = *Instantiate(prefab->Root(), fixture.scene).GetComponent<AudioSource>();
    EXPECT_TRUE(awake.IsPlaying());
    fixture.Frames(1, 0.1);
    // One frame of 0.1 s at pitch 1.5.
    EXPECT_NEAR(awake.Time(), 0.15, 1e-9);

    int finished = 0;
    (void)awake.Finished().Add([&finished] { ++finished; });
    // Deactivating the object stops playback and rewinds it, as Stop does, and a Play while
    // inactive is refused with a warning.
    awake.Object().SetActive(false);
    EXPECT_FALSE(awake.IsPlaying());
    EXPECT_EQ(awake.Time(), 0);
    {
        Core::ConsoleCapture console;
        awake.Play();
        EXPECT_FALSE(awake.IsPlaying());
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Warning, "is not active and enabled"));
    }
    // Play on awake applies at each activation, not only at the first.
    awake.Object().SetActive(true);
    EXPECT_TRUE(awake.IsPlaying()) << "played on awake again";
    awake.SetEnabled(false);
    EXPECT_FALSE(awake.IsPlaying());
    // Neither switching off the object nor the component counts as an end.
    EXPECT_EQ(finished, 0);
    // Only the first instance remains listed. It has never played, so being active and enabled is
    // what counts, while the disabled one has dropped out.
    EXPECT_EQ(fixture.world.Audio().Sources().size(), 1u);
}

TEST(AudioSourceTest, APlaybackStartedDuringAFrameMovesFromTheNextOne) {
    AudioFixture fixture;
    AudioSource& source = fixture.Source(ClipOf(0.3));
    auto second = ClipOf(0.2, "Second");
    std::vector<std::int64_t> ends;
    // A sequence: the next clip starts from the end of the one before.
    (void)source.Finished().Add([&] {
        ends.push_back(fixture.driver.Loop().FrameCount());
        // Lets the second clip end the chain; without the test it would start itself again at each
        // end.
        if (source.Clip() != second) {
            source.SetClip(second);
            source.Play();
        }
    });
    auto journal = std::make_shared<Testing::Journal>();
    auto& starter = source.Object().AddComponent<Testing::Recorder>("Starter", journal);
    starter.onUpdate = [&](Testing::Recorder& self) {
        // Starts playback in the middle of frame 2, from another component's update, then disables
        // itself so that it happens once.
        if (fixture.driver.Loop().FrameCount() == 2) {
            source.Play();
            self.SetEnabled(false);
        }
    };

    fixture.Frames(10, 0.1);

    // Started in frame 2, the 0.3 s clip moves in frames 3, 4 and 5. The handler starts the next
    // one during frame 5, and its 0.2 s take frames 6 and 7. Had the starting frame counted, the
    // first end would come at 4.
    EXPECT_EQ(ends, (std::vector<std::int64_t>{5, 7}));
}

TEST(AudioSourceTest, FinishedAsObservableGivesEachEndAndMayOutliveTheSource) {
    AudioFixture fixture;
    AudioSource& source = fixture.Source(ClipOf(0.1));
    int values = 0;
    Rx::Disposable subscription = source.FinishedAsObservable().Subscribe([&values] { ++values; });
    // The clip is as long as one frame, so each Play followed by a frame gives one value.
    source.Play();
    fixture.Frames(1, 0.1);
    source.Play();
    fixture.Frames(1, 0.1);
    EXPECT_EQ(values, 2);

    source.Object().Destroy();
    fixture.Frames(1, 0.1);
    // The subscription is let go after its source was destroyed, so disposing it must not depend
    // on the source still being there.
    subscription.Dispose();
}

}  // namespace
}  // namespace Tovak::Engine
