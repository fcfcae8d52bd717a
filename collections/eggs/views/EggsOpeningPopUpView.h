#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/eggs/views/EggOpeningAnimation.h"
#include "collections/views/CollectionsRewardPopUpView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// The animal an egg hatched: the egg shows, cracks on a tap, the embedded reward view presents the animal
// and its payout a second later, and a further tap collects that payout and, a second later, collects and
// closes this pop-up. A wild egg's pick cracks at once, without waiting for the tap. Each opening counts the
// animal once more in the collections' cache. Taps while the egg cracks or the reward leaves are ignored.
class EggsOpeningPopUpView : public Application::EggsOpeningPopUpView {
public:
    enum class PopupState { Idle = 0, Opening = 1, Opened = 2, AnimalShowed = 3, Finish = 4 };
    static constexpr double StepSeconds = 1.0;

    Engine::Ref<EggOpeningAnimation> _eggAnimationController;
    Engine::Ref<Engine::Button> _screenButton;
    Engine::Ref<CollectionsRewardPopUpView> _collectionsRewardView;

    void Init(std::shared_ptr<ICollectionsService> collectionsService);
    using Level = Di::Level<EggsOpeningPopUpView, Application::EggsOpeningPopUpView>;
    using Injection = Di::Method<&EggsOpeningPopUpView::Init>;
    using References = Engine::References<&EggsOpeningPopUpView::_eggAnimationController,
                                          &EggsOpeningPopUpView::_screenButton,
                                          &EggsOpeningPopUpView::_collectionsRewardView>;

    // An opened egg's animal or a wild egg's pick; any other reward is logged and leaves the pop-up empty.
    void SetData(const Api::BonusReward& bonusReward) override;
    void SetData(const std::string& collectionId, const std::string& collectionItemId,
                 Api::CollectionItemRarity rarity, bool isWildEgg);
    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void Open() override;
    void GoToNextState();

    PopupState CurrentState() const { return _currentState; }
    bool SkipsIdle() const { return _skipIdle; }
    Api::CollectionItemRarity ItemRarity() const { return _itemRarity; }

protected:
    void OnStart() override;

private:
    void ChangeState(PopupState state);
    void After(PopupState next, const std::function<void()>& action);

    PopupState _currentState = PopupState::Idle;
    std::string _collectionItemId;
    std::string _collectionId;
    // Gold (2) until data arrives.
    Api::CollectionItemRarity _itemRarity = static_cast<Api::CollectionItemRarity>(2);
    bool _skipIdle = false;
    std::shared_ptr<ICollectionsService> _collectionsService;
    Engine::NotCopied<Rx::SerialDisposable> _step;
};

}  // namespace Tovak::Application::Views
