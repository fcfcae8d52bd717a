/*
 * Fills the rules pop-up's text and cards and runs the timer that closes it, started anew by each
 * opening. Setting a shape switches between the one-card and three-card objects and passes each
 * cell its flag. The speed variant adds a choice between two frames.
 */
#include "bingo/views/rules/BingoRulesPopUpView.h"

#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

void BingoRulesPopUpView::SetDescription(const std::string& text) {
    if (_description) {
        _description->SetText(text);
    }
}

void BingoRulesPopUpView::SetShape(const std::optional<Api::BitArray>& shape) {
    if (_threeCard) {
        _threeCard->SetActive(!shape.has_value());
    }
    if (_oneCard) {
        _oneCard->SetActive(shape.has_value());
    }
    // With no shape the cells keep the flags they had.
    if (!shape) {
        return;
    }
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        if (_cells[index]) {
            _cells[index]->Initialize(index < shape->size() && (*shape)[index]);
        }
    }
}

void BingoRulesPopUpView::Open() {
    GenericPopUpView::Open();
    Engine::Ref<BingoRulesPopUpView> self(this);
    // Setting the serial disposable drops the timer of an earlier opening, which would otherwise
    // close this one too soon.
    _popupDisposable->Set(
        Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_duration)).Subscribe([self](std::int64_t) {
            if (self) {
                self->Close();
            }
        }));
}

void BingoRulesPopUpView::OnDestroy() {
    _popupDisposable->Dispose();
    GenericPopUpView::OnDestroy();
}

void SpeedBingoPopupView::SetSpeedBingoRules(bool isBlackoutMode) {
    if (_standardRulesFrame) {
        _standardRulesFrame->SetActive(!isBlackoutMode);
    }
    if (_blackoutRulesFrame) {
        _blackoutRulesFrame->SetActive(isBlackoutMode);
    }
}

}  // namespace Tovak::BingoClient
