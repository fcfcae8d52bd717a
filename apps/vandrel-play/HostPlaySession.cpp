#include "apps/vandrel-play/HostPlaySession.h"

#include <iostream>
#include <utility>

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "apps/vandrel-host/HostScenes.h"
#include "apps/vandrel-host/HostStart.h"
#include "apps/vandrel-play/HostStudio.h"
#include "apps/vandrel-play/HostTour.h"
#include "apps/vandrel-play/OutgoingTexts.h"
#include "apps/vandrel-play/PlayTour.h"
#include "apps/vandrel/GameConnection.h"
#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/ShowGameDriver.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/ShowGameArea.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/storage/DataPaths.h"

namespace Tovak::Play {

namespace {

// The host's line in the chat at each round's end.
constexpr const char* RoundEndLine = "That's the round, well played! Cards ready for the next one.";

// What plays the hosts' application, ended before it: the tour or the drivers, then the application.
struct HostRunning {
    std::shared_ptr<void> tour;
    std::unique_ptr<Backend::RoundDriver> rounds;
    std::unique_ptr<Backend::ShowGameDriver> showGames;
    std::unique_ptr<HostStudio> studio;
    // The host told that the player's back end has ended.
    Rx::Disposable told;
    std::shared_ptr<void> application;

    ~HostRunning() {
        told.Dispose();
        tour.reset();
        showGames.reset();
        rounds.reset();
        studio.reset();
        application.reset();
    }
};

// What the application's start-up left in app.held past `before`, for HostRunning to end after what plays it.
std::shared_ptr<void> TakeStarted(Apps::AppContext& app, std::size_t before) {
    if (app.held.size() <= before) {
        return nullptr;
    }
    std::shared_ptr<void> started = std::move(app.held.back());
    app.held.pop_back();
    return started;
}

}  // namespace

HostPlaySession::HostPlaySession(std::filesystem::path tour, std::vector<std::string> stops)
    : tour_(std::move(tour)),
      stops_(std::move(stops)),
      backend_(std::make_unique<Backend::LocalBackend>()),
      result_(std::make_shared<PlayTourResult>()) {}

HostPlaySession::HostPlaySession(HostHandOver joined, std::function<bool()> playerRuns)
    : joined_(std::move(joined)),
      playerRuns_(std::move(playerRuns)),
      result_(std::make_shared<PlayTourResult>()) {}

HostPlaySession::~HostPlaySession() = default;

void HostPlaySession::StartJoined(Apps::AppContext& app) {
    Apps::TellUser("The hosts' application joins the player's back end on " +
                   joined_->environment.ApiEndpointUri + "\n");
    // The one device the player's back end admits as the host.
    app.device.SetDeviceUniqueIdentifier(joined_->hostDevice);
    // Once the studio finds the player's back end gone for good, the start screen says so and stays.
    auto ended = std::make_shared<std::optional<std::string>>();
    Apps::HostStartOptions start;
    start.backEndEnded = [ended] { return *ended; };
    // The player's run ended is the end of its back end: the room socket's close is not a drop to rejoin
    // from, and the host's screen stays whole until the studio tells it (HostStudio looks at each frame).
    if (!playerRuns_) {
        playerRuns_ = [handOver = *joined_] { return HandOverRunLives(handOver); };
    }
    start.backEndGone = [ended, runs = playerRuns_] { return ended->has_value() || !runs(); };
    const std::size_t before = app.held.size();
    Application::ProjectContext& project = Apps::StartHostApplication(
        app, Apps::GameConnection::ForTestEnvironment(joined_->environment, joined_->certificatePem),
        std::move(start));
    auto running = std::make_shared<HostRunning>();
    running->application = TakeStarted(app, before);
    running->studio = std::make_unique<HostStudio>(*joined_, app.loop, playerRuns_);
    // The rounds start once the studio has read the room's round, from the players' count-down.
    HostRunning& held = *running;
    Core::FrameLoop& loop = app.loop;
    held.studio->OnReady([&held, &loop] {
        Backend::RoundDriver::Options rounds;
        HostStudio& studio = *held.studio;
        rounds.betweenRounds = [&studio](Core::DateTime) { studio.Say(RoundEndLine); };
        held.rounds = std::make_unique<Backend::RoundDriver>(studio, loop, std::move(rounds));
    });
    // The player's back end gone for good: no more rounds, the host told on the screen (the log has it),
    // and from its OK on the start screen, where the room monitor's tries at the ended back end stop.
    held.studio->OnGone([&held, &project, ended](const std::string& text) {
        held.rounds.reset();
        *ended = text;
        Apps::TellUser(std::string("vandrel-play: ") + text + "\n");
        Di::Context* context = project.Context();
        auto popUps =
            context ? context->Container().TryResolve<Framework::IGenericPopUpViewModel>() : nullptr;
        if (!popUps) {
            Apps::LeaveHostScene(project);
            return;
        }
        held.told = popUps->ShowInfoPopUp(HostStudio::GoneTitle, text, std::nullopt, nullptr)
                        .Subscribe([](const Rx::Unit&) {},
                                   [&project](std::exception_ptr) { Apps::LeaveHostScene(project); },
                                   [&project] { Apps::LeaveHostScene(project); });
    });
    app.held.push_back(std::move(running));
}

void HostPlaySession::Start(Apps::AppContext& app) {
    if (joined_) {
        StartJoined(app);
        return;
    }
    Apps::TellUser("The local back end answers on " + backend_->Environment().ApiEndpointUri + "\n");
    backend_->Area<Backend::HostArea>().AllowHostDevice(app.device.DeviceUniqueIdentifier(), TourHostId,
                                                        TourHostName);
    outgoing_ = std::make_shared<OutgoingTexts>(app.paths->PersistentDataPath());
    if (!tour_.empty()) {
        PrepareHostTourStart(app, *backend_);
    }
    Apps::HostStartOptions start;
    start.adjustComposition = [this](Application::ApplicationComposition& composition) {
        outgoing_->RecordCrashFields(composition.outside);
    };
    const std::size_t before = app.held.size();
    Application::ProjectContext& project = Apps::StartHostApplication(
        app, Apps::GameConnection::ForTestEnvironment(backend_->Environment(), backend_->CertificatePem()),
        std::move(start));
    auto running = std::make_shared<HostRunning>();
    running->application = TakeStarted(app, before);
    if (!tour_.empty()) {
        running->tour =
            StartHostTour(app, *backend_, project, {tour_, outgoing_, nullptr, false, stops_}, result_);
    } else {
        running->rounds = std::make_unique<Backend::RoundDriver>(backend_->Room(), app.loop);
        running->showGames = std::make_unique<Backend::ShowGameDriver>(
            backend_->Room(), backend_->Area<Backend::ShowGameArea>(), app.loop);
    }
    app.held.push_back(std::move(running));
}

int HostPlaySession::ExitCode(int loopCode) const {
    if (tour_.empty()) {
        return loopCode;
    }
    if (!result_->finished) {
        std::cerr << "vandrel-play: the hosts' tour did not reach the stop "
                  << (!result_->stoppedAt.empty() ? result_->stoppedAt
                      : stops_.empty()            ? std::string("host-login")
                                                  : stops_.front())
                  << "\n";
        return 1;
    }
    return loopCode;
}

}  // namespace Tovak::Play
