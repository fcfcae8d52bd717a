#include "apps/vandrel-play/PlayTour.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/OpenedPages.h"
#include "apps/vandrel-play/PlayerInput.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/TourRunner.h"
#include "apps/vandrel-play/TourStarts.h"
#include "apps/vandrel-play/probes/BingoHallProbe.h"
#include "apps/vandrel-play/probes/CollectionsProbe.h"
#include "apps/vandrel-play/probes/EconomyProbe.h"
#include "apps/vandrel-play/probes/EggsProbe.h"
#include "apps/vandrel-play/probes/EventsProbe.h"
#include "apps/vandrel-play/probes/GoldenBallProbe.h"
#include "apps/vandrel-play/probes/GuideProbe.h"
#include "apps/vandrel-play/probes/HostModeProbe.h"
#include "apps/vandrel-play/probes/InboxProbe.h"
#include "apps/vandrel-play/probes/LobbyProbe.h"
#include "apps/vandrel-play/probes/LogInProbe.h"
#include "apps/vandrel-play/probes/MiniGameProbe.h"
#include "apps/vandrel-play/probes/MomentsProbe.h"
#include "apps/vandrel-play/probes/PartnersProbe.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "apps/vandrel-play/probes/ProfileProbe.h"
#include "apps/vandrel-play/probes/PullTabProbe.h"
#include "apps/vandrel-play/probes/RoomProbe.h"
#include "apps/vandrel-play/probes/RoundProbe.h"
#include "apps/vandrel-play/probes/ShowGameProbe.h"
#include "apps/vandrel-play/probes/SlotRoomProbe.h"
#include "apps/vandrel-play/probes/SocialProbe.h"
#include "apps/vandrel-play/probes/SoloSlotProbe.h"
#include "apps/vandrel-play/probes/TutorialProbe.h"
#include "backend/LocalBackend.h"
#include "backend/areas/BingoHallArea.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/EggsArea.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/InboxArea.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/ProfileArea.h"
#include "backend/areas/PullTabArea.h"
#include "backend/areas/ReferralArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/areas/SlotRoomArea.h"
#include "backend/areas/VideoArea.h"
#include "backend/areas/WebShopArea.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/ICardViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/StoreType.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/popups/APopUpView.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/input/Key.h"
#include "platform/engine/scene/World.h"
#include "platform/notifications/LibnotifyNotifier.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BasePlayerInfo.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/PartnersCollab.pb.h"
#include "protocol/common/PartnersMilestone.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Play {

namespace {

using Framework::ApplicationState;

constexpr int BallCount = 12;
// The coded room's count-down holds the guide's hand, the purchase, the chat and the gifts.
constexpr double RoundCountDownSeconds = 25;
// The inbox's and the chat's rooms hold their count-downs past what their stops do.
constexpr double LongCountDownSeconds = 90;
// The round's end holds the winners, the round reward and the show's games in the break after it.
constexpr double BreakSeconds = 120;
constexpr const char* WrongCode = "4321";
constexpr const char* ChatLine = "Good luck, everyone!";
// The late entry's room starts its round soon after the player is in.
constexpr double LateEntryCountDownSeconds = 12;
// Past this many balls a round's entry has closed.
constexpr int LateEntryBalls = 6;
// Enough coins for the thumbs-up.
constexpr std::int64_t GiftCoins = 100;
// The trivia answer the player taps: the first, the right one.
constexpr int TriviaAnswer = 0;
// The hot round's room starts its round once the player is in and has bought cards.
constexpr double HotRoundCountDownSeconds = 20;
// The mini game's room: the break before its round holds the lobby, a spin and the get-ready panel (8 s
// before the round).
constexpr double MiniGameCountDownSeconds = 45;
// The slot room's bets per line: the major jackpot's least, which the canned jackpot spin pays, and the
// room's least, at which the later spins are played.
constexpr int TourJackpotBet = 500;
constexpr int TourLeastBet = 10;
// Sunqueen's free-spin series with its anticipated reels takes over a minute.
constexpr double SunqueenCountDownSeconds = 150;
// The animal on the first card that the hot round's stop catches.
constexpr const char* CaughtAnimal = "fox";
// The address the e-mail share is given.
constexpr const char* TourEmail = "tour.player@corvel.example";
// The operators' message the room pushes while the player is in it.
constexpr const char* PushedMessage = "The Main Room pays double credits for the next hour!";
// The names the profile's field is given: one too short, then the new one.
constexpr const char* ShortName = "Al";
constexpr const char* NewName = "Ivy Rose";
// The built-in picture, the frame and the nameplate the profile chooses, among those the player holds.
constexpr int ChosenPicture = 3;
constexpr Api::ItemId ChosenFrame = Api::PlayerFrameMint;
constexpr Api::ItemId ChosenNameplate = Api::PlayerNameplatePink;
// A bonus code the back end does not know.
constexpr const char* UnknownBonusCode = "BINGO777";

class PlayTour;

// A stop of the table: its steps, and where a group begins, what its fresh player starts from.
struct TourStop {
    const char* name = nullptr;
    FreshStart (*start)(const PlayTourOptions&) = nullptr;
    std::vector<TourStep> (PlayTour::*steps)() = nullptr;
};

class PlayTour {
public:
    PlayTour(Apps::AppContext& app, Backend::LocalBackend& backend, Application::ProjectContext& project,
             PlayTourOptions options, std::shared_ptr<PlayTourResult> result);
    ~PlayTour();
    PlayTour(const PlayTour&) = delete;
    PlayTour& operator=(const PlayTour&) = delete;

    // --- The stops' steps, in the table's order (Table below)

    // The log-in screen, NEW PLAYER, the loading and the scripted tutorial round, each control tapped where
    // it is shown.
    std::vector<TourStep> TutorialSteps() {
        const auto control = [this](int step, TutorialControl which) {
            return [this, step, which] { return tutorial_.ControlAt(step, which); };
        };
        const auto at = [this](int step) { return [this, step] { return tutorial_.Step() == step; }; };
        constexpr double Settle = 0.6;
        return {
            {.name = "log-in-screen",
             .picture = true,
             .until = [this] { return logIn_.MethodsAsked(); },
             .settle = 0.5},
            {.name = "new-player", .picture = true, .tap = [this] { return logIn_.NewPlayerButton(); }},
            {.name = "loading",
             .picture = true,
             .until =
                 [this] {
                     return InState(ApplicationState::Loading) || InState(ApplicationState::Tutorial);
                 }},
            // The tutorial's scene shows the bingo hall's install reward first.
            HallRewardClosed("tutorial-hall-reward-closed"),
            {.name = "tutorial-buy", .picture = true, .until = at(1), .settle = Settle},
            {.name = "tutorial-patterns",
             .picture = true,
             .tap = control(1, TutorialControl::BuyCard),
             .until = at(2),
             .settle = Settle},
            {.name = "patterns-closed",
             .tap = control(2, TutorialControl::PatternsClose),
             .until = at(3),
             .settle = Settle},
            {.name = "tutorial-daub",
             .picture = true,
             .tap = control(3, TutorialControl::Background),
             .until = at(4),
             .settle = Settle},
            {.name = "cell-50-daubed",
             .tap = control(4, TutorialControl::Cell50),
             .until = at(6),
             .settle = Settle},
            {.name = "cell-1-daubed",
             .tap = control(6, TutorialControl::Cell1),
             .until = at(7),
             .settle = Settle},
            {.name = "tutorial-booster",
             .picture = true,
             .tap = control(7, TutorialControl::Cell21),
             .until = at(8),
             .settle = Settle},
            {.name = "tutorial-bingo",
             .picture = true,
             .tap = control(8, TutorialControl::Booster),
             .until = [this] { return tutorial_.Step() == 9 && tutorial_.BingoReady(); },
             .settle = Settle},
            {.name = "tutorial-awesome",
             .picture = true,
             .tap = control(9, TutorialControl::Bingo),
             .until = at(10),
             .settle = Settle},
            {.name = "tutorial-host",
             .picture = true,
             .tap = control(10, TutorialControl::Awesome),
             .until = at(11),
             .settle = Settle},
            {.name = "tutorial-finished",
             .tap = control(11, TutorialControl::Background),
             .until = [this] { return InState(ApplicationState::Lobby); }},
        };
    }

    // The lobby after the tutorial, drawn 0.5 s after it allows play (once the carousel has centred its
    // card); then the day's bonus, ready, opened from its button in the lobby's icon column and collected.
    std::vector<TourStep> LobbySteps() {
        return {
            {.name = "lobby", .picture = true, .until = [this] { return WatchLobby(); }, .settle = 0.5},
            {.name = "daily-bonus",
             .picture = true,
             .tap =
                 [this] { return economy_.DailyBonusReady() ? economy_.DailyBonusButton() : std::nullopt; },
             .until = [this] { return economy_.DailyBonusCollect().has_value(); },
             .settle = 1},
            {.name = "daily-bonus-collected",
             .picture = true,
             .tap = [this] { return economy_.DailyBonusCollect(); },
             .until =
                 [this] {
                     return !economy_.DailyBonusPopUpOpen() &&
                            backend_.Area<Backend::DailyBonusArea>().Collections() == 1 &&
                            economy_.DailyBonusCountingDown() && WatchLobby();
                 },
             .settle = 1.5},
        };
    }

    // The lobby's store button, the store on its offers, the offers' web-shop banner (its OPEN hands the
    // browser the shop's page with the vendor's token), the Coins tab, a pack bought through the local
    // purchasing sheet (the back end validates its receipt), the congratulation closed, the store closed.
    std::vector<TourStep> StoreSteps() {
        return {
            {.name = "store",
             .picture = true,
             .tap = [this] { return economy_.Priced(TourCoinsPack) ? lobby_.StoreButton() : std::nullopt; },
             .until = [this] { return economy_.StoreShown(); },
             .settle = 0.5},
            {.name = "web-shop",
             .picture = true,
             .tap = [this] { return economy_.WebShopButton(); },
             .until = [this] { return ShopPageOpened(); },
             .settle = 0.5},
            {.name = "store-coins",
             .picture = true,
             .tap = [this] { return economy_.StoreTab(Framework::StoreType::Coins); },
             .until = [this] { return economy_.CoinsPackShown(TourCoinsPack); },
             .settle = 0.5},
            {.name = "store-congratulation",
             .picture = true,
             .tap = [this] { return economy_.CoinsPackButton(TourCoinsPack); },
             .until = [this] { return economy_.CongratulationOpen(); },
             .settle = 0.8},
            {.name = "congratulation-closed",
             .tap = [this] { return economy_.CongratulationConfirm(); },
             .until =
                 [this] {
                     return !economy_.CongratulationOpen() && economy_.CoinsPackBuyable(TourCoinsPack);
                 }},
            {.name = "store-closed",
             .tap = [this] { return economy_.StoreCloseButton(); },
             .until = [this] { return !economy_.StoreShown() && WatchLobby(); },
             .settle = 0.5},
        };
    }

    // The live-ops events: the timed events' icons of the lobby's column counting down, the top one tapped:
    // its pop-up, closed. (The collection events' bars are drawn in the room's stop and a staged event's
    // reward in the back stop, where a player meets them, their pictures named live-ops- too.)
    std::vector<TourStep> EventSteps() {
        return {
            {.name = "live-ops-column",
             .picture = true,
             .until = [this] { return WatchLobby() && events_.LobbyIconsCounting() > 0; },
             .settle = 1},
            {.name = "live-ops-event-popup",
             .picture = true,
             .tap = [this] { return events_.LobbyIcon(0); },
             .until = [this] { return events_.EventPopUpClose().has_value(); },
             .settle = 1},
            {.name = "live-ops-event-popup-closed",
             .tap = [this] { return events_.EventPopUpClose(); },
             .until = [this] { return !events_.EventPopUpOpen() && WatchLobby(); },
             .settle = 0.5},
        };
    }

    // Three timed events with icons in a room: the top bar's row holds two whole, the earliest end by the
    // inbox; a swipe across it brings the third into its place, which comes to rest on two whole icons.
    std::vector<TourStep> TopBarEventSteps() {
        return {
            // The room card is tapped once the lobby takes taps: a tap in its first frames may be lost.
            {.name = "live-ops-top-bar-lobby", .until = [this] { return WatchLobby(); }, .settle = 1},
            MainRoomEntered("live-ops-top-bar-room"),
            {.name = "live-ops-top-bar",
             .picture = true,
             .until = [this] { return events_.TopBarIcons() == 3 && events_.TopBarIconsWhole() == 2; },
             .settle = 1},
            {.name = "live-ops-top-bar-swipe",
             .play =
                 [this] {
                     const std::optional<UiScreenRect> place = events_.TopBarPlace();
                     if (!place) {
                         return false;
                     }
                     const float y = (place->min.y + place->max.y) / 2;
                     Hands().Swipe({place->min.x + 20, y}, {place->max.x - 10, y}, 8);
                     WaitFor(1);
                     return true;
                 }},
            {.name = "live-ops-top-bar-scrolled",
             .picture = true,
             .until = [this] { return events_.TopBarIcons() == 3 && events_.TopBarIconsWhole() == 2; },
             .settle = 0.5},
        };
    }

    // The coded room: its code (a wrong one refused, then the right one), the host's loading screen, the
    // room's, the guide's hand on Play in a guided room, a chat line sent and echoed, the thumbs-up and
    // others' gifts, and the purchase by Play as the round starts.
    std::vector<TourStep> RoomSteps() {
        std::vector<TourStep> steps = {
            {.name = "room-code-wrong", .picture = true, .play = [this] { return EnterRoomCode(WrongCode); }},
            {.name = "wrong-code",
             .picture = true,
             .play =
                 [this] {
                     submitted_ = submitted_ || SubmitRoomCode();
                     return submitted_;
                 },
             .until = [this] { return OpenPopUpTitled(app_.world, "WRONG CODE") != nullptr; },
             .settle = 0.8},
            {.name = "room-code", .picture = true, .play = [this] { return EnterRightCode(); }},
            // The round the room announces: its count-down holds the rest of the room.
            {.name = "host-loading",
             .picture = true,
             .script = [this] { backend_.Room().ScheduleRound(InSeconds(RoundCountDownSeconds)); },
             .play =
                 [this] {
                     entered_ = entered_ || SubmitRoomCode();
                     return entered_;
                 },
             .until = [this] { return !InState(ApplicationState::Lobby) || !lobby_.RoomCodeOpen(); },
             .settle = 0.4},
            {.name = "room-loading",
             .picture = true,
             .until = [this] { return InState(ApplicationState::Game) && round_.InRoom(); }},
        };
        if (!options_.faults) {
            // The player's first room is guided: its banner and, after the idle seconds, the hand on Play.
            steps.push_back({.name = "guided-hand-on-play",
                             .picture = true,
                             .until =
                                 [this] {
                                     auto round = round_.Round();
                                     return round != nullptr && round->RoundId() &&
                                            !lobby_.HostLoadingShown() && guide_.At(2) && guide_.Shows(2) &&
                                            guide_.HandOn("BTN_Play");
                                 },
                             .settle = 0.5});
        }
        steps.push_back({.name = "chat",
                         .picture = true,
                         .play = [this] { return TypeChatLine(); },
                         .until = [this] { return room_.ChatEndsWith(ChatLine); },
                         .settle = 0.5});
        steps.push_back({.name = "gifts", .picture = true, .play = [this] { return SendGifts(); }});
        steps.push_back(
            {.name = "purchase", .picture = true, .play = [this] { return BuyCards(); }, .settle = 1});
        // The running collection events' bars, under the boosters once the purchase panel has gone.
        steps.push_back({.name = "live-ops-event-bar",
                         .picture = true,
                         .until = [this] { return events_.BarsCounting() == 2 && !round_.PlayButton(); },
                         .settle = 0.5});
        return steps;
    }

    // The guided round: the guide's prompt to daub at the first called number, the balls daubed by taps, its
    // prompt to call bingo, the bingo, the end panel with the place won and its CONTINUE, which unlocks the
    // HUD. The faults' tour plays its rooms without the guide.
    std::vector<TourStep> GuidedSteps() {
        if (options_.faults) {
            return {
                {.name = "daubs",
                 .picture = true,
                 .script = [this] { ChooseBalls(); },
                 .play = [this] { return PlayBalls(); },
                 .settle = 1},
                {.name = "bingo", .picture = true, .play = [this] { return CallBingo(); }, .settle = 1},
            };
        }
        return {
            {.name = "guided-daub-prompt",
             .picture = true,
             .script = [this] { ChooseBalls(); },
             .play =
                 [this] {
                     if (guide_.At(4) && guide_.Shows(4)) {
                         return true;
                     }
                     // A called number left undaubed brings the prompt.
                     PlayBalls(false);
                     return false;
                 },
             .settle = 0.5},
            {.name = "daubs", .picture = true, .play = [this] { return PlayBalls(); }, .settle = 1},
            {.name = "guided-bingo-prompt",
             .picture = true,
             .until = [this] { return guide_.At(5) && guide_.Shows(5); },
             .settle = 0.5},
            {.name = "bingo", .picture = true, .play = [this] { return CallBingo(); }, .settle = 1},
            {.name = "guided-end-panel",
             .picture = true,
             .until = [this] { return guide_.At(6) && guide_.Shows(6); },
             .settle = 1},
            {.name = "guide-finished",
             .tap = [this] { return guide_.ContinueButton(); },
             .until = [this] { return guide_.HudUnlocked(); }},
        };
    }

    // The round's end: the break's trivia, started by the studio as the round ends, seen and answered first;
    // then the winners, the round's reward collected with its league points flying to the league icon, and
    // the staged event's pop-up after the progress the round's cards gave it, closed. The next round comes
    // after a break that holds the show's games.
    std::vector<TourStep> RoundEndSteps() {
        Backend::ShowGameArea& games = backend_.Area<Backend::ShowGameArea>();
        std::vector<TourStep> steps = {
            {.name = "trivia-after-win",
             .picture = true,
             .script =
                 [this, &games] {
                     backend_.Room().FinishRound(
                         {{"Guest 1", 1, 1200}, {"Bob", 2, 600}, {"<color=red>Eve</color>", 3, 300}},
                         InSeconds(BreakSeconds));
                     Backend::ShowGameArea::Trivia trivia;
                     trivia.gameId = "trivia-0";
                     trivia.roundId = "question-0";
                     trivia.rule = Api::all_players;
                     trivia.startAnswer = 1;
                     trivia.finish = 8.5;
                     games.SendTrivia(trivia);
                 },
             .until = [this] { return shows_.TriviaAnswerable(TriviaAnswer); },
             .settle = 0.5},
            {.name = "trivia-after-win-answered",
             .tap = [this] { return shows_.TriviaAnswer(TriviaAnswer); },
             .until = [&games] { return !games.Answers().empty(); }},
            {.name = "trivia-after-win-gone",
             .script = [&games] { games.SendTriviaResult(2); },
             .until = [this] { return !shows_.TriviaUp(); }},
            {.name = "winners",
             .picture = true,
             .until = [this] { return round_.WinnersShown() && claimed_->CardPlace() == 1; },
             .settle = 0.6},
            {.name = "round-reward",
             .picture = true,
             .until = [this] { return economy_.RoundRewardCollect().has_value(); },
             .settle = 0.5},
            {.name = "league-points",
             .picture = true,
             .tap = [this] { return economy_.RoundRewardCollect(); },
             .until = [this] { return room_.LeaguePointsFlying(); }},
            {.name = "round-reward-closed", .until = [this] { return !economy_.RoundRewardOpen(); }},
        };
        if (options_.faults) {
            // Without the replayed tutorial, which collects it, the bingo hall's install reward waits for the
            // round's end.
            steps.push_back(HallRewardClosed("round-hall-reward-closed"));
        }
        // The staged event's pop-up after the cards bought moved it on, closed.
        // Under faults a purchase whose answer was dropped is read again and the stage may complete in the
        // round: its STAGE COMPLETE! reward comes first, collected, and the event's pop-up opens after it.
        steps.push_back({.name = "live-ops-event-progress",
                         .picture = true,
                         .play = [this] { return CollectStageReward(); },
                         .until = [this] { return events_.EventPopUpClose().has_value(); },
                         .settle = 1});
        steps.push_back({.name = "live-ops-event-progress-closed",
                         .tap = [this] { return events_.EventPopUpClose(); },
                         .until = [this] { return !events_.EventPopUpOpen(); },
                         .settle = 0.5});
        return steps;
    }

    // The show's games in the break after the round (the guided round takes none before its start): a trivia
    // question answered by a tap, its result and winners, then the prize wheel stopping on the server's
    // wedge, its winners, and the player's prize collected.
    std::vector<TourStep> ShowGameSteps() {
        Backend::ShowGameArea& games = backend_.Area<Backend::ShowGameArea>();
        return {
            {.name = "trivia-question",
             .picture = true,
             .script =
                 [&games] {
                     Backend::ShowGameArea::Trivia trivia;
                     trivia.rule = Api::all_players;
                     trivia.startAnswer = 1;
                     trivia.finish = 12;
                     games.SendTrivia(trivia);
                 },
             .until = [this] { return shows_.TriviaAnswer(TriviaAnswer).has_value(); },
             .settle = 1.5},
            {.name = "trivia-answered",
             .picture = true,
             .tap = [this] { return shows_.TriviaAnswer(TriviaAnswer); },
             .until = [&games] { return !games.Answers().empty(); },
             .settle = 0.5},
            {.name = "trivia-result",
             .picture = true,
             .script = [&games] { games.SendTriviaResult(6); },
             .until = [this] { return shows_.TriviaResultShown(TriviaAnswer); },
             .settle = 1.5},
            {.name = "trivia-winners",
             .picture = true,
             .script = [&games] { games.SendTriviaWinners(0, 3); },
             .until = [this] { return shows_.TriviaWinnersShown(); },
             .settle = 1},
            // The wheel once the trivia's result and winners have gone and their times have passed: the end
            // of an earlier game's result or winners takes down whatever show game is up then.
            {.name = "trivia-gone", .until = [this] { return !shows_.TriviaUp(); }, .settle = 4},
            {.name = "wheel-spinning",
             .picture = true,
             .script = [this, &games] { wheelIndex_ = games.SendWheel(Backend::ShowGameArea::Wheel{}); },
             .until = [this] { return shows_.WheelUp(); },
             .settle = 2.5},
            {.name = "wheel-stopped",
             .picture = true,
             .until = [this] { return shows_.WheelWonOn(wheelIndex_); },
             .settle = 0.5},
            {.name = "wheel-winners",
             .picture = true,
             .script = [&games] { games.SendWheelWinners(0, 6); },
             .settle = 1.5},
            // The player's prize comes as a pending reward that waits in the inbox: the top bar's inbox, then
            // the message's COLLECT opens the reward's pop-up, collected there. The show games lie over the
            // top bar, so the inbox is tapped once the wheel and its winners have gone.
            {.name = "wheel-reward-inbox",
             .tap = [this] { return shows_.WheelUp() ? std::nullopt : social_.InboxButton(); },
             .until = [this] { return social_.InboxTileButton("COLLECT").has_value(); },
             .settle = 0.5},
            {.name = "wheel-reward",
             .picture = true,
             .tap = [this] { return social_.InboxTileButton("COLLECT"); },
             .until = [this] { return economy_.BonusRewardCollect().has_value(); },
             .settle = 1},
            {.name = "wheel-reward-collected",
             .tap = [this] { return economy_.BonusRewardCollect(); },
             .until = [this] { return !economy_.BonusRewardOpen(); }},
            {.name = "show-games-gone", .until = [this] { return !shows_.WheelUp() && !shows_.TriviaUp(); }},
        };
    }

    // Host mode: the player allowed to stream (the group's start) opens the side menu's host-mode entry,
    // picks the main room (the camera's picture, here the test card, behind the panels) and streams into it:
    // the countdown, on air, a stop, a start while another host holds the slot (queued, with its notice), a
    // directors' message, and a kick by the server.
    std::vector<TourStep> HostModeSteps() {
        Backend::VideoArea& video = backend_.Area<Backend::VideoArea>();
        const auto playStop = [this] { return hostMode_.PlayStopButton(); };
        return {
            {.name = "host-mode-menu",
             .tap = [this] { return WatchLobby() ? lobby_.MenuButton() : std::nullopt; },
             .until = [this] { return hostMode_.MenuHostModeButton().has_value(); },
             .settle = 0.8},
            {.name = "host-mode-pick",
             .picture = true,
             .tap = [this] { return hostMode_.MenuHostModeButton(); },
             .until = [this] { return hostMode_.FirstPickedRoom().has_value(); },
             .settle = 0.8},
            {.name = "host-mode-room",
             .picture = true,
             .tap = [this] { return hostMode_.FirstPickedRoom(); },
             .until =
                 [this] {
                     return InState(ApplicationState::HostGameMode) && hostMode_.StripShown() &&
                            hostMode_.OfflineBadgeShown() && !lobby_.HostLoadingShown() &&
                            hostMode_.PlayStopButton().has_value() && hostMode_.CameraPreviewShown();
                 },
             .settle = 1.5},
            {.name = "host-mode-countdown",
             .picture = true,
             .tap = playStop,
             .until = [this] { return hostMode_.LiveText() == "3"; },
             .settle = 0.3},
            {.name = "host-mode-live",
             .picture = true,
             .until = [this] { return hostMode_.LiveText() == "LIVE" && hostMode_.LiveBadgeShown(); },
             .settle = 0.5},
            {.name = "host-mode-off-air",
             .tap = playStop,
             .until = [this, &video] { return hostMode_.OfflineBadgeShown() && !video.IsStreaming(); }},
            {.name = "host-mode-queue",
             .picture = true,
             .script = [&video] { video.SetStreamBusy("host-9", 3); },
             .tap = playStop,
             .until = [this] { return hostMode_.QueueBadgeShown() && hostMode_.QueueText() == "3 in queue"; },
             .settle = 0.3},
            {.name = "host-mode-notice",
             .picture = true,
             .until = [this] { return hostMode_.BannerShows("<b>host-9</b> is streaming now"); },
             .settle = 0.3},
            {.name = "host-mode-message",
             .picture = true,
             .script =
                 [this] { backend_.Area<Backend::HostArea>().SendHostMessage("Wave at the camera!", 8); },
             .until = [this] { return hostMode_.MessageShows("Wave at the camera!"); },
             .settle = 0.6},
            {.name = "host-mode-live-again",
             .script = [&video] { video.GrantStreams(); },
             .tap = playStop,
             .until = [this] { return hostMode_.LiveText() == "LIVE" && hostMode_.LiveBadgeShown(); }},
            {.name = "host-mode-stopped",
             .picture = true,
             .script = [&video] { video.KickStreamer(); },
             .until =
                 [this] {
                     // The kick's notice stays: the server's end of the live show the stream was, which
                     // follows, is not told as the directors' stop.
                     return hostMode_.OfflineBadgeShown() && !hostMode_.LiveBadgeShown() &&
                            hostMode_.BannerShows("You were kicked from stream by server");
                 },
             .settle = 0.5},
        };
    }

    // A prompt between rounds, the side menu's way back to the lobby, the lobby's pop-ups, then the league
    // icon: the league change's reward, then the league's table.
    std::vector<TourStep> BackSteps() {
        return {
            // Cards bought for the next round in the break: the waiting flow's rating prompt, answered NO.
            {.name = "between-round-prompt",
             .picture = true,
             .tap =
                 [this] {
                     auto round = round_.Round();
                     return round != nullptr && round->Cards().Count() == 0 ? round_.PlayButton()
                                                                            : std::nullopt;
                 },
             .until = [this] { return round_.RatePromptOpen(); },
             .settle = 1},
            {.name = "rating-declined",
             .tap = [this] { return round_.RatePromptNo(); },
             .until = [this] { return !round_.RatePromptOpen(); }},
            // A video break until the next round: its clip fetched from the back end and shown over the room.
            {.name = "video-break",
             .picture = true,
             .script = [this] { backend_.Area<Backend::VideoArea>().StartBreak(InSeconds(BreakSeconds)); },
             .until = [this] { return room_.VideoBreakShown(); },
             .settle = 1},
            {.name = "back-to-lobby",
             .picture = true,
             .tap = [this] { return lobby_.MenuButton(); },
             .until = [this] { return lobby_.BackToLobbyButton().has_value(); },
             .settle = 0.8},
            // The lobby's pop-ups of a returning player (its CRM offer, the day's log-in calendar and the
            // gift it reaches, both collected, and the staged event's first stage reward, which the cards
            // bought in the break completed, collected) drawn and closed.
            {.name = "lobby-again",
             .picture = true,
             .script = [this] { backend_.Area<Backend::DailyBonusArea>().AddLogInBonusRewards(3, 4); },
             .tap = [this] { return lobby_.BackToLobbyButton(); },
             .play =
                 [this] {
                     purchases_.Dispose();
                     return InState(ApplicationState::Lobby) && !CloseLobbyPopUp() && WatchLobby();
                 },
             .settle = 0.5},
            // The stage reward waits in the inbox: its COLLECT opens the reward's pop-up, collected by its
            // confirm.
            {.name = "live-ops-event-reward-inbox",
             .tap = [this] { return social_.InboxButton(); },
             .until = [this] { return social_.InboxTileButton("COLLECT").has_value(); },
             .settle = 0.5},
            {.name = "live-ops-event-reward-collect",
             .tap = [this] { return social_.InboxTileButton("COLLECT"); },
             .play = [this] { return !social_.InboxOpen() && !CloseLobbyPopUp() && EventRewardCollected(); },
             .settle = 0.5},
            // The stage reward collected: the badge of stage rewards waiting has gone from the event's icon.
            {.name = "live-ops-event-reward-collected",
             .until =
                 [this] {
                     return EventRewardCollected() && events_.LobbyIconsCounting() > 0 &&
                            events_.LobbyIconBadge(Backend::EventArea::StagedEventId) == 0 && WatchLobby();
                 },
             .settle = 0.5},
            {.name = "league-reward",
             .picture = true,
             .script =
                 [this] {
                     backend_.Area<Backend::LeagueArea>().AddLeagueChangeReward(Api::league_silver, 2, 4500);
                 },
             .tap = [this] { return room_.LeagueIcon(); },
             .until = [this] { return room_.LeagueChangeOpen(); },
             .settle = 1},
            {.name = "league-popup",
             .picture = true,
             .tap = [this] { return room_.LeagueChangeConfirm(); },
             .until = [this] { return room_.LeagueTableOpen(); },
             .settle = 1},
            {.name = "league-closed",
             .tap = [this] { return room_.LeagueTableClose(); },
             .until = [this] { return !room_.LeagueTableOpen() && WatchLobby(); }},
        };
    }

    // A round past its entry: the coded room entered as its round runs, Play tapped after the fifth ball,
    // the offer to join or wait answered WAIT; the running round then shows no card, and the cards bought
    // wait for the next round.
    std::vector<TourStep> LateEntrySteps() {
        return {
            CodedRoomEntered("late-entry-room", LateEntryCountDownSeconds),
            {.name = "late-entry-balls",
             .play = [this] { return CallBallsPastTheEntry(); },
             .until = [this] { return round_.PlayButton().has_value(); }},
            {.name = "late-entry-offer",
             .picture = true,
             .tap = [this] { return round_.PlayButton(); },
             .until = [this] { return round_.LateEntryOffered(); },
             .settle = 0.5},
            {.name = "wait-next-round",
             .picture = true,
             .tap = [this] { return round_.LateEntryWaitButton(); },
             .until =
                 [this] {
                     auto round = round_.Round();
                     return round != nullptr && !round_.LateEntryOffered() &&
                            round->ScheduledRoundCardsCount() > 0 && round_.CardsShown() == 0;
                 },
             .settle = 1.5},
        };
    }

    // The referral programme on (the group's start), the new player's lobby opens the friends pop-up on its
    // track, closed by its close button. Four invited friends qualify; the top bar's menu and its FRIENDS
    // open the pop-up again, whose track replays them goal by goal to "Invites 4/10". Its INVITE shares the
    // referral link: with no share sheet here the link is shown and copied (the end's sweep finds the code if
    // the share writes it out). A friend request is
    // accepted, the leaderboard tab shows its first window with the player's row pinned, and the pop-up is
    // closed.
    std::vector<TourStep> FriendsSteps() {
        Backend::ReferralArea& referral = backend_.Area<Backend::ReferralArea>();
        return {
            // Drawn once the major goal's tooltip, open for its 3 s from the opening, has closed.
            {.name = "friends-onboarding",
             .picture = true,
             .until = [this] { return social_.FriendsPopUpOpen() && !social_.FriendsPopUpReplaying(); },
             .settle = 3.5},
            {.name = "friends-onboarding-closed",
             .tap = [this] { return social_.FriendsPopUpClose(); },
             .until = [this] { return !social_.FriendsPopUpOpen() && WatchLobby(); },
             .settle = 0.5},
            {.name = "friends-menu",
             .script = [&referral] { referral.AddQualifiedInvites(4); },
             .tap = [this] { return lobby_.MenuButton(); },
             .until = [this] { return social_.MenuFriendsButton().has_value(); },
             .settle = 0.8},
            {.name = "friends-replay",
             .picture = true,
             .tap = [this] { return social_.MenuFriendsButton(); },
             .until =
                 [this] {
                     return social_.FriendsPopUpOpen() && !social_.FriendsPopUpReplaying() &&
                            social_.InvitesCounter() == "Invites 4/10";
                 },
             .settle = 1},
            // No share sheet on this desktop: the link shows, copied to the clipboard, and OK closes it.
            {.name = "friends-invite",
             .picture = true,
             .tap = [this] { return social_.InviteButton(); },
             .until = [this] { return OpenPopUpTitled(app_.world, "INVITE FRIENDS") != nullptr; },
             .settle = 0.8},
            {.name = "friends-invite-closed",
             .tap = [this] { return ClosePoint(OpenPopUpTitled(app_.world, "INVITE FRIENDS")); },
             .until = [this] { return OpenPopUpTitled(app_.world, "INVITE FRIENDS") == nullptr; },
             .settle = 0.5},
            {.name = "friends-request-accepted",
             .picture = true,
             .tap = [this] { return social_.FirstRequestAccept(); },
             .until =
                 [this, &referral] {
                     const std::vector<std::string> records = referral.Records();
                     return social_.FriendRequestsShown() == 1 &&
                            std::find(records.begin(), records.end(),
                                      "accept_request " + Backend::ReferralArea::RequestIds().front()) !=
                                records.end();
                 },
             .settle = 0.5},
            {.name = "friends-leaderboard",
             .picture = true,
             .tap = [this] { return social_.LeaderboardTab(); },
             .until = [this] { return social_.LeaderboardShown(); },
             .settle = 1},
            {.name = "friends-closed",
             .tap = [this] { return social_.FriendsPopUpClose(); },
             .until = [this] { return !social_.FriendsPopUpOpen(); }},
        };
    }

    // The side menu's e-mail share: an address typed with the terms accepted, sent, then the back end's
    // code typed and confirmed. Neither may leave the game: the end's sweep looks for both.
    std::vector<TourStep> EmailSteps() {
        const std::string code = std::to_string(Backend::OnboardingArea::VerificationCode);
        return {
            {.name = "email-menu",
             .play =
                 [this] {
                     if (social_.MenuEmailButton()) {
                         return true;
                     }
                     TapOnce(runner_.Tapped() ? std::nullopt : lobby_.MenuButton());
                     return false;
                 },
             .settle = 0.8},
            {.name = "email-open",
             .tap = [this] { return social_.MenuEmailButton(); },
             .until = [this] { return social_.EmailField().has_value(); },
             .settle = 0.5},
            {.name = "email-typed",
             .tap = [this] { return social_.EmailField(); },
             .play = [this] { return TypeSecret(TourEmail, [this] { return social_.EmailTyped(); }); }},
            {.name = "email-share",
             .picture = true,
             .tap = [this] { return social_.TermsToggle(); },
             .until = [this] { return social_.TermsAccepted() && social_.EmailSend().has_value(); },
             .settle = 0.5},
            {.name = "email-code",
             .tap = [this] { return social_.EmailSend(); },
             .until = [this] { return social_.CodeField().has_value(); },
             .settle = 0.5},
            {.name = "email-code-typed",
             .tap = [this] { return social_.CodeField(); },
             .play =
                 [this, code] {
                     return TypeSecret(code, [this] { return social_.CodeTyped(); }) &&
                            social_.CodeConfirm().has_value();
                 }},
            {.name = "email-verified",
             .picture = true,
             .tap = [this] { return social_.CodeConfirm(); },
             .until =
                 [this] {
                     const std::vector<std::string> asked =
                         backend_.Area<Backend::OnboardingArea>().OnboardingRequests();
                     return !social_.EmailPopUpOpen() &&
                            std::find(asked.begin(), asked.end(), "email verified") != asked.end();
                 },
             .settle = 1},
            // The first verified address's reward pop-up, pictured and closed.
            {.name = "email-reward-closed",
             .play = [this] { return !CloseLobbyPopUp() && WatchLobby(); },
             .settle = 0.5},
        };
    }

