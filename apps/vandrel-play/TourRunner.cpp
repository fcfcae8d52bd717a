/*
 * Drives a list of stops through the running game and ends the frame loop with a result. Frame is
 * the hub: it lets I/O settle, then either plays one queued input action or checks the limits and
 * asks Reached about the current step, and a reached step moves step_ and stop_ on. The run closes
 * through Finish, or through Fail when something went wrong. begun_, settled_ and tapped_ describe
 * the current step and are cleared together when it is reached. Step times are measured on the
 * loop's clock, the I/O wait on the steady clock.
 */
#include "apps/vandrel-play/TourRunner.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "apps/vandrel-play/OutgoingTexts.h"
#include "backend/LocalBackend.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/LayoutAudit.h"

namespace Tovak::Play {

namespace {

constexpr double StepLimitSeconds = 90;

}  // namespace

// The app, back end and options are kept as references, so the caller's objects must outlive the
// runner.
TourRunner::TourRunner(Apps::AppContext& app, Backend::LocalBackend& backend, const PlayTourOptions& options,
                       std::shared_ptr<PlayTourResult> result)
    : app_(app), backend_(backend), options_(options), result_(std::move(result)), hands_(app.world.Input()) {
    std::filesystem::create_directories(options_.folder);
}

TourRunner::~TourRunner() {
    // The handler captures this, so it has to be gone before the members are. frame_ is empty if
    // Play was not called.
    if (frame_) {
        app_.loop.RemovePhaseHandler(Core::FramePhase::LateUpdate, *frame_);
    }
    // The renderer was built on *target_, so it goes first.
    renderer_.reset();
}

// Meant for one call per runner: stop_ and step_ are not reset here, and frame_ can hold just one
// handler's id.
void TourRunner::Play(std::vector<TourRunStop> stops) {
    stops_ = std::move(stops);
    frame_ = app_.loop.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Frame(); });
    stepStart_ = Now();
}

bool TourRunner::TapOnce(std::optional<Engine::Vector2> point) {
    // Without a point nothing is marked, so the tap is tried again on a later frame. tapped_ means
    // that the tap is queued; its press and release are played over the next frames.
    if (!tapped_ && point) {
        hands_.Tap(*point);
        tapped_ = true;
    }
    return tapped_;
}

void TourRunner::WaitFor(double seconds) {
    next_ = Now() + Core::TimeSpan::FromSeconds(seconds);
}

Core::DateTime TourRunner::Now() const {
    return app_.loop.Clock().UtcNow();
}

std::string TourRunner::InSeconds(double seconds) const {
    return (Now() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
}

void TourRunner::SettleIo() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Open sockets and held requests stay in flight without a reply coming, so they are
    // subtracted: with 3 in flight, 1 socket and 1 held request, it waits until 2 remain. A
    // pending post ends the wait too, since the loop has work to run, and the 5 s deadline keeps a
    // stuck request from blocking the frame for good.
    while (Core::IoActivity::InFlight() > backend_.OpenSockets() + backend_.HeldRequests() &&
           app_.loop.Queue().Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
        app_.loop.Queue().WaitForPost(std::chrono::milliseconds(100));
    }
}

bool TourRunner::Reached(const TourStep& step) {
    if (step.tap && !TapOnce(step.tap())) {
        return false;
    }
    // play is asked before until, and until is not asked while play is false. Both may be called
    // again after returning true, because a settling step is checked a second time.
    if ((step.play && !step.play()) || (step.until && !step.until())) {
        return false;
    }
    // With a settle of 0.5 first reached at 10.0 s, next_ becomes 10.5 and Frame skips the step
    // until then. settled_ keeps the wait from starting over if the conditions lapse and hold
    // again.
    if (step.settle > 0 && !settled_) {
        settled_ = true;
        WaitFor(step.settle);
        return false;
    }
    return true;
}

