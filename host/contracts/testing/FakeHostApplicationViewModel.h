/*
 * Gives host-side tests a view model that they drive by hand. Each accessor answers from a public
 * member, so a test writes that member or raises that event and the code under test sees it
 * through the interface. The commands change no state and raise no event: they append one line to
 * a shared list, which therefore keeps the order of the calls. Nothing links a value to its event,
 * so a test that needs both must set the one and raise the other.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/ShowGameModel.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::HostApplication {

// Records its operations as lines ("ResetRoundInfoData()", "SetRecognizeMode(true)", "SetGameRoom(7)" with
// the game id either form names); a test sets the rounds and values and raises the events itself.
class FakeHostApplicationViewModel final : public IHostApplicationViewModel {
public:
    // Returned by reference, so code that connects here is connected to the very object on which
    // the test calls Raise.
    Core::Event<bool>& LoadingScreenStateChanged() override { return loadingScreenStateChanged; }
    Core::Event<bool>& RecognizeModeChanged() override { return recognizeModeChanged; }
    Core::Event<Api::LiveShowStatus, const std::string&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged;
    }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override {
        return hostFollowed;
    }
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override {
        return hostAppMessageReceived;
    }
    Core::Event<const std::string&>& RoomNameChanged() override { return roomNameChanged; }
    // Returns a copy of the current text; assigning roomName does not raise roomNameChanged.
    std::string RoomName() const override { return roomName; }
    Core::Event<>& RoundInfoDataReset() override { return roundInfoDataReset; }
    const Api::Round& Round() const override { return round; }
    const Api::Round& NextRound() const override { return nextRound; }
    Rx::ReadOnlyReactiveProperty<int> PlayersOnline() const override { return playersOnline.AsReadOnly(); }
    Rx::ReadOnlyReactiveProperty<int> PlayersInRound() const override { return playersInRound.AsReadOnly(); }
    // Leaves both rounds as they are and does not raise roundInfoDataReset; a test that needs the
    // reset's effects produces them itself.
    void ResetRoundInfoData() override { calls.emplace_back("ResetRoundInfoData()"); }
    void SetRecognizeMode(bool enabled) override {
        calls.push_back(std::string("SetRecognizeMode(") + (enabled ? "true" : "false") + ")");
    }
    void SetGameRoom(const std::string& gameId) override { calls.push_back("SetGameRoom(" + gameId + ")"); }
    // Records the id alone, so the list cannot tell which of the two overloads was called.
    void SetGameRoom(const Framework::ShowGameModel& room) override {
        calls.push_back("SetGameRoom(" + room.GameId + ")");
    }
    void GoBack() override { calls.emplace_back("GoBack()"); }

    Core::Event<bool> loadingScreenStateChanged;
    Core::Event<bool> recognizeModeChanged;
    Core::Event<Api::LiveShowStatus, const std::string&> liveShowStatusChanged;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> hostFollowed;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostAppMessageReceived;
    Core::Event<const std::string&> roomNameChanged;
    std::string roomName;
    Core::Event<> roundInfoDataReset;
    Api::Round round;
    Api::Round nextRound;
    // Writable here and handed out through AsReadOnly, so the code under test can watch the number
    // but the test sets it.
    Rx::ReactiveProperty<int> playersOnline{0};
    Rx::ReactiveProperty<int> playersInRound{0};
    std::vector<std::string> calls;
};

}  // namespace Tovak::HostApplication
