// What a pull-tab row's drag is felt and heard as: the vibration that follows the drag's speed, the tearing
// clip whose pitch follows it and which pauses while the finger rests, and the sounds of a tear and a win.
// The tearing heard over one drag is written as a WAV beside the screenshots.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/haptics/IHapticService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabRowItemView.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SilentAudioBackend.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/AudioTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Views {
namespace {

using Application::FakePullTabPartyViewModel;
using Testing::Row;
using Testing::StripWidth;
using Testing::TestRow;

// Records each call as "Start 0.80", "Update 0.25", "Stop", "Completion 1.00", "Vibrate".
class RowFeedbackHaptics final : public Framework::IHapticService {
public:
    explicit RowFeedbackHaptics(bool continuous = true) : continuous_(continuous) {}
    void Vibrate() override { calls.push_back("Vibrate"); }
    void StartContinuousVibration(float intensity) override {
        calls.push_back(fmt::format("Start {:.2f}", intensity));
    }
    void UpdateContinuousVibration(float intensity) override {
        calls.push_back(fmt::format("Update {:.2f}", intensity));
    }
    void StopContinuousVibration() override { calls.push_back("Stop"); }
    void PlayCompletionVibration(float intensity) override {
        calls.push_back(fmt::format("Completion {:.2f}", intensity));
    }
    bool SupportsContinuousVibration() const override { return continuous_; }
    bool IsHapticAvailable() const override { return true; }

    std::vector<std::string> calls;

private:
    bool continuous_;
};

constexpr float FeedbackUnitsPerPixel = 2;
constexpr float FeedbackStartX = 1000;

// The pointer's x for a share of the strip dragged to the left.
float PointerXAt(float share) {
    return FeedbackStartX - share * StripWidth / FeedbackUnitsPerPixel;
}

class PullTabRowFeedbackTest : public ::testing::Test {
protected:
    PullTabRowFeedbackTest() {
        model->answerRevealNextFrame = true;
        auto card = std::make_shared<Api::PullTabCard>();
        card->set_card_id("card-1");
        for (int row = 1; row <= 3; ++row) {
            *card->add_rows() = Row(row);
        }
        model->cards.Put("card-1", card);
        auto reply = std::make_shared<Api::PullTabRowRevealResponse>();
        *reply->mutable_row() = Row(1, true);
        *reply->mutable_payout()->Add() = reply->row().symbols(0);
        model->revealReply = reply;
    }