    // The partners event from the lobby: the lobby's pop-ups end with the event's tutorial pop-up, the hand
    // on the lifted button, whose tap opens the hub on its tutorial, walked step by step (the tutorial slot,
    // its invite accepted, the wheel spun, the bet changed, spun again, the track, the close, continue); then
    // the real event: an empty slot opens the invites pop-up, whose first invite is accepted; the new
    // partner's slot opens the wheel, spun once to the back end's field; the wheel and the hub closed.
    std::vector<TourStep> PartnersSteps() {
        const auto step = [this](int at) { return [this, at] { return partners_.TutorialStep() == at; }; };
        return {
            {.name = "partners-lobby-tutorial",
             .picture = true,
             .play =
                 [this] {
                     // The lobby's other pop-ups are closed; the event's tutorial pop-up comes last.
                     if (partners_.LobbyTutorialOpen()) {
                         return true;
                     }
                     CloseLobbyPopUp();
                     return false;
                 },
             .until = [this] { return partners_.LobbyTutorialOpen() && WatchLobby(); },
             .settle = 1},
            {.name = "partners-tutorial-slot",
             .picture = true,
             .tap = [this] { return partners_.LobbyButton(); },
             .until = step(1),
             .settle = 1},
            {.name = "partners-tutorial-invites",
             .picture = true,
             .tap = [this] { return partners_.EmptySlot(); },
             .until = step(2),
             .settle = 1},
            {.name = "partners-tutorial-accepted",
             .tap = [this] { return partners_.FirstInviteAccept(); },
             .until = step(3),
             .settle = 1},
            {.name = "partners-tutorial-wheel",
             .picture = true,
             .tap = [this] { return partners_.PartnerSlot(); },
             .until = [this] { return partners_.TutorialStep() == 4 && partners_.SpinButton().has_value(); },
             .settle = 1},
            {.name = "partners-tutorial-spun",
             .tap = [this] { return partners_.SpinButton(); },
             .until = step(5)},
            {.name = "partners-tutorial-bet",
             .tap = [this] { return partners_.BetButton(); },
             .until = step(6)},
            {.name = "partners-tutorial-progress",
             .picture = true,
             .tap = [this] { return partners_.SpinButton(); },
             .until = step(7),
             .settle = 1},
            {.name = "partners-tutorial-done",
             .picture = true,
             .tap = [this] { return partners_.WheelClose(); },
             .until =
                 [this] { return partners_.TutorialStep() == 8 && partners_.TutorialContinue().has_value(); },
             .settle = 1},
            {.name = "partners-hub",
             .picture = true,
             .tap = [this] { return partners_.TutorialContinue(); },
             .until = [this] { return partners_.TutorialStep() == 0 && partners_.HubOpen(); },
             .settle = 1},
            {.name = "partners-invites",
             .picture = true,
             .tap = [this] { return partners_.EmptySlot(); },
             .until = [this] { return partners_.InvitesOpen(); },
             .settle = 1},
            {.name = "partners-accepted",
             .picture = true,
             .tap = [this] { return partners_.FirstInviteAccept(); },
             .until = [this] { return !partners_.InvitesOpen() && partners_.PartnerSlot().has_value(); },
             .settle = 1},
            {.name = "partners-wheel-open",
             .tap = [this] { return partners_.PartnerSlot(); },
             .until = [this] { return partners_.SpinButton().has_value(); },
             .settle = 1},
            {.name = "partners-wheel",
             .picture = true,
             .tap = [this] { return partners_.SpinButton(); },
             .until =
                 [this] {
                     return backend_.Area<Backend::PartnersArea>().Plays() == 1 &&
                            !partners_.WheelSpinning() && partners_.SpinButton().has_value();
                 },
             .settle = 1.5},
            {.name = "partners-milestone",
             .picture = true,
             .script = [this] { CompletePartnership(); },
             .tap = [this] { return partners_.SpinButton(); },
             .until =
                 [this] {
                     return backend_.Area<Backend::PartnersArea>().Plays() == 2 &&
                            partners_.RewardPopUpOpen() && partners_.RewardPopUpCollect().has_value();
                 },
             .settle = 1},
            {.name = "partners-milestone-collected",
             .tap = [this] { return partners_.RewardPopUpCollect(); },
             .until = [this] { return !partners_.RewardPopUpOpen() && partners_.WheelClose().has_value(); },
             .settle = 0.5},
            {.name = "partners-wheel-closed",
             .tap = [this] { return partners_.WheelClose(); },
             .until = [this] { return !partners_.WheelOpen() && partners_.HubClose().has_value(); },
             .settle = 0.5},
            {.name = "partners-closed",
             .picture = true,
             // The event ends while the hub is open; the lobby button reads the end once the hub has closed.
             .script = [this] { backend_.Area<Backend::PartnersArea>().EndEvent(); },
             .tap = [this] { return partners_.HubClose(); },
             .until = [this] { return !partners_.HubOpen() && WatchLobby(); },
             .settle = 1},
            {.name = "partners-ended",
             .picture = true,
             .tap = [this] { return partners_.LobbyButton(); },
             .until = [this] { return partners_.HubEnded() && partners_.HubClose().has_value(); },
             .settle = 1},
            {.name = "partners-ended-reward",
             .picture = true,
             .tap = [this] { return partners_.HubClose(); },
             .until = [this] { return partners_.ConversionRewardCollect().has_value(); },
             .settle = 1},
            {.name = "partners-ended-collected",
             .tap = [this] { return partners_.ConversionRewardCollect(); },
             .until = [this] { return !partners_.ConversionRewardOpen() && WatchLobby(); },
             .settle = 1},
        };
    }

    // The partner of the tour's partnership scores past its last milestone, so that the next spin's answer
    // completes it.
    void CompletePartnership() {
        Backend::PartnersArea& area = backend_.Area<Backend::PartnersArea>();
        const Api::PartnersEventResponse event = area.Event();
        for (int index = 0; index < event.collabs_size(); ++index) {
            const Api::PartnersCollab& collab = event.collabs(index);
            if (collab.base_partner_info().player_id().empty() || collab.milestones_size() == 0) {
                continue;
            }
            const int last = collab.milestones(collab.milestones_size() - 1).required_points();
            const int total = collab.collected_points() + collab.partner_collected_points();
            area.AddPartnerPoints(index, std::max(last - total, 0) + 1);
            return;
        }
    }

    // The side menu closed, the lobby's main room entered, where the top bar shows its icons: the friends
    // icon with its mark for the request and suggestions left, tapped, opens the friends pop-up, which is
    // closed.
    std::vector<TourStep> FriendsIconSteps() {
        return {
            {.name = "menu-closed",
             .tap = [this] { return social_.MenuClose(); },
             .until = [this] { return !social_.MenuClose() && WatchLobby(); },
             .settle = 0.5},
            MainRoomEntered("main-room"),
            {.name = "friends-icon",
             .picture = true,
             .until = [this] { return social_.FriendsIcon().has_value() && social_.FriendsIconMarked(); },
             .settle = 0.5},
            {.name = "friends-from-icon",
             .tap = [this] { return social_.FriendsIcon(); },
             .until = [this] { return social_.FriendsPopUpOpen() && !social_.FriendsPopUpReplaying(); },
             .settle = 1},
            {.name = "friends-from-icon-closed",
             .tap = [this] { return social_.FriendsPopUpClose(); },
             .until = [this] { return !social_.FriendsPopUpOpen(); }},
        };
    }

    // A hot round in a room that is not guided: the coded room entered in its count-down, cards bought by
    // Play, the first ball (the fox's number) starting the animals' show, the fox on its cell, the daub that
    // catches it, the round's end with the catch's reward, collected into the top bar's collection bar. Back
    // in the lobby, the bottom bar's COLLECTIONS opens the album; its silver tab shows the completed set,
    // whose VIEW opens its picture.
    std::vector<TourStep> CollectionsSteps() {
        return {
            CodedRoomEntered("collections-room", HotRoundCountDownSeconds),
            {.name = "collections-cards", .play = [this] { return BuyCards(true); }},
            {.name = "collections-hot-round",
             .picture = true,
             .play = [this] { return CallTheAnimalsBall(); },
             .until = [this] { return collections_.StartShowPlaying(); },
             .settle = 0.4},
            {.name = "collections-on-card",
             .picture = true,
             .play = [this] { return KeepBallsComing(); },
             .until =
                 [this] {
                     return animalCell_ >= 0 && collections_.PetOnCell(0, animalCell_) &&
                            collections_.StartShowOver();
                 },
             .settle = 0.5},
            // The daub, tapped again while the collections' first hint holds the cards' taps, is sent at once
            // and counted by the client 3 s later.
            {.name = "collections-caught",
             .play = [this] { return DaubTheAnimal(); },
             .until = [this] { return !backend_.Area<Backend::CollectionsArea>().Catches().empty(); },
             .settle = 3.5},
            {.name = "collections-reward",
             .picture = true,
             .script =
                 [this] {
                     backend_.Room().FinishRound({{"Bob", 1, 600}}, InSeconds(BreakSeconds));
                 },
             .until =
                 [this] {
                     return collections_.CatchRewardItem() == CaughtAnimal &&
                            collections_.CatchRewardCollect().has_value();
                 },
             .settle = 0.5},
            {.name = "collections-top-hud",
             .picture = true,
             .tap = [this] { return collections_.CatchRewardCollect(); },
             .until =
                 [this] {
                     return !collections_.CatchRewardOpen() && !collections_.TopBarFlying() &&
                            collections_.TopBarCount(CaughtAnimal) > 0;
                 },
             .settle = 0.2},
            {.name = "collections-back",
             .tap = [this] { return PopUpsClosed() ? lobby_.MenuButton() : std::nullopt; },
             .until = [this] { return lobby_.BackToLobbyButton().has_value(); },
             .settle = 0.5},
            {.name = "collections-lobby",
             .tap = [this] { return lobby_.BackToLobbyButton(); },
             .play = [this] { return InState(ApplicationState::Lobby) && PopUpsClosed() && WatchLobby(); },
             .settle = 0.5},
            {.name = "collections-album",
             .picture = true,
             .tap = [this] { return collections_.BottomBarCollections(); },
             .until = [this] { return collections_.AlbumShown() && collections_.AlbumRarity() == 0; },
             .settle = 1},
            // The album's incubator introduces the eggs by itself the first time they are unlocked.
            {.name = "eggs-unlocked",
             .picture = true,
             .until = [this] { return collections_.EggsIntroOpen(); },
             .settle = 1},
            {.name = "eggs-unlocked-closed",
             .tap = [this] { return collections_.EggsIntroClose(); },
             .until = [this] { return !collections_.EggsIntroOpen() && collections_.AlbumShown(); },
             .settle = 0.5},
            {.name = "collections-album-silver",
             .picture = true,
             .tap = [this] { return collections_.AlbumSilverTab(); },
             .until = [this] { return collections_.AlbumRarity() == 1 && collections_.AlbumLookupButton(); },
             .settle = 1},
            {.name = "collections-lookup",
             .picture = true,
             .tap = [this] { return collections_.AlbumLookupButton(); },
             .until = [this] { return collections_.LookupOpen(); },
             .settle = 1},
            {.name = "collections-lookup-closed",
             .tap = [this] { return collections_.LookupClose(); },
             .until = [this] { return !collections_.LookupOpen(); },
             .settle = 0.5},
            {.name = "collections-album-closed",
             .tap = [this] { return collections_.AlbumClose(); },
             .until = [this] { return !collections_.AlbumShown() && WatchLobby(); }},
        };
    }

    // The golden ball drop (the group's start runs it, its introduction unseen): the lobby's pop-ups end with
    // the drop's pop-up on its rules, "LET’S DROP!" closing them; the multiplier stepped to x5, a drop by the
    // middle tube's button, its three balls falling to the baskets, the report taken by the back end and the
    // track filled with the points; the pop-up closed, the lobby button's balance (the back end's) and its
    // countdown; the button's tap opens the pop-up again, without its rules, and it is closed.
    std::vector<TourStep> GoldenBallSteps() {
        Backend::GoldenBallArea& area = backend_.Area<Backend::GoldenBallArea>();
        return {
            {.name = "golden-ball-intro",
             .picture = true,
             .play =
                 [this] {
                     if (goldenBall_.PopUpOpen()) {
                         return true;
                     }
                     CloseLobbyPopUp();
                     return false;
                 },
             .until = [this] { return goldenBall_.RulesButtonText() == "LET\xE2\x80\x99S DROP!"; },
             .settle = 1},
            {.name = "golden-ball-rules-closed",
             .tap = [this] { return goldenBall_.RulesClose(); },
             .until = [this] { return goldenBall_.MultiplierButton().has_value(); },
             .settle = 0.5},
            {.name = "golden-ball-multiplier",
             .play =
                 [this] {
                     if (goldenBall_.Multiplier() == "x5") {
                         return true;
                     }
                     if (const auto at = goldenBall_.MultiplierButton()) {
                         Hands().Tap(*at);
                         WaitFor(0.3);
                     }
                     return false;
                 },
             .settle = 0.3},
            // Drawn while the three balls fall.
            {.name = "golden-ball-drop",
             .picture = true,
             .tap = [this] { return goldenBall_.DropButton(1); },
             .until =
                 [this, &area] {
                     return area.Drops() == 1 &&
                            goldenBall_.BallsOnBoard() == Backend::GoldenBallArea::BallsPerDrop;
                 },
             .settle = 0.1},
            {.name = "golden-ball-track",
             .picture = true,
             .until =
                 [this, &area] {
                     return area.Results() == 1 && goldenBall_.DropButton(0).has_value() &&
                            goldenBall_.BallsOnBoard() == 0 && goldenBall_.TrackValue() > 0 &&
                            goldenBall_.Balance() == std::to_string(area.Tokens());
                 },
             .settle = 1.5},
            {.name = "golden-ball-closed",
             .tap = [this] { return goldenBall_.PopUpClose(); },
             .until = [this] { return !goldenBall_.PopUpOpen() && WatchLobby(); },
             .settle = 0.5},
            {.name = "golden-ball-button",
             .picture = true,
             .until =
                 [this, &area] {
                     return goldenBall_.LobbyButton().has_value() && !goldenBall_.ButtonCountdown().empty() &&
                            goldenBall_.ButtonBalance() == std::to_string(area.Tokens());
                 },
             .settle = 0.5},
            {.name = "golden-ball-reopened",
             .tap = [this] { return goldenBall_.LobbyButton(); },
             .until =
                 [this] { return goldenBall_.PopUpOpen() && goldenBall_.MultiplierButton().has_value(); },
             .settle = 1},
            {.name = "golden-ball-closed-again",
             .tap = [this] { return goldenBall_.PopUpClose(); },
             .until = [this] { return !goldenBall_.PopUpOpen() && WatchLobby(); }},
            // The pull-tab party starts too, its button in the lobby once the events' status names it; in the
            // room both events' smaller buttons stand in the top bar's icon column under the social icon.
            {.name = "golden-ball-pull-tab-starts",
             .script =
                 [this] {
                     Backend::PullTabArea& pullTab = backend_.Area<Backend::PullTabArea>();
                     pullTab.SetClock([this] { return app_.loop.Clock().UtcNow().ToUnixTimeSeconds(); });
                     // No tokens yet: the player's balance came with the log-in, before the party began.
                     pullTab.StartEvent(Backend::PullTabArea::Week, 0);
                 },
             .until = [this] { return pullTab_.LobbyButton().has_value() && WatchLobby(); }},
            // In a round, the golden ball on the first card: its number called, its cell daubed by taps until
            // the server has added the cell's tokens.
            CodedRoomEntered("golden-ball-room", HotRoundCountDownSeconds),
            {.name = "golden-ball-cards",
             .script = [this, &area] { tokensBeforeRound_ = area.Tokens(); },
             .play = [this] { return BuyCards(true); }},
            {.name = "golden-ball-cell",
             .picture = true,
             .play = [this] { return CallTheGoldenBallsNumber(); },
             .until =
                 [this] {
                     return goldenBallCell_ >= 0 && round_.Cell(0, goldenBallCell_).has_value() &&
                            goldenBall_.LobbyButton().has_value() && pullTab_.LobbyButton().has_value();
                 },
             .settle = 0.5},
            {.name = "golden-ball-cell-daubed",
             .picture = true,
             .play = [this] { return DaubTheGoldenBall(); },
             .until =
                 [this, &area] {
                     return area.Tokens() == tokensBeforeRound_ + Backend::GoldenBallArea::CardPrizeTokens;
                 },
             .settle = 1},
        };
    }

