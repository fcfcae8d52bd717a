#pragma once

#include <memory>
#include <string>

#include "framework/contracts/testing/PopUpJournal.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"

namespace Tovak::Application {

// The stand-in that tests register as the template of the room-change question; it writes its calls to the
// journal.
class FakeMultipleRoomChangePopUpView final : public MultipleRoomChangePopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeMultipleRoomChangePopUpView, MultipleRoomChangePopUpView>;
    void SetData(bool canReturn, std::shared_ptr<IHostViewModel> host,
                 const std::string& currentGameRoom) override {
        Framework::Write(journal, "SetData " + Framework::DescribeFlag(canReturn) + " " +
                                      (host != nullptr ? "host" : "no host") + " " + currentGameRoom);
    }
};

}  // namespace Tovak::Application
