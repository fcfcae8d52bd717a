/*
 * Sets up the card purchase panel, or its multiplier picker alone, on a round screen with fakes
 * for its services. The constructor fills the fakes, the log and the shared configuration with
 * defaults; a test adjusts them, then calls Show(), Build() or BuildPicker(), each of which goes
 * through Bind(). After that the test moves time with Run(), acts through Play() or Call(), and
 * reads results from Purchases() and Analytics(). The log and Framework::Config are shared by the
 * whole process, so two of these fixtures must not be alive at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/contracts/testing/FakeAutoBuyService.h"
#include "bingo/contracts/testing/FakeBingoBuddyViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeContainerViewModel.h"
#include "bingo/contracts/testing/FakeMultiplierCardsService.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "framework/time/DateTimeHelper.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"
#include "protocol/common/CardPackage.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "slots/contracts/ICardsPlaceCover.h"
#include "slots/contracts/testing/FakeCardsPlaceCover.h"

namespace Tovak::BingoClient::Testing {

// Sends the "analytics" logger to an appender that keeps its lines in memory. The appender's name
// must stay "memory", since the constructor looks it up by that name, and each line reads as
// level, bar, message.
inline constexpr std::string_view PurchaseLog = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)";

// A table of nine multipliers: x1, x2, x3, x5, x10, x15, x20, x25, x50, unlocked at levels 1, 5, 5, 8 ...
inline std::vector<Api::MultiplierConfigItem> NineMultipliers() {
    // The two arrays run in step: position 3 is x5, unlocked at level 8. An entry added to one
    // needs its partner in the other, and the loop's count of 9 must follow.
    const int values[] = {1, 2, 3, 5, 10, 15, 20, 25, 50};
    const int levels[] = {1, 5, 5, 8, 12, 16, 20, 25, 30};
    std::vector<Api::MultiplierConfigItem> table;
    for (int i = 0; i < 9; ++i) {
        Api::MultiplierConfigItem item;
        item.set_multiplier(values[i]);
        item.set_name("x" + std::to_string(values[i]));
        item.set_unlock_level(levels[i]);
        // Win types stop at 7, so the last two positions share one: x25 at position 7 and x50 at
        // position 8 both get 7.
        item.set_win_type(static_cast<Api::MultiplierWinType>(std::min(i, 7)));
        table.push_back(item);
    }
    return table;
}

// The id is made from the number of cards, so Package(4, 10) is "package-4". Two packages with the
// same count would have the same id, whatever they cost.
inline Api::CardPackage Package(int cards, int cost) {
    Api::CardPackage package;
    package.set_cards_count(cards);
    package.set_credits_cost(cost);
    package.set_id("package-" + std::to_string(cards));
    return package;
}

// The purchase panel on the round screen, injected with the round, the multiplier and every other service
// as fakes on the manual clock, the analytics in memory. Packages of 1, 2 and 4 cards at 10 credits; x3 on
// offer; a round 60 s away; 1000 credits at level 10. Show() builds, starts and runs the reappearance rule.
struct BuyCardsFixture {
    // Declared first so that it outlives everything below, including the log scope, which is given
    // this driver's loop and clock.
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<FakeMultiplierCardsService> multiplier = std::make_shared<FakeMultiplierCardsService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeBingoPopUpViewModel> popUps = std::make_shared<FakeBingoPopUpViewModel>();
    std::shared_ptr<Application::FakePlayerViewModel> player =
        std::make_shared<Application::FakePlayerViewModel>();
    std::shared_ptr<Application::FakePostTutorialService> guide =
        std::make_shared<Application::FakePostTutorialService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeLoadingScreenService> loading =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> overlay =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<Application::FakeShowViewModel> show = std::make_shared<Application::FakeShowViewModel>();
    std::shared_ptr<Application::FakeFeaturesUnlockService> unlocks =
        std::make_shared<Application::FakeFeaturesUnlockService>();
    std::shared_ptr<FakeBingoBuddyViewModel> buddy = std::make_shared<FakeBingoBuddyViewModel>();
    std::shared_ptr<Application::FakeMomentsViewModel> moments =
        std::make_shared<Application::FakeMomentsViewModel>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Application::FakePartnersViewModel> partners =
        std::make_shared<Application::FakePartnersViewModel>();
    std::shared_ptr<FakeAutoBuyService> autoBuy = std::make_shared<FakeAutoBuyService>();
    std::shared_ptr<Application::FakePullTabPartyViewModel> pullTab =
        std::make_shared<Application::FakePullTabPartyViewModel>();
    std::shared_ptr<Application::FakeEventService> events = std::make_shared<Application::FakeEventService>();
    std::shared_ptr<FakeContainerViewModel> gameScene = std::make_shared<FakeContainerViewModel>();
    // The slot panels' cover of the cards' place; none unless a test sets it before building.
    std::shared_ptr<SlotClient::ICardsPlaceCover> cardsPlaceCover;
    // Filled from the log scope in the constructor and read by Analytics().
    std::shared_ptr<Logging::MemoryAppender> memory;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;
    // Null until Bind() has run, which is also how Bind() knows that its work is done.
    std::unique_ptr<Di::Context> context;
    // Set by Build() and owned by the scene. BuildPicker() leaves it null, so Play() needs Build()
    // or Show() first.
    BuyCardsView* view = nullptr;

    // Whatever an earlier test left in the log and its global context is cleared before the new
    // scope is opened; the appender can be fetched only after that.
    BuyCardsFixture() {
        Framework::Log::Shutdown();
        Logging::GlobalContext::Clear();
        logScope.emplace(PurchaseLog, &f.driver.Loop(), &f.driver.Clock());
        memory = logScope->Appender<Logging::MemoryAppender>("memory");
        Framework::Config::FillMultiplierInformation(NineMultipliers());
        Framework::Config::HasNextRound = true;
        round->roundId = "round-1";
        round->cardPackages = std::vector<Api::CardPackage>{Package(1, 10), Package(2, 10), Package(4, 10)};
        // A fixed point 60 s after the fixture is made, not after the panel is shown, so the time
        // a test runs, including the half second in Show(), counts against it.
        round->roundStartTime = Framework::DateTimeHelper::UtcServerTime() + Core::TimeSpan::FromSeconds(60);
        round->bingoLeft.SetValue(0);
        multiplier->featureIsOn = true;
        multiplier->isNeedToShowTutorial = false;
        multiplier->featureUnlockLevel = 5;
        // Position 2 is x3, with unlock level 5.
        SetMultiplier(2);
        inventory->bingoCredits.SetValue(1000);
        // Level 10 falls inside the multiplier table: x1 to x5 have unlock levels up to 8, while
        // x10 starts at 12. Tests thus have multipliers on both sides of the player's level.
        inventory->level.SetValue(10);
        autoBuy->featureAvailable = true;
    }
    ~BuyCardsFixture() {
        // This flag is static and would outlast the fixture, so it is put back for the next test.
        // The log is then ended explicitly, while all the members are still alive.
        Framework::Config::HasNextRound = false;
        logScope.reset();
    }

    // Held where the round screen holds the panel, so that its parts stand at their places on the screen.
    void HoldAsTheRoundScreen() {
        // The placement is put on the holder, and the panel is created as its child, so the parts
        // inherit both position and scale. Depth is left at scale 1.
        screen.buyCards->Transform().SetLocalPosition({0, PanelHolderY, 0});
        screen.buyCards->Transform().SetLocalScale({PanelHolderScale, PanelHolderScale, 1});
    }
    // The slot panels' cover of the cards' place, for the test to move; bound when the panel is built.
    std::shared_ptr<SlotClient::FakeCardsPlaceCover> CoverOfTheCardsPlace() {
        // Call it before the panel or picker is built, since Bind() looks at cardsPlaceCover once.
        // The object returned is the one that gets bound, so the test can move the cover
        // afterwards.
        auto cover = std::make_shared<SlotClient::FakeCardsPlaceCover>();
        cardsPlaceCover = cover;
        return cover;
    }

    // The multiplier at a position of the nine-entry table.
    void SetMultiplier(int position) {
        *multiplier->currentMultiplier = NineMultipliers()[static_cast<std::size_t>(position)];
        // The item and its index are kept in agreement by setting them together. The position must
        // be from 0 to 8, as the table is indexed without a check; position 4, for instance, gives
        // x10.
        multiplier->currentMultiplierIndex = position;
    }

    // The interface is named by the caller and the fake's type is deduced. The result shares
    // ownership with the fixture's pointer, so changes made to a fake later are seen through the
    // binding.
    template <class T>
    static std::shared_ptr<T> As(const auto& fake) {
        return std::static_pointer_cast<T>(fake);
    }

    // Creates the panel without the card reset that Show() adds, for tests that look at it before
    // it is brought up. The view is built before the injection so that its parts are there to
    // receive their services.
    void Build() {
        Bind();
        Engine::SceneObject& object = screen.buyCards->CreateChild("BuyCardsView");
        view = &BuildBuyCardsView(object);
        context->Container().InjectSceneObject(object);
        f.driver.Step();
    }
    // The picker alone under the purchase group, injected and started.
    MultiplierBuyCardsView& BuildPicker() {
        // The same steps as Build() but for the picker alone. The reference stays valid as long as
        // the scene keeps the object.
        Bind();
        Engine::SceneObject& object = screen.buyCards->CreateChild("GRP_Multiplier");
        MultiplierBuyCardsView& picker = BuildMultiplierPicker(object);
        context->Container().InjectSceneObject(object);
        f.driver.Step();
        return picker;
    }
    void Bind() {
        // Makes a second call harmless, so a test may bind early and build later. It also means
        // that a fake replaced by another object after the first call is not picked up; change
        // values inside the existing fake instead.
        if (context) {
            return;
        }
        context = Di::Context::CreateRoot("Bingo");
        Di::Container& c = context->Container();
        c.Bind<IBingoViewModel>().FromInstance(As<IBingoViewModel>(round));
        c.Bind<IMultiplierCardsService>().FromInstance(As<IMultiplierCardsService>(multiplier));
        c.Bind<Framework::IKeyValueStorage>().FromInstance(As<Framework::IKeyValueStorage>(preferences));
        c.Bind<IBingoPopUpViewModel>().FromInstance(As<IBingoPopUpViewModel>(popUps));
        c.Bind<Application::IPlayerViewModel>().FromInstance(As<Application::IPlayerViewModel>(player));
        c.Bind<Application::IPostTutorialService>().FromInstance(
            As<Application::IPostTutorialService>(guide));
        c.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            As<Framework::IGenericPopUpViewModel>(genericPopUps));
        c.Bind<Framework::ILoadingScreenViewModel>().FromInstance(
            As<Framework::ILoadingScreenViewModel>(loading));
        c.Bind<Framework::IOverlayPopUpViewModel>().FromInstance(
            As<Framework::IOverlayPopUpViewModel>(overlay));
        c.Bind<Application::IShowViewModel>().FromInstance(As<Application::IShowViewModel>(show));
        c.Bind<Application::IFeaturesUnlockService>().FromInstance(
            As<Application::IFeaturesUnlockService>(unlocks));
        c.Bind<IBingoBuddyViewModel>().FromInstance(As<IBingoBuddyViewModel>(buddy));
        c.Bind<Application::IMomentsViewModel>().FromInstance(As<Application::IMomentsViewModel>(moments));
        c.Bind<Application::ICollectionsService>().FromInstance(
            As<Application::ICollectionsService>(collections));
        c.Bind<Framework::IInventoryViewModel>().FromInstance(As<Framework::IInventoryViewModel>(inventory));
        c.Bind<Application::IPartnersViewModel>().FromInstance(As<Application::IPartnersViewModel>(partners));
        c.Bind<IAutoBuyService>().FromInstance(As<IAutoBuyService>(autoBuy));
        c.Bind<Application::IPullTabPartyViewModel>().FromInstance(
            As<Application::IPullTabPartyViewModel>(pullTab));
        c.Bind<Application::IEventService>().FromInstance(As<Application::IEventService>(events));
        c.Bind<IContainerViewModel>().FromInstance(As<IContainerViewModel>(gameScene));
        // Without a cover no binding is made at all, in place of binding a null pointer, so the
        // panel is also tested in a context that has none.
        if (cardsPlaceCover) {
            c.Bind<SlotClient::ICardsPlaceCover>().FromInstance(cardsPlaceCover);
        }
        // No test looks at the sounds through this fixture, so the fake is kept by the container
        // and not by a member.
        c.Bind<Framework::IAudioService>().FromInstance(
            As<Framework::IAudioService>(std::make_shared<Framework::FakeAudioService>()));
        // Comes last, when all the bindings above have been made.
        context->Start();
    }
    // Builds and starts the panel, then the joined round's card reset shows it.
    void Show() {
        Build();
        Reset();
    }
    void Reset() {
        // Clearing is the signal, even when the list is already empty, as it is on the first
        // Show(). The half second that follows gives the panel time to reappear.
        round->cards.Clear();
        Run(0.5);
    }
    void Run(double seconds) {
        // The count passed along grows with the time, 30 for each second plus 2. For 0.5 s that is
        // 15 + 2 = 17, and a very short time still gets 2 and not 0.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds), static_cast<int>(seconds * 30) + 2);
    }
    // Each ball goes in at the front, so the latest call is first: Call(3) on an empty list leaves
    // 3, 2, 1. Numbering begins at 1 on every use, so a second Call() repeats numbers, and 0 adds
    // nothing.
    void Call(int balls) {
        for (int ball = 1; ball <= balls; ++ball) {
            round->ballCalls.Insert(0, ball);
        }
    }
    // Presses the button on the view directly, with no pointer or event system needed.
    void Play() { view->_playButton->Press(); }
    // The lines of the purchases and pop-ups, in order.
    std::vector<std::string> Purchases() const {
        std::vector<std::string> lines;
        for (const std::string& line : *round->calls) {
            // The round's fake records its other calls in the same list. Keeping those that begin
            // with this name lets a test compare the whole result without listing unrelated calls.
            if (line.starts_with("PurchaseCardPackage")) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Picks out the events of one hook from what the memory appender has collected, so a test can
    // check one kind of event without regard to the others.
    std::vector<std::string> Analytics(Framework::AnalyticsHook hook) const {
        return AnalyticsSent(*memory, hook);
    }
};

}  // namespace Tovak::BingoClient::Testing
