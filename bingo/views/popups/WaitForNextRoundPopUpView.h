#pragma once

#include <memory>

#include "bingo/contracts/IBingoViewModel.h"
#include "framework/popups/APopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::BingoClient {

// Tells a player who bought cards for the next round how many bingos the current one still has; closes
// itself when none are left. Its watch of the round runs exactly while it is open.
class WaitForNextRoundPopUpView : public Framework::APopUpView {
public:
    Engine::Ref<Engine::AText> _bingoLeftText;
    std::shared_ptr<IBingoViewModel> BingoViewModel;
    using Level = Di::Level<WaitForNextRoundPopUpView, Framework::APopUpView>;
    using References = Engine::References<&WaitForNextRoundPopUpView::_bingoLeftText>;

    void Init(std::shared_ptr<IBingoViewModel> bingoViewModel) { BingoViewModel = std::move(bingoViewModel); }
    using Injection = Di::Method<&WaitForNextRoundPopUpView::Init>;

    // The last value shown, floored at 0.
    int BingoLeft() const { return bingoLeft_; }

    void SetPopupActive(bool active) override;
    void SetBingoLeft();
    void UpdateBingoLeft();

protected:
    void OnDestroy() override;
    // Closes the pop-up when no bingo is left.
    virtual void OnBingoLeftUpdated();

private:
    Engine::NotCopied<Rx::SerialDisposable> _bingoLeftDisposable;
    int bingoLeft_ = 0;
};

}  // namespace Tovak::BingoClient
