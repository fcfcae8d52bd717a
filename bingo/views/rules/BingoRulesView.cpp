/*
 * Shows the round's rules as pop-ups and, once one reports back, leaves a button through which
 * they can be read again. A shape change in a regular game leads to the custom shape's pop-up,
 * then a card flying to the button's place, then the button; speed bingo takes a similar path when
 * the game has loaded. Pop-ups raised by a shape change in a regular game sit in one serial
 * disposable, so a newer shape replaces them, while the others are guarded by a flag that lets one
 * run at a time.
 */
#include "bingo/views/rules/BingoRulesView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

void BingoRulesView::Init(std::shared_ptr<IBingoPopUpViewModel> bingoPopUpViewModel,
                          Di::Optional<IContainerViewModel> containerViewModel) {
    _bingoPopUpViewModel = std::move(bingoPopUpViewModel);
    _containerViewModel = std::move(containerViewModel);
}

void BingoRulesView::OnStart() {
    ABingoView::OnStart();
    if (_cardBingoShapes) {
        // Kept before any flight, since the flight moves the card itself and its end puts it back
        // here.
        _cardShapesStartPosition = _cardBingoShapes->Transform().Position();
    }
    if (_bingoShapesButton) {
        connections_->push_back(_bingoShapesButton->onClick().Connect([this] { ShowBingoRulesPopup(); }));
    }
    if (IsSpeedBingo()) {
        if (_cardSpeedBingo) {
            _cardSpeedStartPosition = _cardSpeedBingo->Transform().Position();
        }
        if (_speedBingoButton) {
            connections_->push_back(
                _speedBingoButton->onClick().Connect([this] { ShowSpeedBingoPopup(false); }));
        }
        if (_containerViewModel) {
            connections_->push_back(_containerViewModel->OnGameLoaded().Connect([this] {
                ShowSpeedBingoPopup(true);
                // Set once the intro is requested, not when it ends; until then shape changes in
                // speed bingo raise no pop-up.
                _introWasShown = true;
            }));
        }
    }
    connections_->push_back(BingoViewModel->CustomShapeUpdated().Connect([this] { OnShapeChanged(); }));
}

void BingoRulesView::OnDestroy() {
    // The handlers hold a bare this, so they go before the base is torn down.
    connections_->clear();
    _popupDisposable->Dispose();
    ABingoView::OnDestroy();
}

bool BingoRulesView::IsSpeedBingo() const {
    return BingoViewModel->GameType() == Api::game_type_speed_bingo;
}

// Gives an empty shape both when there are no rules yet and when the round has no custom pattern;
// callers treat the two alike.
Api::BitArray BingoRulesView::CustomShape() const {
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    if (!rules) {
        return {};
    }
    return Api::BitArray(rules->custom_bingo_pattern().begin(), rules->custom_bingo_pattern().end());
}

void BingoRulesView::ShowBingoRulesPopup() {
    if (_isPopupActive || !_bingoPopUpViewModel) {
        return;
    }
    // Raised before subscribing and lowered when the pop-up's stream emits, so further clicks in
    // between are ignored.
    _isPopupActive = true;
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    Rx::Observable<Rx::Unit> shown =
        IsSpeedBingo()
            ? _bingoPopUpViewModel->ShowSpeedBingoPopUp(rules ? rules->number_of_bingo_balls() : 0, true)
            : _bingoPopUpViewModel->ShowCustomShapePopup(
                  CustomShape(), rules ? rules->custom_bingo_pattern_description() : std::string());
    Engine::Ref<BingoRulesView> self(this);
    shown
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->_isPopupActive = false;
            }
        })
        .AddTo(DisposeOnDestroy());
}

void BingoRulesView::ShowSpeedBingoPopup(bool animated) {
    if (_isPopupActive || !_bingoPopUpViewModel) {
        return;
    }
    _isPopupActive = true;
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    Engine::Ref<BingoRulesView> self(this);
    _bingoPopUpViewModel
        ->ShowSpeedBingoPopUp(rules ? rules->number_of_bingo_balls() : 0,
                              rules && rules->blackout_mode_enabled())
        .Subscribe([self, animated](Rx::Unit) {
            if (!self) {
                return;
            }
            if (animated && self->_cardSpeedBingo) {
                self->AnimateCard(*self->_cardSpeedBingo, [self] {
                    // The view may be destroyed while the card is in flight, so the reference is
                    // tested again here.
                    if (!self) {
                        return;
                    }
                    self->ButtonSetActive(true);
                    // Hidden before it is moved back, so the jump to the start isn't seen.
                    self->_cardSpeedBingo->SetActive(false);
                    self->_cardSpeedBingo->Transform().SetPosition(self->_cardSpeedStartPosition);
                });
            } else {
                self->ButtonSetActive(true);
            }
            // Lowered without waiting for the flight, which may still be running.
            self->_isPopupActive = false;
        })
        .AddTo(DisposeOnDestroy());
}

