/*
 * Drives a real WaitingFlowsService through rounds, purchases and bingo calls on a manual clock
 * and checks which prompts reach the fake pop-ups. PromptsFixture writes four flow settings into
 * the shared client configuration, and Start builds the service from them. Most rules sit in a
 * table whose rows hold the settings, a script that plays the rounds and the pop-ups expected in
 * order. The single tests cover the saved counters, the request and analytics around a prompt, and
 * what happens once the room's objects are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeControlMinigame.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/prompts/WaitingFlowsService.h"
#include "onboarding/testing/OnboardingLog.h"
#include "onboarding/testing/TutorialClientConfig.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"

namespace Tovak::Application::Testing {
namespace {

// The cases fill this by position, so the order of the fields is part of the table: {true, 1,
// false, true, 0, true} is enabled, priority 1, shown at the round's end and only after a won
// round. Moving a field would change cases without a compile error. The defaults set neither
// trigger.
struct Flow {
    bool enabled = true;
    int priority = 1;
    bool afterCardPurchase = false;
    bool beforeRoundEnd = false;
    int roundsAfterStart = 0;
    bool lastRoundWon = false;
    bool showSecondTime = false;

    // Writes all seven settings, including the false and zero ones, so nothing the base
    // configuration holds for them shows through.
    void Into(Api::WaitingFlowConfig& config) const {
        config.set_enabled(enabled);
        config.set_priority(priority);
        config.set_after_card_purchase(afterCardPurchase);
        config.set_before_round_end(beforeRoundEnd);
        config.set_rounds_after_start(roundsAfterStart);
        config.set_last_round_won(lastRoundWon);
        config.set_show_second_time(showSecondTime);
    }
};

constexpr Flow Off{false};

// The prompts over the room's recording pop-ups and mini game, on the manual clock; the pop-ups shown are
// the lines of `popUps->calls`.
struct PromptsFixture {
    Core::TestDriver driver;
    OnboardingLog log{driver};
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> prefs = std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakePostTutorialService> guide = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<BingoClient::FakeBingoPopUpViewModel> popUps =
        std::make_shared<BingoClient::FakeBingoPopUpViewModel>();
    std::shared_ptr<Framework::FakeControlMinigame> miniGame = std::make_shared<Framework::FakeControlMinigame>();
    // Stays null until Start, so a test can first change the saved text or other input the service
    // will meet.
    std::shared_ptr<WaitingFlowsService> service;

    // The parameters run rate, name, slots, chat, while the service's own order, seen in its saved
    // text, puts slots before the name. Ties between equal prompts follow the service's order, not
    // this one.
    PromptsFixture(Flow rate, Flow name, Flow slots, Flow chat) {
        Api::ClientConfig config = TutorialClientConfig();
        rate.Into(*config.mutable_waiting_flows()->mutable_rate_app_flow());
        name.Into(*config.mutable_waiting_flows()->mutable_change_name_flow());
        slots.Into(*config.mutable_waiting_flows()->mutable_slots_flow());
        chat.Into(*config.mutable_waiting_flows()->mutable_chat_flow());
        Framework::Config::SetClientConfig(&config);
        // A device log-in is the one the table uses for asking a name; the row with a social
        // log-in replaces it before starting the service again.
        api->loggedInWith = Net::LogInMethod::Device;
        player->playerState = std::make_shared<Api::PlayerState>();
    }
    ~PromptsFixture() {
        // A test may end without having called Start. The reset afterwards matters because the
        // configuration is shared by the whole process and would carry over into the next test.
        if (service) {
            service->Dispose();
        }
        Framework::Config::ResetToDefaults();
    }

    // May be called again after the old service was disposed, as the name cases do. The saved
    // preferences and the fakes carry over to the new service. The room's pop-ups and mini game
    // are handed over only after Initialize.
    void Start() {
        service = std::make_shared<WaitingFlowsService>(api, store, player, prefs, guide,
                                                        std::make_shared<Framework::JsonSerializer>());
        service->Initialize();
        service->SetupBingoViewModel(popUps);
        service->SetupMiniGameControls(miniGame);
    }
    // A purchase for a round that starts that many seconds from now.
    void Buy(double seconds) {
        // The manual clock moves only through Run, so the gap to the round's start is exactly the
        // number given.
        service->CardPurchase(driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds));
    }
    void Run(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const std::string& line : *popUps->calls) {
            // rfind with position 0 can match only at the start, so this is a prefix test that
            // leaves out the other recorded calls. The function reads popUps, so it must not be
            // called after a test has reset that pointer.
            if (line.rfind("Show", 0) == 0) {
                shown.push_back(line);
            }
        }
        return shown;
    }
};

// The four flows go to the fixture in this order. The script runs after Start, on a service that
// has seen no round yet.
struct PromptCase {
    const char* name;
    Flow rate, changeName, slots, chat;
    std::function<void(PromptsFixture&)> play;
    std::vector<std::string> shown;
};

// GoogleTest finds this by the type's namespace and uses it to print a failing case; without it
// the parameter would appear as raw bytes.
void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }

// The first session's first round has finished and a second has started: every enabled prompt has counted
// two rounds.
void SecondRound(PromptsFixture& f) {
    f.service->RoundStart();
    f.service->RoundFinish();
    f.service->RoundStart();
}

// Both leave rounds_after_start at 0, so a single counted round is enough for them. Purchase sets
// the third field, RoundEnd the fourth.
const Flow Purchase{true, 1, true};
const Flow RoundEnd{true, 1, false, true};

class WaitingFlowsCases : public ::testing::TestWithParam<PromptCase> {};

TEST_P(WaitingFlowsCases, ShowsAtMostOnePromptARound) {
    const PromptCase& c = GetParam();
    PromptsFixture f(c.rate, c.changeName, c.slots, c.chat);
    f.Start();
    c.play(f);
    // The whole list is compared, so an extra, absent or reordered pop-up fails the case.
    EXPECT_EQ(f.Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitingFlowsCases,
    ::testing::Values(
        PromptCase{"PurchaseTenSecondsBeforeTheStart", Purchase, Off, Off, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       // Exactly 10 seconds is too short. The next row shows that 11 is enough, so
                       // the limit itself is excluded.
                       f.Buy(10);
                   },
                   {}},
        PromptCase{"PurchaseElevenSecondsBeforeTheStart", Purchase, Off, Off, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.Buy(11);
                   },
                   {"ShowRateUsPopup"}},
        PromptCase{"NoneBeforeARoundHasFinished", Purchase, Off, Off, Off,
                   [](PromptsFixture& f) {
                       // Two starts count two rounds, which would satisfy the setting of 0. Only
                       // the lack of a finished round holds the prompt back.
                       f.service->RoundStart();
                       f.service->RoundStart();
                       f.Buy(30);
                   },
                   {}},
        // rounds_after_start 2 needs three counted rounds.
        PromptCase{"RoundsAfterStartCountsRoundsStrictly", {true, 1, true, false, 2}, Off, Off, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       // The count is 2 here and 2 > 2 is false; the next start makes it 3.
                       f.Buy(30);
                       f.service->RoundStart();
                       f.Buy(30);
                   },
                   {"ShowRateUsPopup"}},
        PromptCase{"FewerRoundsAfterStartFirst", {true, 1, true, false, 1}, Off, Purchase, Off,
                   [](PromptsFixture& f) {
                       // Both prompts qualify after two rounds, as 2 > 1 and 2 > 0. Slots wins
                       // with 0 against 1, although the rate prompt comes earlier in the list.
                       SecondRound(f);
                       f.Buy(30);
                   },
                   {"ShowPlaySlotsPopup"}},
        PromptCase{"ThenTheSmallerPriority", {true, 2, true}, Off, Off, Purchase,
                   [](PromptsFixture& f) {
                       // Both need the same number of rounds, so priority decides: chat with 1
                       // goes before the rate prompt with 2.
                       SecondRound(f);
                       f.Buy(30);
                   },
                   {"ShowChatPopup"}},
        PromptCase{"ThenTheListOrder", Off, Off, Purchase, Purchase,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.Buy(30);
                   },
                   {"ShowPlaySlotsPopup"}},
        PromptCase{"OnePromptARound", Purchase, Off, RoundEnd, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.Buy(30);
                       // The first purchase has used up the round's one prompt. Neither this
                       // purchase nor the round's end may add another, even after 6 seconds, which
                       // is past the 5 second delay.
                       f.Buy(30);
                       f.service->BingoCall(false, true);
                       f.Run(6);
                   },
                   {"ShowRateUsPopup"}},
        PromptCase{"RoundEndFiveSecondsLater", Off, Off, RoundEnd, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.service->BingoCall(true, true);
                       f.service->BingoCall(false, true);
                       // The two runs straddle the delay: nothing after 4.9 seconds, the pop-up by
                       // 5.1.
                       f.Run(4.9);
                       EXPECT_TRUE(f.Shown().empty());
                       f.Run(0.2);
                   },
                   {"ShowPlaySlotsPopup"}},
        // The first eligible prompt wants a won round: nothing, though a later one would qualify.
        PromptCase{"LastRoundWonWithoutABingo", {true, 1, false, true, 0, true}, Off, RoundEnd, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       // Both prompts tie on rounds and priority, so the rate prompt is picked by
                       // list order. It needs the bingo that the second argument denies, and the
                       // service does not go on to slots.
                       f.service->BingoCall(false, false);
                       f.Run(6);
                   },
                   {}},
        PromptCase{"LastRoundWonWithABingo", {true, 1, false, true, 0, true}, Off, RoundEnd, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.service->BingoCall(false, true);
                       f.Run(6);
                   },
                   {"ShowRateUsPopup"}},
        // A show game within the 5 s cancels the show; the round still has had no prompt.
        PromptCase{"AShowGameWithinTheDelayCancels", Purchase, Off, RoundEnd, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.service->BingoCall(false, true);
                       f.Run(2);
                       f.service->SetIsShowGameActiveNow(true);
                       // The clock now stands at 6 seconds, past the planned show at 5. The show
                       // is dropped, not put off, so the slots pop-up does not appear after the
                       // game ends and the purchase can still use the round's prompt.
                       f.Run(4);
                       f.service->SetIsShowGameActiveNow(false);
                       f.Buy(30);
                   },
                   {"ShowRateUsPopup"}},
        // Neither a purchase nor the round's end shows a prompt over a show game on screen.
        PromptCase{"NoneWhileAShowGameIsOnScreen", Purchase, Off, RoundEnd, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.service->SetIsShowGameActiveNow(true);
                       f.Buy(30);
                       // Here the show game is already on screen when the round ends, unlike the
                       // case above, where it starts during the delay.
                       f.service->BingoCall(false, true);
                       f.Run(6);
                       EXPECT_TRUE(f.Shown().empty());
                       f.service->SetIsShowGameActiveNow(false);
                       f.Buy(30);
                   },
                   {"ShowRateUsPopup"}},
        PromptCase{"ShownOnceWithoutShowSecondTime", {true, 1, true}, Off, Off, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.Buy(30);
                       // The show set the count back to 0 and these two starts raise it to 2,
                       // enough for another show. The earlier show is what blocks it.
                       f.service->RoundStart();
                       f.service->RoundStart();
                       f.Buy(30);
                   },
                   {"ShowRateUsPopup"}},
        PromptCase{"TwiceWithShowSecondTime", {true, 1, true, false, 0, false, true}, Off, Off, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.Buy(30);
                       // One start lifts the count from 0 to 1, and 1 > 0 allows the second show.
                       // The third purchase meets the same count but shows nothing, so two is the
                       // limit.
                       f.service->RoundStart();
                       f.Buy(30);
                       f.service->RoundStart();
                       f.Buy(30);
                   },
                   {"ShowRateUsPopup", "ShowRateUsPopup"}},
        PromptCase{"ADevicePlayerIsAskedItsName", Off, Purchase, Off, Off,
                   [](PromptsFixture& f) {
                       SecondRound(f);
                       f.Buy(30);
                   },
                   {"ShowChangeNamePopUp"}},
        PromptCase{"ASocialLogInIsNeverAskedItsName", Off, Purchase, Off, Off,
                   [](PromptsFixture& f) {
                       // The test body has already called Start, so the case ends that service and
                       // starts a new one under the other log-in.
                       f.service->Dispose();
                       f.api->loggedInWith = Net::LogInMethod::Facebook;
                       f.Start();
                       SecondRound(f);
                       f.Buy(30);
                   },
                   {}},
        PromptCase{"ANameChangedOnTheServerIsNotAskedAgain", Off, Purchase, Off, Off,
                   [](PromptsFixture& f) {
                       f.service->Dispose();
                       // Set between the two services so that the new one starts with a player
                       // whose name the server already has as changed.
                       f.player->playerState->set_waiting_flow_player_name_changed(true);
                       f.Start();
                       SecondRound(f);
                       f.Buy(30);
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaitingFlowsService, APromptHidesTheHandsTurnsTheMiniGameOffAndStoresItsCounters) {
    PromptsFixture f(Purchase, Off, Off, Off);
    f.Start();
    SecondRound(f);
    // A stream that never emits keeps the pop-up open, so the checks below see the state while it
    // is on screen.
    f.popUps->closed = Rx::Observable<>::Never<Rx::Unit>();
    f.Buy(30);
    EXPECT_EQ(*f.miniGame->calls, std::vector<std::string>{"DisableMiniGame"});
    EXPECT_EQ(*f.guide->calls, std::vector<std::string>{"SetHandsActive(false, 0)"});
    EXPECT_EQ(f.log.AnalyticsNames(), std::vector<std::string>{"rate_app"});
    // Compared as exact text, so key order and indentation count. The rate prompt had counted two
    // rounds: its show resets RoundTimes to 0 and raises ShowTimes to 1. The disabled prompts have
    // counted nothing.
    EXPECT_EQ(f.prefs->texts.at("WaitingFlows"),
              "{\n"
              "  \"RateUp\": {\n    \"RoundTimes\": 0,\n    \"ShowTimes\": 1,\n    \"UserInteracted\": false\n  },\n"
              "  \"SlotsGame\": {\n    \"RoundTimes\": 0,\n    \"ShowTimes\": 0,\n    \"UserInteracted\": false\n  },\n"
              "  \"ChangeName\": {\n    \"RoundTimes\": 0,\n    \"ShowTimes\": 0,\n    \"UserInteracted\": false\n  },\n"
              "  \"Chat\": {\n    \"RoundTimes\": 0,\n    \"ShowTimes\": 0,\n    \"UserInteracted\": false\n  }\n"
              "}");
    // The pop-up's close shows the hands again.
    ASSERT_EQ(f.popUps->actions.size(), 1U);
    // Calls the action handed to the pop-up, as its close would. The size check above stops the
    // test before front() is used on an empty list.
    f.popUps->actions.front()();
    EXPECT_EQ(f.guide->calls->back(), "SetHandsActive(true, 0)");

    // Rating closes the prompt for good: the server is told, the event sent.
    f.service->CloseRateUs();
    ASSERT_EQ(f.api->requests.size(), 1U);
    EXPECT_EQ(f.api->requests.front().path, "profile/set-review-completed");
    EXPECT_EQ(f.api->requests.front().method, Framework::HttpApiMethod::POST);
    EXPECT_EQ(f.log.AnalyticsNames().back(), "rating_popup");
}

TEST(WaitingFlowsService, ACountedSaveReadsBackAndAnUnreadableOneStartsAtZero) {
    PromptsFixture f(Purchase, Off, Off, Off);
    // Only one of the four prompts is in this save, and it still loads.
    f.prefs->texts["WaitingFlows"] = R"({"RateUp": {"RoundTimes": 5, "ShowTimes": 0, "UserInteracted": false}})";
    f.Start();
    // Gives the finished round that a prompt needs. The five rounds come from the save, and 5 > 0
    // lets the purchase show it.
    f.service->RoundFinish();
    f.Buy(30);
    EXPECT_EQ(f.Shown(), std::vector<std::string>{"ShowRateUsPopup"});

    // Built while the first fixture still lives, so its configuration replaces the shared one; the
    // flows are equal.
    PromptsFixture g(Purchase, Off, Off, Off);
    g.prefs->texts["WaitingFlows"] = "{not json";
    g.Start();
    g.service->RoundFinish();
    g.Buy(30);
    // With the counters at zero, 0 > 0 is false. The same calls showed the prompt above, so a
    // finish alone does not count as a round.
    EXPECT_TRUE(g.Shown().empty());
    const std::vector<std::string> lines = g.log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("ERROR|#waitingflow The saved state cannot be read", 0) == 0;
    }));
}

TEST(WaitingFlowsService, TheRoomsCollaboratorsAreNotUsedAfterTheRoom) {
    PromptsFixture f(Purchase, Off, Off, Off);
    f.Start();
    SecondRound(f);
    // The fixture gives up its own pointers, as when a room closes. The purchase would otherwise
    // qualify, and the untouched guide shows that the service stops before it hides the hands.
    f.popUps.reset();
    f.miniGame.reset();
    f.Buy(30);
    EXPECT_TRUE(f.guide->calls->empty());

    // The tutorial's name step without a mini game counts as a show of the change-name prompt.
    auto popUps = std::make_shared<BingoClient::FakeBingoPopUpViewModel>();
    f.service->SetupBingoViewModel(popUps);
    bool closed = false;
    auto shown = f.service->ShowChangeName([&closed] { closed = true; }).Subscribe();
    EXPECT_EQ(*popUps->calls, std::vector<std::string>{"ShowChangeNamePopUp"});
    // The show is counted although the change-name flow is switched off in the configuration.
    EXPECT_NE(f.prefs->texts.at("WaitingFlows").find("\"ChangeName\": {\n    \"RoundTimes\": 0,\n    \"ShowTimes\": 1"),
              std::string::npos);
    // Ends the subscription while the captured flag still exists; the fixture disposes the service
    // only after that local is gone.
    shown.Dispose();
}

TEST(WaitingFlowsService, PlayingTheSlotForcesTheMiniGameOnAndEndsThePrompt) {
    PromptsFixture f(Off, Off, Purchase, Off);
    f.Start();
    f.service->PlaySlot();
    EXPECT_EQ(*f.miniGame->calls, std::vector<std::string>{"ForceEnableMiniGame"});
    EXPECT_FALSE(f.service->IsSlotActiveNow());
    // Two rounds and a purchase 30 seconds ahead would normally show the slots prompt. Having
    // played the slot is what withholds it.
    SecondRound(f);
    f.Buy(30);
    EXPECT_TRUE(f.Shown().empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
