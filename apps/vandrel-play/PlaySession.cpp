#include "apps/vandrel-play/PlaySession.h"

#include <unistd.h>

#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "app/composition/ApplicationComposition.h"
#include "apps/vandrel-play/HostHandOver.h"
#include "apps/vandrel-play/HostTour.h"
#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/OpenedPages.h"
#include "apps/vandrel-play/OutgoingTexts.h"
#include "apps/vandrel-play/PlayTour.h"
#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/GameStart.h"
#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/ShowGameDriver.h"
#include "backend/StudioRelay.h"
#include "backend/areas/BingoHallArea.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/EggsArea.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/InboxArea.h"
#include "backend/areas/LogInArea.h"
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
#include "backend/areas/StoreArea.h"
#include "backend/areas/StudioArea.h"
#include "backend/areas/TutorialArea.h"
#include "backend/areas/VideoArea.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/device/DeviceIdFile.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "protocol/common/FeatureUnlockItem.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/WaitingFlows.pb.h"

namespace Tovak::Play {

namespace {

// The file in the data folder that remembers the moments' welcome pack collected.
constexpr const char* WelcomePackFile = "local-back-end-welcome-pack";
// Enough slot bucks for the slot room's eligible bets in a window.
constexpr std::int64_t WindowSlotBucks = 50000;
// Enough coins in a window for a new player's spins of the coded room's mini game (a bet of 1,250), which the
// player meets before any round has paid coins.
constexpr std::int64_t WindowCoins = 10000;

// What plays the game, ended before it: the tour or the round driver and a host's studio, then the game.
struct Running {
    std::shared_ptr<void> tour;
    std::unique_ptr<Backend::RoundDriver> driver;
    std::unique_ptr<Backend::ShowGameDriver> showGames;
    std::unique_ptr<Backend::StudioRelay> studio;
    std::shared_ptr<void> game;

