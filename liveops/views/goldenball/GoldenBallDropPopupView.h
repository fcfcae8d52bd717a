#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/goldenball/GoldenBallDropInfoPopup.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class BonusRewardPopUpView;
}  // namespace Tovak::Application

namespace Tovak::Framework {
class GenericPopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Views {

class BoosterBumper;
class GameField;
class GoldenBallDropProgressView;
class GameFieldPicture;

// The golden ball drop's screen: the board (`_gameField`, built as the pop-up first opens, since a board is
// built, not copied; its balls from the pop-up's own context) and its picture in `_boardArea`, one drop
// button per tube with a drop's cost, the multiplier stepper, the token balance, the rules panel and the
// milestone track. A drop disables every control until the service tells the drop is over (its bumper rewards
// then collected when it had any, and the track filled); a refused drop offers the store's token bundle (when
// the store has it) and enables them again at once. Once the track has reached the last milestone, the final
// reward pop-up opens `_milestoneRewardDelay` seconds after the track's animation.
class GoldenBallDropPopupView : public Application::GoldenBallDropPopupView {
public:
    // Layout units per board unit.
    static constexpr float BoardScale = 72;

    Engine::Ref<Engine::Button> _infoButton;
    Engine::Ref<Engine::Button> _closeInfoButton;
    Engine::Ref<Engine::Button> _multiplierButton;
    std::vector<Engine::Ref<Engine::Button>> _dropBallButtons;
    Engine::Ref<Engine::Label> _balanceText;
    Engine::Ref<Engine::Label> _multiplierText;
    Engine::Ref<Engine::Label> _dropCostText;
    Engine::Ref<Engine::RectTransform> _boardArea;
    Engine::Ref<GoldenBallDropInfoPopup> _infoPanel;
    Engine::Ref<GoldenBallDropProgressView> _progressView;
    // The board, built as the pop-up first opens.
    Engine::Ref<GameField> _gameField;
    // Where flying golden ball tokens land while the pop-up is open (a flying-token target view).
    Engine::Ref<Engine::SceneObject> _flyingTokenTargetView;
    // The final reward pop-up, made under the pop-up on first use.
    std::shared_ptr<Engine::SceneTemplate> _milestoneRewardPopUp;
    float _milestoneRewardDelay = 1;
    // The offer of the store's token bundle when a drop is refused, made under the pop-up on first use.
    std::shared_ptr<Engine::SceneTemplate> _notEnoughFundsPopUp;
    std::string _storeBundleId = std::string(StoreBundleId);

    // The store's bundle of golden ball tokens that the offer sells.
    static constexpr std::string_view StoreBundleId = "com.tovak.storebundle.goldenball";

    // A bumper's payout shows in the balance when its flying tokens arrive.
    static constexpr double BalanceRewardDelay = 0.6;

    void Init(std::shared_ptr<Application::IGoldenBallDropViewModel> goldenBallDropViewModel,
              std::shared_ptr<Application::IGoldenBallDropRewardViewModel> goldenBallDropRewardViewModel,
              std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<Application::IStoreViewModel> storeViewModel,
              Di::Optional<Application::ISpecialOfferViewModel> specialOfferViewModel,
              Di::Optional<Application::IEconomyPopUps> overlayPopUpViewModel,
              Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
              Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Level = Di::Level<GoldenBallDropPopupView, Application::GoldenBallDropPopupView>;
    using Injection = Di::Method<&GoldenBallDropPopupView::Init>;
    using References =
        Engine::References<&GoldenBallDropPopupView::_infoButton, &GoldenBallDropPopupView::_closeInfoButton,
                           &GoldenBallDropPopupView::_multiplierButton,
                           &GoldenBallDropPopupView::_dropBallButtons, &GoldenBallDropPopupView::_balanceText,
                           &GoldenBallDropPopupView::_multiplierText, &GoldenBallDropPopupView::_dropCostText,
                           &GoldenBallDropPopupView::_boardArea, &GoldenBallDropPopupView::_infoPanel,
                           &GoldenBallDropPopupView::_progressView, &GoldenBallDropPopupView::_gameField,
                           &GoldenBallDropPopupView::_flyingTokenTargetView>;

    void Open() override;
    void Close() override;

    // The board, built on first use.
    GameField& Field();
    GameFieldPicture& Picture();
    // The final reward pop-up once it has been made; null before.
    Application::BonusRewardPopUpView* MilestoneRewardPopUp() const { return *_milestoneRewardPopUpInstance; }
    // The not-enough-funds offer once it has been made; null before.
    Framework::GenericPopUpView* NotEnoughFundsPopUp() const { return *_notEnoughFundsPopUpInstance; }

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
    // A bumper's payout flies from its disc to its counter.
    void SendRewardTokens(const BoosterBumper& bumper, const Api::RewardItem& payout);
    Tasks::Task<> CollectRewardsAndUpdateProgress(bool hasBumperRewards);
    void OnProgressAnimFinished();
    Tasks::Task<> ShowEventCompleteReward();
    void ShowNotEnoughFundsPopUp();
    void BuyStoreBundle(Framework::StoreType storeType,
                        std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> bundle,
                        std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> shown);
    // Plays the tap sound, then the action, for each click while the pop-up lives.
    void OnTap(Engine::Button* button, std::function<void()> action);

    std::shared_ptr<Application::IGoldenBallDropViewModel> _goldenBallDropViewModel;
    std::shared_ptr<Application::IGoldenBallDropRewardViewModel> _goldenBallDropRewardViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Application::IStoreViewModel> _storeViewModel;
    std::shared_ptr<Application::ISpecialOfferViewModel> _specialOfferViewModel;
    std::shared_ptr<Application::IEconomyPopUps> _overlayPopUpViewModel;
    std::shared_ptr<Framework::IFlyingTokenViewModel> _flyingTokenViewModel;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    Engine::NotCopied<Framework::GenericPopUpView*> _notEnoughFundsPopUpInstance;
    Engine::NotCopied<Application::BonusRewardPopUpView*> _milestoneRewardPopUpInstance;
    Engine::NotCopied<GameField*> field_;
    Engine::NotCopied<GameFieldPicture*> picture_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::SerialDisposable> dropping_;
};

}  // namespace Tovak::Views