    // The eggs, in the lobby of a player whose incubator the back end's script filled (EggsInTheIncubator):
    // the bottom bar's COLLECTIONS opens the album onto the incubator, its silver egg incubating; the
    // information button's introduction; the bottom bar's timer counting it down; once it is ready, the
    // lobby's egg icon, and its notification through the local layer on the loop's clock; the icon opens the
    // album, OPEN the opening pop-up, a tap the animal; the gold egg started, the plain one's OPEN NOW asks
    // for the force-open pop-up (closed). Then a trip to the main room while the back end fills the
    // incubator, puts an egg aside and grants a wild egg: the returning lobby offers the egg aside (given
    // up by its cross), then the wild egg, whose animal is picked in the album and confirmed; its animal
    // hatches in the opening pop-up.
    std::vector<TourStep> EggsSteps() {
        using Slot = EggsProbe::Slot;
        return {
            {.name = "eggs-lobby",
             .script = [this] { console_ = std::make_unique<Framework::LogCapture>(true); },
             .play = [this] { return InState(ApplicationState::Lobby) && PopUpsClosed() && WatchLobby(); },
             .settle = 0.5},
            {.name = "eggs-incubator",
             .picture = true,
             .tap = [this] { return collections_.BottomBarCollections(); },
             .until =
                 [this] {
                     return collections_.AlbumShown() && eggs_.IncubatorShown() &&
                            eggs_.SlotState(0) == Slot::Incubating && eggs_.SlotState(1) == Slot::InstantOpen;
                 },
             .settle = 1},
            {.name = "eggs-intro",
             .picture = true,
             .tap = [this] { return eggs_.InfoButton(); },
             .until = [this] { return collections_.EggsIntroOpen(); },
             .settle = 1},
            {.name = "eggs-intro-closed",
             .tap = [this] { return collections_.EggsIntroClose(); },
             .until = [this] { return !collections_.EggsIntroOpen() && eggs_.IncubatorShown(); },
             .settle = 0.5},
            {.name = "eggs-incubating",
             .picture = true,
             .until =
                 [this] { return eggs_.SlotState(0) == Slot::Incubating && !eggs_.IncubatingTime().empty(); },
             .settle = 1},
            {.name = "eggs-album-closed",
             .tap = [this] { return collections_.AlbumClose(); },
             .until = [this] { return !collections_.AlbumShown() && WatchLobby(); }},
            {.name = "eggs-hud-timer",
             .picture = true,
             .until = [this] { return !eggs_.BottomBarTimer().empty(); },
             .settle = 0.5},
            // The egg's end on the back end's clock, which is the loop's: the lobby's icon, and the egg's
            // notification said by the local layer (the console's line without a desktop notifier).
            {.name = "eggs-ready",
             .picture = true,
             .until = [this] { return eggs_.LobbyEggIcon().has_value() && EggNotified(); },
             .settle = 0.5},
            {.name = "eggs-ready-album",
             .tap = [this] { return eggs_.LobbyEggIcon(); },
             .until = [this] { return eggs_.IncubatorShown() && eggs_.SlotButton(0).has_value(); },
             .settle = 0.5},
            {.name = "eggs-opening",
             .picture = true,
             .tap =
                 [this] {
                     return eggs_.SlotState(0) == Slot::Completed ? eggs_.SlotButton(0) : std::nullopt;
                 },
             .until = [this] { return eggs_.OpeningState() == 0 && eggs_.OpeningTap().has_value(); },
             .settle = 1},
            {.name = "eggs-opened",
             .picture = true,
             .tap = [this] { return eggs_.OpeningTap(); },
             .until = [this] { return eggs_.OpeningState() == 2; },
             .settle = 1},
            // The animal collected, the album comes back with the gold and the plain egg.
            {.name = "eggs-opened-closed",
             .tap = [this] { return eggs_.OpeningTap(); },
             .until =
                 [this] {
                     return eggs_.OpeningState() < 0 && eggs_.IncubatorShown() &&
                            eggs_.SlotState(0) == Slot::Ready;
                 },
             .settle = 0.5},
            {.name = "eggs-started",
             .tap = [this] { return eggs_.SlotButton(0); },
             .until =
                 [this] {
                     return eggs_.SlotState(0) == Slot::Incubating &&
                            eggs_.SlotState(1) == Slot::InstantOpen && eggs_.SlotButton(1).has_value();
                 },
             .settle = 0.5},
            {.name = "eggs-force-open",
             .picture = true,
             .tap = [this] { return eggs_.SlotButton(1); },
             .until = [this] { return eggs_.EggPopUpOpen(false); },
             .settle = 1},
            {.name = "eggs-force-open-closed",
             .tap = [this] { return eggs_.EggPopUpClose(false); },
             .until =
                 [this] { return !eggs_.EggPopUpOpen(false) && !collections_.AlbumShown() && WatchLobby(); },
             .settle = 0.5},
            MainRoomEntered("eggs-room",
                            [this] {
                                Backend::EggsArea& eggs = backend_.Area<Backend::EggsArea>();
                                eggs.GiveEgg(Api::EggsPlain);
                                eggs.GiveEgg(Api::EggsSilver);
                                // The incubator is full: this one is put aside.
                                eggs.GiveEgg(Api::EggsGold);
                                eggs.AddWildEggReward(Api::rarity_silver);
                            }),
            {.name = "eggs-back",
             .tap = [this] { return PopUpsClosed() ? lobby_.MenuButton() : std::nullopt; },
             .until = [this] { return lobby_.BackToLobbyButton().has_value(); },
             .settle = 0.5},
            {.name = "eggs-full-incubator",
             .picture = true,
             .tap = [this] { return lobby_.BackToLobbyButton(); },
             .play = [this] { return InState(ApplicationState::Lobby) && OtherPopUpsClosed(); },
             .until = [this] { return eggs_.EggPopUpOpen(true); },
             .settle = 1},
            // Its cross gives the egg up; the lobby's run then offers the wild egg.
            {.name = "eggs-wild-egg",
             .tap = [this] { return eggs_.EggPopUpClose(true); },
             .until =
                 [this] { return !eggs_.EggPopUpOpen(true) && eggs_.WildReceivingConfirm().has_value(); },
             .settle = 1},
            {.name = "eggs-wild-selection",
             .picture = true,
             .tap = [this] { return eggs_.WildReceivingConfirm(); },
             .until =
                 [this] {
                     return !eggs_.WildReceivingOpen() && eggs_.WildSelectionShown() &&
                            collections_.AlbumAnimal().has_value();
                 },
             .settle = 1},
            {.name = "eggs-wild-confirm",
             .picture = true,
             .tap = [this] { return collections_.AlbumAnimal(); },
             .until = [this] { return eggs_.WildConfirmationConfirm().has_value(); },
             .settle = 1},
            // The pick is the server's to check; its animal then hatches without the egg's wait.
            {.name = "eggs-wild-hatched",
             .tap = [this] { return eggs_.WildConfirmationConfirm(); },
             .until = [this] { return eggs_.OpeningState() == 2 && eggs_.OpeningTap().has_value(); },
             .settle = 1},
            {.name = "eggs-wild-collected",
             .tap = [this] { return eggs_.OpeningTap(); },
             .until =
                 [this] {
                     return eggs_.OpeningState() < 0 &&
                            NoPendingReward(Api::collection_item_wild_egg_reward) &&
                            NoPendingReward(Api::wild_egg_reward);
                 },
             .settle = 0.5},
        };
    }

    // The coded room's break with cards bought for its next round: the slot lobby takes the cards' place (or
    // the mini game straight away while the slots are still locked), its mini game icon opens the mini game,
    // whose spin turns both reels and flies the prize, 8 s before the round its get-ready panel shows, and
    // 7 s later the cards are back.
    std::vector<TourStep> MiniGameSteps() {
        return {
            CodedRoomEntered("mini-game-room", MiniGameCountDownSeconds),
            {.name = "mini-game-cards", .play = [this] { return BuyCards(true); }},
            {.name = "mini-game-lobby",
             .picture = true,
             .until = [this] { return miniGame_.LobbyOpen() || miniGame_.MiniGameOpen(); },
             .settle = 1.5},
            {.name = "mini-game-open",
             .picture = true,
             .tap = [this] { return miniGame_.MiniGameOpen() ? std::nullopt : miniGame_.MiniGameIcon(); },
             .until = [this] { return miniGame_.MiniGameOpen() && miniGame_.SpinButton().has_value(); },
             .settle = 1.2},
            {.name = "mini-game-spinning",
             .picture = true,
             .tap = [this] { return miniGame_.SpinButton(); },
             .until = [this] { return miniGame_.MiniGameSpinning(); },
             .settle = 0.6},
            {.name = "mini-game-won",
             .picture = true,
             .until = [this] { return !miniGame_.MiniGameSpinning(); },
             .settle = 0.3},
            // The mini game announces the next round itself: the round's line over the panels gives way.
            {.name = "mini-game-get-ready",
             .picture = true,
             .until = [this] { return miniGame_.GetReadyShown() && !miniGame_.NextRoundLineShown(); },
             .settle = 0.5},
            // 7 s after the get-ready panel the round engine closes the mini game: the cards are back, no
            // next-round line over them.
            {.name = "mini-game-closed",
             .picture = true,
             .until =
                 [this] {
                     return !miniGame_.MiniGameOpen() && !miniGame_.LobbyOpen() &&
                            !miniGame_.NextRoundLineShown();
                 },
             .settle = 1},
        };
    }

    // The bingo hall (the group's start has the program's install data link the player to the back end's
    // hall): the lobby's pop-ups end with the hall's install reward, "You joined <name> and won:", confirmed;
    // the claim pop-up counts its code down; the back end validates the code as the hall's agent (the player
    // has played rounds since), and the pop-up's next refresh closes it; the prize redeemed is collected
    // once, the track at those rounds drawn and closed; the lobby's icon with the badge of the milestone
    // reached.
    std::vector<TourStep> BingoHallSteps() {
        Backend::BingoHallArea& area = backend_.Area<Backend::BingoHallArea>();
        return {
            {.name = "bingo-hall-reward",
             .picture = true,
             .play =
                 [this] {
                     if (bingoHall_.RewardOpen()) {
                         return true;
                     }
                     CloseLobbyPopUp();
                     return false;
                 },
             .until =
                 [this] {
                     return bingoHall_.RewardConfirm().has_value() &&
                            bingoHall_.RewardTitle().starts_with("You joined ");
                 },
             .settle = 1.5},
            // The lobby's other pop-ups, which come on after the install reward, are closed undrawn.
            {.name = "bingo-hall-code",
             .picture = true,
             .tap = [this] { return bingoHall_.RewardConfirm(); },
             .play = [this] { return OtherPopUpsClosed(&BingoHallProbe::IsBingoHallPopUp); },
             .until =
                 [this, &area] {
                     return bingoHall_.ClaimOpen() && !area.LastCode().empty() &&
                            bingoHall_.ClaimCode() == area.LastCode() && !bingoHall_.ClaimCountdown().empty();
                 },
             .settle = 1},
            {.name = "bingo-hall-validated",
             .script =
                 [&area] {
                     area.SetRoundsPlayed(TourHallRounds);
                     area.ValidateCode(area.LastCode());
                 },
             .play = [this] { return OtherPopUpsClosed(&BingoHallProbe::IsBingoHallPopUp); },
             .until = [this, &area] { return area.ValidatedCodes().size() == 1 && !bingoHall_.ClaimOpen(); }},
            {.name = "bingo-hall-claimed",
             .picture = true,
             .until = [this] { return bingoHall_.ClaimedConfirm().has_value(); },
             .settle = 1},
            {.name = "bingo-hall-track",
             .picture = true,
             .tap = [this] { return bingoHall_.ClaimedConfirm(); },
             .until =
                 [this] {
                     return bingoHall_.TrackOpen() &&
                            bingoHall_.TrackRounds() == "Rounds Played: " + std::to_string(TourHallRounds) &&
                            NoPendingReward(Api::bingo_hall_claimed_reward);
                 },
             .settle = 2},
            {.name = "bingo-hall-track-closed",
             .tap = [this] { return bingoHall_.TrackClose(); },
             .until = [this] { return !bingoHall_.TrackOpen() && WatchLobby(); }},
            {.name = "bingo-hall-icon",
             .picture = true,
             .until =
                 [this] { return bingoHall_.LobbyIcon().has_value() && bingoHall_.LobbyIconBadge() == "1"; },
             .settle = 0.5},
        };
    }

    std::vector<TourStep> InboxSteps();
    std::vector<TourStep> SoloSlotSteps();
    std::vector<TourStep> SlotDownloadSteps();
    std::vector<TourStep> GuidedSlotLobbySteps();
    std::vector<TourStep> GuidedHandOnCellSteps();
    std::vector<TourStep> MenuAfterTheGuidedRoomSteps();
    bool CallOnTheFirstCard(const std::vector<int>& cells);
    std::vector<TourStep> SunqueenFreeSpinsSteps();
    std::vector<TourStep> PlayerMessageSteps();
    std::vector<TourStep> HostCameoSteps();
    std::vector<TourStep> InboxReadSteps();
    std::vector<TourStep> InboxPushedSteps();
    std::vector<TourStep> ProfileSteps();
    std::vector<TourStep> ChatNameplateSteps();
    std::vector<TourStep> ReferralCodeSteps();
    // The slot room: its card in the lobby's carousel, centred and tapped as a player does; the room
    // (machine, bonus slot, controls); slot bucks from the back end and the bet raised to the major
    // jackpot's, a spin with its reels running, the jackpot symbols' anticipation and the jackpot's fanfare
    // collected, the bet lowered again; a spin whose random wilds fly to their cells, its lines and roll-up;
    // a spin the back end makes a big win, its fanfare collected; the paytable's pages; a spin that deals
    // the bonus round's card, its five letters held; the wheel, landed; the card with two picks and the
    // friend's daub, then the other picks; the reward fanfare collected once; the winners board, and the
    // room's closing taking the player to the main room. The back end's canned spins take turns: the
    // jackpot spin, the wild spin, and so on (a big win skips to the next wild spin).
    std::vector<TourStep> SlotRoomSteps() {
        Backend::SlotRoomArea& area = backend_.Area<Backend::SlotRoomArea>();
        const std::string room = Backend::SlotRoomArea::GameId;
        return {
            {.name = "slots-lobby",
             .picture = true,
             .play = [this, room] { return WatchLobby() && CentreRoomCard(room); },
             .until = [this, room] { return lobby_.RoomCardButton(room).has_value(); },
             .settle = 1},
            {.name = "slots-room",
             .picture = true,
             .tap = [this, room] { return lobby_.RoomCardButton(room); },
             .until = [this] { return InState(ApplicationState::Game) && slots_.Idle(); },
             .settle = 2},
            {.name = "slots-jackpot-bet",
             .picture = true,
             .script = [&area] { area.GiveSlotBucks(TourSlotBucks); },
             .play = [this] { return BetPerLineSetTo(TourJackpotBet); },
             .until = [this] { return slots_.Idle(); },
             .settle = 1},
            {.name = "slots-reels-spinning",
             .picture = true,
             .tap = [this] { return slots_.SpinButton(); },
             .until = [this] { return slots_.ReelsSpinning(); },
             .settle = 0.4},
            // Two major jackpot symbols on the first two reels: the frame stands on the third reel, drawn
            // once the first two have landed (a landing takes 3 s) while the anticipated ones still run.
            {.name = "slots-anticipation",
             .picture = true,
             .until = [this] { return slots_.AnticipationShown(); },
             .settle = 3.2},
            {.name = "slots-jackpot",
             .picture = true,
             .until = [this] { return slots_.JackpotFanfareShown(); },
             .settle = 1.5},
            {.name = "slots-jackpot-paid",
             .tap = [this] { return slots_.FanfareCollect(); },
             .until = [this, &area] { return slots_.Idle() && area.Credited() > 0; },
             .settle = 0.5},
            {.name = "slots-bet-lowered",
             .play = [this] { return BetPerLineSetTo(TourLeastBet); },
             .until = [this] { return slots_.Idle(); }},
            // The wild spin: the random wilds' anticipation holds every reel, then the stars fly from the
            // strip's own wild to their cells.
            {.name = "slots-random-wilds",
             .picture = true,
             .tap = [this] { return slots_.SpinButton(); },
             .until = [this] { return slots_.RandomWildFlying(); },
             .settle = 0.25},
            // Every winning line at once, then each in turn while the win box rolls up.
            {.name = "slots-random-wilds-lines",
             .picture = true,
             .until = [this] { return slots_.RandomWildCells() == 3 && slots_.WinLines() > 1; },
             .settle = 0.1},
            {.name = "slots-random-wilds-won",
             .picture = true,
             .until = [this] { return slots_.WinLines() > 0 && slots_.PayoutRolling(); },
             .settle = 0.5},
            {.name = "slots-random-wilds-paid", .until = [this] { return slots_.Idle(); }, .settle = 0.5},
            {.name = "slots-win",
             .picture = true,
             .script = [&area] { area.SendBigWin(); },
             .tap = [this] { return slots_.SpinButton(); },
             .until = [this] { return slots_.FanfareCollect().has_value(); },
             .settle = 1},
            {.name = "slots-win-paid",
             .picture = true,
             .tap = [this] { return slots_.FanfareCollect(); },
             .until = [this] { return slots_.Idle(); },
             .settle = 1.5},
            {.name = "slots-paytable",
             .picture = true,
             .tap = [this] { return slots_.PaytableButton(); },
             .until = [this] { return slots_.PaytablePage() == 0; },
             .settle = 1},
            {.name = "slots-paytable-lines",
             .picture = true,
             .tap = [this] { return slots_.PaytableNext(); },
             .until = [this] { return slots_.PaytablePage() == 1; },
             .settle = 1},
            {.name = "slots-paytable-closed",
             .tap = [this] { return slots_.PaytableClose(); },
             .until = [this] { return !slots_.PaytableOpen() && slots_.Idle(); },
             .settle = 0.5},
            // The round's start waits for the bonus slot's anticipated landing of the fifth letter.
            {.name = "slots-bonus-letters",
             .picture = true,
             .script = [&area] { area.StartBonusRound({.bonusStart = 20}); },
             .tap = [this] { return slots_.SpinButton(); },
             .until = [this] { return slots_.BonusLettersWin(); },
             .settle = 0.3},
            // Drawn once the wheel has landed on its winning wedge.
            {.name = "slots-bonus-wheel",
             .picture = true,
             .until = [this] { return slots_.WheelLanded(); },
             .settle = 0.3},
            // Two of the player's picks and the friend's daub, which takes the second pick.
            {.name = "slots-bonus-card",
             .picture = true,
             .play = [this] { return PickCardCells(3); },
             .until = [this] { return slots_.CardPicksUsed() == 3; },
             .settle = 1},
            {.name = "slots-bonus-picked",
             .play = [this] { return PickCardCells(5); },
             .until = [this, &area] { return slots_.CardPicksUsed() == 5 && area.BonusDaubs().size() == 5; }},
            {.name = "slots-bonus-reward",
             .picture = true,
             .until = [this] { return slots_.BonusRewardCollect().has_value(); },
             .settle = 1},
            {.name = "slots-bonus-collected",
             .tap = [this] { return slots_.BonusRewardCollect(); },
             .until =
                 [this, &area] {
                     return slots_.Idle() && !area.BonusRewardId().empty() &&
                            NoPendingReward(Api::slot_room_bonus_round_reward);
                 }},
            {.name = "slots-bonus-winners",
             .picture = true,
             .script = [&area] { area.FinishBonusRound(); },
             .until = [this] { return slots_.WinnersShown(); },
             .settle = 1.5},
            {.name = "slots-main-room",
             .until = [this] { return InState(ApplicationState::Game) && round_.InRoom(); }},
        };
    }
    // The moments (the group's start turns them on at the back end): the lobby's pop-ups end with the welcome
    // pack's intro, then its pack, opened and collected; the bottom bar's MOMENTS with its info line opens
    // the album, whose first opening shows the tutorial, paged through; its close opens the fullest set, a
    // card zoomed and back, the album's sets; the menu's card history and past albums, one past album, whose
    // back button closes the whole album.
    std::vector<TourStep> MomentsSteps();
    // A tap on the open pack's stage: its cards dealt, COLLECT showing.
    TourStep MomentsPackDealt(const char* name, bool picture) {
        return {.name = name,
                .picture = picture,
                .tap = [this] { return moments_.PackStage(); },
                .until = [this] { return moments_.PackState() == 4 && moments_.PackCollect().has_value(); },
                .settle = 1.5};
    }
    // A round won in the main room: its reward's pack opened there, then, back in the lobby, a store
    // purchase's pack that completes a set, and the set's reward.
    std::vector<TourStep> MomentsRoundSteps();

private:
    // A step that closes the bingo hall's install reward (its close collects it without a claim) once its
    // close shows; reached once it has gone.
    TourStep HallRewardClosed(const char* name) {
        return {.name = name,
                .tap = [this] { return bingoHall_.RewardClose(); },
                .until = [this] { return !bingoHall_.RewardOpen(); },
                .settle = 0.5};
    }

