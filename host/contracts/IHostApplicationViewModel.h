#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Api {
enum LiveShowStatus : int;
class HostAppNotification;
class HostFollowedNotification;
class Round;
}  // namespace Tovak::Api

namespace Tovak::Framework {
struct ShowGameModel;
}  // namespace Tovak::Framework

namespace Tovak::HostApplication {

// The watched room as the hosts' screens read it: its loading, name, rounds, players online, live-show
// status, followers and the directors' messages; and the host's room switch.
class IHostApplicationViewModel {
public:
    virtual ~IHostApplicationViewModel() = default;

    // True when a (re)load of the room starts, false when its join reply arrives.
    virtual Core::Event<bool>& LoadingScreenStateChanged() = 0;
    virtual Core::Event<bool>& RecognizeModeChanged() = 0;
    // The live-show status and the live host's id.
    virtual Core::Event<Api::LiveShowStatus, const std::string&>& LiveShowStatusChanged() = 0;
    virtual Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() = 0;
    virtual Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() = 0;
    // The joined room's display name.
    virtual Core::Event<const std::string&>& RoomNameChanged() = 0;
    // The watched room's display name as the last RoomNameChanged told it ("" before a room is chosen), for
    // a screen that opens later.
    virtual std::string RoomName() const = 0;
    // The screens clear their round counters.
    virtual Core::Event<>& RoundInfoDataReset() = 0;
    virtual const Api::Round& Round() const = 0;
    virtual const Api::Round& NextRound() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> PlayersOnline() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> PlayersInRound() const = 0;

    virtual void ResetRoundInfoData() = 0;
    virtual void SetRecognizeMode(bool enabled) = 0;
    // The listed room with that game id, else the first listed one; nothing (logged) without a listed room.
    virtual void SetGameRoom(const std::string& gameId) = 0;
    virtual void SetGameRoom(const Framework::ShowGameModel& room) = 0;
    // Ends the host scene: the application's first scene (the start screen) is loaded as the only scene, as
    // the main screen's go-back button asks.
    virtual void GoBack() = 0;
};

}  // namespace Tovak::HostApplication
