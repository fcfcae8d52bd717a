#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

class CardLayoutContainer;
class MomentsCardView;
class ReceivingPacksDummy;

// The pack reward pop-up: the pack in the wrapper of its best card, opened on a tap or by itself once every
// card picture has loaded, its cards dealt to the places for their number, counted as collected in the
// moments service and reported to analytics. Confirming sends the cards away and collects; the last pack of
// a batch offers the album.
class MomentsPackRewardPopUpView final : public MomentsPackRewardPopup {
public:
    Engine::Ref<Engine::Button> _goToAlbumButton;
    std::shared_ptr<Engine::SceneTemplate> _cardViewPrefab;
    Engine::Ref<CardLayoutContainer> _cardLayout;
    Engine::Ref<Engine::Label> _packInfoLabel;
    Engine::Ref<Engine::Label> _triggerLabel;
    Engine::Ref<ReceivingPacksDummy> _animationScript;
    Engine::Ref<Engine::Button> _stageButton;
    using Level = Di::Level<MomentsPackRewardPopUpView, MomentsPackRewardPopup>;
    using References = Engine::References<
        &MomentsPackRewardPopUpView::_goToAlbumButton, &MomentsPackRewardPopUpView::_cardLayout,
        &MomentsPackRewardPopUpView::_packInfoLabel, &MomentsPackRewardPopUpView::_triggerLabel,
        &MomentsPackRewardPopUpView::_animationScript, &MomentsPackRewardPopUpView::_stageButton>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
              std::shared_ptr<IMomentsViewModel> momentsViewModel,
              std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader);
    using Injection = Di::Method<&MomentsPackRewardPopUpView::Init>;

    // The pack's headline for its best rarity; an unknown value reads as its number.
    static std::string RarityText(int rarity);
    // The line naming what granted the pack; an unlisted trigger reads as itself.
    static std::string TriggerText(const std::string& triggerName);

    void SetData(const Api::PackReward& packReward,
                 const Api::MomentsPackPurchaseRewardData* purchaseRewardData, bool isWelcomePack,
                 bool isLast) override;
    void Open() override;
    void Confirm() override;
    // The album, once SEE ALBUM was pressed: opened when the pop-up's showing asks, yielding when it closes.
    Rx::Observable<Rx::Unit> LeadsInto() override;
    void ChangeSubtitle();

    const std::vector<MomentsCardView*>& Cards() const { return _cardLoaders; }
    const Framework::AnalyticsData& PackData() const { return _analyticsData; }
    const Framework::AnalyticsData& CardsData() const { return _cardsAnalyticsData; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Collect() override;

private:
    void OnCardLoadCompleted();

    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreenViewModel;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    int _activeLoadersCount = 0;
    bool _isWelcomePack = false;
    bool _goToAlbumRequested = false;
    // LeadsInto gave the album out once.
    bool _albumAsked = false;
    Framework::AnalyticsData _analyticsData;
    Framework::AnalyticsData _cardsAnalyticsData;
    std::vector<MomentsCardView*> _cardLoaders;
    // The card views' load reports, dropped with the pop-up.
    Engine::NotCopied<std::vector<Core::EventConnection>> _loadConnections;
    std::string rarityText;
};

}  // namespace Tovak::Application::Views