    // A step that schedules the back end's round that many seconds ahead and enters the coded room by its
    // code; reached once the player is in the room.
    TourStep CodedRoomEntered(const char* name, double countDownSeconds) {
        return {.name = name,
                .script = [this,
                           countDownSeconds] { backend_.Room().ScheduleRound(InSeconds(countDownSeconds)); },
                .play =
                    [this] {
                        if (!entered_ && EnterRoomCode(backend_.CodedRoomCode())) {
                            entered_ = SubmitRoomCode();
                        }
                        return entered_;
                    },
                .until = [this] { return InState(ApplicationState::Game) && round_.InRoom(); }};
    }

    // A step that schedules the back end's round in the main room (that many seconds ahead) after the script
    // given and enters the room from its card in the lobby; reached once the player is in the room, past the
    // host's loading.
    TourStep MainRoomEntered(const char* name, std::function<void()> before = {},
                             double countDownSeconds = RoundCountDownSeconds) {
        return {.name = name,
                .script =
                    [this, before, countDownSeconds] {
                        if (before) {
                            before();
                        }
                        backend_.Room().ScheduleRound(InSeconds(countDownSeconds));
                    },
                .tap = [this] { return lobby_.RoomCardButton(backend_.GameId()); },
                .until =
                    [this] {
                        return InState(ApplicationState::Game) && round_.InRoom() &&
                               !lobby_.HostLoadingShown();
                    },
                .settle = 1};
    }

    // Where the coded room's entry is: its card centred, tapped, the code typed, submitted.
    enum class Entry { Centre, Tap, PopUp, Typing, Typed };

    // The runner's helpers, for the steps.
    bool TapOnce(std::optional<Engine::Vector2> point) { return runner_.TapOnce(point); }
    void WaitFor(double seconds) { runner_.WaitFor(seconds); }
    Core::DateTime Now() const { return runner_.Now(); }
    std::string InSeconds(double seconds) const { return runner_.InSeconds(seconds); }
    PlayerInput& Hands() { return runner_.Hands(); }

    bool InState(ApplicationState state) const {
        Di::Context* context = project_.Context();
        auto navigator =
            context != nullptr ? context->Container().TryResolve<Framework::IApplicationService>() : nullptr;
        return navigator != nullptr && navigator->State() == state;
    }
    bool WatchLobby() const { return InState(ApplicationState::Lobby) && lobby_.AllowsPlay(); }

    bool ShopPageOpened() const;
    bool EventRewardCollected() const;
    // Taps the confirm of an event's stage reward open now, once a pop-up; true.
    bool CollectStageReward();
    bool CentreRoomCard(const std::string& room);
    bool EnterRoomCode(const std::string& code);
    bool PickCardCells(int picks);
    bool BetPerLineSetTo(int bet);
    bool SubmitRoomCode();
    bool EnterRightCode();
    bool EveryCardShown() const;
    bool BuyCards(bool inTheCountDown = false);
    bool TypeChatLine();
    bool SendGifts();
    void ChooseBalls();
    bool PlayBalls(bool daub = true);
    bool PlayerBingoCounted() const;
    bool CallBingo();
    bool CallBallsPastTheEntry();
    bool CallTheAnimalsBall();
    bool KeepBallsComing();
    bool DaubTheAnimal();
    bool CallTheGoldenBallsNumber();
    bool DaubTheGoldenBall();
    bool PopUpsClosed();
    bool OtherPopUpsClosed(bool (*kept)(const Framework::APopUpView&) = &EggsProbe::IsEggsPopUp);
    bool CloseLobbyPopUp();
    bool EggNotified() const;
    bool NoPendingReward(Api::BonusRewardType type) const;
    bool TypeSecret(const std::string& text, const std::function<std::string()>& typed);
    bool OpenInboxTile(const std::string& caption, int nth);
    bool TypeName(const std::string& name, bool submit);
    bool TapUntil(std::optional<Engine::Vector2> point, bool done);

    Apps::AppContext& app_;
    Backend::LocalBackend& backend_;
    Application::ProjectContext& project_;
    PlayTourOptions options_;
    TourRunner runner_;

    // What the tour reads of the screens, feature by feature.
    LogInProbe logIn_;
    TutorialProbe tutorial_;
    LobbyProbe lobby_;
    EconomyProbe economy_;
    GuideProbe guide_;
    RoomProbe room_;
    RoundProbe round_;
    ShowGameProbe shows_;
    SocialProbe social_;
    EventsProbe events_;
    PartnersProbe partners_;
    CollectionsProbe collections_;
    GoldenBallProbe goldenBall_;
    EggsProbe eggs_;
    BingoHallProbe bingoHall_;
    HostModeProbe hostMode_;
    InboxProbe inbox_;
    ProfileProbe profile_;
    MiniGameProbe miniGame_;
    SoloSlotProbe soloSlot_;
    SlotRoomProbe slots_;
    MomentsProbe moments_;

    Entry entry_ = Entry::Centre;
    // A swipe that centres a room's card has run and its wait ends.
    bool centring_ = false;
    bool submitted_ = false;
    bool entered_ = false;
    Rx::CompositeDisposable purchases_;
    std::int64_t coinsBefore_ = -1;
    bool othersSent_ = false;
    int wheelIndex_ = 0;
    Framework::APopUpView* lobbyPopUp_ = nullptr;
    bool lobbyPopUpShot_ = false;
    // An event reward's collect was tapped: its tokens' picture is due.
    bool eventRewardTokensDue_ = false;
    const Framework::APopUpView* stageRewardTapped_ = nullptr;
    int lobbyPopUps_ = 0;
    // The secret the current step typed, once it has typed it.
    std::string typing_;
    std::vector<int> balls_;
    int called_ = 0;
    int daubed_ = 0;
    // The first card's cells called for the guide's hand so far.
    std::size_t handCells_ = 0;
    bool othersCalled_ = false;
    // The card whose bingo was called: its place shows once the claim's reply or the round's winners give
    // it.
    std::shared_ptr<BingoClient::ICardViewModel> claimed_;
    // The cell of the first card that holds the caught animal, once its ball is called.
    int animalCell_ = -1;
    // The last number called after it, and when the next is due.
    int fillerBall_ = 0;
    Core::DateTime nextBallAt_;
    // The golden ball's cell on the first card, once its number is called, and the tokens before the round.
    int goldenBallCell_ = -1;
    int tokensBeforeRound_ = 0;
    // The console's lines from the eggs' stop on, echoed as ever: the egg's notification is said there.
    std::unique_ptr<Framework::LogCapture> console_;

public:
    // The pull-tab party (the group's start runs it, its rules not seen, 8 points): the lobby's sequence
    // opens the pop-up with its rules over the practice card; the rules closed, the practice card's three
    // rows torn by drags (locally: the back end sees none), the shop with the back end's balance; a Common
    // card bought (with the faults: answered 503 and 429, then taken with its reply lost, the card back from
    // the configuration, charged once); its first row's strip dragged and held at 45 %, then let go past
    // half: torn; the other two torn by drags, the card gone and the shop back, the milestone bar past the
    // first milestone (10 points); the pop-up closed, the lobby's button with the balance and the countdown,
    // the pop-up opened again from it, which collects the milestone's reward.
    std::vector<TourStep> PullTabSteps() {
        Backend::PullTabArea& area = backend_.Area<Backend::PullTabArea>();
        return {
            {.name = "pull-tab-rules",
             .picture = true,
             // The lobby's pop-ups before it are closed (the hall's install reward among them).
             .play =
                 [this] {
                     if (pullTab_.PopUpOpen()) {
                         return true;
                     }
                     CloseLobbyPopUp();
                     return false;
                 },
             .until =
                 [this] {
                     return pullTab_.RulesButtonText() == "OPEN CARD!" && !pullTab_.CardOnShow().empty();
                 },
             .settle = 1},
            {.name = "pull-tab-practice",
             .picture = true,
             .tap = [this] { return pullTab_.RulesClose(); },
             .until =
                 [this] { return pullTab_.RulesButtonText().empty() && pullTab_.RowStrip(0).has_value(); },
             .settle = 0.5},
            {.name = "pull-tab-practice-row",
             .picture = true,
             .play = [this] { return pullTab_.RowOpen(0) || DragStrip(0, 0.85F, true); },
             .until = [this] { return pullTab_.RowOpen(0); },
             .settle = 1.5},
            // The last practice row sets the rules seen; the card goes and the shop shows the balance.
            {.name = "pull-tab-shop",
             .picture = true,
             .play =
                 [this] {
                     if (pullTab_.ShopShown()) {
                         return true;
                     }
                     for (int row = 1; row < 3; ++row) {
                         if (!pullTab_.RowOpen(row)) {
                             DragStrip(row, 0.85F, true);
                             break;
                         }
                     }
                     return false;
                 },
             .until =
                 [this, &area] {
                     return pullTab_.ShopShown() && area.RowsOpened() == 0 &&
                            pullTab_.Balance() == std::to_string(area.Tokens());
                 },
             .settle = 1},
            {.name = "pull-tab-card",
             .picture = true,
             .tap = [this] { return pullTab_.BuyButton(Api::PullTabCardRarityCommon); },
             .until =
                 [this, &area] {
                     return area.CardsDealt() == 1 &&
                            area.Tokens() == Backend::PullTabArea::StartTokens - 10 &&
                            !pullTab_.CardOnShow().empty() &&
                            pullTab_.Balance() == std::to_string(area.Tokens());
                 },
             .settle = 1},
            // Drawn with the finger held on the strip, bent 45 % of its width.
            {.name = "pull-tab-tearing",
             .picture = true,
             .play = [this] { return DragStrip(0, 0.45F, false); },
             .settle = 0.2},
            {.name = "pull-tab-torn",
             .play =
                 [this] {
                     if (!pullTabReleased_) {
                         pullTabReleased_ = true;
                         Hands().Release(pullTabHeldAt_ + Engine::Vector2{-pullTabStripWidth_ * 0.2F, 0});
                     }
                     return !Hands().Busy();
                 },
             .until = [this, &area] { return area.RowsOpened() == 1 && pullTab_.RowOpen(0); },
             .settle = 1.5},
            {.name = "pull-tab-rows",
             .picture = true,
             .play = [this] { return pullTab_.RowOpen(1) || DragStrip(1, 0.85F, true); },
             .until = [this, &area] { return area.RowsOpened() == 2 && pullTab_.RowOpen(1); },
             .settle = 1.5},
            {.name = "pull-tab-milestone",
             .picture = true,
             .play = [this, &area] { return area.RowsOpened() == 3 || DragStrip(2, 0.85F, true); },
             .until =
                 [this, &area] {
                     return area.Points() == 11 && pullTab_.ShopShown() && pullTab_.BarText() == "1 / 15";
                 },
             .settle = 1.5},
            {.name = "pull-tab-closed",
             .tap = [this] { return pullTab_.PopUpClose(); },
             .until = [this] { return !pullTab_.PopUpOpen() && WatchLobby(); },
             .settle = 0.5},
            {.name = "pull-tab-button",
             .picture = true,
             .play = [this] { return !CloseLobbyPopUp() && pullTab_.LobbyButton().has_value(); },
             .until =
                 [this, &area] {
                     return WatchLobby() && !pullTab_.ButtonCountdown().empty() &&
                            pullTab_.ButtonBalance() == std::to_string(area.Tokens());
                 },
             .settle = 0.5},
            // Its next opening collects the milestone's reward, which no paying row fetched.
            {.name = "pull-tab-reopened",
             .tap = [this] { return pullTab_.LobbyButton(); },
             .until = [this] { return pullTab_.ShopShown() && NoPendingReward(Api::pull_tab_milestone); },
             .settle = 1},
            {.name = "pull-tab-closed-again",
             .tap = [this] { return pullTab_.PopUpClose(); },
             .until = [this] { return !pullTab_.PopUpOpen() && WatchLobby(); }},
        };
    }

private:
    // Drags the card's row strip from its right end by the share of its width, let go or held; true once
    // the hands have done it.
    bool DragStrip(int row, float share, bool release) {
        if (Hands().Busy()) {
            return false;
        }
        if (pullTabDragRow_ == row) {
            return true;
        }
        const std::optional<PullTabProbe::Strip> strip = pullTab_.RowStrip(row);
        if (!strip) {
            return false;
        }
        pullTabDragRow_ = row;
        pullTabStripWidth_ = strip->right.x - strip->left.x;
        pullTabHeldAt_ = strip->right + (strip->left - strip->right) * share;
        if (release) {
            Hands().Swipe(strip->right, pullTabHeldAt_, 10);
        } else {
            Hands().Drag(strip->right, pullTabHeldAt_, 10);
        }
        return false;
    }

