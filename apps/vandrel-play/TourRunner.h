#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/vandrel-play/PlayTour.h"
#include "apps/vandrel-play/PlayerInput.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Engine {
class HeadlessTarget;
class SceneRenderer;
}  // namespace Tovak::Engine

namespace Tovak::Play {

// One step of a stop, named in itself. When it begins, the back end's script events are sent (`script`);
// then, each frame until it is reached: its one tap, once there is a point to tap (`tap`), what else the
// player does, true once done (`play`), and what it waits for (`until`). Once all of that holds, what it
// shows settles for its seconds (`settle`) and must then hold again; then it writes its picture <name>.png
// when it has one (`picture`).
struct TourStep {
    const char* name = nullptr;
    bool picture = false;
    std::function<void()> script = {};
    std::function<std::optional<Engine::Vector2>()> tap = {};
    std::function<bool()> play = {};
    std::function<bool()> until = {};
    double settle = 0;
};

// A stop as a run plays it: its steps, and whether it is replayed for the group's start (no pictures).
struct TourRunStop {
    const char* name = nullptr;
    bool replayed = false;
    std::vector<TourStep> steps = {};
};

// Plays the stops step by step in the frame loop's late update, each frame first waiting for the loopback
// I/O it started (so that the stepped clock does not run past the replies) and applying the player's next
// action. A step not reached within 90 s of game time ends the run with its stop named (and
// <stop>-not-reached.png); after the last stop, an unknown request to the back end or a secret in what the
// game handed out does so too. The steps' own helpers are here: their one tap, their waits, the clock.
class TourRunner {
public:
    TourRunner(Apps::AppContext& app, Backend::LocalBackend& backend, const PlayTourOptions& options,
               std::shared_ptr<PlayTourResult> result);
    ~TourRunner();
    TourRunner(const TourRunner&) = delete;
    TourRunner& operator=(const TourRunner&) = delete;

    // Starts playing the stops, in order.
    void Play(std::vector<TourRunStop> stops);

    PlayerInput& Hands() { return hands_; }
    // The step's one tap, where the point is: true once it was tapped.
    bool TapOnce(std::optional<Engine::Vector2> point);
    bool Tapped() const { return tapped_; }
    // Waits that long before the next step's frame.
    void WaitFor(double seconds);
    Core::DateTime Now() const;
    // The time that far from now, in the server's text form.
    std::string InSeconds(double seconds) const;
    // Draws the frame into the folder as NAME.png and tells the user, with what the layout audit finds in it
    // (ui/LayoutAudit.h): a finding ends the run at the stop that wrote the picture.
    void WritePicture(const std::string& name);
    // A text the player typed that must never leave the game (an e-mail address, a code): the end's sweep
    // looks for it too.
    void KeepSecret(std::string text) { typedSecrets_.push_back(std::move(text)); }

private:
    // Draws the frame into the folder as NAME.png, unaudited, and tells the user.
    void DrawPicture(const std::string& name);
    void SettleIo();
    void Frame();
    bool Reached(const TourStep& step);
    void Finish();
    void Fail(const std::string& stop, const std::string& why);

    Apps::AppContext& app_;
    Backend::LocalBackend& backend_;
    const PlayTourOptions& options_;
    std::shared_ptr<PlayTourResult> result_;
    PlayerInput hands_;
    std::optional<Core::EventHandlerId> frame_;
    std::unique_ptr<Engine::HeadlessTarget> target_;
    std::unique_ptr<Engine::SceneRenderer> renderer_;

    std::vector<TourRunStop> stops_;
    std::size_t stop_ = 0;
    std::size_t step_ = 0;
    bool begun_ = false;
    bool tapped_ = false;
    bool settled_ = false;
    // Why the run ends at the current stop: the first picture the layout audit found faults in.
    std::string layoutFindings_;
    std::vector<std::string> typedSecrets_;
    Core::DateTime stepStart_{};
    Core::DateTime next_{};
};

}  // namespace Tovak::Play
