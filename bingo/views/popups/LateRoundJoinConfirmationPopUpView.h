#pragma once

#include "bingo/views/popups/WaitForNextRoundPopUpView.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::BingoClient {

// Asks a player who taps Play during a running round whether to join it now or wait for the next one.
// The confirm buttons join now, the wait button waits, the close buttons buy nothing. While it is open,
// once the round's bingos left fall below the late-join threshold it confirms itself with the choice as
// it stands.
class LateRoundJoinConfirmationPopUpView final : public WaitForNextRoundPopUpView {
public:
    Engine::Ref<Engine::Button> _waitButton;
    using Level = Di::Level<LateRoundJoinConfirmationPopUpView, WaitForNextRoundPopUpView>;
    using References = Engine::References<&LateRoundJoinConfirmationPopUpView::_waitButton>;

    bool WaitForNextRound = false;
    bool IsSelectionMade = false;

    void Open() override;
    void SetPopupActive(bool active) override;

protected:
    void OnStart() override;
    void OnBingoLeftUpdated() override;
};

}  // namespace Tovak::BingoClient
