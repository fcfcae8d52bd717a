/*
 * Provides the common set-up for slot engine tests: a log capture, a game whose choices a test
 * controls, and a fixture that joins it to fakes. The model, limit, rewards, pools and reels share
 * one call list, so the order of calls across them can be checked. A test alters the fixture's
 * members, then Build creates the game in the scene and initialises it; Configure also raises the
 * model's event. Time advances as the test steps the scene's driver. The destructor disposes the
 * game while the fakes still exist.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/LogScope.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/tasks/Task.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/engine/ASlotGameService.h"
#include "slots/engine/testing/FakeSlotViews.h"

namespace Tovak::SlotClient::Testing {

// The log's lines ("ERROR|text") and the analytics events ("slot_spin, [[...]]") while it lives.
class SlotLogCapture {
public:
    // Both loggers write to the same in-memory appender. The layout puts the level and a bar
    // before the message, and Errors relies on that form. The clock is passed on by address, so it
    // has to outlive the capture.
    explicit SlotLogCapture(const Core::IClock& clock)
        : scope_(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                 nullptr, &clock),
          appender_(scope_.Appender<Logging::MemoryAppender>("memory")) {}
    // The global context is not tied to this object, so it is emptied here to keep one test's
    // entries out of the next.
    ~SlotLogCapture() { Logging::GlobalContext::Clear(); }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : appender_->Texts()) {
            if (line.starts_with("ERROR|")) {
                // Cuts the six characters of "ERROR|", so tests compare with the bare message.
                errors.push_back(line.substr(6));
            }
        }
        return errors;
    }
    // The events to the hook, as text.
    std::vector<std::string> Sent(Framework::AnalyticsHook hook) const {
        std::vector<std::string> sent;
        for (const auto& entry : appender_->Entries()) {
            // Looks at the message object and not at its formatted text. Messages of another type
            // give null and are skipped.
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            if (event != nullptr && event->Hook == hook) {
                sent.push_back(event->ToString());
            }
        }
        return sent;
    }

private:
    Framework::LogScope scope_;
    // Declared after scope_ because it is initialised from it; members are initialised in the
    // order of declaration.
    std::shared_ptr<Logging::MemoryAppender> appender_;
};

// The slot room's game as a test drives it: anticipation on the reels it names, the fanfare it is told.
class TestSlotGame final : public ASlotGameService<FakeReelView> {
public:
    // Tests also expect the stored bet under this key.
    std::string SlotGameId() const override { return "orchardmania"; }
    FanfareType SelectFanfare() override { return fanfare; }
    // Finishes at once, so bonus outcomes add no waiting to the times that tests measure.
    Tasks::Task<> DisplayBonusOutcomes(Tasks::CancellationToken /*token*/) override { co_return; }
    bool IsAnticipationOnReel(int reelIndex) const override {
        return std::find(anticipatedReels.begin(), anticipatedReels.end(), reelIndex) !=
               anticipatedReels.end();
    }
    void AnticipateReel(ISlotReelView& reelView) override {
        calls->push_back("AnticipateReel(" + std::to_string(reelView.ReelIndex()) + ")");
    }

    FanfareType fanfare = FanfareType::NoFanfare;
    std::vector<int> anticipatedReels;
    // Starts with a list of its own, so that a game made without Build can log too; Build replaces
    // it with the fixture's list.
    Calls calls = std::make_shared<std::vector<std::string>>();
};

inline std::shared_ptr<ISymbolSettings> Symbol(std::string code, int size = 1, bool blank = false) {
    // A blank symbol keeps its code but has no template, which is how tests get a symbol without a
    // pool.
    return std::make_shared<SymbolSetting>(std::move(code),
                                           blank ? nullptr : Engine::SceneTemplate::Create("Symbol"), size);
}

// The payout is the multiplier times the bet per line. The combination lists the winning cells as
// reel and row, and can be left out when only the amount matters.
inline std::shared_ptr<const ISlotOutcome> Outcome(int multiplier, std::vector<SlotCell> combination = {}) {
    auto outcome = std::make_shared<SlotOutcome>();
    outcome->multiplier = multiplier;
    outcome->combination = std::move(combination);
    return outcome;
}