    // A row with the haptics, the sounds and a tearing clip of the seconds on a source of its own.
    std::unique_ptr<TestRow> MakeRow(std::shared_ptr<Engine::AudioClip> clip = Engine::Testing::ClipOf(2)) {
        auto row = std::make_unique<TestRow>(model);
        row->view.Init(haptics, audio);
        row->view.SetTearAudio(&source, std::move(clip));
        row->view.Bind("card-1", Row(1));
        driver.Step();
        return row;
    }
    void Begin(TestRow& row) { row.view.DragHandler().OnBeginDrag({FeedbackStartX, 500}); }
    void DragTo(TestRow& row, float share) { row.view.DragHandler().OnDrag({PointerXAt(share), 500}); }
    void End(TestRow& row, float share) { row.view.DragHandler().OnEndDrag({PointerXAt(share), 500}); }

    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
    Engine::AudioSource& source = scene.CreateObject("Row").AddComponent<Engine::AudioSource>();
    std::shared_ptr<FakePullTabPartyViewModel> model = std::make_shared<FakePullTabPartyViewModel>();
    std::shared_ptr<RowFeedbackHaptics> haptics = std::make_shared<RowFeedbackHaptics>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
};

TEST_F(PullTabRowFeedbackTest, TheFirstVibrationFollowsTheDragsSpeedAndBackingOffStopsIt) {
    struct Case {
        double seconds;  // between the drag's start and its first move
        float share;
        const char* start;
    };
    // 0.5 of the strip in a frame is past the top speed; 0.05 in a second is barely moving.
    // In between: 0.75 in a quarter second, speed 3 of the top 5, 0.1 + 0.7 x 0.6 x 0.6.
    for (const Case c : {Case{1.0 / 60, 0.5F, "Start 0.80"}, Case{1.0, 0.05F, "Start 0.20"},
                         Case{0.5, 0.5F, "Start 0.20"}, Case{0.25, 0.75F, "Start 0.35"}}) {
        haptics->calls.clear();
        auto row = MakeRow();
        Begin(*row);
        driver.Step(Core::TimeSpan::FromSeconds(c.seconds));
        DragTo(*row, c.share);
        // Backing off by 0.015 of the strip stops it; less is ignored.
        driver.Step();
        DragTo(*row, c.share - 0.005F);
        driver.Step();
        DragTo(*row, c.share - 0.015F);
        EXPECT_EQ(haptics->calls, (std::vector<std::string>{c.start, "Stop"})) << c.seconds << " " << c.share;
        End(*row, 0);
    }
}

TEST_F(PullTabRowFeedbackTest,
       AContinuousVibrationIsUpdatedAtMostThirtyTimesASecondAndOnlyPastAFiftiethOfTheStrip) {
    auto row = MakeRow();
    Begin(*row);
    driver.Step();
    DragTo(*row, 0.1F);  // starts
    DragTo(*row, 0.2F);  // the same frame: too soon
    driver.Step(Core::TimeSpan::FromSeconds(0.04));
    DragTo(*row, 0.11F);  // a hundredth of the strip past the start's progress: too little
    driver.Step(Core::TimeSpan::FromSeconds(0.04));
    DragTo(*row, 0.13F);  // 0.03 past it, at 0.75 a second: the floor of an update
    EXPECT_EQ(haptics->calls, (std::vector<std::string>{"Start 0.80", "Update 0.25"}));
    End(*row, 0.13F);
    EXPECT_EQ(haptics->calls, (std::vector<std::string>{"Start 0.80", "Update 0.25", "Stop"}));
}

TEST_F(PullTabRowFeedbackTest, ADeviceWithoutContinuousVibrationVibratesOnceADrag) {
    haptics = std::make_shared<RowFeedbackHaptics>(false);
    auto row = MakeRow();
    Begin(*row);
    for (float share : {0.1F, 0.2F, 0.3F}) {
        driver.Step();
        DragTo(*row, share);
    }
    End(*row, 0.3F);
    EXPECT_EQ(haptics->calls, std::vector<std::string>{"Vibrate"});
    EXPECT_FALSE(source.IsPlaying()) << "a let-go before half stops the clip";
}

TEST_F(PullTabRowFeedbackTest, ATearSoundsAndVibratesAndAWinPlaysTheRevealSound) {
    auto row = MakeRow();
    Begin(*row);
    EXPECT_EQ(audio->calls, std::vector<std::string>{"PlaySound(PullTabTearingStart, 0, 1)"});
    EXPECT_TRUE(source.IsPlaying()) << "the clip starts with the drag";
    driver.Step();
    DragTo(*row, 0.6F);
    End(*row, 0.6F);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Pitch(), 1);
    EXPECT_EQ(haptics->calls, (std::vector<std::string>{"Start 0.80", "Stop", "Completion 1.00"}));
    driver.Step();
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"PlaySound(PullTabTearingStart, 0, 1)",
                                                      "PlaySound(PullTabTearingComplete, 0, 1)",
                                                      "PlaySound(PullTabSymbolReveal, 0, 1)"}));
}

TEST_F(PullTabRowFeedbackTest, TheClipRisesWithTheDragPausesWhileTheFingerRestsAndStopsOnAnIdleTimeOut) {
    auto row = MakeRow();
    Begin(*row);
    // Frames of 0.05 s: the pitch moves at most 0.3 a frame; 0.2 of the strip a frame is speed 4, whose
    // target pitch is 0.2 + 1.8 x 0.8.
    const auto frame = Core::TimeSpan::FromSeconds(0.05);
    float share = 0;
    std::vector<float> pitches;
    for (int step = 0; step < 3; ++step) {
        driver.Step(frame);
        share += 0.2F;
        DragTo(*row, share);
        pitches.push_back(source.Pitch());
    }
    ASSERT_EQ(pitches.size(), 3u);
    EXPECT_NEAR(pitches[0], 1.3F, 1e-4);
    EXPECT_NEAR(pitches[1], 1.6F, 1e-4);
    EXPECT_NEAR(pitches[2], 1.64F, 1e-4) << "held at the target";
    driver.Step(frame);
    DragTo(*row, share + 0.001F);  // resting
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FLOAT_EQ(source.Pitch(), 1);
    const double pausedAt = source.Time();
    driver.StepFrames(10);
    EXPECT_DOUBLE_EQ(source.Time(), pausedAt) << "a paused clip stands still";
    driver.Step(frame);
    DragTo(*row, share + 0.05F);
    EXPECT_FALSE(source.IsPaused()) << "moving on resumes it";
    EXPECT_NEAR(source.Pitch(), 0.7F, 1e-3) << "slow after the rest: from 1 one step toward a low target";
    driver.RunFor(Core::TimeSpan::FromSeconds(3.1));
    EXPECT_FALSE(PullTabRowItemView::AnyRowDragged());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Pitch(), 1);
    EXPECT_EQ(haptics->calls.back(), "Stop") << "the time-out stops the vibration";
}

