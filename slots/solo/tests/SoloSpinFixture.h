/*
 * Runs a slot game service in a headless scene against fakes that write what they are asked to do
 * into one shared list of strings, so a test can check which calls were made. The fixture wires
 * the game, its reels and its host together. A test then adjusts the host's answers and the game's
 * fields, calls Open, starts a spin, lets time pass with Run and counts the entries by prefix.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/SceneFixture.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/testing/FakeSlotGameContainerService.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/solo/ASlotGameService.h"
#include "slots/solo/SymbolSetting.h"
#include "slots/solo/tests/FakeSymbolViewPools.h"
#include "slots/solo/tests/SoloLogCapture.h"

namespace Tovak::Slots::Testing {

using Calls = std::shared_ptr<std::vector<std::string>>;

// A reel that records "ReelSpin(reel)" (with ", new strip" when it switches strips), "Land(reel, target)" and
// "StopAtOnce(reel)"; a ramp ends after its acceleration, a landing after its duration, in game time.
class FakeSoloReel final : public Engine::Component, public ISoloReelView {
public:
    FakeSoloReel(int index, Calls calls) : index(index), calls(std::move(calls)) {}

    void Bind(ISlotGameService& /*service*/, const Strip& /*strip*/, int /*reelIndex*/) override {}
    bool IsSpinning() const override { return spinning; }
    // Spinning is set at once and stays set when the ramp's timer ends; Land or StopAtOnce clears
    // it. The new strip is not kept, only the fact that one was passed.
    Rx::Observable<Rx::Unit> Spin(float /*speed*/, float accelerationDuration,
                                  const Strip* switchTo) override {
        calls->push_back("ReelSpin(" + std::to_string(index) + (switchTo != nullptr ? ", new strip)" : ")"));
        spinning = true;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(accelerationDuration)).AsUnitObservable();
    }
    Rx::Observable<Rx::Unit> Land(int target, const Engine::AnimationCurve* /*curve*/,
                                  float duration) override {
        calls->push_back("Land(" + std::to_string(index) + ", " + std::to_string(target) + ")");
        // The time is taken as the landing begins, not when its timer ends: a 3 s landing called
        // at 3.7 s stores 3.7.
        landedAt.push_back(Object().World()->Loop().Time());
        spinning = false;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(duration)).AsUnitObservable();
    }
    void StopAtOnce() override {
        calls->push_back("StopAtOnce(" + std::to_string(index) + ")");
        spinning = false;
    }
    void SetSpinSound(std::shared_ptr<Engine::AudioClip> /*clip*/, float /*volume*/, float pitch) override {
        // The pitch is cut to three characters, not rounded: 1.25 becomes "1.250000" and is logged
        // as "1.2".
        calls->push_back("SetSpinSound(" + std::to_string(index) + ", " + std::to_string(pitch).substr(0, 3) +
                         ")");
    }
    void LateSymbolUpdate() override {}

    int index;
    Calls calls;
    bool spinning = false;
    std::vector<double> landedAt;
};

// Records "Activate(name)" and "Deactivate(name)"; its animation ends after seconds (never below 0).
class FakeFanfare final : public ISoloFanfareView {
public:
    FakeFanfare(std::string name, float seconds, Calls calls)
        : name(std::move(name)), seconds(seconds), calls(std::move(calls)) {}

    std::string Name() const override { return name; }
    void Activate() override { calls->push_back("Activate(" + name + ")"); }
    void Deactivate() override { calls->push_back("Deactivate(" + name + ")"); }
    Rx::Observable<Rx::Unit> AnimationFinished() override {
        // Zero takes the timer branch and so still ends; a negative length gives a fanfare that
        // leaves its caller waiting.
        return seconds < 0 ? Rx::Observable<>::Never<Rx::Unit>()
                           : Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).AsUnitObservable();
    }

    std::string name;
    float seconds;
    Calls calls;
};

// Records "Prepare(n)", "DrawLine(index, cells)" and "RemoveAllLines".
class FakeLines final : public ISoloLinesView {
public:
    explicit FakeLines(Calls calls) : calls(std::move(calls)) {}
    void Prepare(int linesCount) override { calls->push_back("Prepare(" + std::to_string(linesCount) + ")"); }
    void DrawLine(int paylineIndex, const std::vector<SlotCell>& cells) override {
        calls->push_back("DrawLine(" + std::to_string(paylineIndex) + ", " + std::to_string(cells.size()) +
                         ")");
    }
    void RemoveAllLines() override { calls->push_back("RemoveAllLines"); }

    Calls calls;
};

