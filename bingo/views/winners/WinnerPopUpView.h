#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IGameViewModel.h"
#include "bingo/views/winners/WinnerItemView.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The round's rewarded winners in place order, the player's own entry marked. It closes itself 5 s after
// opening or, in manual-close mode, when the next round begins.
class WinnerPopUpView : public Framework::APopUpView {
public:
    static constexpr double AutoCloseSeconds = 5;

    // The smallest size the rows shrink to so that they all fit; more rows than that holds scroll.
    static constexpr float SmallestRowScale = 0.7f;

    std::shared_ptr<Engine::SceneTemplate> _winnerItemTemplate;
    Engine::Ref<Engine::SceneObject> _winnerContainer;
    // The masked list over the container, or none: then the rows only shrink.
    Engine::Ref<Engine::ScrollRect> _winnerScroll;
    using Level = Di::Level<WinnerPopUpView, Framework::APopUpView>;
    using References =
        Engine::References<&WinnerPopUpView::_winnerContainer, &WinnerPopUpView::_winnerScroll>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<Di::Instantiator> instantiator, Di::Optional<IGameViewModel> gameViewModel);
    using Injection = Di::Method<&WinnerPopUpView::Init>;

    WinnerPopUpView();
    WinnerPopUpView(const WinnerPopUpView& other);
    ~WinnerPopUpView() override;

    void SetRewardWinners(std::vector<Api::RewardWinner> winners, bool manualCloseMode);
    void Open() override;
    void Close() override;

    // The items of the last opening, in place order.
    const std::vector<Engine::Ref<WinnerItemView>>& Items() const { return *_winnerList; }

protected:
    void OnDestroy() override;

private:
    void ClearItems();
    void AddWinner(const Api::RewardWinner& winner);
    void FitWinners();
    void StopAutoClose();

    bool _manualCloseMode = false;
    std::vector<Api::RewardWinner> _rewardWinners;
    Engine::NotCopied<std::vector<Engine::Ref<WinnerItemView>>> _winnerList;
    Engine::NotCopied<Rx::SerialDisposable> _autoCloseDisposable;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<IGameViewModel> _gameViewModel;
};

}  // namespace Tovak::BingoClient
