#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/goldenball/GoldenBallDropInfoPopup.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Views {

class GameField;
class GameFieldPicture;

// The golden ball drop's screen: the board (built as the pop-up first opens, since a board is built, not
// copied) and its picture in `_boardArea`, one drop button per tube with a drop's cost, the multiplier
// stepper, the token balance and the rules panel. A drop disables every control until the service tells the
// drop is over (its bumper rewards then collected when it had any); a refused drop enables them again at
// once.
class GoldenBallDropPopupView : public Application::GoldenBallDropPopupView {
public:
    // Layout units per board unit.
    static constexpr float BoardScale = 80;

    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Button> _closeInfoButton;
    Engine::Ref<Engine::Button> _multiplierButton;
    std::vector<Engine::Ref<Engine::Button>> _dropBallButtons;
    Engine::Ref<Engine::Label> _balanceText;
    Engine::Ref<Engine::Label> _multiplierText;
    Engine::Ref<Engine::Label> _dropCostText;
    Engine::Ref<Engine::RectTransform> _boardArea;
    Engine::Ref<GoldenBallDropInfoPopup> _infoPanel;

    // A bumper's payout shows in the balance when its flying tokens arrive.
    static constexpr double BalanceRewardDelay = 0.6;

    void Init(std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
              std::shared_ptr<Application::IGoldenBallDropRewardViewModel> goldenBallDropRewardViewModel);
    using Level = Di::Level<GoldenBallDropPopupView, Application::GoldenBallDropPopupView>;
    using Injection = Di::Method<&GoldenBallDropPopupView::Init>;
    using References =
        Engine::References<&GoldenBallDropPopupView::_infoButton, &GoldenBallDropPopupView::_closeInfoButton,
                           &GoldenBallDropPopupView::_multiplierButton,
                           &GoldenBallDropPopupView::_dropBallButtons, &GoldenBallDropPopupView::_balanceText,
                           &GoldenBallDropPopupView::_multiplierText, &GoldenBallDropPopupView::_dropCostText,
                           &GoldenBallDropPopupView::_boardArea, &GoldenBallDropPopupView::_infoPanel>;

    void Open() override;
    void Close() override;

    // The board, built on first use.
    GameField& Field();
    GameFieldPicture& Picture();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateBalance();
    void UpdateMultiplier();
    void DropBalls(int tubeIndex);
    void UpdateButtonsState(bool active);
    void OnGameReset(bool hasBumperRewards);
    void OnBalanceRewarded();
    // Plays the tap sound, then the action, for each click while the pop-up lives.
    void OnTap(Engine::Button* button, std::function<void()> action);

    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
    std::shared_ptr<Application::IGoldenBallDropRewardViewModel> _goldenBallDropRewardViewModel;
    Engine::NotCopied<GameField*> field_;
    Engine::NotCopied<GameFieldPicture*> picture_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::SerialDisposable> dropping_;
};

}  // namespace Tovak::Views