// An outcome whose fields a test sets before giving it to the host. FreeSpins is fixed at 0, so a
// trigger is told by its type alone, and the spins left are set on the host.
class Outcome final : public ISlotOutcome {
public:
    explicit Outcome(int multiplier) : multiplier(multiplier) {}
    int Multiplier() const override { return multiplier; }
    int PaylineIndex() const override { return paylineIndex; }
    const std::optional<std::vector<SlotCell>>& Payline() const override { return payline; }
    const std::vector<SlotCell>& Combination() const override { return combination; }
    int FreeSpins() const override { return 0; }
    // The enum needs its Slots:: qualifier here because the method of the same name hides it
    // inside the class.
    Slots::SlotOutcomeType SlotOutcomeType() const override { return type; }

    int multiplier;
    int paylineIndex = 0;
    std::optional<std::vector<SlotCell>> payline;
    std::vector<SlotCell> combination;
    Slots::SlotOutcomeType type = Slots::SlotOutcomeType::Regular;
};

// A win on the line of that index through the cells (none: no payline at all).
inline std::shared_ptr<Outcome> LineWin(int index, const std::vector<SlotCell>* cells,
                                        SlotOutcomeType type = SlotOutcomeType::Regular) {
    // The multiplier stays 1 and the combination empty until the caller sets them.
    auto outcome = std::make_shared<Outcome>(1);
    outcome->paylineIndex = index;
    if (cells != nullptr) {
        // Copies the cells, so the caller's vector need not outlive the outcome.
        outcome->payline.emplace(*cells);
    }
    outcome->type = type;
    return outcome;
}

template <class TGame>
struct SoloSpinFixture {
    explicit SoloSpinFixture(int limit = 1000, int reelCount = 2)
        : limit(std::make_shared<SlotClient::FakeSlotLimitService>(limit)) {
        // Base strips, then one free-spin strip per reel.
        host->reels.assign(static_cast<std::size_t>(reelCount) * 2, {"A", "B", "A"});
        host->betsPerLine = {100};
        host->reelStops = {1, 2, 0};
        host->calls = calls;
        // Needs this->, since the constructor's int parameter hides the member of the same name.
        this->limit->calls = calls;
        Engine::SceneObject& object = scene.scene.CreateObject("Goldvale");
        game = &object.AddComponent<TGame>();
        for (int i = 0; i < reelCount; ++i) {
            // The scene object owns the component; reels and the game's views only point to it.
            reels.push_back(
                &object.CreateChild("Reel" + std::to_string(i)).AddComponent<FakeSoloReel>(i, calls));
            game->_reelViews.emplace_back(reels.back());
        }
        game->_symbolSettings = {std::make_shared<SymbolSetting>("A", nullptr),
                                 std::make_shared<SymbolSetting>("B", nullptr)};
        // The views and symbols are filled in before Init. Initialize is left to Open, so a test
        // can still replace symbols, strips, stops and fanfares after construction.
        game->Init(host, audio, storage, this->limit, pools);
    }
    // The game is disposed while the scene and the fakes still exist, as members are destroyed
    // after this body.
    ~SoloSpinFixture() { game->Dispose(); }
    SoloSpinFixture(const SoloSpinFixture&) = delete;
    SoloSpinFixture& operator=(const SoloSpinFixture&) = delete;

    void Open() {
        game->Initialize();
        Run(0.5);
        // Drops what the opening recorded, so counts start with the first spin. A test that checks
        // the opening's own calls must use Initialize and Run instead.
        calls->clear();
    }
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Runs frames until a spin waits for its answer (at most 30 s).
    bool RunUntilHeld() {
        // The hold is checked before each step, so a spin already held returns true with no time
        // passed; answer it before waiting for the next one.
        for (int step = 0; step < 300 && !host->IsSpinHeld(); ++step) {
            Run(0.1);
        }
        return host->IsSpinHeld();
    }
    int Count(const std::string& prefix) const {
        // Matches by prefix: "Show" also counts "Show(restore)", and "PayForSpin(" counts payments
        // of any bet. Include the closing bracket to match one exact call.
        return static_cast<int>(std::count_if(calls->begin(), calls->end(),
                                              [&](const std::string& c) { return c.starts_with(prefix); }));
    }

    // Declared first and so destroyed last, because game and reels point to components living in
    // it.
    Engine::Testing::SceneFixture scene;
    Testing::SoloLogCapture log;
    // The fakes hold this same list. Empty it with clear(); assigning a new list here would leave
    // them writing to the old one.
    Calls calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotGameContainerService> host = std::make_shared<FakeSlotGameContainerService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<SlotClient::FakeSlotLimitService> limit;
    std::shared_ptr<Testing::FakePoolFactory> pools = std::make_shared<Testing::FakePoolFactory>();
    TGame* game = nullptr;
    std::vector<FakeSoloReel*> reels;
};

}  // namespace Tovak::Slots::Testing
