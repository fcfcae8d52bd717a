#include "bingo/views/popups/WaitForNextRoundPopUpView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "bingo/contracts/IBingoViewModel.h"

namespace Tovak::BingoClient {

void WaitForNextRoundPopUpView::SetPopupActive(bool active) {
    APopUpView::SetPopupActive(active);
    _bingoLeftDisposable->Set(Rx::Disposable());
    if (!active || BingoViewModel == nullptr) {
        return;
    }
    // The value at hand only fills the text: its close rule runs a frame later, once the gatekeeper that
    // opened the pop-up listens for its close, so a pop-up opened with the rule already met still answers.
    auto opening = std::make_shared<bool>(true);
    Rx::Disposable values = BingoViewModel->BingoLeft().Subscribe([this, opening](int) {
        SetBingoLeft();
        if (!*opening) {
            OnBingoLeftUpdated();
        }
    });
    *opening = false;
    Rx::Disposable firstCheck = Rx::Observable<>::NextFrame().Subscribe([this](Rx::Unit) {
        if (!IsClosed()) {
            OnBingoLeftUpdated();
        }
    });
    _bingoLeftDisposable->Set(Rx::Disposable::Create([values, firstCheck] {
        values.Dispose();
        firstCheck.Dispose();
    }));
}

void WaitForNextRoundPopUpView::SetBingoLeft() {
    bingoLeft_ = BingoViewModel == nullptr ? 0 : std::max(0, BingoViewModel->BingoLeft().Value());
    if (Engine::AText* text = _bingoLeftText.Get()) {
        text->SetText(std::to_string(bingoLeft_) + (bingoLeft_ < 2 ? " BINGO" : " BINGOS"));
    }
}

void WaitForNextRoundPopUpView::UpdateBingoLeft() {
    SetBingoLeft();
    OnBingoLeftUpdated();
}

void WaitForNextRoundPopUpView::OnBingoLeftUpdated() {
    if (bingoLeft_ < 1) {
        Close();
    }
}

void WaitForNextRoundPopUpView::OnDestroy() {
    _bingoLeftDisposable->Dispose();
    APopUpView::OnDestroy();
}

}  // namespace Tovak::BingoClient