TEST_F(PullTabRowFeedbackTest, WithoutAClipOrServicesTheRowStillTears) {
    auto row = std::make_unique<TestRow>(model);
    row->view.Bind("card-1", Row(1));
    driver.Step();
    row->DragLeft(0.7F);
    driver.Step();
    EXPECT_EQ(*model->calls, std::vector<std::string>{"RevealRow(card-1, 1)"});
    EXPECT_EQ(row->view.CompleteAnimationsPlayed(), 1);
}

// The tearing as the headless audio path hears it over a drag: each frame the silent backend's voice (clip,
// time, pitch, gain) is mixed into 22,050 Hz mono, and the result written as a 16-bit WAV.
TEST_F(PullTabRowFeedbackTest, TheTearingClipHeardOverADragIsWrittenAsAWav) {
    auto resources = std::make_shared<Engine::Resources>(std::make_shared<Engine::AssetTypeRegistry>(),
                                                         VANDREL_ASSETS_DIR);
    const auto clip = resources->Load<Engine::AudioClip>(PullTabRowItemView::TearAudioClipPath);
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->Frequency(), 22050);
    auto row = std::make_unique<TestRow>(model);
    row->view.Init(haptics, audio, resources);
    row->view.SetTearAudio(&source);  // loaded at the drag's start
    row->view.Bind("card-1", Row(1));
    driver.Step();

    constexpr int Rate = 22050;
    constexpr double Frame = 1.0 / 60;
    std::vector<std::int16_t> heard;
    const auto& voices = dynamic_cast<Engine::SilentAudioBackend&>(world.Audio().Backend()).Voices();
    auto mixFrame = [&] {
        const auto samples = static_cast<std::size_t>(Rate * Frame);
        std::vector<double> mix(samples, 0);
        for (const Engine::AudioVoice& voice : voices) {
            const auto& data = voice.clip->Data();
            const double start = voice.time - Frame * voice.pitch;
            for (std::size_t k = 0; k < samples; ++k) {
                const double at = start + static_cast<double>(k) / Rate * voice.pitch;
                const auto index = static_cast<std::ptrdiff_t>(at * voice.clip->Frequency());
                if (index >= 0 && index < static_cast<std::ptrdiff_t>(data.size())) {
                    mix[k] += data[static_cast<std::size_t>(index)] * static_cast<double>(voice.gain);
                }
            }
        }
        for (double value : mix) {
            heard.push_back(static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0)));
        }
    };
    // A drag to 0.9 of the strip over 0.8 s, a rest of 0.2 s, then on to the end and let go.
    Begin(*row);
    float share = 0;
    for (int step = 0; step < 60; ++step) {
        driver.Step(Core::TimeSpan::FromSeconds(Frame));
        if (step < 48) {
            share = 0.9F * static_cast<float>(step + 1) / 48;
        } else if (step >= 54) {
            share = std::min(1.0F, share + 0.02F);
        }
        DragTo(*row, step >= 48 && step < 54 ? share + 0.001F : share);
        mixFrame();
    }
    End(*row, share);
    driver.Step(Core::TimeSpan::FromSeconds(Frame));
    mixFrame();

    const double seconds = static_cast<double>(heard.size()) / Rate;
    EXPECT_NEAR(seconds, 61 * Frame, 0.01);
    double sum = 0;
    int peak = 0;
    for (std::int16_t sample : heard) {
        sum += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double rms = std::sqrt(sum / static_cast<double>(heard.size()));
    EXPECT_GT(peak, 16000) << "the clip is heard at its full level";
    EXPECT_GT(rms, 1000);
    // The wave, as any WAV player or sox reads it.
    std::vector<std::uint8_t> wav;
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(heard.size() * 2);
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    put(36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(Rate, 4);
    put(Rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (std::int16_t sample : heard) {
        put(static_cast<std::uint16_t>(sample), 2);
    }
    const std::filesystem::path file = Engine::Testing::ScreenshotFolder("liveops") / "pull-tab-tearing.wav";
    Engine::Testing::WriteFile(file, wav);
    EXPECT_EQ(Engine::AudioClip::Decode("heard", wav)->Length(), seconds);
}

}  // namespace
}  // namespace Tovak::Views