    PullTabProbe pullTab_{{app_.world, project_}};
    // The row whose strip the hands last dragged, where the finger stopped and the strip's width on the
    // screen; whether the held drag was let go.
    int pullTabDragRow_ = -1;
    Engine::Vector2 pullTabHeldAt_;
    float pullTabStripWidth_ = 0;
    bool pullTabReleased_ = false;
};

// The inbox (the group's start has the back end's canned operators' messages and two rewards for the
// lobby to move in): the lobby's pop-ups closed (the inbox-bypass message among them), the top bar's badge
// counting the unread messages, and the inbox it opens: the league's COLLECT, the eggs locked until level 20,
// the news, the messages' Read and Watch, the giveaway's Contact us counting down.
std::vector<TourStep> PlayTour::InboxSteps() {
    return {
        {.name = "inbox-lobby",
         .play =
             [this] {
                 return InState(ApplicationState::Lobby) && PopUpsClosed() && WatchLobby() &&
                        inbox_.Listed() >= static_cast<int>(Backend::InboxArea::RecordIds().size()) + 1;
             },
         .settle = 1},
        {.name = "inbox-badge",
         .picture = true,
         .until = [this] { return inbox_.Unread() > 0 && inbox_.Badge() == std::to_string(inbox_.Unread()); },
         .settle = 0.5},
        {.name = "inbox",
         .picture = true,
         .tap = [this] { return social_.InboxButton(); },
         .until =
             [this] {
                 return social_.InboxOpen() && inbox_.Tiles() == inbox_.Listed() &&
                        inbox_.TileLocked("COLLECT");
             },
         .settle = 1},
    };
}

// The greeting's Read opens its message ("{player_name}" filled in), closed by its close, which closes the
// inbox too; the emergency message's Read, from the inbox again, opens the hotlines' layout, closed by its
// cross.
std::vector<TourStep> PlayTour::PlayerMessageSteps() {
    return {
        {.name = "player-message",
         .picture = true,
         .play = [this] { return OpenInboxTile("Read", 0); },
         .until = [this] { return inbox_.MessageOpen(false); },
         .settle = 1},
        {.name = "player-message-closed",
         .tap = [this] { return inbox_.MessageClose(); },
         .until = [this] { return !inbox_.MessageOpen(false) && !social_.InboxOpen(); },
         .settle = 0.5},
        {.name = "player-message-emergency",
         .picture = true,
         .play = [this] { return OpenInboxTile("Read", 1); },
         .until = [this] { return inbox_.MessageOpen(true); },
         .settle = 1},
        {.name = "player-message-emergency-closed",
         .tap = [this] { return inbox_.MessageClose(); },
         .until = [this] { return !inbox_.MessageOpen(true) && !social_.InboxOpen(); },
         .settle = 0.5},
    };
}

// The host's video message: its Watch opens the pop-up on the clip's first frame (the clip fetched through
// the session's clips' cache, the close hidden until it plays); play, drawn while it plays; closed.
std::vector<TourStep> PlayTour::HostCameoSteps() {
    return {
        {.name = "host-cameo-open",
         .play = [this] { return OpenInboxTile("Watch", 0); },
         .until = [this] { return inbox_.CameoOpen() && inbox_.CameoReady(); },
         .settle = 0.5},
        {.name = "host-cameo",
         .picture = true,
         .tap = [this] { return inbox_.CameoPlay(); },
         .until = [this] { return inbox_.CameoPlaying() && inbox_.CameoClose().has_value(); },
         .settle = 1.5},
        {.name = "host-cameo-closed",
         .tap = [this] { return inbox_.CameoClose(); },
         .until = [this] { return !inbox_.CameoOpen() && !social_.InboxOpen(); },
         .settle = 0.5},
    };
}

// The inbox opened again: the messages read (the greeting, the emergency, the video, and the news and the
// announcement, read by the inbox's closes) have lost their "new" marks, and the server has them as read.
std::vector<TourStep> PlayTour::InboxReadSteps() {
    return {
        {.name = "inbox-read",
         .picture = true,
         .tap = [this] { return social_.InboxButton(); },
         .until =
             [this] {
                 const std::vector<std::string> read = backend_.Area<Backend::InboxArea>().ReadIds();
                 const auto has = [&read](const char* id) {
                     return std::find(read.begin(), read.end(), id) != read.end();
                 };
                 return social_.InboxOpen() && inbox_.Tiles() == inbox_.Listed() &&
                        inbox_.TilesMarkedNew() == inbox_.Unread() && has("msg-greeting") &&
                        has("msg-emergency") && has("msg-cameo") && has("msg-news") &&
                        has("msg-announcement");
             },
         .settle = 1},
        {.name = "inbox-read-closed",
         .tap = [this] { return social_.InboxClose(); },
         .until = [this] { return !social_.InboxOpen(); },
         .settle = 0.5},
    };
}

// In the main room the room pushes an operators' message; the top bar's inbox shows it at the top.
std::vector<TourStep> PlayTour::InboxPushedSteps() {
    return {
        MainRoomEntered("inbox-room", {}, LongCountDownSeconds),
        // Pushed every 3 s until the inbox lists it: a room that joins again meanwhile may miss one.
        {.name = "inbox-pushed-sent",
         .play =
             [this] {
                 if (inbox_.ListsText(PushedMessage)) {
                     return true;
                 }
                 Api::PlayerMessageData pushed;
                 pushed.set_id("msg-pushed");
                 pushed.set_type(Api::player_message_direct);
                 pushed.set_title("Double credits");
                 pushed.set_message(PushedMessage);
                 backend_.Area<Backend::InboxArea>().SendPlayerMessage(pushed);
                 WaitFor(3);
                 return false;
             }},
        // The top bar's inbox, once the room's pop-ups are closed by their close buttons.
        {.name = "inbox-pushed",
         .picture = true,
         .play =
             [this] {
                 if (social_.InboxOpen()) {
                     return true;
                 }
                 Framework::APopUpView* popUp = OpenPopUp<Framework::APopUpView>(app_.world);
                 const auto at = popUp != nullptr ? ClosePoint(popUp) : social_.InboxButton();
                 if (at) {
                     Hands().Tap(*at);
                     WaitFor(1);
                 }
                 return false;
             },
         .until = [this] { return inbox_.FirstTileText() == PushedMessage; },
         .settle = 1},
        {.name = "inbox-pushed-closed",
         .tap = [this] { return social_.InboxClose(); },
         .until = [this] { return !social_.InboxOpen(); }},
    };
}

// The top bar's profile button opens the profile pop-up; a frame chosen; a name too short typed (its
// warning); then the new name, checked by the server on the return key, built-in picture 3 and a nameplate;
// SAVE, the free change confirmed: the server keeps the profile, and the pop-up marks what the player now
// wears; closed.
std::vector<TourStep> PlayTour::ProfileSteps() {
    return {
        {.name = "profile-lobby",
         .play = [this] { return InState(ApplicationState::Lobby) && PopUpsClosed() && WatchLobby(); },
         .settle = 0.5},
        {.name = "profile",
         .picture = true,
         .tap = [this] { return profile_.ProfileButton(); },
         .until = [this] { return profile_.ProfileOpen() && !profile_.SaveButton().has_value(); },
         .settle = 1},
        {.name = "profile-frame",
         .picture = true,
         .tap = [this] { return profile_.FrameButton(ChosenFrame); },
         .until = [this] { return profile_.FrameSelected(ChosenFrame); },
         .settle = 0.5},
        {.name = "profile-name-warning",
         .picture = true,
         .tap = [this] { return profile_.NameField(); },
         .play = [this] { return TypeName(ShortName, false); },
         .until = [] { return true; },
         .settle = 0.5},
        {.name = "profile-named",
         .tap = [this] { return profile_.NameField(); },
         .play = [this] { return TypeName(NewName, true); },
         .until = [this] { return profile_.Warning().empty() && profile_.SaveButton().has_value(); },
         .settle = 0.5},
        // Tapped again while it is not chosen: the first tap after the name's edit may only end the edit.
        {.name = "profile-picture",
         .play =
             [this] {
                 return TapUntil(profile_.PictureButton(ChosenPicture),
                                 profile_.PictureSelected(ChosenPicture));
             },
         .settle = 0.3},
        {.name = "profile-nameplate",
         .play =
             [this] {
                 return TapUntil(profile_.NameplateButton(ChosenNameplate),
                                 profile_.NameplateSelected(ChosenNameplate));
             },
         .settle = 0.3},
        {.name = "profile-confirm",
         .tap = [this] { return profile_.SaveButton(); },
         .until = [this] { return OpenPopUpTitled(app_.world, "ARE YOU SURE?") != nullptr; },
         .settle = 0.5},
        {.name = "profile-saved",
         .picture = true,
         .tap = [this] { return ConfirmPoint(OpenPopUpTitled(app_.world, "ARE YOU SURE?")); },
         .until =
             [this] {
                 const std::vector<std::string> records = backend_.Area<Backend::ProfileArea>().Records();
                 const std::string saved =
                     std::string("profile ") + NewName + " profile://" + std::to_string(ChosenPicture) + " ";
                 return std::any_of(
                            records.begin(), records.end(),
                            [&saved](const std::string& record) { return record.starts_with(saved); }) &&
                        OpenPopUpTitled(app_.world, "ARE YOU SURE?") == nullptr &&
                        profile_.FrameCurrent(ChosenFrame) && profile_.NameplateCurrent(ChosenNameplate) &&
                        !profile_.SaveButton().has_value();
             },
         .settle = 1},
        {.name = "profile-closed",
         .tap = [this] { return profile_.ProfileClose(); },
         .until = [this] { return !profile_.ProfileOpen() && WatchLobby(); },
         .settle = 0.5},
    };
}

// In the main room a chat line, whose echo carries the profile the server keeps: the row shows the
// nameplate chosen behind the new name.
std::vector<TourStep> PlayTour::ChatNameplateSteps() {
    return {
        MainRoomEntered("chat-room", {}, LongCountDownSeconds),
        {.name = "chat-typed", .play = [this] { return TypeChatLine(); }},
        {.name = "chat-nameplate",
         .picture = true,
         .until = [this] { return profile_.ChatRowShowsNameplate(ChatLine, ChosenNameplate); },
         .settle = 1},
    };
}

// The side menu's enter-code button opens the code pop-up: a code the back end does not know, typed and
// sent, is refused ("Invalid bonus code", closed by its OK); the back end's code, typed and sent, is
// accepted: the pop-up closes and the code's reward (the invitee's) shows, collected. Neither code may
// leave the game: the end's sweep looks for both.
std::vector<TourStep> PlayTour::ReferralCodeSteps() {
    const auto records = [this] { return backend_.Area<Backend::ProfileArea>().Records(); };
    const auto recorded = [records](const std::string& record) {
        const std::vector<std::string> all = records();
        return std::find(all.begin(), all.end(), record) != all.end();
    };
    return {
        {.name = "referral-code-lobby",
         .play = [this] { return InState(ApplicationState::Lobby) && PopUpsClosed() && WatchLobby(); },
         .settle = 0.5},
        {.name = "referral-code-menu",
         .tap = [this] { return lobby_.MenuButton(); },
         .until = [this] { return profile_.MenuCodeButton().has_value(); },
         .settle = 0.8},
        {.name = "referral-code-open",
         .tap = [this] { return profile_.MenuCodeButton(); },
         .until = [this] { return profile_.CodeOpen() && profile_.CodeField().has_value(); },
         .settle = 0.5},
        {.name = "referral-code",
         .picture = true,
         .tap = [this] { return profile_.CodeField(); },
         .play = [this] { return TypeSecret(UnknownBonusCode, [this] { return profile_.CodeTyped(); }); },
         .settle = 0.3},
        {.name = "referral-code-refused",
         .picture = true,
         .tap = [this] { return profile_.CodeSubmit(); },
         .until =
             [this, recorded] {
                 return OpenPopUpTitled(app_.world, "Warning") != nullptr &&
                        recorded("code " + std::to_string(Backend::ProfileArea::CodeUnknownCode));
             },
         .settle = 0.5},
        {.name = "referral-code-refused-closed",
         .tap = [this] { return ConfirmPoint(OpenPopUpTitled(app_.world, "Warning")); },
         .until = [this] { return OpenPopUpTitled(app_.world, "Warning") == nullptr && profile_.CodeOpen(); },
         .settle = 0.5},
        {.name = "referral-code-typed",
         .tap = [this] { return profile_.CodeField(); },
         .play =
             [this] {
                 return TypeSecret(Backend::ProfileArea::BonusCode, [this] { return profile_.CodeTyped(); });
             }},
        {.name = "referral-code-accepted",
         .picture = true,
         .tap = [this] { return profile_.CodeSubmit(); },
         .until =
             [this, recorded] {
                 const auto* reward = OpenPopUp<Framework::APopUpView>(app_.world);
                 return !profile_.CodeOpen() && recorded("code accepted") && reward != nullptr &&
                        ConfirmPoint(reward).has_value();
             },
         .settle = 1},
        {.name = "referral-code-collected",
         .tap = [this] { return ConfirmPoint(OpenPopUp<Framework::APopUpView>(app_.world)); },
         .until =
             [this] {
                 return NoPendingReward(Api::ref_code_invitee) &&
                        OpenPopUp<Framework::APopUpView>(app_.world) == nullptr;
             },
         .settle = 0.5},
    };
}

std::vector<TourStep> PlayTour::MomentsSteps() {
    const auto lobbyPopUpsBut = [this] {
        return InState(ApplicationState::Lobby) && OtherPopUpsClosed(&MomentsProbe::IsMomentsPopUp);
    };
    return {
        {.name = "moments-intro",
         .picture = true,
         .play = lobbyPopUpsBut,
         .until = [this] { return moments_.IntroOpen(); },
         .settle = 1},
        {.name = "moments-welcome-pack",
         .picture = true,
         .tap = [this] { return moments_.IntroConfirm(); },
         .until =
             [this] {
                 return !moments_.IntroOpen() && moments_.PackState() == 1 &&
                        moments_.PackTrigger() == "WELCOME PACK!";
             },
         .settle = 1},
        MomentsPackDealt("moments-welcome-pack-dealt", true),
        {.name = "moments-welcome-pack-collected",
         .tap = [this] { return moments_.PackCollect(); },
         .until = [this] { return moments_.PackState() < 0 && NoPendingReward(Api::moments_welcome_pack); },
         .settle = 0.5},
        {.name = "moments-lobby-button",
         .picture = true,
         .play = lobbyPopUpsBut,
         .until =
             [this] {
                 return WatchLobby() && moments_.LobbyButton().has_value() &&
                        moments_.LobbyButtonInfo() == "COMPLETE ALL SETS!" && moments_.LobbyButtonNewBadge();
             },
         .settle = 1},
        {.name = "moments-tutorial",
         .picture = true,
         .tap = [this] { return moments_.LobbyButton(); },
         .until = [this] { return moments_.AlbumOpen() && moments_.TutorialPage() == 0; },
         .settle = 1},
        {.name = "moments-tutorial-2",
         .tap = [this] { return moments_.TutorialNext(); },
         .until = [this] { return moments_.TutorialPage() == 1; },
         .settle = 0.5},
        {.name = "moments-tutorial-3",
         .tap = [this] { return moments_.TutorialNext(); },
         .until = [this] { return moments_.TutorialPage() == 2; },
         .settle = 0.5},
        // The tutorial's close opens the set with the most cards.
        {.name = "moments-set",
         .picture = true,
         .tap = [this] { return moments_.TutorialDone(); },
         .until = [this] { return moments_.TutorialPage() < 0 && !moments_.OpenSet().empty(); },
         .settle = 1},
        {.name = "moments-card-zoom",
         .picture = true,
         .tap = [this] { return moments_.OwnedCard(); },
         .until = [this] { return moments_.CardZoomed(); },
         .settle = 0.5},
        {.name = "moments-card-unzoomed",
         .tap = [this] { return moments_.ZoomOverlay(); },
         .until = [this] { return !moments_.CardZoomed() && moments_.SetClose().has_value(); },
         .settle = 0.5},
        {.name = "moments-album",
         .picture = true,
         .tap = [this] { return moments_.SetClose(); },
         .until = [this] { return moments_.OpenSet().empty() && moments_.AlbumSets() == 4; },
         .settle = 1},
        {.name = "moments-menu",
         .tap = [this] { return moments_.AlbumMenu(); },
         .until = [this] { return moments_.MenuHistory().has_value(); },
         .settle = 0.5},
        {.name = "moments-history",
         .picture = true,
         .tap = [this] { return moments_.MenuHistory(); },
         .until = [this] { return moments_.HistoryRows() > 0; },
         .settle = 1},
        {.name = "moments-history-closed",
         .tap = [this] { return moments_.HistoryClose(); },
         .until = [this] { return moments_.HistoryRows() < 0 && moments_.MenuPastAlbums().has_value(); },
         .settle = 0.5},
        {.name = "moments-past-albums",
         .picture = true,
         .tap = [this] { return moments_.MenuPastAlbums(); },
         .until = [this] { return moments_.PastAlbums() == 2 && moments_.PastAlbumCell().has_value(); },
         .settle = 1},
        {.name = "moments-past-album",
         .picture = true,
         .tap = [this] { return moments_.PastAlbumCell(); },
         .until = [this] { return moments_.PastAlbumOpen() && moments_.PastAlbumBack().has_value(); },
         .settle = 1},
        // The past album's back button closes the whole album.
        {.name = "moments-album-closed",
         .tap = [this] { return moments_.PastAlbumBack(); },
         .until = [this] { return !moments_.AlbumOpen() && WatchLobby(); },
         .settle = 0.5},
    };
}

std::vector<TourStep> PlayTour::MomentsRoundSteps() {
    const auto lobbyPopUpsBut = [this] {
        return InState(ApplicationState::Lobby) && OtherPopUpsClosed(&MomentsProbe::IsMomentsPopUp);
    };
    return {
        MainRoomEntered("moments-room"),
        {.name = "moments-round-cards", .play = [this] { return BuyCards(); }, .settle = 1},
        {.name = "moments-round-daubs",
         .script =
             [this] {
                 // The tour's earlier round, if one ran, left its balls and calls behind.
                 balls_.clear();
                 called_ = 0;
                 daubed_ = 0;
                 othersCalled_ = false;
                 ChooseBalls();
             },
         .play = [this] { return PlayBalls(); },
         .settle = 1},
        {.name = "moments-round-bingo", .play = [this] { return CallBingo(); }, .settle = 1},
        // The round's reward holds a pack, which opens once the reward's pop-up is collected.
        {.name = "moments-round-reward",
         .picture = true,
         .script =
             [this] {
                 backend_.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}},
                                             InSeconds(BreakSeconds));
             },
         .until = [this] { return economy_.RoundRewardCollect().has_value() && moments_.PackState() < 0; },
         .settle = 1},
        {.name = "moments-pack",
         .picture = true,
         .tap = [this] { return economy_.RoundRewardCollect(); },
         .until =
             [this] {
                 return !economy_.RoundRewardOpen() && moments_.PackState() == 1 &&
                        moments_.PackTrigger() == "WINNING A BINGO!";
             },
         .settle = 1},
        MomentsPackDealt("moments-pack-dealt", true),
        {.name = "moments-pack-collected",
         .tap = [this] { return moments_.PackCollect(); },
         .until = [this] { return moments_.PackState() < 0; },
         .settle = 0.5},
        // Back to the lobby (the room's pop-ups that follow closed) while the back end queues a store
        // purchase's pack holding a set's last card.
        {.name = "moments-back",
         .script = [this] { backend_.Area<Backend::MomentsArea>().AddSetCompletingPurchase("set-crowd"); },
         .tap = [this] { return PopUpsClosed() ? lobby_.MenuButton() : std::nullopt; },
         .until = [this] { return lobby_.BackToLobbyButton().has_value(); },
         .settle = 0.5},
        {.name = "moments-store-pack",
         .picture = true,
         .tap = [this] { return lobby_.BackToLobbyButton(); },
         .play = lobbyPopUpsBut,
         .until =
             [this] { return moments_.PackState() == 1 && moments_.PackTrigger() == "YOUR LAST PURCHASE!"; },
         .settle = 1},
        MomentsPackDealt("moments-store-pack-dealt", false),
        // SEE ALBUM: the album opens at once, before the set's reward that follows the pack (another
        // feature's pop-up asked for while the album is fetched, the league's, closed as a player closes it).
        {.name = "moments-see-album",
         .picture = true,
         .tap = [this] { return moments_.PackSeeAlbum(); },
         .play = lobbyPopUpsBut,
         .until =
             [this] {
                 return moments_.PackState() < 0 && moments_.AlbumOpen() && moments_.AlbumSets() == 4 &&
                        !moments_.SetCompleteShown();
             },
         .settle = 1},
        // The pack's last card completes the set: its reward comes once the album has closed.
        {.name = "moments-set-complete",
         .picture = true,
         .tap = [this] { return moments_.AlbumClose(); },
         .play = lobbyPopUpsBut,
         .until = [this] { return !moments_.AlbumOpen() && moments_.SetCompleteShown(); },
         .settle = 1.5},
        {.name = "moments-set-collected",
         .tap = [this] { return moments_.SetCompleteCollect(); },
         .until = [this] { return !moments_.SetCompleteShown() && NoPendingReward(Api::moments_set); },
         .settle = 0.5},
        // Where a player buys more packs: the lobby's store (the lobby's pop-ups that follow the set closed),
        // its PACKS tab, then closed.
        {.name = "moments-store-lobby",
         .play = [this] { return PopUpsClosed() && WatchLobby(); },
         .settle = 0.5},
        {.name = "moments-store",
         .tap =
             [this] {
                 const bool clear = OpenPopUp<Framework::APopUpView>(app_.world) == nullptr;
                 return clear && WatchLobby() && economy_.Priced(TourCoinsPack) ? lobby_.StoreButton()
                                                                                : std::nullopt;
             },
         .until = [this] { return economy_.StoreShown(); },
         .settle = 0.5},
        {.name = "moments-store-packs",
         .picture = true,
         .tap = [this] { return economy_.StoreTab(Framework::StoreType::Packs); },
         .until = [this] { return economy_.TabProductsShown(Framework::StoreType::Packs) > 0; },
         .settle = 0.8},
        {.name = "moments-store-closed",
         .tap = [this] { return economy_.StoreCloseButton(); },
         .until = [this] { return !economy_.StoreShown() && WatchLobby(); },
         .settle = 0.5},
    };
}

// A solo slot in the coded room's break, as a player reaches it: cards bought for the round 45 s away, the
// slot lobby over the cards, Goldvale's icon opens the
// game's package, its SPIN spins and lands (a win plays its fanfare), and its close button gives the lobby
// back.
std::vector<TourStep> PlayTour::SoloSlotSteps() {
    return {
        CodedRoomEntered("solo-slot-room", MiniGameCountDownSeconds),
        {.name = "solo-slot-cards", .play = [this] { return BuyCards(true); }},
        {.name = "solo-slot-lobby",
         .picture = true,
         .until = [this] { return miniGame_.LobbyOpen(); },
         .settle = 1},
        {.name = "solo-slot-goldvale",
         .picture = true,
         .tap = [this] { return soloSlot_.GameShown() ? std::nullopt : soloSlot_.GameIcon(Api::goldvale); },
         .until = [this] { return soloSlot_.GameIdle() && soloSlot_.SpinButton().has_value(); },
         .settle = 0.5},
        {.name = "solo-slot-goldvale-spinning",
         .picture = true,
         .tap = [this] { return soloSlot_.SpinButton(); },
         .until = [this] { return soloSlot_.Spinning(); },
         .settle = 0.5},
        {.name = "solo-slot-goldvale-landed",
         .picture = true,
         .until = [this] { return soloSlot_.FanfareShown() || soloSlot_.GameIdle(); },
         .settle = 0.3},
        // The fanfare gone and the win played on the reels, which rest with their symbols as landed.
        {.name = "solo-slot-goldvale-won",
         .picture = true,
         .until = [this] { return soloSlot_.GameIdle() && !soloSlot_.FanfareShown(); },
         .settle = 1.5},
        {.name = "solo-slot-goldvale-closed",
         .picture = true,
         .tap = [this] { return soloSlot_.GameIdle() ? soloSlot_.CloseButton() : std::nullopt; },
         .until = [this] { return !soloSlot_.GameShown() && miniGame_.LobbyOpen(); },
         .settle = 0.8},
    };
}