void BingoRulesView::OnShapeChanged() {
    // Drops the previous shape's subscription, so a late answer can't start a flight for a shape
    // that is gone.
    _popupDisposable->Set(Rx::Disposable());
    if (BingoViewModel->GameType() == Api::game_type_regular) {
        ShowBingoShapesPopUp();
    } else if (_introWasShown) {
        ShowSpeedBingoPopup(false);
    }
}

void BingoRulesView::ShowBingoShapesPopUp() {
    if (!CustomShape().empty()) {
        ShowShapePopUp();
    } else if (_popupWasShown) {
        // Standard rules are announced only after a custom shape was; a regular game that starts
        // without one shows nothing. The call clears the flag, so a second empty update stays
        // silent.
        ShowStandardRulesPopUp();
    }
}

void BingoRulesView::ShowShapePopUp() {
    _popupWasShown = true;
    // Without a pop-up to wait for, the end state is set at once: shape on the cards, button on,
    // no flight.
    if (BingoViewModel->WasRoundPlayed() || !_bingoPopUpViewModel) {
        ShowShapeOnCards();
        ButtonSetActive(true);
        return;
    }
    // The rules can be used unchecked below, because the caller comes here only with a shape that
    // isn't empty, and that needs rules.
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    Engine::Ref<BingoRulesView> self(this);
    _popupDisposable->Set(
        _bingoPopUpViewModel->ShowCustomShapePopup(CustomShape(), rules->custom_bingo_pattern_description())
            .Subscribe([self](Rx::Unit) {
                if (!self) {
                    return;
                }
                // Done before the flight so that the flying card already carries the new pattern.
                self->ShowShapeOnCards();
                if (self->_cardBingoShapes) {
                    self->AnimateCard(*self->_cardBingoShapes, [self] {
                        if (self) {
                            self->FinishShapesButtonAnimation();
                        }
                    });
                } else {
                    self->FinishShapesButtonAnimation();
                }
            }));
}

void BingoRulesView::ShowStandardRulesPopUp() {
    _popupWasShown = false;
    ButtonSetActive(false);
    if (_bingoPopUpViewModel) {
        _popupDisposable->Set(_bingoPopUpViewModel->ShowCustomShapePopup({}, "").Subscribe([](Rx::Unit) {}));
    }
}

// Writes the shape to both the fixed cells and the flying card's. With the flags 1, 0, 1, cells 0
// and 2 get true and the rest false, including those past the shape's end.
void BingoRulesView::ShowShapeOnCards() {
    if (IsSpeedBingo()) {
        return;
    }
    const Api::BitArray shape = CustomShape();
    for (auto* cells : {&_cells, &_flyingCardCells}) {
        for (std::size_t index = 0; index < cells->size(); ++index) {
            if ((*cells)[index]) {
                (*cells)[index]->Initialize(index < shape.size() && shape[index]);
            }
        }
    }
}

// Turns on at most one button. A round with blackout or a custom pattern gets the shapes button,
// any other the speed button; false hides both.
void BingoRulesView::ButtonSetActive(bool active) {
    const Api::RoundRules* rules = BingoViewModel->RoundRules();
    const bool special = rules && (rules->blackout_mode_enabled() || !rules->custom_bingo_pattern().empty());
    if (_speedBingoButton) {
        _speedBingoButton->Object().SetActive(active && !special);
    }
    if (_bingoShapesButton) {
        _bingoShapesButton->Object().SetActive(active && special);
    }
}

void BingoRulesView::FinishShapesButtonAnimation() {
    ButtonSetActive(true);
    if (_cardBingoShapes) {
        _cardBingoShapes->SetActive(false);
        _cardBingoShapes->Transform().SetPosition(_cardShapesStartPosition);
    }
}

// Flies the card from where it stands, then calls done, which has to hide it and put it back. The
// scale is reset first because an earlier flight left it at FlyScale. With no fly target the card
// stays in place and only scales.
void BingoRulesView::AnimateCard(Engine::SceneObject& card, std::function<void()> done) {
    card.SetActive(true);
    card.Transform().SetLocalScale({1, 1, 1});
    const Engine::Vector3 target =
        _flyTarget ? _flyTarget->Transform().Position() : card.Transform().Position();
    Engine::Transform& transform = card.Transform();
    // The two axes ease differently, which bends the path: halfway through the time, y has covered
    // 50% of its way and x only 12.5% (0.5 cubed).
    Tween::NewSequence()
        .Append(Tween::DOMoveY(transform, target.y, FlySeconds).SetEase(Tween::Ease::Linear))
        .Join(Tween::DOMoveX(transform, target.x, FlySeconds).SetEase(Tween::Ease::InCubic))
        .Join(Tween::DOScale(transform, FlyScale, FlySeconds))
        .AppendCallback([done = std::move(done)] {
            if (done) {
                done();
            }
        });
}

}  // namespace Tovak::BingoClient