    ~Running() {
        tour.reset();
        showGames.reset();
        driver.reset();
        studio.reset();
        game.reset();
    }
};

}  // namespace

PlaySession::PlaySession(PlaySessionOptions options)
    : options_(std::move(options)),
      backend_(std::make_unique<Backend::LocalBackend>()),
      result_(std::make_shared<PlayTourResult>()) {
    // A first start shows the log-in screen.
    backend_->LogIn().SetSingleScreenLogIn(true);
    backend_->LogIn().SetStreamingAllowed(options_.streamer);
    if (options_.faults) {
        Backend::RoomArea& room = backend_->Room();
        room.FailNextPurchases({503, 429});
        room.DelayNextPurchaseReply();
        room.DelayNextBingoReply();
    }
    // A new player goes through the tutorial and on to the lobby.
    Backend::TutorialArea& tutorial = backend_->Area<Backend::TutorialArea>();
    tutorial.SetTutorialEnabled(true);
    Api::OnboardingFunnelConfig funnel;
    funnel.set_login_step(true);
    funnel.set_ftue(true);
    funnel.set_lobby_intro(true);
    // The first round after it is guided (not with the faults, whose tour plays its rooms unguided); the
    // hands point at what to do for three rounds after 3 idle seconds, and below level 11 the called numbers
    // are highlighted for free, so the guide points at them.
    funnel.set_post_ftue(!options_.faults);
    tutorial.SetOnboardingFunnel(funnel);
    Backend::OnboardingArea& onboarding = backend_->Area<Backend::OnboardingArea>();
    Backend::OnboardingArea::HintSettings hints;
    hints.keepHighlightingNumbers = true;
    hints.keepHighlightingPowerups = true;
    hints.keepHighlightingTwoCards = true;
    hints.highlightContinueForRounds = 3;
    hints.highlightAnimationTriggerAfterSeconds = 3;
    hints.freeDaubHintTillLevel = 11;
    onboarding.SetHintSettings(hints);
    // A round after the first asks for a rating once its cards are bought.
    Api::WaitingFlows flows;
    Api::WaitingFlowConfig& rate = *flows.mutable_rate_app_flow();
    rate.set_enabled(true);
    rate.set_after_card_purchase(true);
    rate.set_rounds_after_start(1);
    onboarding.SetWaitingFlows(flows);
    // The canned events run, and the log-in's unlocks open the events from the first level, so the lobby
    // shows their icons and a round their collection bars and counts their items.
    backend_->Area<Backend::EventArea>().UseCannedEvents();
    Api::FeatureUnlockItem events;
    events.set_feature(Api::feature_events);
    events.set_unlock_level(1);
    onboarding.SetFeaturesUnlock({events}, false);
    // Played in a window, the e-mail prompt comes in the 6th to 10th rounds; the tour keeps its road.
    if (options_.tour.empty()) {
        onboarding.SetEmailVerificationEnabled(true);
        // The day's bonus is ready, as a new player's is.
        backend_->Area<Backend::DailyBonusArea>().SetNextBonusIn(0);
        // The referral programme is on: the friends icon, pop-up and leaderboard are there to play with.
        backend_->Area<Backend::ReferralArea>().SetReferralEnabled(true);
        // The inbox holds one operators' message of each kind, and the enter-code button takes bonus codes.
        backend_->Area<Backend::InboxArea>().UseCannedMessages();
        backend_->Area<Backend::ProfileArea>().SetBonusCodesEnabled(true);
        // The partners event runs for a week, its button in the lobby's icon column, its tutorial first.
        backend_->Area<Backend::PartnersArea>().StartEvent(Backend::PartnersArea::Week,
                                                           Backend::PartnersArea::StartTokens, true);
        // The golden ball drop and the pull-tab party run for a week, each with its button in the icon
        // column; the incubator holds an egg that hatches in a minute and one ready (the moments turn on at
        // the start, which knows the data folder); slot bucks for the slot room's eligible bets.
        backend_->Area<Backend::GoldenBallArea>().StartEvent();
        backend_->Area<Backend::PullTabArea>().StartEvent();
        Backend::EggsArea& eggs = backend_->Area<Backend::EggsArea>();
        eggs.GiveEgg(Api::EggsSilver, 60);
        eggs.GiveEgg(Api::EggsGold);
        backend_->Area<Backend::SlotRoomArea>().GiveSlotBucks(WindowSlotBucks);
        {
            const std::lock_guard lock(backend_->State().mutex);
            backend_->State().player.Grant(Api::Coins, WindowCoins);
        }
    }
}

PlaySession::~PlaySession() {
    if (!handOver_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(handOver_, ignored);
    }
}

void PlaySession::Start(Apps::AppContext& app) {
    Apps::TellUser("The local back end answers on " + backend_->Environment().ApiEndpointUri + "\n");
    if (options_.tour.empty()) {
        // The moments' welcome pack comes as the feature turns on, owed once to the player of the data
        // folder: a later run on the same folder (the same player) does not give it again once collected.
        Backend::MomentsArea& moments = backend_->Area<Backend::MomentsArea>();
        moments.RememberWelcomePackIn(app.paths->PersistentDataPath() / WelcomePackFile);
        moments.SetStatus(true, false, 0);
        // The coded room (its breaks hold the mini game) is entered by its code, which a player is told.
        Apps::TellUser("The room code " + backend_->CodedRoomCode() + " opens the back end's coded room\n");
        // The back end sends no mail: the code it takes for VERIFY E-MAIL is told here the same way.
        Apps::TellUser("The e-mail code " + std::to_string(Backend::OnboardingArea::VerificationCode) +
                       " verifies an address on this back end\n");
        // A host in another process joins by the hand-over: a device of its own, fresh at every run, is
        // the one the back end admits as the host.
        const std::string hostDevice = Engine::NewDeviceId();
        backend_->Area<Backend::HostArea>().AllowHostDevice(hostDevice, TourHostId, TourHostName);
        const std::filesystem::path file = app.paths->PersistentDataPath() / HostHandOverFile;
        const std::string error = WriteHostHandOver(
            file,
            {backend_->Environment(), backend_->CertificatePem(), hostDevice, static_cast<long>(::getpid())});
        if (error.empty()) {
            handOver_ = file;
            Apps::TellUser("A host joins this back end from another terminal: scripts/play --host --join " +
                           file.string() + "\n");
        } else {
            std::cerr << "vandrel-play: no host can join: " << error << "\n";
        }
    }
    const std::size_t before = app.held.size();
    outgoing_ = std::make_shared<OutgoingTexts>(app.paths->PersistentDataPath());
    pages_ = std::make_shared<OpenedPages>();
    Apps::GameStartOptions start;
    if (!options_.tour.empty()) {
        start.adjustScenes = [](Apps::GameSceneOptions& scenes) { AddLobbyPlayProbe(scenes.lobby); };
    }
    start.adjustComposition = [this, &app](Application::ApplicationComposition& composition) {
        // The local platform store sells the back end's catalogue at its prices, with a purchase sheet in the
        // window (bought at once headless); the back end checks its receipts with the store's key.
        auto purchasing = std::make_shared<Purchasing::LocalPurchasingSdk>(
            app.world, app.paths->PersistentDataPath() / "purchasing",
            backend_->Area<Backend::StoreArea>().LocalPrices(),
            app.windowed ? Purchasing::LocalPurchasingSdk::Sheet::Shown
                         : Purchasing::LocalPurchasingSdk::Sheet::BuyAtOnce);
        backend_->Area<Backend::StoreArea>().SetReceiptKey(purchasing->PublicKey());
        composition.outside.purchasing = purchasing;
        // The player comes as a bingo hall's player would: its link's install data names the back end's hall.
        // On a tour too: every group's first lobby meets the hall's install reward.
        auto attribution =
            std::dynamic_pointer_cast<Attribution::LocalAttributionSdk>(composition.outside.attributionSdk);
        if (attribution != nullptr) {
            attribution->SetInstallData({{"af_status", "Non-organic"},
                                         {"campaign", "bingo-hall"},
                                         {"deep_link_value", Backend::BingoHallArea::HallId}});
        }
        outgoing_->RecordCrashFields(composition.outside);
        if (!options_.tour.empty()) {
            composition.outside.urlOpener = pages_;
        }
    };
    const PlayTourOptions tour{options_.tour, outgoing_, pages_, options_.faults, options_.stops};
    if (!options_.tour.empty()) {
        PrepareTourStart(app, *backend_, tour);
    }
    Application::ProjectContext& project = Apps::StartGame(
        app, Apps::GameConnection::ForTestEnvironment(backend_->Environment(), backend_->CertificatePem()),
        std::move(start));
    auto running = std::make_shared<Running>();
    // The game's runtime leaves app.held for Running, which ends it after what plays it.
    if (app.held.size() > before) {
        running->game = std::move(app.held.back());
        app.held.pop_back();
    }
    // The break clips are the game's own.
    Backend::VideoArea& video = backend_->Area<Backend::VideoArea>();
    video.ServeClipsFrom(app.resources.Directory() / "Video" / "Breaks");
    if (!options_.tour.empty()) {
        running->tour = StartPlayTour(app, *backend_, project, tour, result_);
    } else {
        // A break clip between rounds, whoever drives them; the round driver gives way to a joined host's.
        const auto betweenRounds = [&video](Core::DateTime next) { video.StartBreak(next.ToIsoString()); };
        running->studio = std::make_unique<Backend::StudioRelay>(
            backend_->Area<Backend::StudioArea>(), backend_->Room(), backend_->Area<Backend::ChatArea>(),
            app.loop, betweenRounds);
        Backend::RoundDriver::Options rounds;
        rounds.betweenRounds = betweenRounds;
        Backend::StudioRelay& studio = *running->studio;
        rounds.givesWay = [&studio] { return studio.HostDriving(); };
        running->driver =
            std::make_unique<Backend::RoundDriver>(backend_->Room(), app.loop, std::move(rounds));
        // After the join, a trivia question to its winners, then the prize wheel; each once the player's
        // round end is done as far as the back end sees it (its rewards collected, the events listed again).
        running->showGames = std::make_unique<Backend::ShowGameDriver>(
            backend_->Room(), backend_->Area<Backend::ShowGameArea>(), app.loop,
            &backend_->Area<Backend::RewardArea>(), &backend_->Area<Backend::EventArea>());
    }
    app.held.push_back(std::move(running));
}

int PlaySession::ExitCode(int loopCode) const {
    if (options_.tour.empty()) {
        return loopCode;
    }
    if (!result_->finished) {
        std::cerr << "vandrel-play: the tour did not reach the stop "
                  << (!result_->stoppedAt.empty() ? result_->stoppedAt
                      : options_.stops.empty()    ? std::string("tutorial")
                                                  : options_.stops.front())
                  << "\n";
        return 1;
    }
    return loopCode;
}

}  // namespace Tovak::Play
