/*
 * Runs the vibrators through the IVibrator calls and checks what they refuse, log and record. The
 * refusal test is a table of lambdas, each run on a LocalVibrator and a FakeVibrator at the case's
 * API level, so the two must refuse the same calls. The other tests take one class at a time: the
 * console lines of the local one, then the call log and scripted failures of the fake. The last
 * one pins the numbers of the success effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/native/testing/FakeVibrator.h"
#include "platform/native/LocalVibrator.h"
#include "platform/native/NativeError.h"

namespace Tovak::Native {
namespace {

using Core::ConsoleCapture;
using Timings = std::vector<std::int64_t>;

// Both share one API level and come back through the interface, so a caller can treat them alike.
std::vector<std::unique_ptr<IVibrator>> Vibrators(int apiLevel) {
    std::vector<std::unique_ptr<IVibrator>> vibrators;
    vibrators.push_back(std::make_unique<LocalVibrator>(apiLevel));
    vibrators.push_back(std::make_unique<FakeVibrator>(apiLevel));
    return vibrators;
}

TEST(VibratorTests, CallsTheDeviceRefusesThrowOnBothVibrators) {
    struct Case {
        std::string name;
        int apiLevel;
        std::function<void(IVibrator&)> call;
        // A fragment to be found somewhere in the error text, not the whole text.
        std::string message;
    };
    const std::vector<Case> cases = {
        {"waveform below 26", 25,
         [](IVibrator& v) {
             // Lengths match and repeat 1 is a valid index, so only level 25 can be the reason for
             // the refusal.
             v.CreateWaveform({0, 50, 50}, {0, 127, 0}, 1);
         },
         "API level 26"},
        {"timings and amplitudes differ", 30,
         [](IVibrator& v) {
             v.CreateWaveform({0, 50}, {0, 127, 0}, -1);
         },
         "2 timings but 3 amplitudes"},
        {"amplitude above 255", 30, [](IVibrator& v) { v.CreateWaveform({50}, {256}, -1); },
         "outside 0 to 255"},
        {"amplitude below -1", 30, [](IVibrator& v) { v.CreateWaveform({50}, {-2}, -1); },
         "outside 0 to 255"},
        {"negative timing", 30,
         [](IVibrator& v) {
             // Two timings and two amplitudes, so the length check passes and the -5 is what gets
             // refused.
             v.CreateWaveform({0, -5}, {0, 100}, -1);
         },
         "negative"},
        {"no timing", 30, [](IVibrator& v) { v.CreateWaveform({}, {}, -1); }, "at least one timing"},
        {"only zero timings", 30,
         [](IVibrator& v) {
             // Zero is accepted for a single step, as the 0 that starts other waveforms here
             // shows, but some step must last longer than that.
             v.CreateWaveform({0, 0}, {0, 100}, -1);
         },
         "above zero"},
        {"repeat past the end", 30,
         [](IVibrator& v) {
             // With two timings the valid indexes are 0 and 1, so 2 is the first one past the end.
             v.CreateWaveform({0, 50}, {0, 100}, 2);
         },
         "repeat index 2"},
        {"repeat below -1", 30,
         [](IVibrator& v) {
             // -1 means no repeat, which makes -2 the nearest value below the allowed range.
             v.CreateWaveform({0, 50}, {0, 100}, -2);
         },
         "repeat index -2"},
        {"predefined below 29", 28, [](IVibrator& v) { v.CreatePredefined(PredefinedVibration::Click); },
         "API level 29"},
        {"effect played below 26", 25,
         [](IVibrator& v) {
             // The effect is built for level 30 so that building it succeeds; the error must then
             // come from VibrateEffect on the level 25 vibrator.
             v.VibrateEffect(VibrationEffect::Waveform(30, {0, 100}, {0, 200}, -1));
         },
         "API level 26"},
        {"zero duration", 30, [](IVibrator& v) { v.Vibrate(0); }, "not positive"},
        {"pattern repeat past the end", 25,
         [](IVibrator& v) {
             // Four timings allow repeat indexes 0 to 3. The case runs at level 25 to show that
             // patterns are checked there too, where waveforms are refused outright.
             v.VibratePattern({0, 100, 50, 150}, 4);
         },
         "repeat index 4"},
        {"empty pattern", 25, [](IVibrator& v) { v.VibratePattern({}, -1); }, "at least one timing"},
    };
    for (const auto& c : cases) {
        // A new pair is made for each case, so no state carries over from one case to the next.
        for (auto& vibrator : Vibrators(c.apiLevel)) {
            SCOPED_TRACE(c.name);
            // Capturing starts before the call, so a line logged ahead of the throw would be seen
            // below.
            ConsoleCapture console;
            try {
                c.call(*vibrator);
                // This records the failure without leaving the test, so the console check and the
                // remaining cases still run.
                ADD_FAILURE() << "no NativeError";
            } catch (const NativeError& error) {
                EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            }
            // A refused call must not log a vibration as if it had been played.
            EXPECT_TRUE(console.Lines().empty());
        }
    }
}

TEST(VibratorTests, LocalVibratorReportsAVibratorAndLogsWhatWouldVibrate) {
    ConsoleCapture console;
    LocalVibrator vibrator;
    EXPECT_EQ(vibrator.ApiLevel(), LocalVibrator::DefaultApiLevel);
    EXPECT_TRUE(vibrator.HasVibrator());
    vibrator.Vibrate(200);
    vibrator.VibratePattern({0, 100, 50, 150}, -1);
    // The effect is logged when it is played; creating it adds no line, which the exact list below
    // confirms.
    vibrator.VibrateEffect(vibrator.CreateWaveform({0, 50, 50}, {0, 127, 0}, 1));
    vibrator.VibrateEffect(vibrator.CreatePredefined(PredefinedVibration::HeavyClick));
    vibrator.Cancel();
    std::vector<std::string> texts;
    for (const auto& line : console.Lines()) {
        texts.push_back(line.text);
    }
    // Comparing whole vectors fixes the order and the number of lines: five, with none from
    // HasVibrator or the two Create calls.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "Vibration (simulated): 200 ms",
                  "Vibration (simulated): pattern [0, 100, 50, 150] repeat -1",
                  "Vibration (simulated): waveform timings [0, 50, 50] amplitudes [0, 127, 0] repeat 1",
                  "Vibration (simulated): predefined HeavyClick",
                  "Vibration (simulated): cancel",
              }));
}

TEST(VibratorTests, FakeRecordsEveryCallInOrderWithItsArguments) {
    FakeVibrator vibrator(30);
    EXPECT_TRUE(vibrator.HasVibrator());
    const VibrationEffect waveform = vibrator.CreateWaveform({0, 50, 50}, {0, 127, 0}, 1);
    vibrator.VibrateEffect(waveform);
    vibrator.Vibrate(60);
    vibrator.VibratePattern({0, 100, 50, 150}, -1);
    vibrator.Cancel();

    const auto& calls = vibrator.Calls();
    // An assertion that ends the test, since the indexing below would run past the end of a
    // shorter list. The six are HasVibrator, CreateWaveform, VibrateEffect, Vibrate,
    // VibratePattern and Cancel.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].operation, VibratorOperation::HasVibrator);
    EXPECT_EQ(calls[1].operation, VibratorOperation::CreateWaveform);
    EXPECT_EQ(calls[1].effect, waveform);
    EXPECT_EQ(calls[2].operation, VibratorOperation::VibrateEffect);
    EXPECT_EQ(calls[3].milliseconds, 60);
    EXPECT_EQ(calls[4].pattern, (Timings{0, 100, 50, 150}));
    EXPECT_EQ(calls[4].repeat, -1);
    EXPECT_EQ(calls[5].operation, VibratorOperation::Cancel);

    // Of the calls above only VibrateEffect counts here: creating the waveform, the 60 ms
    // vibration and the pattern add nothing.
    ASSERT_EQ(vibrator.PlayedEffects().size(), 1u);
    const VibrationEffect played = vibrator.PlayedEffects()[0];
    EXPECT_EQ(played.kind, VibrationEffect::Kind::Waveform);
    EXPECT_EQ(played.timings, (Timings{0, 50, 50}));
    EXPECT_EQ(played.amplitudes, (std::vector<int>{0, 127, 0}));
    EXPECT_EQ(played.repeat, 1);
}

TEST(VibratorTests, FakeScriptsTheDeviceAndFailingOperations) {
    FakeVibrator vibrator(25, false);
    EXPECT_EQ(vibrator.ApiLevel(), 25);
    EXPECT_FALSE(vibrator.HasVibrator());
    // Both settings can change after construction and apply to later calls: predefined effects
    // need level 29, so the one below passes at 33 but would be refused at 25.
    vibrator.SetApiLevel(33);
    vibrator.SetHasVibrator(true);
    EXPECT_TRUE(vibrator.HasVibrator());
    EXPECT_NO_THROW(vibrator.CreatePredefined(PredefinedVibration::Tick));

    // Failures are set per operation, so Vibrate keeps working while these two throw.
    vibrator.SetFailing(VibratorOperation::Cancel, true);
    vibrator.SetFailing(VibratorOperation::HasVibrator, true);
    EXPECT_THROW(vibrator.Cancel(), NativeError);
    EXPECT_THROW(vibrator.HasVibrator(), NativeError);
    EXPECT_NO_THROW(vibrator.Vibrate(200));
    vibrator.SetFailing(VibratorOperation::Cancel, false);
    EXPECT_NO_THROW(vibrator.Cancel());
    // Failed calls are recorded too.
    EXPECT_EQ(vibrator.Calls(VibratorOperation::Cancel).size(), 2u);
    // Three calls: one answered false, one answered true and one that threw.
    EXPECT_EQ(vibrator.Calls(VibratorOperation::HasVibrator).size(), 3u);
}

TEST(VibratorTests, SuccessTickIsTenMillisecondsTwiceAroundAPause) {
    // 26 is the lowest level that works, as the throw at 25 below shows.
    const VibrationEffect success = VibrationEffect::Success(26);
    EXPECT_EQ(success.timings, (Timings{10, 200, 10}));
    // Amplitude 0 over the 200 ms step makes the pause; the second tick is stronger than the
    // first.
    EXPECT_EQ(success.amplitudes, (std::vector<int>{150, 0, 200}));
    EXPECT_EQ(success.repeat, VibrationEffect::NoRepeat);
    EXPECT_THROW(VibrationEffect::Success(25), NativeError);
}

}  // namespace
}  // namespace Tovak::Native
