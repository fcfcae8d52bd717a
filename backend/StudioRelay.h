#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/RoundScript.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Backend {

class ChatArea;
class RoomArea;
class StudioArea;

// Plays a host's studio on the room, for the play program whose back end a host joins: at each late update
// the commands the studio area took (a round's start, its balls, others' bingos, its end, the host's chat
// lines) go to the room and the chat on the main thread. A round start while the room's round has balls ends
// that round first, with its winners. The host drives the room while its last command is younger than
// `Lease` on the loop's clock: the room's own round driver gives way meanwhile (`HostDriving`). The areas and
// the loop outlive the relay.
class StudioRelay {
public:
    // Longer than the break between rounds and a ball's wait, the longest a driving host stays silent.
    static constexpr double LeaseSeconds = 60;
    // Each winner's prize in a round that a host's round start ends.
    static constexpr int LeftRoundPrize = 600;

    StudioRelay(StudioArea& studio, RoomArea& room, ChatArea& chat, Core::FrameLoop& loop,
                std::function<void(Core::DateTime nextRoundStart)> betweenRounds = {});
    ~StudioRelay();
    StudioRelay(const StudioRelay&) = delete;
    StudioRelay& operator=(const StudioRelay&) = delete;

    bool HostDriving() const;

private:
    void Tick();
    // The break to the next round's start, after a round the host's commands ended.
    void TellBreak(const std::string& nextRoundStartIso);

    StudioArea& studio_;
    RoomRoundScript room_;
    ChatArea& chat_;
    Core::FrameLoop& loop_;
    std::function<void(Core::DateTime)> betweenRounds_;
    std::optional<Core::DateTime> lastCommand_;
    Core::EventHandlerId tick_{};
};

}  // namespace Tovak::Backend
