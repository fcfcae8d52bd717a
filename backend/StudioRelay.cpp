/*
 * Feeds the commands queued in the studio area into the room's round and the chat, once per
 * LateUpdate phase. The constructor hooks Tick into the loop and the destructor unhooks it. Tick
 * publishes the round's state, plays the waiting commands in order and publishes again if there
 * were any. Each command also stamps lastCommand_, which HostDriving compares with the loop's
 * clock, so a chat line renews the host's lease as much as a ball does.
 */
#include "backend/StudioRelay.h"

#include <utility>

#include "backend/areas/ChatArea.h"
#include "backend/areas/StudioArea.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::Backend {

namespace {

// A host's line in the chat carries the hosts' level and the verified mark.
constexpr int HostLevel = 99;

}  // namespace

StudioRelay::StudioRelay(StudioArea& studio, RoomArea& room, ChatArea& chat, Core::FrameLoop& loop,
                         std::function<void(Core::DateTime nextRoundStart)> betweenRounds)
    : studio_(studio), room_(room), chat_(chat), loop_(loop), betweenRounds_(std::move(betweenRounds)) {
    tick_ = loop_.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Tick(); });
}

StudioRelay::~StudioRelay() {
    // The handler captures this, so it must be gone before the members are; otherwise the loop
    // would call Tick on a destroyed relay.
    loop_.RemovePhaseHandler(Core::FramePhase::LateUpdate, tick_);
}

// False until a first command has come. The bound is strict: a command at 12:00:00 still holds the
// lease at 12:00:59 and has lost it at 12:01:00.
bool StudioRelay::HostDriving() const {
    return lastCommand_ && loop_.Clock().UtcNow() - *lastCommand_ < Core::TimeSpan::FromSeconds(LeaseSeconds);
}

void StudioRelay::TellBreak(const std::string& nextRoundStartIso) {
    const std::optional<Core::DateTime> next = Core::DateTime::TryParseIso(nextRoundStartIso);
    // A start time that does not parse, or an empty callback, means no break is told.
    if (betweenRounds_ && next) {
        betweenRounds_(*next);
    }
}

void StudioRelay::Tick() {
    // What a host's driver starts from: the players' count-down, or the round running; and the round's
    // bingos left, before the commands and once they are played.
    const auto publish = [this] {
        studio_.PublishRound(room_.RoundStartIso(), room_.HasBalls(), room_.BingosLeft());
    };
    publish();
    const std::vector<StudioCommand> commands = studio_.TakeCommands();
    for (const StudioCommand& command : commands) {
        lastCommand_ = loop_.Clock().UtcNow();
        switch (command.kind) {
            case StudioCommand::Kind::RoundStart:
                // With balls out, the command's text is the next round's start, for the finished
                // round and for the break alike.
                if (room_.HasBalls()) {
                    room_.FinishRound({LeftRoundPrize}, command.text);
                    TellBreak(command.text);
                } else {
                    room_.ScheduleRound(command.text);
                }
                break;
            case StudioCommand::Kind::Ball:
                room_.CallBall(command.number);
                break;
            case StudioCommand::Kind::OthersBingo:
                room_.CallOthersBingo(command.text, command.number);
                break;
            case StudioCommand::Kind::RoundEnd:
                room_.FinishRound(command.prizes, command.text);
                TellBreak(command.text);
                break;
            case StudioCommand::Kind::Chat: {
                Api::ChatMessage line;
                line.set_player_id(command.hostId);
                line.set_name(command.hostName);
                line.set_message(command.text);
                line.set_player_level(HostLevel);
                line.set_verified_account(true);
                chat_.SendLine(line);
                break;
            }
        }
    }
    if (!commands.empty()) {
        publish();
    }
}

}  // namespace Tovak::Backend
