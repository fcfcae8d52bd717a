#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;
struct BackendRequest;
class HostArea;

// One thing a host's studio asked of the room.
struct StudioCommand {
    enum class Kind { RoundStart, Ball, OthersBingo, RoundEnd, Chat };
    Kind kind = Kind::Ball;
    // RoundStart: the round's start; RoundEnd: the next round's; OthersBingo: the name; Chat: the line.
    std::string text;
    // Ball: the number; OthersBingo: the level.
    int number = 0;
    // RoundEnd: the prizes by place.
    std::vector<int> prizes;
    // The host account that asked, and its name.
    std::string hostId;
    std::string hostName;
};

// The studio of a host in another process (the play program's joined hosts' application): POST
// "studio/round-start", "studio/ball", "studio/others-bingo", "studio/round-end" and "studio/chat", with JSON
// bodies, taken only with a token the host area handed to a listed host account (403 otherwise, and 400 for a
// body it cannot read). The commands wait for the main thread (TakeCommands, StudioRelay), as the room's
// script is the main thread's; each taken command is answered {"bingoLeft": n}, the round's bingos left once
// the commands taken so far are played (the room's count as the relay last published it, less the others'
// bingos not played since, the pool again after a round's end or start among them), so that a host's driver
// ends the round when its bingos are gone, the player's among them. GET "studio/round", with the same token,
// answers the
// room's round as the relay last published it ({"start": ISO, "running": whether it has had a ball}), so that
// a host's driver starts from the players' count-down.
class StudioArea : public BackendArea {
public:
    StudioArea(BackendState& state, const HostArea& hosts);
    void Install(BackendRoutes& routes) override;

    // The commands taken since the last call, in order of arrival; they count as not played until the next
    // PublishRound.
    std::vector<StudioCommand> TakeCommands();
    // The requests refused, as "<status> <action>".
    std::vector<std::string> Refusals() const;
    // The room's round for "studio/round": its start, whether it has had a ball, and its bingos left, with
    // every command taken before played.
    void PublishRound(const std::string& startIso, bool running, int bingosLeft);

private:
    // The host account of the request's bearer; none (the refusal recorded) for another token.
    std::optional<std::string> HostOf(const BackendRequest& request, const std::string& action);

    BackendState& state_;
    const HostArea& hosts_;
    // Under the state's lock: the commands waiting, and those taken and not yet published as played.
    std::vector<StudioCommand> pending_;
    std::vector<StudioCommand> inPlay_;
    std::vector<std::string> refusals_;
    std::string roundStartIso_;
    bool roundRunning_ = false;
    int bingosLeft_;
};

}  // namespace Tovak::Backend
