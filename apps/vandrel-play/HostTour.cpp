#include "apps/vandrel-play/HostTour.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/HostTourPlayer.h"
#include "apps/vandrel-play/TourRunner.h"
#include "apps/vandrel-play/probes/HostProbe.h"
#include "apps/vandrel-play/probes/ShowGameProbe.h"
#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/input/Key.h"
#include "platform/native/IClipboard.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Play {

namespace {

constexpr const char* PlayerLine = "Hello from row three!";
constexpr const char* HostLine = "Welcome in, everyone: eyes down!";
constexpr int RoundBalls[] = {5, 23, 42, 61, 7};
constexpr int LastBall = 7;
// The show's other room the back end plays (the coded room), which the menu switches to.
constexpr const char* SwitchRoomName = "Members Hall";

class HostTour;

// A stop of the hosts' table; `start` begins a group that runs alone from a fresh host and player.
struct HostTourStop {
    const char* name = nullptr;
    bool start = false;
    std::vector<TourStep> (HostTour::*steps)() = nullptr;
};

class HostTour {
public:
    HostTour(Apps::AppContext& app, Backend::LocalBackend& backend, Application::ProjectContext& project,
             PlayTourOptions options, std::shared_ptr<PlayTourResult> result);
    HostTour(const HostTour&) = delete;
    HostTour& operator=(const HostTour&) = delete;

    // --- The stops' steps, in the table's order
    std::vector<TourStep> LogInSteps();
    std::vector<TourStep> RoundSteps();
    std::vector<TourStep> ChatSteps();
    std::vector<TourStep> GiftSteps();
    std::vector<TourStep> ShowGameSteps();
    std::vector<TourStep> MenuSteps();

private:
    // A group's first step: the room joined by the host and the player's socket open.
    TourStep Joined(const char* name);
    // The host's tokens and device secret join what the sweep at the end looks for.
    TourStep KeepHostSecrets();
    std::string PlayerId() const;
    // What the hosts' application put on the clipboard; empty without one.
    std::string ClipboardText() const;

    Backend::LocalBackend& backend_;
    Application::ProjectContext& project_;
    PlayTourOptions options_;
    TourRunner runner_;
    HostProbe host_;
    ShowGameProbe shows_;
    HostTourPlayer player_;
    std::string roundId_;
};

// The table of the hosts' tour, in order.
const std::vector<HostTourStop>& Table() {
    static const std::vector<HostTourStop> table = {
        {.name = "host-login", .start = true, .steps = &HostTour::LogInSteps},
        {.name = "host-round", .steps = &HostTour::RoundSteps},
        {.name = "host-chat", .start = true, .steps = &HostTour::ChatSteps},
        {.name = "host-gift", .steps = &HostTour::GiftSteps},
        {.name = "host-show-game", .start = true, .steps = &HostTour::ShowGameSteps},
        {.name = "host-menu", .steps = &HostTour::MenuSteps},
    };
    return table;
}

const HostTourStop* StopNamed(const std::string& name) {
    for (const HostTourStop& stop : Table()) {
        if (name == stop.name) {
            return &stop;
        }
    }
    return nullptr;
}

HostTour::HostTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                   Application::ProjectContext& project, PlayTourOptions options,
                   std::shared_ptr<PlayTourResult> result)
    : backend_(backend),
      project_(project),
      options_(std::move(options)),
      runner_(app, backend, options_, std::move(result)),
      host_(app.world),
      shows_({app.world, project}),
      player_(backend) {
    std::vector<TourRunStop> stops;
    for (const std::string& name : options_.stops) {
        if (const HostTourStop* stop = StopNamed(name)) {
            stops.push_back({stop->name, false, (this->*stop->steps)()});
        }
    }
    if (!stops.empty()) {
        stops.back().steps.push_back(KeepHostSecrets());
    }
    runner_.Play(std::move(stops));
}

std::string HostTour::PlayerId() const {
    const std::lock_guard lock(backend_.State().mutex);
    return backend_.State().player.id;
}

std::string HostTour::ClipboardText() const {
    Di::Context* context = project_.Context();
    auto clipboard = context != nullptr ? context->Container().TryResolve<Native::IClipboard>() : nullptr;
    return clipboard != nullptr ? clipboard->GetText() : std::string();
}

TourStep HostTour::Joined(const char* name) {
    return {.name = name, .until = [this] { return host_.RoomJoined() && player_.Open(); }, .settle = 1};
}

