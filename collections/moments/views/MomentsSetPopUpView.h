#pragma once

#include <memory>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "economy/contracts/IStoreViewModel.h"
#include "platform/core/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

class MomentsCardView;
class MomentsTimerView;
class ZoomObjectService;

// A set's pop-up: its cards by display position in a grid of three, each showing the copies gathered
// towards the next completion (a completed set shows every card owned), the set's reward and countdown (a
// time-limited set's own end, else the album's), and a tap on a card enlarges it. Get-cards closes the whole
// album and opens the store on its offers; back-to-lobby closes the whole album.
class MomentsSetPopUpView final : public AMomentsPopupView {
public:
    static constexpr int Columns = 3;
    static constexpr float CellWidth = 270;
    static constexpr float CellHeight = 370;

    Engine::Ref<Engine::Label> _setNameLabel;
    Engine::Ref<Engine::SceneObject> _contentParent;
    std::shared_ptr<Engine::SceneTemplate> _cardLoaderPrefab;
    Engine::Ref<Engine::Label> _rewardLabel;
    Engine::Ref<ZoomObjectService> _zoomObjectService;
    Engine::Ref<Engine::Label> _statusLabel;
    Engine::Ref<Engine::Button> _getCardsButton;
    Engine::Ref<Engine::Button> _backToLobbyButton;
    Engine::Ref<Engine::SceneObject> _rewardObject;
    Engine::Ref<Engine::SceneObject> _eventEnded;
    Engine::Ref<MomentsTimerView> _timerView;
    using Level = Di::Level<MomentsSetPopUpView, AMomentsPopupView>;
    using References =
        Engine::References<&MomentsSetPopUpView::_setNameLabel, &MomentsSetPopUpView::_contentParent,
                           &MomentsSetPopUpView::_rewardLabel, &MomentsSetPopUpView::_zoomObjectService,
                           &MomentsSetPopUpView::_statusLabel, &MomentsSetPopUpView::_getCardsButton,
                           &MomentsSetPopUpView::_backToLobbyButton, &MomentsSetPopUpView::_rewardObject,
                           &MomentsSetPopUpView::_eventEnded, &MomentsSetPopUpView::_timerView>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator,
              std::shared_ptr<IMomentsViewModel> momentsViewModel,
              std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader,
              Di::Optional<IStoreViewModel> storeViewModel);
    using Injection = Di::Method<&MomentsSetPopUpView::Init>;

    void SetData(const Api::MomentsSet* setData, bool isPast) override;

    const std::vector<MomentsCardView*>& Cards() const { return cards_; }
    // The set shown; none before SetData.
    const Api::MomentsSet* Data() const { return _setData; }

protected:
    void OnStart() override;

private:
    void SetTimer(const Api::MomentsSet& set, bool isPast);

    const Api::MomentsSet* _setData = nullptr;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::vector<MomentsCardView*> cards_;
    Engine::NotCopied<std::vector<Core::EventConnection>> clicks_;
};

}  // namespace Tovak::Application::Views
