#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bingo/views/rules/BingoShapePopupCell.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/BitArray.h"

namespace Tovak::BingoClient {

// The round's rules: three cards with the standard patterns, or one card with the custom shape daubed, with
// a description. It closes itself its duration after opening.
class BingoRulesPopUpView : public Framework::GenericPopUpView {
public:
    std::vector<Engine::Ref<BingoShapePopupCell>> _cells;
    Engine::Ref<Engine::AText> _description;
    Engine::Ref<Engine::SceneObject> _oneCard;
    Engine::Ref<Engine::SceneObject> _threeCard;
    float _duration = 4;
    using Level = Di::Level<BingoRulesPopUpView, Framework::GenericPopUpView>;
    using References = Engine::References<&BingoRulesPopUpView::_cells, &BingoRulesPopUpView::_description,
                                          &BingoRulesPopUpView::_oneCard, &BingoRulesPopUpView::_threeCard>;

    void SetDescription(const std::string& text);
    // One flag per cell of the card, or none for the standard patterns; cells past a shorter shape stay
    // undaubed.
    void SetShape(const std::optional<Api::BitArray>& shape);
    void Open() override;

protected:
    void OnDestroy() override;

private:
    Engine::NotCopied<Rx::SerialDisposable> _popupDisposable;
};

// The rules pop-up of speed bingo, with the standard-rules or the blackout frame.
class SpeedBingoPopupView : public BingoRulesPopUpView {
public:
    Engine::Ref<Engine::SceneObject> _standardRulesFrame;
    Engine::Ref<Engine::SceneObject> _blackoutRulesFrame;
    using Level = Di::Level<SpeedBingoPopupView, BingoRulesPopUpView>;
    using References = Engine::References<&SpeedBingoPopupView::_standardRulesFrame,
                                          &SpeedBingoPopupView::_blackoutRulesFrame>;

    void SetSpeedBingoRules(bool isBlackoutMode);
};

}  // namespace Tovak::BingoClient