TourStep HostTour::KeepHostSecrets() {
    return {.name = "host-secrets", .play = [this] {
                Backend::HostArea& hosts = backend_.Area<Backend::HostArea>();
                for (const auto& [token, account] : hosts.IssuedTokens()) {
                    runner_.KeepSecret(token);
                }
                for (const std::string& secret : hosts.DeviceSecrets()) {
                    runner_.KeepSecret(secret);
                }
                return true;
            }};
}

// --- The log-in and the round

std::vector<TourStep> HostTour::LogInSteps() {
    return {
        // The host scene up over its loading cover: logged in as a host device, the room's join answered
        // 503 once, so the cover stays until the retry.
        {.name = "host-login",
         .picture = true,
         .script = [this] { backend_.Room().FailNextJoins({503}); },
         .until = [this] { return host_.HostSceneShown() && !host_.RoomJoined(); }},
        // The main screen on the joined room, between rounds: the countdown to the next.
        {.name = "host-main",
         .picture = true,
         .until = [this] { return host_.RoomJoined() && host_.CountdownShown() && player_.Open(); },
         .settle = 1.5},
    };
}

std::vector<TourStep> HostTour::RoundSteps() {
    Backend::RoomArea& room = backend_.Room();
    return {
        // The round started: its balls on the strip, the last the large ball; the player heard them.
        {.name = "host-round",
         .picture = true,
         .script =
             [this, &room] {
                 roundId_ = room.RoundId();
                 for (const int ball : RoundBalls) {
                     room.CallBall(ball);
                 }
             },
         .until = [this] { return host_.CurrentBall() == LastBall && player_.HeardBall(LastBall); },
         .settle = 2},
        // Two bingos and the round's end: the countdown to the next round; the player heard the end.
        {.name = "host-round-end",
         .picture = true,
         .script =
             [this, &room] {
                 room.CallOthersBingo("Mara", 17);
                 room.CallOthersBingo("Ivy", 42);
                 room.FinishRound({{"Mara", 1, 500, 17}, {"Ivy", 2, 250, 42}}, runner_.InSeconds(30));
             },
         .until = [this] { return host_.CountdownShown() && player_.HeardRoundEnd(roundId_); },
         .settle = 1.5},
    };
}

// --- The chat and the gifts

std::vector<TourStep> HostTour::ChatSteps() {
    Backend::ChatArea& chat = backend_.Area<Backend::ChatArea>();
    return {
        Joined("host-chat-joined"),
        // The room's lines, the player's own and then the host's: both on the host's chat, and the host's
        // heard by the player.
        {.name = "host-chat-lines",
         .script =
             [&chat] {
                 for (int line = 0; line < 4; ++line) {
                     chat.SendBotLine();
                 }
             },
         .play =
             [this] {
                 player_.Say(PlayerLine);
                 return player_.Said();
             },
         .until = [this] { return host_.ChatShows(PlayerLine); }},
        {.name = "host-chat",
         .picture = true,
         .script =
             [&chat] {
                 Api::ChatMessage line;
                 line.set_player_id(TourHostId);
                 line.set_name(TourHostName);
                 line.set_message(HostLine);
                 line.set_player_level(99);
                 line.set_verified_account(true);
                 chat.SendLine(line);
             },
         .until = [this] { return host_.ChatShows(HostLine) && player_.HeardLine(HostLine); },
         .settle = 1},
        // The player's row tapped: the player panel with the moderation buttons (the host is verified).
        {.name = "host-player-panel",
         .picture = true,
         .tap = [this] { return host_.ChatRow(PlayerLine); },
         .until = [this] { return host_.MuteButton().has_value(); },
         .settle = 0.5},
        {.name = "host-mute-confirm",
         .picture = true,
         .tap = [this] { return host_.MuteButton(); },
         .until = [this] { return host_.ConfirmButton().has_value(); },
         .settle = 0.5},
        // Confirmed: the server takes the player's lines out of the room, the player's socket hears it.
        {.name = "host-moderated",
         .picture = true,
         .tap = [this] { return host_.ConfirmButton(); },
         .until =
             [this] {
                 return player_.HeardRemovalOf(PlayerId()) && !host_.ChatShows(PlayerLine) &&
                        !host_.ConfirmButton().has_value();
             },
         .settle = 1},
    };
}

