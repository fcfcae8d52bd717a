#include "apps/vandrel-play/PlaySession.h"

#include <iostream>
#include <utility>

#include "apps/vandrel-play/PlayTour.h"
#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/GameStart.h"
#include "backend/LocalBackend.h"
#include "backend/RoundDriver.h"
#include "backend/areas/LogInArea.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Play {

namespace {

// What plays the game, ended before it: the tour or the round driver, then the game.
struct Running {
    std::shared_ptr<void> tour;
    std::unique_ptr<Backend::RoundDriver> driver;
    std::shared_ptr<void> game;

    ~Running() {
        tour.reset();
        driver.reset();
        game.reset();
    }
};

}  // namespace

PlaySession::PlaySession(PlaySessionOptions options)
    : options_(std::move(options)), backend_(std::make_unique<Backend::LocalBackend>()),
      result_(std::make_shared<PlayTourResult>()) {
    // A first start shows the log-in screen.
    backend_->LogIn().SetSingleScreenLogIn(true);
}

PlaySession::~PlaySession() = default;

void PlaySession::Start(Apps::AppContext& app) {
    std::cout << "The local back end answers on " << backend_->Environment().ApiEndpointUri << "\n";
    const std::size_t before = app.held.size();
    Application::ProjectContext& project = Apps::StartGame(
        app, Apps::GameConnection::ForTestEnvironment(backend_->Environment(), backend_->CertificatePem()));
    auto running = std::make_shared<Running>();
    // The game's runtime leaves app.held for Running, which ends it after what plays it.
    if (app.held.size() > before) {
        running->game = std::move(app.held.back());
        app.held.pop_back();
    }
    if (!options_.tour.empty()) {
        running->tour = StartPlayTour(app, *backend_, project, PlayTourOptions{options_.tour}, result_);
    } else {
        running->driver = std::make_unique<Backend::RoundDriver>(backend_->Room(), app.loop);
    }
    app.held.push_back(std::move(running));
}

int PlaySession::ExitCode(int loopCode) const {
    if (options_.tour.empty()) {
        return loopCode;
    }
    if (!result_->finished) {
        std::cerr << "vandrel-play: the tour did not reach the stop "
                  << (result_->stoppedAt.empty() ? std::string("log-in-screen") : result_->stoppedAt) << "\n";
        return 1;
    }
    return loopCode;
}

}  // namespace Tovak::Play