// Sunqueen in a longer break (its scatters hold the later reels in anticipation): opened from the slot lobby,
// a spin triggers the free spins with the back end's story, their pop-up (trigger form) starts the series,
// which runs by itself on the free-spin strips, and the complete form ends it.
std::vector<TourStep> PlayTour::SunqueenFreeSpinsSteps() {
    return {
        CodedRoomEntered("sunqueen-free-spins-room", SunqueenCountDownSeconds),
        {.name = "sunqueen-free-spins-cards", .play = [this] { return BuyCards(true); }},
        {.name = "sunqueen-free-spins-lobby", .until = [this] { return miniGame_.LobbyOpen(); }, .settle = 1},
        {.name = "sunqueen-free-spins-open",
         .picture = true,
         .tap = [this] { return soloSlot_.GameShown() ? std::nullopt : soloSlot_.GameIcon(Api::sunqueen); },
         .until = [this] { return soloSlot_.GameIdle() && soloSlot_.SpinButton().has_value(); },
         .settle = 0.5},
        {.name = "sunqueen-free-spins-trigger",
         .picture = true,
         .tap = [this] { return soloSlot_.SpinButton(); },
         .until = [this] { return soloSlot_.FreeSpinPopUpShown() && soloSlot_.FreeSpinPopUpButton(); },
         .settle = 0.5},
        {.name = "sunqueen-free-spins-series",
         .picture = true,
         .tap = [this] { return soloSlot_.FreeSpinPopUpButton(); },
         .until = [this] { return !soloSlot_.FreeSpinPopUpShown() && soloSlot_.Spinning(); },
         .settle = 1},
        {.name = "sunqueen-free-spins-end",
         .picture = true,
         .until = [this] { return soloSlot_.FreeSpinPopUpShown() && !soloSlot_.FreeSpinsPending(); },
         .settle = 0.5},
        {.name = "sunqueen-free-spins-closed",
         .picture = true,
         .tap = [this] { return soloSlot_.FreeSpinPopUpButton(); },
         .until = [this] { return !soloSlot_.FreeSpinPopUpShown() && soloSlot_.GameIdle(); },
         .settle = 0.5},
    };
}

// The games' packages come down as the room opens (each as the player's level has unlocked it): the slot
// lobby, opened by the purchase while they still download, shows each icon's progress bar until its package
// is on the device; Sunqueen's icon then opens the game.
std::vector<TourStep> PlayTour::SlotDownloadSteps() {
    return {
        CodedRoomEntered("slot-download-room", MiniGameCountDownSeconds),
        {.name = "slot-download-cards", .play = [this] { return BuyCards(true); }},
        // With the back end's faults the purchase's held reply opens the lobby after the packages came.
        {.name = "slot-download",
         .picture = true,
         .until =
             [this] {
                 return miniGame_.LobbyOpen() && (soloSlot_.Downloading(Api::sunqueen) || options_.faults);
             },
         .settle = 0.3},
        {.name = "slot-download-done",
         .picture = true,
         .until =
             [this] {
                 return miniGame_.LobbyOpen() && !soloSlot_.Downloading(Api::sunqueen) &&
                        !soloSlot_.Downloading(Api::goldvale);
             },
         .settle = 0.3},
        {.name = "slot-download-opened",
         .picture = true,
         .tap = [this] { return soloSlot_.GameShown() ? std::nullopt : soloSlot_.GameIcon(Api::sunqueen); },
         .until = [this] { return soloSlot_.GameIdle() && soloSlot_.SpinButton().has_value(); },
         .settle = 0.5},
    };
}

// The guided first room with its cards bought early in the count-down: the slot lobby opens over the cards
// at the guide's step 3 (the faults' tour plays the room unguided: the lobby alone), and the round's start
// closes it, the guide on to its step 4.
std::vector<TourStep> PlayTour::GuidedSlotLobbySteps() {
    std::vector<TourStep> steps = {CodedRoomEntered("guided-slot-lobby-room", MiniGameCountDownSeconds)};
    if (!options_.faults) {
        steps.push_back({.name = "guided-slot-lobby-offer", .until = [this] {
                             auto round = round_.Round();
                             return round != nullptr && round->RoundId() && !lobby_.HostLoadingShown() &&
                                    guide_.At(2) && round_.PlayButton().has_value();
                         }});
    }
    steps.push_back({.name = "guided-slot-lobby-cards", .play = [this] { return BuyCards(true); }});
    steps.push_back({.name = "guided-slot-lobby",
                     .picture = true,
                     .until = [this] { return miniGame_.LobbyOpen() && (options_.faults || guide_.At(3)); },
                     .settle = 1});
    steps.push_back({.name = "guided-slot-lobby-round",
                     .picture = true,
                     .until =
                         [this] {
                             return !miniGame_.LobbyOpen() && !miniGame_.MiniGameOpen() &&
                                    (options_.faults || guide_.At(4));
                         },
                     .settle = 1});
    return steps;
}

// The guide's hand on a called number: in the guided first room the left card's second row's first two
// cells and the one under the first are called and left undaubed; after the idle seconds the hand hangs
// above the first of them, pointing down, clear of the other two; a number then called under it moves it to
// that number (the faults' tour plays the room unguided).
std::vector<TourStep> PlayTour::GuidedHandOnCellSteps() {
    std::vector<TourStep> steps = {
        CodedRoomEntered("guided-hand-on-cell-room", RoundCountDownSeconds),
        {.name = "guided-hand-on-cell-cards", .play = [this] { return BuyCards(); }},
        {.name = "guided-hand-on-cell-balls",
         .play =
             [this] {
                 return CallOnTheFirstCard({6, 10, 5});
             }},
    };
    if (!options_.faults) {
        steps.push_back({.name = "guided-hand-on-cell",
                         .picture = true,
                         .until = [this] { return guide_.HandOn("Cell_05"); },
                         .settle = 0.5});
        // A number called under the hand (the first cell, above the one it points at): at the next tick it
        // points anew, at that number, clear of every called one.
        steps.push_back({.name = "guided-hand-number-called",
                         .picture = true,
                         .play =
                             [this] {
                                 return CallOnTheFirstCard({6, 10, 5, 0});
                             },
                         .until = [this] { return guide_.HandOn("Cell_00"); },
                         .settle = 0.5});
    }
    return steps;
}

// The room a player enters after the guided first room (played to its end, the lobby reached by the side
// menu): in its round, once the first ball is in, the top bar's menu button opens the side menu.
std::vector<TourStep> PlayTour::MenuAfterTheGuidedRoomSteps() {
    return {
        {.name = "menu-after-guided-room-lobby", .until = [this] { return WatchLobby(); }},
        MainRoomEntered("menu-after-guided-room-room"),
        // The cards bought in the first room's break are this round's; without them Play buys.
        {.name = "menu-after-guided-room-cards",
         .play =
             [this] {
                 auto round = round_.Round();
                 if (round != nullptr && round->Cards().Count() > 0) {
                     return true;
                 }
                 if (const auto at = round_.PlayButton()) {
                     Hands().Tap(*at);
                     WaitFor(1);
                 }
                 return false;
             }},
        {.name = "menu-after-guided-room-ball", .play = [this] { return CallOnTheFirstCard({0}); }},
        {.name = "menu-after-guided-room",
         .picture = true,
         .tap = [this] { return lobby_.MenuButton(); },
         .until = [this] { return lobby_.BackToLobbyButton().has_value(); },
         .settle = 0.8},
    };
}

// The table of the tour: a new player's game, in order. A stop with a start begins a group of stops that
// runs on its own from that fresh start; the stops after it, up to the next start, go on from it.
const std::vector<TourStop>& Table() {
    static const std::vector<TourStop> table = {
        {.name = "tutorial", .start = &FirstStart, .steps = &PlayTour::TutorialSteps},
        {.name = "lobby", .steps = &PlayTour::LobbySteps},
        {.name = "store", .steps = &PlayTour::StoreSteps},
        {.name = "live-ops", .steps = &PlayTour::EventSteps},
        // The room's top bar with three timed events.
        {.name = "live-ops-top-bar", .start = &ThreeEventsStart, .steps = &PlayTour::TopBarEventSteps},
        {.name = "room", .start = &AfterTheStore, .steps = &PlayTour::RoomSteps},
        {.name = "guided-round", .steps = &PlayTour::GuidedSteps},
        {.name = "round-end", .steps = &PlayTour::RoundEndSteps},
        {.name = "show-games", .steps = &PlayTour::ShowGameSteps},
        {.name = "back", .steps = &PlayTour::BackSteps},
        {.name = "late-entry", .start = &PastTheGuidedRooms, .steps = &PlayTour::LateEntrySteps},
        {.name = "friends", .start = &ReferralOn, .steps = &PlayTour::FriendsSteps},
        {.name = "email", .steps = &PlayTour::EmailSteps},
        {.name = "friends-icon", .steps = &PlayTour::FriendsIconSteps},
        {.name = "partners", .start = &PartnersStart, .steps = &PlayTour::PartnersSteps},
        {.name = "collections", .start = &HotRounds, .steps = &PlayTour::CollectionsSteps},
        // The golden ball drop.
        {.name = "golden-ball", .start = &GoldenBallStart, .steps = &PlayTour::GoldenBallSteps},
        // The eggs' block.
        {.name = "eggs", .start = &EggsInTheIncubator, .steps = &PlayTour::EggsSteps},
        // The bingo hall's block.
        {.name = "bingo-hall", .start = &BingoHallStart, .steps = &PlayTour::BingoHallSteps},
        // Host mode: a player who may stream.
        {.name = "host-mode", .start = &StreamerStart, .steps = &PlayTour::HostModeSteps},
        // The inbox and the operators' messages.
        {.name = "inbox", .start = &InboxStart, .steps = &PlayTour::InboxSteps},
        {.name = "player-message", .steps = &PlayTour::PlayerMessageSteps},
        {.name = "host-cameo", .steps = &PlayTour::HostCameoSteps},
        {.name = "inbox-read", .steps = &PlayTour::InboxReadSteps},
        {.name = "inbox-pushed", .steps = &PlayTour::InboxPushedSteps},
        // The profile, and its nameplate in a room's chat.
        {.name = "profile", .start = &ProfileStart, .steps = &PlayTour::ProfileSteps},
        {.name = "chat-nameplate", .steps = &PlayTour::ChatNameplateSteps},
        // The bonus code.
        {.name = "referral-code", .start = &BonusCodesOn, .steps = &PlayTour::ReferralCodeSteps},
        // The mini game between rounds.
        {.name = "mini-game", .start = &MiniGameStart, .steps = &PlayTour::MiniGameSteps},
        // The slot room, from its card in the lobby.
        {.name = "slots", .start = &SlotRoomStart, .steps = &PlayTour::SlotRoomSteps},
        // The moments: a player whose moments the back end turns on.
        {.name = "moments", .start = &MomentsOn, .steps = &PlayTour::MomentsSteps},
        {.name = "moments-round", .steps = &PlayTour::MomentsRoundSteps},
        // The pull-tab party.
        {.name = "pull-tab", .start = &PullTabStart, .steps = &PlayTour::PullTabSteps},
        // A solo slot in the bingo room's break.
        {.name = "solo-slot", .start = &SoloSlotStart, .steps = &PlayTour::SoloSlotSteps},
        {.name = "sunqueen-free-spins", .start = &SoloSlotStart, .steps = &PlayTour::SunqueenFreeSpinsSteps},
        // The solo games' packages downloading under the slot lobby's icons.
        {.name = "slot-download", .start = &SlotDownloadStart, .steps = &PlayTour::SlotDownloadSteps},
        // The guided first room meeting the slot lobby.
        {.name = "guided-slot-lobby",
         .start = &GuidedSlotLobbyStart,
         .steps = &PlayTour::GuidedSlotLobbySteps},
        // The guide's hand on a called number in the guided first room.
        {.name = "guided-hand-on-cell",
         .start = &GuidedSlotLobbyStart,
         .steps = &PlayTour::GuidedHandOnCellSteps},
        // The side menu in the round of the room after the guided one.
        {.name = "menu-after-guided-room",
         .start = &AfterTheGuidedRoom,
         .steps = &PlayTour::MenuAfterTheGuidedRoomSteps},
    };
    return table;
}

const TourStop* StopNamed(const std::string& name) {
    for (const TourStop& stop : Table()) {
        if (name == stop.name) {
            return &stop;
        }
    }
    return nullptr;
}

// The fresh start of the run's first stop; a first start for a run of none.
FreshStart StartOf(const PlayTourOptions& options) {
    const TourStop* first = options.stops.empty() ? nullptr : StopNamed(options.stops.front());
    return first != nullptr && first->start != nullptr ? first->start(options) : FirstStart(options);
}

PlayTour::PlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                   Application::ProjectContext& project, PlayTourOptions options,
                   std::shared_ptr<PlayTourResult> result)
    : app_(app),
      backend_(backend),
      project_(project),
      options_(std::move(options)),
      runner_(app, backend, options_, std::move(result)),
      logIn_({app.world, project}),
      tutorial_({app.world, project}),
      lobby_({app.world, project}),
      economy_({app.world, project}),
      guide_({app.world, project}),
      room_({app.world, project}),
      round_({app.world, project}),
      shows_({app.world, project}),
      social_({app.world, project}),
      events_({app.world, project}),
      partners_({app.world, project}),
      collections_({app.world, project}),
      goldenBall_({app.world, project}),
      eggs_({app.world, project}),
      bingoHall_({app.world, project}),
      hostMode_({app.world, project}),
      inbox_({app.world, project}),
      profile_({app.world, project}),
      miniGame_({app.world, project}),
      soloSlot_({app.world, project}),
      slots_({app.world, project}),
      moments_({app.world, project}) {
    std::vector<TourRunStop> stops;
    const auto add = [this, &stops](const std::string& name, bool replayed) {
        if (const TourStop* stop = StopNamed(name)) {
            stops.push_back({stop->name, replayed, (this->*stop->steps)()});
        }
    };
    for (const std::string& name : StartOf(options_).replay) {
        add(name, true);
    }
    for (const std::string& name : options_.stops) {
        add(name, false);
    }
    runner_.Play(std::move(stops));
}

PlayTour::~PlayTour() {
    purchases_.Dispose();
    claimed_.reset();
}

// --- The store

// The browser was handed the web shop's page on the back end's site, with the token its token service gave
// last.
bool PlayTour::ShopPageOpened() const {
    if (options_.pages == nullptr) {
        return true;
    }
    const std::vector<std::string> tokens = backend_.Area<Backend::WebShopArea>().Tokens();
    const std::vector<std::string>& pages = options_.pages->Pages();
    return !tokens.empty() && !pages.empty() &&
           pages.back().rfind(backend_.Environment().WebShopSiteUri, 0) == 0 &&
           pages.back().find("token=" + tokens.back()) != std::string::npos;
}

// --- The events

// A stage of the canned events was completed and no stage reward waits at the back end.
bool PlayTour::EventRewardCollected() const {
    const Api::RewardsListResponse pending = backend_.Area<Backend::RewardArea>().Pending();
    return !backend_.Area<Backend::EventArea>().Completed().empty() &&
           std::none_of(
               pending.bonus_rewards().begin(), pending.bonus_rewards().end(),
               [](const Api::BonusReward& reward) { return reward.type() == Api::bonus_reward_event; });
}

bool PlayTour::CollectStageReward() {
    Framework::APopUpView* popUp = OpenPopUp<Framework::APopUpView>(app_.world);
    if (popUp != nullptr && popUp != stageRewardTapped_ && EventsProbe::IsEventReward(*popUp)) {
        if (const auto at = ConfirmPoint(popUp)) {
            Hands().Tap(*at);
            stageRewardTapped_ = popUp;
        }
    }
    return true;
}

// --- The coded room

// As a player brings a room's card to the carousel's centre: a swipe across the carousel, as far as the card
// is from the centre, from a point on the screen left of the icon column, whose live-ops icons take the
// touches over the neighbour's edge. True once the card is selected.
bool PlayTour::CentreRoomCard(const std::string& room) {
    if (centring_) {
        centring_ = false;  // the swipe's wait is over: look again
        return false;
    }
    const auto card = lobby_.RoomCardOf(room);
    if (!card) {
        return false;
    }
    if (card->selected) {
        return true;
    }
    const float from = std::min(card->at.x, 840.0f);
    Hands().Swipe({from, card->at.y}, {from - (card->at.x - 540.0f), card->at.y}, 8);
    centring_ = true;
    WaitFor(1.5);
    return false;
}

// As a player enters the coded room: centres its card, taps it, taps the pop-up's field and types the code.
// True once the code is in the field.
bool PlayTour::EnterRoomCode(const std::string& code) {
    const std::string& room = backend_.CodedGameId();
    switch (entry_) {
        case Entry::Centre:
            if (CentreRoomCard(room)) {
                entry_ = Entry::Tap;
            }
            break;
        case Entry::Tap:
            if (const auto at = lobby_.RoomCardButton(room)) {
                Hands().Tap(*at);
                entry_ = Entry::PopUp;
            }
            break;
        case Entry::PopUp:
            if (const auto at = lobby_.RoomCodeField()) {
                Hands().Tap(*at);
                Hands().Type(code);
                entry_ = Entry::Typing;
            }
            break;
        case Entry::Typing:
            if (lobby_.RoomCodeOpen() && lobby_.RoomCodeTyped() == code) {
                entry_ = Entry::Typed;
                WaitFor(0.3);
            }
            break;
        case Entry::Typed:
            return true;
    }
    return false;
}

// Taps the open room-code pop-up's submit button.
bool PlayTour::SubmitRoomCode() {
    const auto at = lobby_.RoomCodeSubmit();
    if (!at) {
        return false;
    }
    Hands().Tap(*at);
    entry_ = Entry::Centre;
    return true;
}

// The refusal closed by its button, then the right code in the field.
bool PlayTour::EnterRightCode() {
    if (const Framework::APopUpView* refusal = OpenPopUpTitled(app_.world, "WRONG CODE")) {
        for (const auto& at : {ConfirmPoint(refusal), ClosePoint(refusal)}) {
            if (at) {
                Hands().Tap(*at);
                WaitFor(0.5);
                break;
            }
        }
        return false;
    }
    return (entry_ != Entry::Centre || WatchLobby()) && EnterRoomCode(backend_.CodedRoomCode());
}

// --- The room

// Every card the server was paid for is shown.
bool PlayTour::EveryCardShown() const {
    auto round = round_.Round();
    return round != nullptr && round->Cards().Count() == 2 * backend_.Room().PurchasesPaid();
}