std::vector<TourStep> HostTour::GiftSteps() {
    Backend::GiftArea& gifts = backend_.Area<Backend::GiftArea>();
    return {
        // Others' gifts to the room, a jackpot among them: its sender in the round's jackpot list; the
        // notable
        // ones, once their animations have played, in the gift column.
        {.name = "host-gift",
         .picture = true,
         .script = [&gifts] { gifts.SendOthersGifts(); },
         .until = [this] { return host_.JackpotSenders() > 0 && host_.GiftTiles() >= 2; },
         .settle = 0.5},
    };
}

// --- The show game and the menu

std::vector<TourStep> HostTour::ShowGameSteps() {
    Backend::ShowGameArea& games = backend_.Area<Backend::ShowGameArea>();
    return {
        Joined("host-show-game-joined"),
        // A trivia question on the host's screen (never answered); the player heard it start.
        {.name = "host-show-game",
         .picture = true,
         .script =
             [&games] {
                 Backend::ShowGameArea::Trivia trivia;
                 trivia.rule = Api::all_players;
                 trivia.startAnswer = 1;
                 trivia.finish = 12;
                 games.SendTrivia(trivia);
             },
         .until = [this] { return shows_.TriviaUp() && player_.HeardShowGame("trivia-1"); },
         .settle = 2},
        {.name = "host-show-game-winners",
         .picture = true,
         .script =
             [&games] {
                 games.SendTriviaResult(1);
                 games.SendTriviaWinners(2, 8);
             },
         .until = [this] { return shows_.TriviaWinnersShown(); },
         .settle = 1},
        // The winners stay until the host closes them.
        {.name = "host-show-game-closed",
         .tap = [this] { return host_.ShowGameCloseButton(); },
         .until = [this] { return !shows_.TriviaWinnersShown() && !host_.ShowGameCloseButton(); },
         .settle = 0.5},
    };
}

std::vector<TourStep> HostTour::MenuSteps() {
    return {
        {.name = "host-menu",
         .picture = true,
         .tap = [this] { return host_.MenuButton(); },
         .until = [this] { return host_.MenuShown(); },
         .settle = 0.5},
        // COPY DIAGNOSTICS puts the round's diagnostic text on the system clipboard.
        {.name = "host-menu-diagnostics",
         .tap = [this] { return host_.MenuCopyButton(); },
         .until = [this] { return ClipboardText().rfind("Round id = ", 0) == 0; }},
        // The menu's room switch: the show's rooms listed, one picked, then SWITCH: the monitor joins that
        // room (its loading cover gone again) and the menu names it.
        {.name = "host-menu-rooms",
         .picture = true,
         .tap = [this] { return host_.MenuRoomsCaption(); },
         .until = [this] { return host_.MenuRoomOption(SwitchRoomName).has_value(); },
         .settle = 0.3},
        {.name = "host-menu-room-picked",
         .tap = [this] { return host_.MenuRoomOption(SwitchRoomName); },
         .until = [this] { return host_.MenuSelectedRoom() == SwitchRoomName; }},
        {.name = "host-room-switched",
         .picture = true,
         .tap = [this] { return host_.MenuSwitchButton(); },
         .until = [this] { return host_.WatchedRoomName() == SwitchRoomName && host_.RoomJoined(); },
         .settle = 1},
        // The menu closed, the exit prompt Escape brings up, over the screen.
        {.name = "host-menu-closed",
         .tap = [this] { return host_.MenuButton(); },
         .until = [this] { return !host_.MenuShown(); }},
        {.name = "host-exit-prompt",
         .picture = true,
         .play =
             [this] {
                 runner_.Hands().PressKey(Engine::Key::Escape);
                 return true;
             },
         .until = [this] { return host_.ExitPromptShown(); },
         .settle = 0.3},
    };
}

}  // namespace

std::vector<std::vector<std::string>> HostTourGroups() {
    std::vector<std::string> all;
    for (const HostTourStop& stop : Table()) {
        all.emplace_back(stop.name);
    }
    return ChooseHostTourStops(all).groups;
}

ChosenStops ChooseHostTourStops(const std::vector<std::string>& names) {
    return ChooseStops(Table(), names, "the hosts' tour");
}

void PrepareHostTourStart(Apps::AppContext& app, Backend::LocalBackend& backend) {
    Core::FrameLoop& loop = app.loop;
    backend.Area<Backend::ShowGameArea>().SetClock([&loop] {
        return static_cast<std::int64_t>(
            (loop.Clock().UtcNow() - Core::DateTime::UnixEpoch()).TotalMilliseconds());
    });
}

std::shared_ptr<void> StartHostTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result) {
    return std::make_shared<HostTour>(app, backend, project, std::move(options), std::move(result));
}

}  // namespace Tovak::Play