void TourRunner::Frame() {
    SettleIo();
    // An applied action uses up the frame, so a step is not looked at until the queued gestures
    // have been played out.
    if (hands_.ApplyNext()) {
        return;
    }
    // Also met after Fail, which moves stop_ to the end, so no further step runs if another frame
    // comes before the loop stops.
    if (stop_ >= stops_.size()) {
        app_.loop.Quit();
        return;
    }
    const TourRunStop& stop = stops_[stop_];
    // A stop needs at least one step, since the first is read without asking for the size.
    const TourStep& step = stop.steps[step_];
    if (!layoutFindings_.empty()) {
        Fail(stop.name, layoutFindings_);
        return;
    }
    if (Now() - stepStart_ > Core::TimeSpan::FromSeconds(StepLimitSeconds)) {
        Fail(stop.name, std::string("the step ") + step.name + " was not reached" +
                            (stop.replayed ? " (the stop replayed for the group's start)" : ""));
        return;
    }
    if (Now() < next_) {
        return;
    }
    if (!begun_) {
        begun_ = true;
        // The script gets a frame to itself; the step's tap and conditions are first tried on a
        // later one.
        if (step.script) {
            step.script();
            return;
        }
    }
    if (!Reached(step)) {
        return;
    }
    if (step.picture && !stop.replayed) {
        WritePicture(step.name);
        if (!layoutFindings_.empty()) {
            Fail(stop.name, layoutFindings_);
            return;
        }
    }
    // next_ is left as it is, so a WaitFor asked for by the step just reached still delays the
    // next one, and counts towards that step's limit.
    begun_ = false;
    settled_ = false;
    tapped_ = false;
    stepStart_ = Now();
    if (++step_ < stop.steps.size()) {
        return;
    }
    Apps::TellUser(std::string(stop.replayed ? "Replayed" : "Reached") + " the stop " + stop.name + "\n");
    step_ = 0;
    if (++stop_ == stops_.size()) {
        Finish();
    }
}

// The end of every run: nothing unknown asked of the back end, and no secret handed out of the process.
void TourRunner::Finish() {
    const std::vector<std::string> unknown = backend_.UnknownRequests();
    for (const std::string& request : unknown) {
        Apps::TellUser("The back end does not know the request " + request + "\n");
    }
    std::vector<std::string> secrets = BackEndSecrets(backend_);
    secrets.insert(secrets.end(), typedSecrets_.begin(), typedSecrets_.end());
    const std::vector<std::string> leaked = options_.outgoing != nullptr
                                                ? TextsHoldingSecrets(options_.outgoing->Texts(), secrets)
                                                : std::vector<std::string>{};
    for (const std::string& text : leaked) {
        Apps::TellUser("A secret left the game: " + text + "\n");
    }
    if (!unknown.empty() || !leaked.empty()) {
        // If both kinds were found, both have been told to the user, but the reason given is the
        // unknown request.
        Fail(stops_.back().name,
             unknown.empty() ? "a secret left the game" : "the back end was asked what it does not know");
        return;
    }
    result_->finished = true;
    Apps::TellUser("The tour reached every stop it was given\n");
    app_.loop.Quit();
}

void TourRunner::Fail(const std::string& stop, const std::string& why) {
    result_->stoppedAt = stop;
    Apps::TellUser("The tour stopped at " + stop + ": " + why + "\n");
    DrawPicture(stop + "-not-reached");
    stop_ = stops_.size();
    app_.loop.Quit();
}

void TourRunner::WritePicture(const std::string& name) {
    // Drawn before the audit, so the picture is on disk even when a finding ends the run.
    DrawPicture(name);
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Engine::LayoutFinding> findings = Engine::AuditLayout(app_.world);
    const auto took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    Apps::TellUser(fmt::format("Picture {}: layout audited in {:.3f} ms\n", name, took.count()));
    for (const Engine::LayoutFinding& finding : findings) {
        Apps::TellUser("Picture " + name + ": " + finding.Describe() + "\n");
    }
    if (!findings.empty() && layoutFindings_.empty()) {
        layoutFindings_ =
            "the picture " + name + " has " + std::to_string(findings.size()) + " layout finding(s)";
    }
}

void TourRunner::DrawPicture(const std::string& name) {
    // Target and renderer are made for the first picture and reused, so a run without pictures or
    // a failure creates neither.
    if (!target_) {
        target_ = Engine::HeadlessTarget::Create(1080, 1920);
        renderer_ = std::make_unique<Engine::SceneRenderer>(app_.world, *target_, false);
    }
    renderer_->DrawFrame();
    const std::filesystem::path file = options_.folder / (name + ".png");
    if (Engine::Screenshot::Write(*target_, file)) {
        Apps::TellUser("Picture " + name + ": wrote " + file.string() + "\n");
    } else {
        Apps::TellUser("Picture " + name + ": it could not be written\n");
    }
}

}  // namespace Tovak::Play
