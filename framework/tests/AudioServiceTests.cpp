/*
 * Runs the audio service inside a container, scene and world, with a backend that records voices
 * instead of playing them. A test prepares clips, stored texts and preferences on the fixture,
 * calls Start, then makes calls on the service and steps frames by hand, so the times it expects
 * are exact. Results are read from the recorded frames, the mixer levels, the raised events, the
 * stored records, the console lines and the number of pooled sources in use. Background music
 * starts with the service, which is why the fixture supplies music clips itself and leaves them
 * out of what Frame returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/audio/AudioManagerMonoInstaller.h"
#include "framework/audio/AudioService.h"
#include "framework/audio/AudioSourcePool.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/core/TestDriver.h"
#include "platform/core/TimeZone.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Framework {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared as text with what the service stores, so the order of the keys and the lack of spaces
// matter.
constexpr const char* AllOn = R"({"IsSoundOn":true,"IsMusicOn":true,"IsVoiceOn":true})";

// Plays nothing and keeps, for every frame, what would be heard: "<clip> <gain>".
class FakeBackend final : public Engine::IAudioBackend {
public:
    std::string_view Name() const override { return "recording"; }
    // Adds one entry per call, an empty one too, so the last entry is the latest frame. A muted
    // voice is still listed, with gain 0.00, which tells silence from a source that has stopped.
    void Mirror(std::span<const Engine::AudioVoice> voices) override {
        std::vector<std::string> frame;
        for (const Engine::AudioVoice& voice : voices) {
            frame.push_back(voice.clip->Name() + " " + fmt::format("{:.2f}", voice.gain));
        }
        frames.push_back(std::move(frame));
    }

    std::vector<std::vector<std::string>> frames;
};

// The console's lines as "Warning: <text>", "Error: <text>", plain lines as they are.
std::vector<std::string> LinesOf(const Framework::LogCapture& console) {
    std::vector<std::string> lines;
    for (const Framework::LoggedLine& line : console.Lines()) {
        switch (line.level) {
            case Framework::ConsoleLevel::Log:
                lines.push_back(line.text);
                break;
            case Framework::ConsoleLevel::Warning:
                lines.push_back("Warning: " + line.text);
                break;
            // Any level besides Log and Warning is reported as an error.
            default:
                lines.push_back("Error: " + line.text);
                break;
        }
    }
    return lines;
}

// A clip of the length, at 1000 sample frames a second.
std::shared_ptr<Engine::AudioClip> Clip(std::string name, double seconds) {
    // One channel at 1000 Hz makes the sample count the length in milliseconds: 0.5 s gives 500
    // samples. The sample value plays no part in the results, as the backend records gains and not
    // samples.
    const auto samples = static_cast<std::size_t>(seconds * 1000);
    return Engine::AudioClip::Create(std::move(name), 1, 1000, std::vector<std::int16_t>(samples, 1000));
}

// Writes "sound <on>" and "voice <on>" for every raise of the two settings events.
void RecordSettingsEvents(IAudioViewModel& audio, std::vector<std::string>& events) {
    (void)audio.OnSoundSettingsChanged().Add(
        [&events](bool on) { events.push_back(fmt::format("sound {}", on)); });
    (void)audio.VoiceSettingsChanged().Add(
        [&events](bool on) { events.push_back(fmt::format("voice {}", on)); });
}

// Members are built in this order and destroyed in reverse, so the context goes before the world
// and the driver whose loop the world runs on. Keep that order when adding members.
struct AudioFixture {
    // Pins the local zone to two hours ahead of UTC, so that results do not depend on the
    // machine's own setting.
    Core::ScopedLocalTimeZone zone{Core::TimeZone::FixedOffset(Core::TimeSpan::FromHours(2))};
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
    // A view only: the constructor hands the backend itself over to the world's audio system.
    FakeBackend* backend = nullptr;
    std::shared_ptr<FakeKeyValueStorage> storage = std::make_shared<FakeKeyValueStorage>();
    // Clips come from AddClip. A name that was not added is how the tests get a missing clip.
    std::shared_ptr<Engine::Resources> resources =
        std::make_shared<Engine::Resources>(std::make_shared<Engine::AssetTypeRegistry>(), "no-assets");
    // Left null, it is not bound at all; a test that wants legacy switches sets it before Start.
    std::shared_ptr<Engine::PreferencesStore> preferences;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Audio");
    // Both this and the pool are null until Start resolves them, so the helpers that read levels
    // or the pool need Start first.
    std::shared_ptr<AudioService> audio;
    std::shared_ptr<AudioSourcePool> pool;
    Framework::LogCapture console;

    AudioFixture() {
        auto recording = std::make_unique<FakeBackend>();
        // The pointer has to be taken before the move below, which empties the unique_ptr.
        backend = recording.get();
        world.Audio().SetBackend(std::move(recording));
        AddClip("Music", "Background_1", 4);
        AddClip("Music", "Background_2", 4);
    }

    void AddClip(const std::string& folder, const std::string& name, double seconds) {
        resources->Add<Engine::AudioClip>("Audio/" + folder + "/" + name, Clip(name, seconds));
    }

    // Storage, resources and preferences are bound as they are at this moment, so replacing one of
    // these pointers afterwards has no effect on the service. The bindings come before the context
    // starts, because the service already reads its record and starts the music during start-up.
    AudioService& Start() {
        Di::Container& container = context->Container();
        container.Bind<IKeyValueStorage>().FromInstance(std::static_pointer_cast<IKeyValueStorage>(storage));
        container.Bind<Engine::Resources>().FromInstance(resources);
        if (preferences) {
            container.Bind<Engine::PreferencesStore>().FromInstance(preferences);
        }
        Engine::SceneObject& object = scene.CreateObject("AudioManager");
        object.AddComponent<AudioManagerMonoInstaller>().InstallBindings(container);
        context->Start();
        audio = container.Resolve<AudioService>();
        pool = container.Resolve<AudioSourcePool>();
        return *audio;
    }

    // Runs one frame and gives what was heard in it, the music left out.
    std::vector<std::string> Frame(Core::TimeSpan delta = Core::TestDriver::DefaultFrame) {
        // The step comes first because it produces the frame read below; back() needs at least one
        // recorded frame.
        driver.Step(delta);
        std::vector<std::string> heard;
        for (const std::string& voice : backend->frames.back()) {
            if (voice.rfind("Background_", 0) != 0) {
                heard.push_back(voice);
            }
        }
        return heard;
    }

    // Runs frames for the span and gives the heard voices at the first frame each began, with the time.
    std::vector<std::string> Starts(Core::TimeSpan span,
                                    Core::TimeSpan frame = Core::TimeSpan::FromMilliseconds(10)) {
        // A start is a "<clip> <gain>" text that was not in the frame before. As the list begins
        // empty, a voice already playing at the call is reported at the first frame. A clip
        // restarted with the same gain between two adjoining frames is not seen as new. Times
        // count from the call and mark the end of a frame, so a sound played just before the call
        // reads "at 0.01".
        std::vector<std::string> starts;
        std::vector<std::string> before;
        for (Core::TimeSpan at = frame; at <= span; at += frame) {
            std::vector<std::string> now = Frame(frame);
            for (const std::string& voice : now) {
                if (std::find(before.begin(), before.end(), voice) == before.end()) {
                    starts.push_back(voice + " at " + fmt::format("{:.2f}", at.TotalSeconds()));
                }
            }
            before = now;
        }
        return starts;
    }

    float Level(std::string_view parameter) const { return *audio->mixer->GetFloat(parameter); }
    // Voice, music, sound, tap: the expected lists in the tests rely on this order.
    std::vector<float> Levels() const {
        return {Level("voiceVolume"), Level("musicVolume"), Level("soundVolume"), Level("tapVolume")};
    }
    // Lists the store calls in the order they were made, so a test can check how often the record
    // was written as well as its content.
    std::vector<std::string> StoredTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : storage->stores) {
            texts.push_back(call.key + " " + call.json.value_or("none"));
        }
        return texts;
    }
};

// A readable record wins and is not written again. With no record, or one that cannot be parsed,
// the switches come from the legacy preferences, a missing key counting as on, and the result is
// stored once. The values 0 and -1 both come out as off.
TEST(AudioServiceTests, StartUpReadsTheStoredSwitchesOrMigratesTheLegacyOnes) {
    struct Case {
        const char* name;
        std::optional<std::string> record;
        std::vector<std::pair<std::string, int>> legacy;
        std::vector<std::string> stored;
        // In decibels, with -80 for off. The sound switch governs two of them: sound off gives -80
        // for both sound and tap, while sound on gives 0 and -13.
        std::vector<float> levels;  // voice, music, sound, tap
        bool sound, music, voice;
    };
    const std::string musicOff = R"({"IsSoundOn":true,"IsMusicOn":false,"IsVoiceOn":true})";
    const std::vector<Case> cases{
        {"first launch",
         std::nullopt,
         {},
         {std::string("audio-settings ") + AllOn},
         {0, -15, 0, -13},
         true,
         true,
         true},
        {"legacy music off",
         std::nullopt,
         {{"MusicEnabled", 0}},
         {"audio-settings " + musicOff},
         {0, -80, 0, -13},
         true,
         false,
         true},
        {"legacy all off",
         std::nullopt,
         {{"SoundEnabled", 0}, {"MusicEnabled", -1}, {"VoiceEnabled", 0}},
         {R"(audio-settings {"IsSoundOn":false,"IsMusicOn":false,"IsVoiceOn":false})"},
         {-80, -80, -80, -80},
         false,
         false,
         false},
        {"legacy ignored once stored",
         R"({"IsSoundOn":false,"IsMusicOn":true,"IsVoiceOn":true})",
         {{"SoundEnabled", 1}},
         {},
         {0, -15, -80, -80},
         false,
         true,
         true},
        {"unreadable record migrates",
         "not json",
         {{"VoiceEnabled", 0}},
         {R"(audio-settings {"IsSoundOn":true,"IsMusicOn":true,"IsVoiceOn":false})"},
         {-80, -15, 0, -13},
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioFixture f;
        if (c.record) {
            f.storage->texts["audio-settings"] = *c.record;
        }
        const auto file = std::filesystem::path(::testing::TempDir()) / "audio-prefs.json";
        // The cases share one path, so the file is removed first; otherwise legacy keys of an
        // earlier case could show up in the next.
        std::filesystem::remove(file);
        f.preferences = std::make_shared<Engine::PreferencesStore>(file);
        for (const auto& [key, value] : c.legacy) {
            f.preferences->SetInt(key, value);
        }
        AudioService& audio = f.Start();
        EXPECT_EQ(f.StoredTexts(), c.stored);
        EXPECT_EQ(f.Levels(), c.levels);
        EXPECT_EQ(audio.IsSoundEnabled(), c.sound);
        EXPECT_EQ(audio.IsMusicEnabled(), c.music);
        EXPECT_EQ(audio.IsVoiceEnabled(), c.voice);
        // The background music starts, audible only while music is on.
        f.driver.Step();
        ASSERT_EQ(f.backend->frames.back().size(), 1u);
        // The music plays at -15 dB, and 10^(-15/20) is about 0.18. At -80 dB the gain is 0.0001,
        // printed as 0.00: switched-off music keeps its source running and is merely inaudible.
        EXPECT_EQ(f.backend->frames.back()[0], c.music ? "Background_1 0.18" : "Background_1 0.00");
    }
}

// Start-up raises each of the two events once, even for a switch that is on. The steps of Start
// are repeated here because the subscription has to fall between installing the bindings and
// starting the context.
TEST(AudioServiceTests, StartUpAnnouncesTheEffectiveSoundAndVoiceStates) {
    AudioFixture f;
    f.storage->texts["audio-settings"] = R"({"IsSoundOn":false,"IsMusicOn":true,"IsVoiceOn":true})";
    std::vector<std::string> events;
    Di::Container& container = f.context->Container();
    // Subscribed before the context starts, as a view built with the scene would be.
    Engine::SceneObject& object = f.scene.CreateObject("AudioManager");
    container.Bind<IKeyValueStorage>().FromInstance(std::static_pointer_cast<IKeyValueStorage>(f.storage));
    container.Bind<Engine::Resources>().FromInstance(f.resources);
    object.AddComponent<AudioManagerMonoInstaller>().InstallBindings(container);
    // Taken from the scene object, where the installer has put it, as the context has not started
    // yet.
    auto* service = object.GetComponent<AudioService>();
    RecordSettingsEvents(*service, events);
    f.context->Start();
    EXPECT_THAT(events, ElementsAre("sound false", "voice true"));
}

// A ball that comes less than a second after the last call-out waits, and a newer one takes its
// place: with 7, 12 and 75 inside a second, 12 is dropped. The waiting ball is picked up by a
// check made each frame and is heard at 1.02, whereas a ball given exactly one second later plays
// from its own call and is heard at 1.01.
TEST(AudioServiceTests, BallsAreCalledOutAtMostOnceASecondKeepingTheLatestWaiting) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> balls;  // seconds after the start, ball
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"two balls 0.3 s apart", {{0, 7}, {0.3, 12}}, {"B7 1.00 at 0.01", "B12 1.00 at 1.02"}},
        {"three inside a second", {{0, 7}, {0.3, 12}, {0.6, 75}}, {"B7 1.00 at 0.01", "O75 1.00 at 1.02"}},
        {"a second apart",
         {{0, 7}, {1.0, 12}, {2.5, 75}},
         {"B7 1.00 at 0.01", "B12 1.00 at 1.01", "O75 1.00 at 2.51"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioFixture f;
        for (const char* name : {"B7", "B12", "O75"}) {
            f.AddClip("Voices", name, 0.5);
        }
        AudioService& audio = f.Start();
        std::vector<std::string> heard;
        std::size_t next = 0;
        const auto frame = Core::TimeSpan::FromMilliseconds(10);
        std::vector<std::string> before;
        // 400 ticks of 10 ms make 4 s. The last ball starts at 2.51 and lasts 0.5 s, so every
        // source is back in the pool for the check at the end.
        for (int tick = 0; tick < 400; ++tick) {
            const double now = tick * 0.01;
            // The small tolerance keeps rounding in tick * 0.01 from pushing a ball one frame
            // late. Balls are given before the frame is run, which Starts could not do in the
            // middle of its span.
            while (next < c.balls.size() && c.balls[next].first <= now + 1e-9) {
                audio.PlayBallNumber(c.balls[next++].second);
            }
            std::vector<std::string> voices = f.Frame(frame);
            for (const std::string& voice : voices) {
                if (std::find(before.begin(), before.end(), voice) == before.end()) {
                    // The frame covers the 10 ms after now, so its end is the time given, as in
                    // Starts.
                    heard.push_back(voice + " at " + fmt::format("{:.2f}", now + 0.01));
                }
            }
            before = voices;
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(f.pool->NumActive(), 0);
    }
}

// Calls made during a broadcast are refused on the spot and not put off: nothing is heard after it
// ends.
TEST(AudioServiceTests, ABallDuringABroadcastIsNeitherPlayedNorKept) {
    AudioFixture f;
    f.AddClip("Voices", "B7", 0.5);
    f.AddClip("Voices", "I20", 0.5);
    AudioService& audio = f.Start();

    audio.SetBroadcastActive(true);
    audio.PlayBallNumber(7);
    // Switched off again before any frame runs, so the silence below can only come from the
    // refusal at the call itself.
    audio.SetBroadcastActive(false);
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(2)), IsEmpty());

    // A ball waiting when the broadcast begins is dropped too.
    audio.PlayBallNumber(7);
    // Ball 20 comes within the second after ball 7 and has to wait. Starting the broadcast
    // discards it but lets the B7 that has begun play out.
    audio.PlayBallNumber(20);
    audio.SetBroadcastActive(true);
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(2)), ElementsAre("B7 1.00 at 0.01"));
    audio.SetBroadcastActive(false);
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(2)), IsEmpty());
}

// The one-second gap is measured by a clock that can jump. After a jump back the time since the
// last call-out is negative, and treating that as "too soon" would keep the balls silent for about
// an hour.
TEST(AudioServiceTests, AWallClockPutBackDoesNotHoldTheCallOutsBack) {
    AudioFixture f;
    f.AddClip("Voices", "B7", 0.2);
    f.AddClip("Voices", "B12", 0.2);
    f.AddClip("Voices", "O75", 0.2);
    AudioService& audio = f.Start();
    audio.PlayBallNumber(7);
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.5)), ElementsAre("B7 1.00 at 0.01"));

    // An hour back: the next ball is called out at once, and a waiting one at the next frame's check.
    f.driver.Clock().SetUtcNow(f.driver.Clock().UtcNow() - Core::TimeSpan::FromHours(1));
    audio.PlayBallNumber(12);
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.5)), ElementsAre("B12 1.00 at 0.01"));
    // Only half a second after ball 12, so this one waits; the clock is then put back while it is
    // waiting. It comes out at the per-frame check, one frame later than a ball played directly.
    audio.PlayBallNumber(75);
    f.driver.Clock().SetUtcNow(f.driver.Clock().UtcNow() - Core::TimeSpan::FromHours(1));
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.5)), ElementsAre("O75 1.00 at 0.02"));
}

// Both ends of each column are tried. Numbers outside the range still get a letter, the nearest
// column's: 0 and -3 give B, 76 and 1000 give O, each with one error line.
TEST(AudioServiceTests, TheColumnLetterFollowsTheBallsRangeAndANumberOutsideIsAnError) {
    const std::vector<std::pair<int, std::string>> letters{
        {1, "B"},  {15, "B"}, {16, "I"}, {30, "I"}, {31, "N"}, {45, "N"}, {46, "G"},
        {60, "G"}, {61, "O"}, {75, "O"}, {0, "B"},  {76, "O"}, {-3, "B"}, {1000, "O"},
    };
    for (const auto& [ball, letter] : letters) {
        // A new capture for each ball, so that an error from one number is not counted for the
        // next.
        Framework::LogCapture console;
        EXPECT_EQ(AudioService::GetLetterFromBallNumber(ball), letter) << ball;
        if (ball < 1 || ball > 75) {
            EXPECT_THAT(LinesOf(console),
                        ElementsAre(fmt::format(
                            "Error: Ball number was {}, Allowed ball numbers is from 1 to 75", ball)));
        } else {
            EXPECT_THAT(LinesOf(console), IsEmpty()) << ball;
        }
    }

    // The call-out then looks for a clip that is not there.
    AudioFixture f;
    AudioService& audio = f.Start();
    // The number is reported but not refused: 76 becomes "O76", and the missing clip is what ends
    // the call. No source may stay taken from the pool after that.
    audio.PlayBallNumber(76);
    EXPECT_THAT(LinesOf(f.console),
                ElementsAre("Error: Ball number was 76, Allowed ball numbers is from 1 to 75",
                            "Warning: AudioView.PlayBallName() - Unable to load clip from Audio/Voices/O76"));
    EXPECT_EQ(f.pool->NumActive(), 0);
}

// While the loop is paused the getters report off, whatever the switches say, and listeners are
// told of sound and voice. Music has no event in this list. Resuming brings back the levels from
// the switches, which the pause leaves alone.
TEST(AudioServiceTests, PauseSilencesEveryChannelWithoutTouchingTheRecord) {
    AudioFixture f;
    AudioService& audio = f.Start();
    std::vector<std::string> events;
    RecordSettingsEvents(audio, events);
    // Counted after Start, because a first launch already stores a record of its own.
    const std::size_t stores = f.storage->stores.size();

    f.driver.Loop().Pause();
    EXPECT_EQ(f.Levels(), (std::vector<float>{-80, -80, -80, -80}));
    EXPECT_FALSE(audio.IsSoundEnabled());
    EXPECT_FALSE(audio.IsVoiceEnabled());
    EXPECT_FALSE(audio.IsMusicEnabled());
    EXPECT_THAT(events, ElementsAre("sound false", "voice false"));

    f.driver.Loop().Resume();
    EXPECT_EQ(f.Levels(), (std::vector<float>{0, -15, 0, -13}));
    EXPECT_TRUE(audio.IsSoundEnabled() && audio.IsVoiceEnabled() && audio.IsMusicEnabled());
    EXPECT_THAT(events, ElementsAre("sound false", "voice false", "sound true", "voice true"));
    // An equal count shows that neither pause nor resume wrote anything; a write of the paused
    // state would survive a run killed in the background as switched-off sound.
    EXPECT_EQ(f.storage->stores.size(), stores);
    EXPECT_EQ(f.storage->texts["audio-settings"], AllOn);
}

// The lock turns music and voice off for the time being and remembers what they were. Music starts
// out off here, to show that unlocking restores the earlier state and does not simply switch both
// on.
TEST(AudioServiceTests, TheMusicAndVoiceLockRestoresTheSwitchesAndNeverStoresThemOff) {
    AudioFixture f;
    f.storage->texts["audio-settings"] = R"({"IsSoundOn":true,"IsMusicOn":false,"IsVoiceOn":true})";
    AudioService& audio = f.Start();
    std::vector<std::string> events;
    (void)audio.VoiceSettingsChanged().Add([&](bool on) { events.push_back(fmt::format("voice {}", on)); });
    const std::string before = R"({"IsSoundOn":true,"IsMusicOn":false,"IsVoiceOn":true})";

    audio.LockMusicAndVoice(true);
    // The second call must not take the locked state for the one to restore, or the unlock below
    // would leave the voice off. It raises no second event either.
    audio.LockMusicAndVoice(true);
    EXPECT_FALSE(audio.IsMusicEnabled());
    EXPECT_FALSE(audio.IsVoiceEnabled());
    EXPECT_EQ(f.Level("voiceVolume"), -80);
    EXPECT_EQ(f.Level("musicVolume"), -80);
    EXPECT_THAT(events, ElementsAre("voice false"));
    // Every record written during the lock keeps the switches of before it.
    EXPECT_EQ(f.StoredTexts(), (std::vector<std::string>(2, "audio-settings " + before)));

    // A run killed during the lock comes back as before it.
    {
        AudioFixture next;
        // Has to be shared before Start, which binds it. The second service sees just the stored
        // record and knows nothing of the lock held by the first.
        next.storage = f.storage;
        AudioService& restarted = next.Start();
        EXPECT_FALSE(restarted.IsMusicEnabled());
        EXPECT_TRUE(restarted.IsVoiceEnabled());
    }

    audio.LockMusicAndVoice(false);
    EXPECT_FALSE(audio.IsMusicEnabled());
    EXPECT_TRUE(audio.IsVoiceEnabled());
    EXPECT_EQ(f.Level("voiceVolume"), 0);
    EXPECT_EQ(f.Level("musicVolume"), -80);
    EXPECT_THAT(events, ElementsAre("voice false", "voice true"));
    EXPECT_EQ(f.storage->texts["audio-settings"], before);
}

// Each switch writes the full record at once, with the values of the other two as they stand, so
// three calls give three records that differ by one field each. The sound switch also silences the
// tap channel, and the music switch raises neither event.
TEST(AudioServiceTests, TheSwitchesApplyTheirLevelsAndStoreTheWholeRecord) {
    AudioFixture f;
    AudioService& audio = f.Start();
    std::vector<std::string> events;
    RecordSettingsEvents(audio, events);
    // Drops the record written at first launch, so that the list below holds the three calls
    // alone.
    f.storage->stores.clear();

    audio.EnableSound(false);
    audio.EnableMusic(false);
    audio.EnableVoice(false);
    EXPECT_EQ(f.Levels(), (std::vector<float>{-80, -80, -80, -80}));
    EXPECT_THAT(events, ElementsAre("sound false", "voice false"));
    EXPECT_EQ(f.StoredTexts(),
              (std::vector<std::string>{
                  R"(audio-settings {"IsSoundOn":false,"IsMusicOn":true,"IsVoiceOn":true})",
                  R"(audio-settings {"IsSoundOn":false,"IsMusicOn":false,"IsVoiceOn":true})",
                  R"(audio-settings {"IsSoundOn":false,"IsMusicOn":false,"IsVoiceOn":false})"}));
}

// Follows sources out of the pool and back. A source is taken at the call, so the delayed Daub
// counts as active before it can be heard, and it returns without any action by the caller once
// its clip has ended.
TEST(AudioServiceTests, SoundsPlayOnPooledSourcesRoutedByItemAndComeBackAtTheirEnd) {
    AudioFixture f;
    f.AddClip("Sounds", "ButtonTap", 0.1);
    f.AddClip("Sounds", "Daub", 0.2);
    f.AddClip("Voices", "VOBingo", 0.3);
    AudioService& audio = f.Start();
    EXPECT_EQ(f.pool->NumTotal(), AudioManagerMonoInstaller::PoolSize);

    audio.PlaySound(AudioItem::ButtonTap);
    // The arguments after the item are the delay in seconds and the volume: heard at 0.05 with
    // gain 0.50. The tap's gain is 10^(-13/20), about 0.22.
    audio.PlaySound(AudioItem::Daub, 0.05f, 0.5f);
    audio.PlayVoice(AudioItem::VOBingo);
    EXPECT_EQ(f.pool->NumActive(), 3);
    // Taps at -13 dB, effects at 0 dB times the volume, voices at 0 dB; the delayed effect after its delay.
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.5)),
                ElementsAre("ButtonTap 0.22 at 0.01", "VOBingo 1.00 at 0.01", "Daub 0.50 at 0.05"));
    EXPECT_EQ(f.pool->NumActive(), 0);

    // The sound lock holds back effects only.
    audio.LockSounds(true);
    // Both ways of playing an effect are tried, by item and by clip. Neither is heard, while the
    // voice is.
    audio.PlaySound(AudioItem::Daub);
    audio.PlaySound(Clip("Given", 0.1), 0, 1);
    audio.PlayVoice(AudioItem::VOBingo);
    EXPECT_THAT(f.Frame(), ElementsAre("VOBingo 1.00"));

    // The pool grows past its first fifteen.
    audio.LockSounds(false);
    for (int i = 0; i < 20; ++i) {
        audio.PlaySound(AudioItem::Daub);
    }
    // Twenty Daubs and the VOBingo still playing from the frame above. The two effects held back
    // by the lock have taken no source.
    EXPECT_EQ(f.pool->NumActive(), 21);
    EXPECT_EQ(f.Frame().size(), 21u);
    // Run just to let the clips end; the result is not needed.
    f.Starts(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(f.pool->NumActive(), 0);
    // Sources added when the pool grew stay in it, so the total remains at 21 instead of going
    // back to the starting size.
    EXPECT_EQ(f.pool->NumTotal(), 21);
}

// Runs each way of playing something with a clip that does not exist. All of them must log the
// path they tried and leave no source in use, since one kept on failure would be lost to later
// sounds.
TEST(AudioServiceTests, AMissingClipIsAWarningPlaysNothingAndKeepsEverySourceInThePool) {
    struct Case {
        const char* name;
        std::function<void(AudioService&)> call;
        std::string warning;
    };
    const std::vector<Case> cases{
        {"sound", [](AudioService& a) { a.PlaySound(AudioItem::Jackpot); },
         "AudioView.PlayAudio() - Unable to load clip from Audio/Sounds/Jackpot"},
        {"voice", [](AudioService& a) { a.PlayVoice(AudioItem::VOJackpot); },
         "AudioView.PlayAudio() - Unable to load clip from Audio/Voices/VOJackpot"},
        {"music", [](AudioService& a) { a.PlayBackgroundMusic(AudioItem::Jackpot); },
         "AudioView.PlayAudio() - Unable to load clip from Audio/Music/Jackpot"},
        {"single voice", [](AudioService& a) { a.PlaySingleVoice(AudioItem::FtueWelcome); },
         "AudioView.PlayAudio() - Unable to load clip from Audio/Voices/FtueWelcome"},
        {"sequence",
         [](AudioService& a) {
             // The first line is missing and the second exists, so silence shows that the sequence
             // stops at a missing line and does not skip over it.
             a.PlayVoiceSequence({AudioItem::VOGet, AudioItem::VOReady});
         },
         "AudioView.PlayVoice() - Unable to load clip from Audio/Voices/VOGet"},
        {"ball", [](AudioService& a) { a.PlayBallNumber(33); },
         "AudioView.PlayBallName() - Unable to load clip from Audio/Voices/N33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioFixture f;
        f.AddClip("Voices", "VOReady", 0.2);
        AudioService& audio = f.Start();
        // Clears whatever start-up logged, so that the warning found below comes from the call.
        f.console.Clear();
        c.call(audio);
        EXPECT_THAT(LinesOf(f.console), ::testing::Contains("Warning: " + c.warning));
        EXPECT_EQ(f.pool->NumActive(), 0);
        // A second of frames also catches a sound that would start late, from a timer or a waiting
        // ball.
        EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(1)), IsEmpty());
    }
}

// The sound lock is on throughout, yet these sounds are heard. The arguments after the clip are
// delay, volume, pitch and loop. The source is held for as long as the subscription lives or the
// sound lasts, whichever is shorter.
TEST(AudioServiceTests, PlaySoundAsObservableIgnoresTheLockAndGivesItsSourceBackWhenItEndsOrIsCancelled) {
    AudioFixture f;
    AudioService& audio = f.Start();
    audio.LockSounds(true);

    // Length over pitch plus the delay: 0.4 / 2 + 0.1 s.
    std::vector<std::string> ends;
    const Rx::Disposable once =
        audio.PlaySoundAsObservable(Clip("Whoosh", 0.4), 0.1f, 1, 2, false)
            .Subscribe([&](Rx::Unit) { ends.push_back("value"); }, [&] { ends.push_back("end"); });
    EXPECT_EQ(f.pool->NumActive(), 1);
    // 29 frames of 10 ms stop just short of the 0.3 s end, and the one after reaches it. The
    // stream then gives a single value followed by its end.
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.29)), ElementsAre("Whoosh 1.00 at 0.11"));
    EXPECT_THAT(ends, IsEmpty());
    f.Frame(Core::TimeSpan::FromMilliseconds(10));
    EXPECT_THAT(ends, ElementsAre("value", "end"));
    EXPECT_EQ(f.pool->NumActive(), 0);

    // A looping sound plays until its subscription is cancelled.
    const Rx::Disposable loop =
        audio.PlaySoundAsObservable(Clip("Hum", 0.1), 0, 0.5f, 1, true).Subscribe([&](Rx::Unit) {
            ends.push_back("loop");
        });
    // Twenty times the clip's length, so a sound that did not loop would be long gone.
    f.Starts(Core::TimeSpan::FromSeconds(2));
    EXPECT_THAT(f.Frame(), ElementsAre("Hum 0.50"));
    // Gives the source back during the call, without waiting for a frame.
    loop.Dispose();
    EXPECT_EQ(f.pool->NumActive(), 0);
    EXPECT_THAT(f.Frame(), IsEmpty());
    // Still the two entries of the first sound: neither looping round nor cancelling gives a
    // value.
    EXPECT_EQ(ends.size(), 2u);

    // With no clip the stream ends at once.
    bool ended = false;
    const Rx::Disposable none =
        audio.PlaySoundAsObservable(nullptr, 0, 1, 1, false).Subscribe([&](Rx::Unit) { ended = true; });
    // No frame has run since subscribing, so the value came from within Subscribe. A caller
    // waiting for the sound therefore goes on even when there is no clip.
    EXPECT_TRUE(ended);
    EXPECT_EQ(f.pool->NumActive(), 0);
}

// Playback time tells a continued clip from a restarted one. The music clips last 4 s, longer than
// the test runs, so the time cannot wrap round and look like a restart.
TEST(AudioServiceTests, TheSameBackgroundMusicIsNotRestartedAndAnotherReplacesIt) {
    AudioFixture f;
    AudioService& audio = f.Start();
    // Moves the music well away from zero; without this a restart would be hard to tell from going
    // on.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_EQ(f.backend->frames.back().size(), 1u);
    Engine::AudioSource& music = *audio.musicSource;
    const double time = music.Time();

    audio.PlayBackgroundMusic(AudioItem::Background_1);
    f.driver.Step();
    EXPECT_GT(music.Time(), time);

    audio.PlayBackgroundMusic(AudioItem::Background_2);
    f.driver.Step();
    EXPECT_EQ(music.Clip()->Name(), "Background_2");
    // Close to zero after one frame, so the second clip began at its start and did not take over
    // the position of the first.
    EXPECT_LT(music.Time(), 0.1);
    EXPECT_TRUE(music.Loop());

    audio.StopBackgroundMusic();
    f.driver.Step();
    EXPECT_THAT(f.backend->frames.back(), IsEmpty());
}

// Every accepted line raises SingleVoiceTriggered, but VoiceStopped belongs to a timer as long as
// the line's clip. An item whose timer is still running gets no other one when it is played again.
TEST(AudioServiceTests, ASingleVoiceReplacesTheOneBeforeAndVoiceStoppedFollowsTheFirstTimer) {
    AudioFixture f;
    f.AddClip("Voices", "FtueWelcome", 1.0);
    f.AddClip("Voices", "FtueGoodLuck", 0.5);
    AudioService& audio = f.Start();
    std::vector<std::string> events;
    (void)audio.SingleVoiceTriggered().Add(
        [&](std::optional<AudioItem> item) { events.push_back(std::string(ToString(*item))); });
    (void)audio.VoiceStopped().Add([&] { events.push_back("stopped"); });

    audio.PlaySingleVoice(AudioItem::FtueWelcome);
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.6)), ElementsAre("FtueWelcome 1.00 at 0.01"));
    // The same item again while listed: it plays anew, with no second timer.
    audio.PlaySingleVoice(AudioItem::FtueWelcome);
    // 0.6 + 0.39 s is just short of the 1 s set by the first call. The 0.02 s that follow pass it,
    // and "stopped" comes although the replayed line would go on until 1.6 s.
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(0.39)), ElementsAre("FtueWelcome 1.00 at 0.01"));
    EXPECT_THAT(events, ElementsAre("FtueWelcome", "FtueWelcome"));
    f.Starts(Core::TimeSpan::FromSeconds(0.02));
    EXPECT_THAT(events, ElementsAre("FtueWelcome", "FtueWelcome", "stopped"));

    // Another line replaces it; none stops it, and VoiceStopped still waits for the line's timer.
    audio.PlaySingleVoice(AudioItem::FtueGoodLuck);
    // The replayed FtueWelcome was still sounding, so its absence here shows that the new line cut
    // it off.
    EXPECT_THAT(f.Frame(), ElementsAre("FtueGoodLuck 1.00"));
    audio.PlaySingleVoice(std::nullopt);
    EXPECT_THAT(f.Frame(), IsEmpty());
    // Stopping with no item adds no event of its own: the last entry is still the line itself, and
    // "stopped" follows when its 0.5 s are over.
    EXPECT_EQ(events.back(), "FtueGoodLuck");
    f.Starts(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(events.back(), "stopped");
    EXPECT_THAT(LinesOf(f.console), ::testing::Contains("AudioView.PlayAudio() FtueGoodLuck"));
    // The call without an item logs the same text with nothing after the space.
    EXPECT_THAT(LinesOf(f.console), ::testing::Contains("AudioView.PlayAudio() "));
}

// Each clip is looked up when its turn comes: VOReady follows when the 0.3 s of VOGet are over,
// and only then does the missing VOFor end the sequence. VOBingo has a clip but is not reached.
TEST(AudioServiceTests, AVoiceSequencePlaysItsLinesInTurnAndStopsAtAMissingOne) {
    AudioFixture f;
    f.AddClip("Voices", "VOGet", 0.3);
    f.AddClip("Voices", "VOReady", 0.4);
    f.AddClip("Voices", "VOBingo", 0.5);
    AudioService& audio = f.Start();

    audio.PlayVoiceSequence({AudioItem::VOGet, AudioItem::VOReady, AudioItem::VOFor, AudioItem::VOBingo});
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(2)),
                ElementsAre("VOGet 1.00 at 0.01", "VOReady 1.00 at 0.31"));
    EXPECT_THAT(
        LinesOf(f.console),
        ::testing::Contains("Warning: AudioView.PlayVoice() - Unable to load clip from Audio/Voices/VOFor"));
    EXPECT_EQ(f.pool->NumActive(), 0);

    audio.SetBroadcastActive(true);
    // A broadcast refuses sequences too. The clip exists, so the silence is not due to a missing
    // one.
    audio.PlayVoiceSequence({AudioItem::VOBingo});
    EXPECT_THAT(f.Starts(Core::TimeSpan::FromSeconds(1)), IsEmpty());
}

// Each call leaves something to come: VOReady after VOGet, VoiceStopped after FtueWelcome, and
// ball 2 waiting for its second to pass. Disposing the context has to cancel all three.
TEST(AudioServiceTests, DisposingTheServiceStopsItsTimersAndSubscriptions) {
    AudioFixture f;
    f.AddClip("Voices", "VOGet", 0.3);
    f.AddClip("Voices", "VOReady", 0.3);
    f.AddClip("Voices", "FtueWelcome", 0.3);
    f.AddClip("Voices", "B1", 0.3);
    f.AddClip("Voices", "B2", 0.3);
    AudioService& audio = f.Start();
    bool stopped = false;
    (void)audio.VoiceStopped().Add([&] { stopped = true; });
    audio.PlayVoiceSequence({AudioItem::VOGet, AudioItem::VOReady});
    audio.PlaySingleVoice(AudioItem::FtueWelcome);
    audio.PlayBallNumber(1);
    audio.PlayBallNumber(2);

    // Disposed before any frame has run. The three sources already started belong to the scene's
    // playback by now and are heard to their end.
    f.context->Dispose();
    // What had started plays out; nothing follows it.
    EXPECT_THAT(
        f.Starts(Core::TimeSpan::FromSeconds(2)),
        ::testing::UnorderedElementsAre("VOGet 1.00 at 0.01", "FtueWelcome 1.00 at 0.01", "B1 1.00 at 0.01"));
    // The 2 s run above go well past the line's 0.3 s, so a timer left alive would have set this.
    EXPECT_FALSE(stopped);
}

}  // namespace
}  // namespace Tovak::Framework