// Once the room has loaded (its loading screen gone), Play is tapped as a player does: it buys the package
// on offer, and a purchase that failed brings the panel back for another tap. The guided room's cards are
// bought as its round starts: a purchase then moves the guide on to the round, as one early in the
// count-down does not (the re-join of a round without balls moves it on, and the purchase panel offered at
// that join puts it back). Asked to buy in the count-down, Play is tapped as soon as it shows. True once
// every card bought is shown.
bool PlayTour::BuyCards(bool inTheCountDown) {
    auto round = round_.Round();
    if (!round || !round->RoundId() || lobby_.HostLoadingShown() ||
        (!options_.faults && !inTheCountDown && Now() < round->RoundStartTime())) {
        return false;
    }
    if (round->Cards().Count() > 0 && EveryCardShown()) {
        return true;
    }
    if (const auto at = round_.PlayButton()) {
        Hands().Tap(*at);
        WaitFor(1);
    }
    return false;
}

// A line typed into the room's chat and sent with the return key, once the room's loading screen has gone
// from over the chat; true once it is sent.
bool PlayTour::TypeChatLine() {
    if (!runner_.Tapped() && !lobby_.HostLoadingShown() && TapOnce(room_.ChatField())) {
        Hands().Type(ChatLine);
        Hands().PressKey(Engine::Key::Return);
    }
    return runner_.Tapped();
}

// The player's thumbs-up by a tap on its button: it plays from the room's push and the coins drop by its
// price; then others' gifts, which play in turn.
bool PlayTour::SendGifts() {
    Di::Context* room = RoomContextOf(project_);
    auto inventory =
        room != nullptr ? room->Container().TryResolve<Framework::IInventoryViewModel>() : nullptr;
    const auto thumbs = room_.ThumbsUpButton();
    if (inventory == nullptr || !thumbs) {
        return false;
    }
    if (coinsBefore_ < 0) {
        // Coins for the gift when the player has too few.
        if (inventory->Coins().Value() < GiftCoins) {
            backend_.Area<Backend::GiftArea>().GiveCoins(GiftCoins);
            purchases_.Add(inventory->UpdateInventory(false).Subscribe());
            WaitFor(1);
        }
        coinsBefore_ = inventory->Coins().Value();
        return false;
    }
    if (!runner_.Tapped()) {
        TapOnce(thumbs);
    } else if (!othersSent_ && inventory->Coins().Value() < coinsBefore_ && room_.GiftPlaying()) {
        backend_.Area<Backend::GiftArea>().SendOthersGifts();
        othersSent_ = true;
        WaitFor(4);
    } else if (othersSent_) {
        return true;
    }
    return false;
}

// --- The round

// The balls: the first card's top row among others, so that a bingo is there to be called.
void PlayTour::ChooseBalls() {
    const Api::Card first = backend_.Room().Cards().at(0);
    for (int cell = 0; cell < 5; ++cell) {
        balls_.push_back(first.cells(cell));
    }
    for (int number = 7; static_cast<int>(balls_.size()) < BallCount; number += 5) {
        if (std::find(balls_.begin(), balls_.end(), number) == balls_.end()) {
            balls_.push_back(number);
        }
    }
    std::rotate(balls_.begin(), balls_.begin() + 5, balls_.begin() + 8);
}

// A ball a second once the round has started, each daubed by a tap on the first card where it is (or left
// undaubed, for the guide's prompt); true once the last one is called and daubed.
bool PlayTour::PlayBalls(bool daub) {
    auto round = round_.Round();
    if (round == nullptr || Now() < round->RoundStartTime() ||
        called_ > static_cast<int>(round->BallCalls().Count())) {
        return false;  // the count-down, or the last ball on its way
    }
    // Every ball called since the last daubs, where it is on the first card.
    for (; daub && daubed_ < called_; ++daubed_) {
        const int ball = balls_[static_cast<std::size_t>(daubed_)];
        const auto& cells = round->Cards()[0]->Cells();
        if (const auto cell = std::find(cells.begin(), cells.end(), ball); cell != cells.end()) {
            if (const auto at = round_.Cell(0, static_cast<int>(cell - cells.begin()))) {
                Hands().Tap(*at);
            }
        }
    }
    if (called_ == BallCount) {
        return true;
    }
    backend_.Room().CallBall(balls_[static_cast<std::size_t>(called_++)]);
    // Left undaubed, a called number brings the guide's prompt after 1.3 s.
    WaitFor(daub ? 1 : 2);
    return false;
}

// Once the round has started with cards: the numbers at those cells of the first card, a ball a second, each
// left undaubed; true once the last one is in.
bool PlayTour::CallOnTheFirstCard(const std::vector<int>& cells) {
    auto round = round_.Round();
    if (round == nullptr || Now() < round->RoundStartTime() || round->Cards().Count() == 0) {
        return false;
    }
    if (handCells_ == cells.size()) {
        return static_cast<std::size_t>(round->BallCalls().Count()) >= cells.size();
    }
    backend_.Room().CallBall(round->Cards()[0]->Cells().at(static_cast<std::size_t>(cells[handCells_++])));
    WaitFor(1);
    return false;
}

// Once the round has started, a ball a second up to the one that closes its entry; true after it.
bool PlayTour::CallBallsPastTheEntry() {
    auto round = round_.Round();
    if (round == nullptr || Now() < round->RoundStartTime()) {
        return false;
    }
    if (called_ >= LateEntryBalls) {
        return static_cast<int>(round->BallCalls().Count()) >= LateEntryBalls;
    }
    backend_.Room().CallBall(1 + 5 * called_++);
    WaitFor(1);
    return false;
}

// The server counted the player's bingo (its reply may still be on its way).
bool PlayTour::PlayerBingoCounted() const {
    const std::vector<Backend::RoundBingo> bingos = backend_.Room().RoundBingos();
    return std::any_of(bingos.begin(), bingos.end(),
                       [](const Backend::RoundBingo& one) { return one.player; });
}

// The bingo tapped once every card paid for is shown; true once the claim's place shows (with the back
// end's faults, once the server counted it) and others have called theirs.
bool PlayTour::CallBingo() {
    if (!runner_.Tapped()) {
        if (EveryCardShown()) {
            claimed_ = round_.Round()->Cards()[0];
            if (TapOnce(round_.BingoButton(0))) {
                WaitFor(1);
            }
        }
        return false;
    }
    if (!othersCalled_ && (claimed_->CardPlace() > 0 || (options_.faults && PlayerBingoCounted()))) {
        backend_.Room().CallOthersBingo("Bob");
        backend_.Room().CallOthersBingo("<color=red>Eve</color>");
        othersCalled_ = true;
    }
    return othersCalled_;
}

// --- The hot round

// Once the round has started, its first ball: the number of the first card's cell that holds the caught
// animal. True once it is called.
bool PlayTour::CallTheAnimalsBall() {
    auto round = round_.Round();
    if (round == nullptr || Now() < round->RoundStartTime() || round->Cards().Count() == 0) {
        return false;
    }
    if (animalCell_ >= 0) {
        return round->BallCalls().Count() > 0;
    }
    const auto& card = round->Cards()[0];
    for (const Api::CellPrize& prize : card->CardFeatures().cell_prizes()) {
        if (prize.collection_item_id() == CaughtAnimal) {
            animalCell_ = prize.cell_index();
        }
    }
    if (animalCell_ < 0) {
        return false;
    }
    backend_.Room().CallBall(card->Cells().at(static_cast<std::size_t>(animalCell_)));
    nextBallAt_ = Now() + Core::TimeSpan::FromSeconds(3);
    WaitFor(0.2);
    return false;
}

// A ball every 3 s after the animal's, none on the first card: a round whose next ball is overdue rejoins.
bool PlayTour::KeepBallsComing() {
    auto round = round_.Round();
    if (round == nullptr || round->Cards().Count() == 0 || Now() < nextBallAt_) {
        return true;
    }
    const std::vector<int>& cells = round->Cards()[0]->Cells();
    do {
        ++fillerBall_;
    } while (std::find(cells.begin(), cells.end(), fillerBall_) != cells.end());
    backend_.Room().CallBall(fillerBall_);
    nextBallAt_ = Now() + Core::TimeSpan::FromSeconds(3);
    return true;
}

// The animal's cell tapped every 1.5 s until the server has counted the catch, with the balls coming.
bool PlayTour::DaubTheAnimal() {
    KeepBallsComing();
    if (!backend_.Area<Backend::CollectionsArea>().Catches().empty()) {
        return true;
    }
    if (const auto at = round_.Cell(0, animalCell_)) {
        Hands().Tap(*at);
        WaitFor(1.5);
    }
    return false;
}

// --- The golden ball drop

// Once the round has started with cards: the number under the first card's golden ball called. True once it
// was.
bool PlayTour::CallTheGoldenBallsNumber() {
    auto round = round_.Round();
    if (round == nullptr || Now() < round->RoundStartTime() || round->Cards().Count() == 0) {
        return false;
    }
    if (goldenBallCell_ >= 0) {
        return round->BallCalls().Count() > 0;
    }
    const auto& card = round->Cards()[0];
    for (const Api::CellPrize& prize : card->CardFeatures().cell_prizes()) {
        if (prize.item_id() == Api::GoldenBall) {
            goldenBallCell_ = prize.cell_index();
        }
    }
    if (goldenBallCell_ >= 0) {
        backend_.Room().CallBall(card->Cells().at(static_cast<std::size_t>(goldenBallCell_)));
        nextBallAt_ = Now() + Core::TimeSpan::FromSeconds(3);
        WaitFor(0.2);
    }
    return false;
}

// The golden ball's cell tapped every 1.5 s, with the balls coming, until the server has added its tokens.
bool PlayTour::DaubTheGoldenBall() {
    KeepBallsComing();
    if (backend_.Area<Backend::GoldenBallArea>().Tokens() > tokensBeforeRound_) {
        return true;
    }
    if (const auto at = round_.Cell(0, goldenBallCell_)) {
        Hands().Tap(*at);
        WaitFor(1.5);
    }
    return false;
}

// True while no pop-up is open; one that is open is closed (its close, else its confirm), undrawn.
bool PlayTour::PopUpsClosed() {
    Framework::APopUpView* popUp = OpenPopUp<Framework::APopUpView>(app_.world);
    if (popUp == nullptr) {
        return true;
    }
    for (const auto& at : {ClosePoint(popUp), ConfirmPoint(popUp)}) {
        if (at) {
            Hands().Tap(*at);
            WaitFor(1);
            break;
        }
    }
    return false;
}

// True while no pop-up but those kept (the eggs' unless told otherwise) is open; another one that is open is
// closed (its close, else its confirm), undrawn.
bool PlayTour::OtherPopUpsClosed(bool (*kept)(const Framework::APopUpView&)) {
    for (Framework::APopUpView* popUp : app_.world.FindObjectsOfType<Framework::APopUpView>(false)) {
        if (popUp->IsClosed() || kept(*popUp)) {
            continue;
        }
        for (const auto& at : {ClosePoint(popUp), ConfirmPoint(popUp)}) {
            if (at) {
                Hands().Tap(*at);
                WaitFor(1);
                return false;
            }
        }
    }
    return true;
}

// --- The eggs

// The egg's notification was said by the local layer: the console's line when there is no desktop
// notifier (with one, the desktop shows it and nothing is written).
bool PlayTour::EggNotified() const {
    return Notifications::LibnotifyNotifier::SessionBusExists() ||
           (console_ != nullptr &&
            console_->Contains(std::string(Notifications::LocalNotifications::NotShownPrefix) +
                               "Your silver egg is ready!"));
}

// The back end holds no pending reward of the type.
bool PlayTour::NoPendingReward(Api::BonusRewardType type) const {
    const Api::RewardsListResponse pending = backend_.Area<Backend::RewardArea>().Pending();
    return std::none_of(pending.bonus_rewards().begin(), pending.bonus_rewards().end(),
                        [type](const Api::BonusReward& reward) { return reward.type() == type; });
}

// --- The slot room

// The card's free cells tapped one at a time, as the card takes each; true once that many of the card's
// picks are used (a friend's daub takes one).
bool PlayTour::PickCardCells(int picks) {
    if (slots_.CardPicksUsed() >= picks) {
        return true;
    }
    if (const auto cell = slots_.FreeCardCell()) {
        Hands().Tap(*cell);
        WaitFor(1);
    }
    return false;
}

// The bet stepper tapped, a step at a time while the machine is idle, up or down to the bet per line; true
// once the machine stands at it.
bool PlayTour::BetPerLineSetTo(int bet) {
    const int current = slots_.BetPerLine();
    if (current == bet) {
        return true;
    }
    if (!slots_.Idle()) {
        return false;
    }
    if (const auto button = current < bet ? slots_.BetUp() : slots_.BetDown()) {
        Hands().Tap(*button);
        WaitFor(0.3);
    }
    return false;
}

// --- The way back

// A pop-up open over the lobby: drawn once it has settled (lobby-popup-1, -2...), then closed by its close
// button (or its confirm when it has none). True while one is open.
bool PlayTour::CloseLobbyPopUp() {
    if (eventRewardTokensDue_) {
        // The stage reward's tokens a moment after its collect, flying over its pop-up to the top bar.
        eventRewardTokensDue_ = false;
        if (economy_.TokenInFlight()) {
            runner_.WritePicture("live-ops-event-reward-tokens");
        }
        WaitFor(0.75);
        return true;
    }
    Framework::APopUpView* popUp = OpenPopUp<Framework::APopUpView>(app_.world);
    if (popUp == nullptr) {
        return false;
    }
    if (popUp != lobbyPopUp_) {
        lobbyPopUp_ = popUp;
        lobbyPopUpShot_ = false;
        WaitFor(1);
        return true;
    }
    if (!lobbyPopUpShot_) {
        // The log-in calendar, its gift and an event's stage reward are collected by their confirm.
        const bool calendar = EconomyProbe::IsLogInCalendar(*popUp);
        const bool gift = EconomyProbe::IsLogInCalendarGift(*popUp);
        const bool eventReward = EventsProbe::IsEventReward(*popUp);
        runner_.WritePicture(calendar      ? std::string("login-calendar")
                             : gift        ? std::string("login-calendar-gift")
                             : eventReward ? std::string("live-ops-event-reward")
                                           : "lobby-popup-" + std::to_string(++lobbyPopUps_));
        lobbyPopUpShot_ = true;
        const bool collect = calendar || gift || eventReward;
        for (const auto& at : {collect ? ConfirmPoint(popUp) : ClosePoint(popUp),
                               collect ? ClosePoint(popUp) : ConfirmPoint(popUp)}) {
            if (at) {
                Hands().Tap(*at);
                eventRewardTokensDue_ = eventReward;
                WaitFor(eventRewardTokensDue_ ? 0.25 : 1);
                break;
            }
        }
    }
    return true;
}

// --- The e-mail share

// Types the text once into the field the step tapped, kept as a secret for the end's sweep; true once the
// field holds it.
bool PlayTour::TypeSecret(const std::string& text, const std::function<std::string()>& typed) {
    if (typing_ != text) {
        typing_ = text;
        Hands().Type(text);
        runner_.KeepSecret(text);
        return false;
    }
    return typed() == text;
}

// --- The inbox and the profile

// The inbox opened from the top bar when it is not, then the button of the nth tile with the caption tapped
// once it lies in the list's view (the list swiped toward it meanwhile); true once tapped.
bool PlayTour::OpenInboxTile(const std::string& caption, int nth) {
    if (runner_.Tapped()) {
        return true;
    }
    if (!social_.InboxOpen()) {
        if (const auto at = social_.InboxButton()) {
            Hands().Tap(*at);
            WaitFor(1);
        }
        return false;
    }
    if (const auto at = inbox_.TileButton(caption, nth)) {
        TapOnce(at);
        WaitFor(0.5);
    } else if (const auto swipe = inbox_.SwipeToward(caption, nth)) {
        Hands().Swipe(swipe->first, swipe->second, 8);
        WaitFor(1);
    }
    return runner_.Tapped();
}

// Taps the point every second until done; true once done.
bool PlayTour::TapUntil(std::optional<Engine::Vector2> point, bool done) {
    if (!done && point) {
        Hands().Tap(*point);
        WaitFor(1);
    }
    return done;
}

// Types the name once into the field the step tapped, in place of its text, and the return key after it
// when asked; true once the field holds it.
bool PlayTour::TypeName(const std::string& name, bool submit) {
    if (typing_ != name) {
        typing_ = name;
        // A field focused before keeps its text unselected: it is cleared first.
        for (std::size_t i = profile_.NameTyped().size(); i > 0; --i) {
            Hands().PressKey(Engine::Key::Backspace);
        }
        Hands().Type(name);
        if (submit) {
            Hands().PressKey(Engine::Key::Return);
        }
        return false;
    }
    return profile_.NameTyped() == name && (submit || !profile_.Warning().empty());
}

}  // namespace

std::vector<std::vector<std::string>> TourGroups() {
    std::vector<std::string> all;
    for (const TourStop& stop : Table()) {
        all.emplace_back(stop.name);
    }
    return ChooseTourStops(all).groups;
}

ChosenStops ChooseTourStops(const std::vector<std::string>& names) {
    return ChooseStops(Table(), names, "the tour");
}

void PrepareTourStart(Apps::AppContext& app, Backend::LocalBackend& backend, const PlayTourOptions& options) {
    // The show's games, the leagues and the day's bonus keep the program's stepped clock.
    Core::FrameLoop& loop = app.loop;
    backend.Area<Backend::ShowGameArea>().SetClock([&loop] {
        return static_cast<std::int64_t>(
            (loop.Clock().UtcNow() - Core::DateTime::UnixEpoch()).TotalMilliseconds());
    });
    backend.Area<Backend::LeagueArea>().SetClock(
        [&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
    // The eggs incubate on that clock.
    backend.Area<Backend::EggsArea>().SetClock([&loop] {
        return static_cast<std::int64_t>(
            (loop.Clock().UtcNow() - Core::DateTime::UnixEpoch()).TotalMilliseconds());
    });
    // The bingo hall's codes run on that clock.
    backend.Area<Backend::BingoHallArea>().SetClock(
        [&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
    // The canned events end on that clock.
    backend.Area<Backend::EventArea>().SetClock(
        [&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
    // The day's bonus is ready on that clock, as a new player's is, unless the start says otherwise.
    Backend::DailyBonusArea& bonus = backend.Area<Backend::DailyBonusArea>();
    bonus.SetClock([&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
    bonus.SetNextBonusIn(0);
    if (const FreshStart start = StartOf(options); start.script) {
        start.script(app, backend);
    }
}

std::shared_ptr<void> StartPlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result) {
    return std::make_shared<PlayTour>(app, backend, project, std::move(options), std::move(result));
}

}  // namespace Tovak::Play
