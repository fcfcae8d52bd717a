/*
 * Sets up the game with its fakes and lets a test move its clock by hand. A test first changes the
 * model, the jackpot views or the rewards, then calls Configure, which wires the scene fields,
 * injects the services, initialises the game and announces the model. Several fakes append to one
 * shared list of calls, so the order of calls across them can be checked. From then on time passes
 * through Run, RunUntilIdle or single steps of the scene's driver.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeTopHudViewModel.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"
#include "slots/contracts/ISymbolSettings.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/engine/tests/SlotEngineFixture.h"
#include "slots/orchard/IOrchardBonusView.h"
#include "slots/engine/views/IReelsAnticipationView.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/tests/PendingRewardViewModel.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient::Testing {

// Records the qualification and bet calls as lines in calls.
class FakeOrchardBonusView final : public IOrchardBonusView {
public:
    // Shares the list with its creator and does not copy it, so lines from this fake and from
    // others end up in one sequence.
    explicit FakeOrchardBonusView(Calls calls) : calls(std::move(calls)) {}
    void SetQualificationProgress(int value) override {
        calls->push_back("SetQualificationProgress(" + std::to_string(value) + ")");
    }
    void SetEligibleBet(bool isEligible) override {
        calls->push_back(std::string("SetEligibleBet(") + (isEligible ? "true" : "false") + ")");
    }
    Calls calls;
};

// Records each call with the game time it came at ("2.00 ShowReelFrame(-3.6)", the x of the position).
class FakeReelsAnticipationView final : public IReelsAnticipationView {
public:
    // Keeps a reference to the loop, which therefore has to outlive this fake.
    FakeReelsAnticipationView(Calls calls, const Core::FrameLoop& loop)
        : calls(std::move(calls)), loop(loop) {}
    void ResetAnticipation() override { Add("ResetAnticipation"); }
    void ShowReelFrame(Engine::Vector3 at) override { Add(Core::Format("ShowReelFrame({0})", at.x)); }
    // The delay is recorded but not waited for: the returned stream delivers its unit at once, so
    // a caller's follow-up to the hiding runs without time passing.
    Rx::Observable<Rx::Unit> HideReelFrame(float delay) override {
        Add(Core::Format("HideReelFrame({0})", delay));
        return Rx::Observable<>::ReturnUnit();
    }
    void ShowSlotFrame(Engine::Vector3 at) override { Add(Core::Format("ShowSlotFrame({0})", at.x)); }
    void HideSlotFrame() override { Add("HideSlotFrame"); }
    // The flag is plain storage that the game can set and read back. Neither call leaves a line in
    // the list.
    bool IsWildsAnticipationTriggered() const override { return triggered; }
    void SetIsWildsAnticipationTriggered(bool value) override { triggered = value; }

    // The time ends at the first space, which is where tests cut it off to compare the call alone.
    void Add(const std::string& call) { calls->push_back(Core::Format("{0:F2} ", loop.Time()) + call); }
    Calls calls;
    const Core::FrameLoop& loop;
    bool triggered = false;
};

// The code names both the setting and its view template, so a symbol on a strip and the view made
// for it carry the same text.
inline std::shared_ptr<ISymbolSettings> OrchardSymbol(const std::string& code, const char* sprite) {
    return std::make_shared<SymbolSetting>(code, SlotReelTemplates::Symbol(code, sprite), 1);
}

// Orchardmania's service over the room model's fake on the manual clock, with the room's real reels: symbols
// A, B, C, "Wild", "MiniJP" and "MinorJP", five strips of sixteen, one bet of 1 on 100 lines (a total bet
// of 100). Build() adds the service (injected and initialised); Configure() raises the model's Initialized.
struct OrchardFixture {
    // These are defaults that a test may replace before it calls Configure. "Wild" is the last of
    // the sixteen entries and appears once, so a reel that starts at position -1 can be recognised
    // by it.
    OrchardFixture() {
        model->reels = std::vector<ISlotViewModel::Strip>(
            5, ISlotViewModel::Strip{"A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B",
                                     "C", "Wild"});
        model->betsPerLine = {1};
        model->linesCount = 100;
        model->reelStops = {0, 0, 0, 0, 0};
        // The model and the rewards write to the fixture's own list, the one the two fake views
        // were given.
        model->calls = calls;
        rewards->calls = calls;
    }
    // The body runs before the members are destroyed, so the game is disposed while its scene and
    // fakes still exist. A test that disposes the game itself must set game to null.
    ~OrchardFixture() {
        if (game != nullptr) {
            game->Dispose();
        }
    }
    // The game holds pointers to members of the fixture, such as bonusView and anticipation. A
    // copy would have a game that still points into the original.
    OrchardFixture(const OrchardFixture&) = delete;
    OrchardFixture& operator=(const OrchardFixture&) = delete;

    OrchardmaniaSlotGameService& Build() {
        Engine::SceneObject& object = scene.scene.CreateObject("Orchardmania");
        OrchardmaniaSlotGameService& made = object.AddComponent<OrchardmaniaSlotGameService>();
        // The scene fields are filled before Initialize, as a loaded scene would have them when
        // the game starts.
        made._symbolSettings = symbols;
        made._symbolPoolRoot = &scene.scene.CreateObject("SymbolPool").Transform();
        for (int i = 0; i < 5; ++i) {
            const std::shared_ptr<Di::ISceneObject> copy = reelTemplate->Instantiate(&reelsRoot, {});
            auto& reel = *Engine::SceneObject::From(copy.get())->GetComponent<SlotReelView>();
            // Centres the five reels on x = 0. With a step of 1.8, reel 0 stands at (0 - 2) * 1.8
            // = -3.6 and reel 1 at -1.8, the numbers that appear in the recorded frame calls.
            reel.Object().Transform().SetPosition(
                Engine::Vector3(SlotReelTemplates::ReelStep * static_cast<float>(i - 2), 0, 0));
            made._reelViews.emplace_back(&reel);
        }
        made._slotMachine = &machine;
        made._orchardBonusView = &bonusView;
        made._reelsAnticipationView = &anticipation;
        made._randomWildReelLandingSound = wildLanding;
        made._reelLandingSound = landing;
        // Taken over at this point, so a test has to fill jackpotViews before Build or Configure.
        // Later additions to the fixture's vector do not reach the game.
        made._jackpotViews = jackpotViews;
        // Both injections come before Initialize, the base level's first and then the game's own.
        made.Init(nullptr, model, audio, rewards, collections, application, storage, limit, pools);
        made.InitBonusRound(Di::Optional<Application::IChatService>(chat),
                            Di::Optional<Application::ITopHudViewModel>(topHud));
        made.Initialize();
        game = &made;
        return made;
    }
    // Builds the game on the first call. A further call keeps that game and raises the model's
    // event on it again.
    OrchardmaniaSlotGameService& Configure() {
        OrchardmaniaSlotGameService& made = game != nullptr ? *game : Build();
        model->initialized.Raise();
        return made;
    }
    double Now() { return scene.driver.Loop().Time(); }
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Runs frames until the game is Idle again; false after a minute.
    bool RunUntilIdle() {
        // Steps before it checks, so at least one frame passes even if the game is Idle on entry.
        for (int frame = 0; frame < 3600; ++frame) {
            scene.driver.Step();
            if (game->SlotGameState() == SlotGameState::Idle) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> CallsWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : *calls) {
            // Matches anywhere in the line and not just at its start, since the anticipation
            // view's lines begin with a time. The match is case-sensitive: "Set" does not find
            // "ResetAnticipation".
            if (call.find(prefix) != std::string::npos) {
                found.push_back(call);
            }
        }
        return found;
    }

    // Declared first because the log, the scene objects and the anticipation view are initialised
    // from it. It is also destroyed last, after those that refer to it.
    Engine::Testing::SceneFixture scene;
    SlotLogCapture log{scene.driver.Clock()};
    Calls calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotViewModel> model = std::make_shared<FakeSlotViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<PendingRewardViewModel> rewards = std::make_shared<PendingRewardViewModel>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeSlotLimitService> limit = std::make_shared<FakeSlotLimitService>();
    std::shared_ptr<SymbolViewPoolFactory> pools = std::make_shared<SymbolViewPoolFactory>();
    std::shared_ptr<Application::FakeChatViewModel> chat = std::make_shared<Application::FakeChatViewModel>();
    std::shared_ptr<Application::FakeTopHudViewModel> topHud =
        std::make_shared<Application::FakeTopHudViewModel>();
    // There is no "MajorJP" among these, so the game's lookup of that code leaves -1.
    std::vector<std::shared_ptr<ISymbolSettings>> symbols{
        OrchardSymbol("A", "Slots/Heart"),     OrchardSymbol("B", "Slots/Diamond"),
        OrchardSymbol("C", "Slots/Clover"),    OrchardSymbol("Wild", "Slots/Wild"),
        OrchardSymbol("MiniJP", "Slots/Coin"), OrchardSymbol("MinorJP", "Slots/Seven")};
    // Two separate clips, so that a test can tell by pointer which landing sound the game chose.
    std::shared_ptr<Engine::AudioClip> landing = Engine::AudioClip::Create("landing", 1, 8000, {0, 0});
    std::shared_ptr<Engine::AudioClip> wildLanding =
        Engine::AudioClip::Create("wild-landing", 1, 8000, {0, 0});
    // Plain pointers without ownership: the views are components that a test adds to objects of
    // the scene.
    std::vector<ISlotJackpotView*> jackpotViews;
    Engine::SceneObject& machine = scene.scene.CreateObject("SlotMachine");
    Engine::SceneObject& reelsRoot = scene.scene.CreateObject("Reels");
    std::shared_ptr<Engine::SceneTemplate> reelTemplate = SlotReelTemplates::Reel();
    FakeOrchardBonusView bonusView{calls};
    FakeReelsAnticipationView anticipation{calls, scene.driver.Loop()};
    // Null until Build has finished. The game is a component of a scene object, so this pointer
    // does not own it.
    OrchardmaniaSlotGameService* game = nullptr;
};

}  // namespace Tovak::SlotClient::Testing
