#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/views/ABingoView.h"
#include "bingo/views/rules/BingoShapePopupCell.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/core/Event.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/BitArray.h"

namespace Tovak::BingoClient {

// The round screen's rules buttons. A round's custom shape shows the rules pop-up and then flies a small card
// with the shape onto the shapes button; a round without one after one with it shows the standard rules.
// In speed bingo the rules show once the game has loaded, and again at each shape change.
class BingoRulesView : public ABingoView {
public:
    static constexpr float FlySeconds = 1;
    static constexpr float FlyScale = 0.17f;

    Engine::Ref<Framework::SpriteRendererButton> _bingoShapesButton;
    Engine::Ref<Framework::SpriteRendererButton> _speedBingoButton;
    std::vector<Engine::Ref<BingoShapePopupCell>> _cells;
    std::vector<Engine::Ref<BingoShapePopupCell>> _flyingCardCells;
    Engine::Ref<Engine::SceneObject> _cardBingoShapes;
    Engine::Ref<Engine::SceneObject> _cardSpeedBingo;
    Engine::Ref<Engine::SceneObject> _flyTarget;
    using Level = Di::Level<BingoRulesView, ABingoView>;
    using References =
        Engine::References<&BingoRulesView::_bingoShapesButton, &BingoRulesView::_speedBingoButton,
                           &BingoRulesView::_cells, &BingoRulesView::_flyingCardCells,
                           &BingoRulesView::_cardBingoShapes, &BingoRulesView::_cardSpeedBingo,
                           &BingoRulesView::_flyTarget>;

    void Init(std::shared_ptr<IBingoPopUpViewModel> bingoPopUpViewModel,
              Di::Optional<IContainerViewModel> containerViewModel);
    using Injection = Di::Method<&BingoRulesView::Init>;

    bool IsPopupActive() const { return _isPopupActive; }

    void ShowBingoRulesPopup();
    void ShowSpeedBingoPopup(bool animated);
    void OnShapeChanged();
    void ButtonSetActive(bool active);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowBingoShapesPopUp();
    void ShowShapePopUp();
    void ShowStandardRulesPopUp();
    void ShowShapeOnCards();
    void FinishShapesButtonAnimation();
    void AnimateCard(Engine::SceneObject& card, std::function<void()> done);
    Api::BitArray CustomShape() const;
    bool IsSpeedBingo() const;

    Engine::Vector3 _cardShapesStartPosition;
    Engine::Vector3 _cardSpeedStartPosition;
    bool _popupWasShown = false;
    bool _introWasShown = false;
    bool _isPopupActive = false;
    Engine::NotCopied<Rx::SerialDisposable> _popupDisposable;
    std::shared_ptr<IBingoPopUpViewModel> _bingoPopUpViewModel;
    std::shared_ptr<IContainerViewModel> _containerViewModel;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient
