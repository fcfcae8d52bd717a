#pragma once

#include <memory>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/showgames/AShowGameView.h"
#include "room/views/showgames/WedgeViews.h"

namespace Tovak::Api {
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The wheel's prize as text, with the big-win badge for a jackpot or a big win.
class WinnerCashView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _text;
    Engine::Ref<Engine::SceneObject> _bigWin;
    using Level = Di::Level<WinnerCashView>;
    using References = Engine::References<&WinnerCashView::_text, &WinnerCashView::_bigWin>;
    void SetData(const Api::WheelCashItem& item, bool jackpot, bool bigWin);
};

// The wheel's prize as an amount with its item's icon, with the big-win badge.
class WinnerRewardView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _text;
    Engine::Ref<Engine::SceneObject> _bigWin;
    std::vector<Engine::Ref<WedgeRewardItemView>> _rewardItemViews;
    using Level = Di::Level<WinnerRewardView>;
    using References = Engine::References<&WinnerRewardView::_text, &WinnerRewardView::_bigWin,
                                          &WinnerRewardView::_rewardItemViews>;
    void SetData(const Api::WheelRewardItem& item, bool jackpot, bool bigWin);
};

// The prize-wheel winners: the prize of the first winner (a prize text as sent, or a reward that is not real
// money) and the winners in two rows. The player's own entry, matched by id (by exact name only for a
// winner without one), shows the profile's picture and frame and records its place in the log context's
// "value_on_wheel". No winners: no prize.
class WheelGameWinnerView : public AShowGameView {
public:
    static constexpr const char* ValueOnWheelProperty = "value_on_wheel";

    std::shared_ptr<Engine::SceneTemplate> _winnerItemTemplate;
    Engine::Ref<WinnerCashView> _cashView;
    Engine::Ref<WinnerRewardView> _rewardView;
    Engine::Ref<Engine::Transform> _rewardFirstRow;
    Engine::Ref<Engine::Transform> _rewardSecondRow;
    // The panel around the prize and the rows, as tall as the rows shown need; none keeps it as built.
    Engine::Ref<Engine::RectTransform> _panel;
    float _oneRowHeight = 0;
    float _twoRowsHeight = 0;
    using Level = Di::Level<WheelGameWinnerView, AShowGameView>;
    using References =
        Engine::References<&WheelGameWinnerView::_cashView, &WheelGameWinnerView::_rewardView,
                           &WheelGameWinnerView::_rewardFirstRow, &WheelGameWinnerView::_rewardSecondRow,
                           &WheelGameWinnerView::_panel>;

    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<Di::Instantiator> instantiator) {
        _playerViewModel = std::move(playerViewModel);
        _instantiator = std::move(instantiator);
    }
    using Injection = Di::Method<&WheelGameWinnerView::Init>;

    void Hide() override;
    void SetRewards(const Api::RewardWinner& winner, bool jackpot, bool bigWin);

protected:
    void OnStart() override;

private:
    void ShowWinners(const IShowGameViewModel::WinnersNotification& notification);
    bool IsPlayer(const Api::RewardWinner& winner) const;

    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
};

}  // namespace Tovak::Application::Views