// A game of five fake reels over the model's fake, on the manual clock: symbols A, B, C and a "Wild", five
// strips of ten, bets 10, 50 and 100 on 20 lines. Build() adds the service (injected and initialised);
// Configure() raises the model's Initialized.
struct SlotEngineFixture {
    SlotEngineFixture() {
        model->reels = std::vector<ISlotViewModel::Strip>(
            5, ISlotViewModel::Strip{"A", "B", "C", "Wild", "A", "B", "C", "A", "B", "C"});
        model->betsPerLine = {10, 50, 100};
        model->linesCount = 20;
        model->reelStops = {0, 1, 2, 3, 4};
        // The members are already initialised when this body runs, so one list can be handed
        // round. The collections and fly effects are not joined to it; a test that wants their
        // calls in order with the rest assigns it.
        model->calls = calls;
        limit->calls = calls;
        rewards->calls = calls;
        pools->calls = calls;
        for (int i = 0; i < 5; ++i) {
            reels.push_back(
                &scene.scene.CreateObject("Reel" + std::to_string(i)).AddComponent<FakeReelView>(i, calls));
        }
    }

    // The container disposes the service before its collaborators go.
    ~SlotEngineFixture() {
        // Null when no game was built, or when a test has disposed it and cleared the pointer.
        if (game != nullptr) {
            game->Dispose();
        }
    }
    // A copy would hold the same game pointer, and both destructors would dispose that game.
    SlotEngineFixture(const SlotEngineFixture&) = delete;
    SlotEngineFixture& operator=(const SlotEngineFixture&) = delete;

    // Meant to be called once per fixture: a second call would replace the game pointer, and the
    // first game would not be disposed by the destructor. Symbols, fanfares and jackpot views are
    // handed over here, so they must be set beforehand; the model is shared and can still be
    // changed later.
    TestSlotGame& Build() {
        Engine::SceneObject& object = scene.scene.CreateObject("SlotGame");
        TestSlotGame& made = object.AddComponent<TestSlotGame>();
        made._symbolSettings = symbols;
        for (FakeReelView* reel : reels) {
            made._reelViews.emplace_back(reel);
        }
        made._fanfares = fanfares;
        made.calls = calls;
        made._jackpotViews = jackpotViews;
        made._flyEffects = flyEffects;
        // The fields above are filled before Init and Initialize run, because starting the game
        // checks the symbol settings and creates the pools.
        made.Init(nullptr, model, audio, rewards, collections, application, storage, limit, pools);
        made.Initialize();
        game = &made;
        return made;
    }
    TestSlotGame& Configure() {
        // Reuses a game that was already built, which lets a test call Build, set a field and then
        // call Configure.
        TestSlotGame& made = game != nullptr ? *game : Build();
        model->initialized.Raise();
        return made;
    }
    // Game time in seconds, taken from the loop that Run drives, not from the machine's clock.
    double Now() { return scene.driver.Loop().Time(); }
    // Runs frames for the seconds of game time.
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Searches the whole history since the fixture was made, in call order, so a test interested
    // in later calls compares counts. The prefix decides how much matches: "SpawnLine" would also
    // find "SpawnLines(2)".
    std::vector<std::string> CallsWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : *calls) {
            if (call.starts_with(prefix)) {
                found.push_back(call);
            }
        }
        return found;
    }

    // Declared first because the log takes its clock from here. It is therefore destroyed last,
    // after the fakes, which is why the game living in it is disposed explicitly beforehand.
    Engine::Testing::SceneFixture scene;
    SlotLogCapture log{scene.driver.Clock()};
    Calls calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotViewModel> model = std::make_shared<FakeSlotViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Application::FakeRewardViewModel> rewards =
        std::make_shared<Application::FakeRewardViewModel>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeSlotLimitService> limit = std::make_shared<FakeSlotLimitService>();
    std::shared_ptr<FakeSymbolViewPoolFactory> pools = std::make_shared<FakeSymbolViewPoolFactory>();
    // The order fixes the indexes used throughout the tests: A is 0, B is 1, C is 2 and "Wild" is
    // 3, so a symbol that a test appends gets 4.
    std::vector<std::shared_ptr<ISymbolSettings>> symbols{Symbol("A"), Symbol("B"), Symbol("C"),
                                                          Symbol("Wild")};
    // Plain pointers to views the test owns; those views must outlive the fixture, whose
    // destructor still disposes the game that uses them.
    std::vector<ISlotFanfareView*> fanfares;
    std::vector<ISlotJackpotView*> jackpotViews;
    std::shared_ptr<FakeFlyEffects> flyEffects = std::make_shared<FakeFlyEffects>();
    std::vector<FakeReelView*> reels;
    // Does not own the game, which is a component of an object in the scene.
    TestSlotGame* game = nullptr;
};

}  // namespace Tovak::SlotClient::Testing
