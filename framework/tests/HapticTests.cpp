/*
 * Checks vibration from the service down to the device calls. A call goes from HapticService to a
 * provider and from there to FakeVibrator, which records it; the editor provider writes log lines
 * instead, which the tests read from a memory appender. Where the device has no waveforms, the
 * provider makes continuous vibration from timed ticks, and the driver's RunFor moves that time
 * on. The tests set the API level before they start a service, and Init comes before Initialize.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/haptics/AndroidHapticProvider.h"
#include "framework/haptics/EditorHapticProvider.h"
#include "framework/haptics/HapticService.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/TestDriver.h"
#include "platform/native/testing/FakeVibrator.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;
using Native::FakeVibrator;
using Native::VibrationEffect;
using Native::VibratorCall;
using Native::VibratorOperation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HapticTest : public Testing::LogTest {
protected:
    // The base class sets up logging first, then the memory appender is put in place. Its texts
    // have the form "LEVEL|logger|message", which the expectations below rely on.
    void SetUp() override {
        LogTest::SetUp();
        memory = ConfigureMemory();
    }

    // A service over the Android provider on the fake, started.
    std::shared_ptr<HapticService> StartService() {
        // The factory captures the fixture, so the service must not outlive it. The provider
        // shares the same fake that the test inspects.
        auto service = std::make_shared<HapticService>(
            [this] { return std::make_unique<AndroidHapticProvider>(vibrator); });
        service->Init(vibrator);
        service->Initialize();
        // Starting up may query the vibrator, so the record is emptied and the tests see only what
        // they cause themselves.
        vibrator->ClearCalls();
        return service;
    }

    Core::TestDriver driver;
    std::shared_ptr<Logging::MemoryAppender> memory;
    // 30 is the API level the fake reports. Tests that need a device without waveforms lower it to
    // 25.
    std::shared_ptr<FakeVibrator> vibrator = std::make_shared<FakeVibrator>(30);
};

// The other fields keep their defaults, so an expected call fills in only what its operation
// carries.
VibratorCall Call(VibratorOperation operation) {
    VibratorCall call;
    call.operation = operation;
    return call;
}

VibratorCall EffectCall(VibratorOperation operation, VibrationEffect effect) {
    VibratorCall call = Call(operation);
    call.effect = std::move(effect);
    return call;
}

// Timings are in milliseconds with one amplitude for each. The last argument is the index from
// which the pattern repeats.
VibrationEffect Waveform(std::vector<std::int64_t> timings, std::vector<int> amplitudes, int repeat) {
    return VibrationEffect::Waveform(30, std::move(timings), std::move(amplitudes), repeat);
}

TEST_F(HapticTest, ContinuousWaveformAmplitudeFollowsTheIntensity) {
    struct Case {
        float intensity;
        int amplitude;
    };
    // The amplitude is the intensity times 255, cut to a whole number: 0.5 gives 127.5 and so 127.
    // Values outside 0 to 1 are clamped first. The lowest result is 1 and not 0, because an
    // amplitude of 0 means the motor is off, and NaN counts as the lowest intensity.
    for (const Case& c : {Case{0.5f, 127}, Case{0.0f, 1}, Case{1.0f, 255}, Case{3.0f, 255}, Case{-1.0f, 1},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
        SCOPED_TRACE(c.intensity);
        auto service = StartService();
        service->StartContinuousVibration(c.intensity);
        // Repeating from index 1 skips the empty first step and loops 50 ms on and 50 ms off until
        // it is cancelled.
        EXPECT_THAT(vibrator->PlayedEffects(), ElementsAre(Waveform({0, 50, 50}, {0, c.amplitude, 0}, 1)));
        service->Dispose();
    }
}

TEST_F(HapticTest, TickModeBelowWaveformsVibratesByTheIntensity) {
    vibrator->SetApiLevel(25);
    auto service = StartService();
    // Support for continuous vibration means real waveforms. The device can still vibrate, so
    // haptics count as available and the ticks take over.
    EXPECT_FALSE(service->SupportsContinuousVibration());
    EXPECT_TRUE(service->IsHapticAvailable());

    // 0.5: a tick every 0.15 - 0.035 = 0.115 s, each 0.5 * 80 + 20 = 60 ms.
    service->StartContinuousVibration(0.5f);
    // The first tick comes after a full period, not at the start.
    EXPECT_THAT(vibrator->Calls(VibratorOperation::Vibrate), IsEmpty());
    // This runs 0.47 s. The fourth tick at 0.46 s falls inside it and the fifth at 0.575 s
    // doesn't.
    driver.RunFor(TimeSpan::FromSeconds(0.115 * 4 + 0.01), 1000);
    std::vector<VibratorCall> ticks = vibrator->Calls(VibratorOperation::Vibrate);
    ASSERT_EQ(ticks.size(), 4u);
    for (const VibratorCall& tick : ticks) {
        EXPECT_EQ(tick.milliseconds, 60);
    }

    // An update changes the length of the next ticks, not their period.
    service->UpdateContinuousVibration(1.0f);
    vibrator->ClearCalls();
    // Time is now carried to 0.70 s, which takes in the ticks at 0.575 s and 0.69 s. At full
    // intensity each lasts 1.0 * 80 + 20 = 100 ms.
    driver.RunFor(TimeSpan::FromSeconds(0.115 * 2), 1000);
    ticks = vibrator->Calls(VibratorOperation::Vibrate);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].milliseconds, 100);

    service->StopContinuousVibration();
    EXPECT_THAT(vibrator->Calls(VibratorOperation::Cancel).size(), 1u);
    vibrator->ClearCalls();
    // A whole second is more than eight periods, so a tick that survived the stop would show up
    // here.
    driver.RunFor(TimeSpan::FromSeconds(1), 100);
    EXPECT_THAT(vibrator->Calls(), IsEmpty());
    service->Dispose();
}

TEST_F(HapticTest, TickModeAtAlmostNoIntensityRunsWithoutVibrating) {
    vibrator->SetApiLevel(25);
    auto service = StartService();
    // By the length formula this would still give ticks of about 20 ms. An intensity this close to
    // zero has to stay silent instead.
    service->StartContinuousVibration(0.005f);
    driver.RunFor(TimeSpan::FromSeconds(1), 100);
    EXPECT_THAT(vibrator->Calls(VibratorOperation::Vibrate), IsEmpty());
    service->Dispose();
}

TEST_F(HapticTest, CompletionPatternByApiLevel) {
    struct Case {
        int apiLevel;
        float intensity;
        std::vector<VibratorCall> calls;
    };
    // No wait, 100 ms on, 50 ms off, 150 ms on: two pulses, the second one longer.
    const std::vector<std::int64_t> timings{0, 100, 50, 150};
    VibratorCall patternCall = Call(VibratorOperation::VibratePattern);
    patternCall.pattern = timings;
    // A waveform shows up as two records, its creation and its playing, both with the same effect.
    // The amplitude applies to the two pulses, and the steps between them are 0.
    auto waveformCalls = [&](int amplitude) {
        VibrationEffect effect = Waveform(timings, {0, amplitude, 0, amplitude}, VibrationEffect::NoRepeat);
        return std::vector<VibratorCall>{EffectCall(VibratorOperation::CreateWaveform, effect),
                                         EffectCall(VibratorOperation::VibrateEffect, effect)};
    };
    // At level 30 the intensity becomes an amplitude, with 2.0 clamped to full strength. Level 25
    // gets only the timings, as that call has no place for an amplitude.
    const std::vector<Case> cases{
        {30, 0.1f, waveformCalls(50)},  // 25 is raised to the floor
        {30, 0.5f, waveformCalls(127)},
        {30, 2.0f, waveformCalls(255)},
        {25, 0.5f, {patternCall}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apiLevel);
        vibrator->SetApiLevel(c.apiLevel);
        auto service = StartService();
        service->PlayCompletionVibration(c.intensity);
        std::vector<VibratorCall> calls;
        for (const VibratorCall& call : vibrator->Calls()) {
            // Queries for the vibrator's presence are left out, so the test doesn't depend on how
            // often the provider asks.
            if (call.operation != VibratorOperation::HasVibrator) {
                calls.push_back(call);
            }
        }
        EXPECT_EQ(calls, c.calls);
        service->Dispose();
    }
}

TEST_F(HapticTest, FailingWaveformsFallBack) {
    auto service = StartService();
    // Playing an effect now fails, while the plain timed vibration still works and can serve as
    // the fallback. At full intensity that is a single pulse of 200 ms.
    vibrator->SetFailing(VibratorOperation::VibrateEffect, true);
    service->PlayCompletionVibration(1.0f);
    VibratorCall fallback = Call(VibratorOperation::Vibrate);
    fallback.milliseconds = 200;
    EXPECT_THAT(vibrator->Calls(VibratorOperation::Vibrate), ElementsAre(fallback));

    // The continuous vibration goes on in tick mode.
    vibrator->ClearCalls();
    service->StartContinuousVibration(0.5f);
    // At this intensity a tick comes every 0.115 s, so half a second leaves room for several.
    driver.RunFor(TimeSpan::FromSeconds(0.5), 100);
    EXPECT_FALSE(vibrator->Calls(VibratorOperation::Vibrate).empty());
    // A fallback doesn't hide the failure: each of the two is logged as an error. The match covers
    // just the start of the texts, since the reason follows, and it lets other lines through.
    EXPECT_THAT(
        memory->Texts(),
        ::testing::IsSupersetOf(
            {::testing::StartsWith("ERROR|default|Enhanced Haptics Android - Failed to play completion "
                                   "vibration: "),
             ::testing::StartsWith("ERROR|default|Enhanced Haptics Android - Failed to start continuous "
                                   "vibration: ")}));
    service->Dispose();
}

TEST_F(HapticTest, ServiceKeepsOneContinuousVibration) {
    auto service = StartService();
    // Stop while idle calls nothing.
    service->StopContinuousVibration();
    service->UpdateContinuousVibration(0.5f);
    EXPECT_THAT(vibrator->Calls(), IsEmpty());

    // A second start is an update: one new waveform, no cancel of the first.
    service->StartContinuousVibration(0.5f);
    service->StartContinuousVibration(1.0f);
    EXPECT_THAT(vibrator->PlayedEffects(),
                ElementsAre(Waveform({0, 50, 50}, {0, 127, 0}, 1), Waveform({0, 50, 50}, {0, 255, 0}, 1)));
    EXPECT_THAT(vibrator->Calls(VibratorOperation::Cancel), IsEmpty());

    service->StopContinuousVibration();
    // The second stop finds nothing running and must not cancel again.
    service->StopContinuousVibration();
    EXPECT_EQ(vibrator->Calls(VibratorOperation::Cancel).size(), 1u);
    service->Dispose();
}

TEST_F(HapticTest, VibratePlaysTheSuccessPatternThroughTheVibrator) {
    auto service = StartService();
    service->Vibrate();
    EXPECT_THAT(vibrator->PlayedEffects(), ElementsAre(VibrationEffect::Success(30)));
    service->Dispose();

    // Below waveforms and without a vibrator the success tick is off, with a warning at the start.
    for (auto [apiLevel, hasVibrator] : {std::pair{25, true}, std::pair{30, false}}) {
        vibrator->SetApiLevel(apiLevel);
        vibrator->SetHasVibrator(hasVibrator);
        // The log is emptied in each round, so the warning found below belongs to this start and
        // not to the round before.
        memory->Clear();
        auto quiet = StartService();
        quiet->Vibrate();
        EXPECT_THAT(vibrator->PlayedEffects(), IsEmpty());
        EXPECT_THAT(memory->Texts(), ::testing::Contains(::testing::StartsWith("WARN|default|Vibration - ")));
        quiet->Dispose();
    }
}

// A provider that can't start. Its two queries answer true on purpose: when the service answers
// false, that can only be because it no longer asks this provider.
class ThrowingProvider final : public IHapticProvider {
public:
    void Initialize() override { throw std::runtime_error("no service"); }
    void StartContinuousVibration(float) override { ++calls; }
    void UpdateContinuousVibration(float) override { ++calls; }
    void StopContinuousVibration() override { ++calls; }
    void PlayCompletionVibration(float) override { ++calls; }
    bool SupportsContinuousVibration() const override { return true; }
    bool IsHapticAvailable() const override { return true; }
    void Dispose() override {}

    int calls = 0;
};

TEST_F(HapticTest, ProviderThatFailsToStartIsDropped) {
    HapticService service([] { return std::make_unique<ThrowingProvider>(); });
    service.Init(vibrator);
    // The exception must not leave Initialize. It ends up in the log with its text, and the
    // service goes on without a provider.
    service.Initialize();
    EXPECT_THAT(memory->Texts(),
                ::testing::Contains("ERROR|default|HapticService - Failed to initialize provider: "
                                    "no service"));
    EXPECT_FALSE(service.IsHapticAvailable());
    EXPECT_FALSE(service.SupportsContinuousVibration());
    // Callers don't have to check for a provider first: these calls must simply return.
    service.StartContinuousVibration(1);
    service.PlayCompletionVibration(1);
    service.Dispose();

    // Without a vibrator the Android provider stays uninitialised and unavailable.
    AndroidHapticProvider provider(nullptr);
    // A null vibrator is handled the same way one level down, with a logged error and no exception
    // to the caller.
    provider.Initialize();
    EXPECT_FALSE(provider.IsHapticAvailable());
    EXPECT_THAT(memory->Texts(), ::testing::Contains(::testing::StartsWith(
                                     "ERROR|default|Enhanced Haptics Android - Failed to initialize: ")));
}

TEST_F(HapticTest, DesktopServiceLogsThroughTheEditorProvider) {
    // Built without a factory, the service picks its provider itself, which in this build is the
    // editor one. It counts as available although nothing vibrates.
    HapticService service;
    service.Init(vibrator);
    service.Initialize();
    EXPECT_TRUE(service.IsHapticAvailable());
    service.PlayCompletionVibration(1);
    service.Dispose();
    // The three lines may come among others, and their order isn't checked here.
    EXPECT_THAT(memory->Texts(),
                ::testing::IsSupersetOf({"INFO|default|Haptics Editor - Initialized (simulated)",
                                         "INFO|default|Haptics Editor - Completion vibration "
                                         "(intensity: 1.00)",
                                         "INFO|default|Haptics Editor - Disposed"}));
}

TEST_F(HapticTest, AndroidProviderReportsItsLevel) {
    AndroidHapticProvider provider(vibrator);
    provider.Initialize();
    // The memory must hold exactly this line, so any further log output while starting would fail
    // the test.
    EXPECT_THAT(memory->Texts(),
                ElementsAre("DEBUG|default|Enhanced Haptics Android - Initialized. API Level: 30"));
    EXPECT_TRUE(provider.SupportsContinuousVibration());
    // Availability is asked of the vibrator anew and not remembered from the start, so a change
    // after Initialize counts. A query that fails is taken as "not available" and doesn't throw.
    vibrator->SetHasVibrator(false);
    EXPECT_FALSE(provider.IsHapticAvailable());
    vibrator->SetHasVibrator(true);
    vibrator->SetFailing(VibratorOperation::HasVibrator, true);
    EXPECT_FALSE(provider.IsHapticAvailable());
    provider.Dispose();
}

TEST_F(HapticTest, EditorProviderLogsWhatWouldVibrate) {
    EditorHapticProvider provider;
    provider.Initialize();
    provider.UpdateContinuousVibration(0.3f);  // not active: nothing
    provider.StartContinuousVibration(0.25f);
    // 1.1 s is long enough for two of the repeated "active" lines and too short for a third.
    driver.RunFor(TimeSpan::FromSeconds(1.1), 100);
    // Intensities are clamped before they are logged, so 2 appears as 1.00, and the NaN below
    // appears as 0.00.
    provider.UpdateContinuousVibration(2);
    provider.StopContinuousVibration();
    provider.PlayCompletionVibration(std::numeric_limits<float>::quiet_NaN());
    // Another second after the stop: an "active" line that still came would break the exact list
    // below.
    driver.RunFor(TimeSpan::FromSeconds(1), 100);
    provider.Dispose();
    // The whole log has to match in order. The update made before the start must therefore leave
    // no line between "Initialized" and "Start".
    EXPECT_THAT(memory->Texts(),
                ElementsAre("INFO|default|Haptics Editor - Initialized (simulated)",
                            "INFO|default|Haptics Editor - Start continuous vibration (intensity: 0.25)",
                            "INFO|default|Haptics Editor - Continuous vibration active (intensity: 0.25)",
                            "INFO|default|Haptics Editor - Continuous vibration active (intensity: 0.25)",
                            "INFO|default|Haptics Editor - Update continuous vibration (intensity: 1.00)",
                            "INFO|default|Haptics Editor - Stop continuous vibration",
                            "INFO|default|Haptics Editor - Completion vibration (intensity: 0.00)",
                            "INFO|default|Haptics Editor - Disposed"));
}

}  // namespace
}  // namespace Tovak::Framework
