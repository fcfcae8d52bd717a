#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/contracts/IMomentsViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "framework/popups/APopUpView.h"
#include "platform/core/DateTime.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsCardHistory.pb.h"

namespace Tovak::Application::Views {

class MomentsCardView;

// The label a history row shows for what granted the card; a trigger not listed is shown as sent.
std::string MomentsTriggerLabel(std::string_view triggerName);
// "MMM dd yyyy, HH:mm tt" in the invariant culture: the 24-hour hour, still followed by AM or PM.
std::string MomentsHistoryDate(const Core::DateTime& localTime);

// One row of the card history: the card (a copy of the card template under "CardView"), its name, what
// granted it and when.
class MomentsCardHistoryItemViewHolder final : public Framework::ItemViewsHolder {
public:
    MomentsCardHistoryItemViewHolder(std::shared_ptr<Di::Instantiator> instantiator,
                                     std::shared_ptr<Engine::SceneTemplate> cardPrefab)
        : _instantiator(std::move(instantiator)), cardPrefab_(std::move(cardPrefab)) {}

    void CollectViews() override;
    // The row for the entry; the card's place ("#n") is the album's card of the entry's set and id, and none
    // when the album holds no such card (a past album's).
    void UpdateFromModel(const Api::MomentsCardHistory& model, const Api::MomentsCard* albumCard);

    MomentsCardView* CardView() const { return _cardView.get(); }
    Engine::Label* CardName() const { return _cardName.Get(); }
    Engine::Label* TriggerName() const { return _triggerName.Get(); }
    Engine::Label* Date() const { return _dateAccquired.Get(); }

private:
    std::shared_ptr<MomentsCardView> _cardView;
    Engine::Ref<Engine::Label> _cardName;
    Engine::Ref<Engine::Label> _triggerName;
    Engine::Ref<Engine::Label> _dateAccquired;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Engine::SceneTemplate> cardPrefab_;
};

// The card history on the recycling list, paged in as the player scrolls: a page is asked for while three
// or fewer loaded rows remain below the last visible one, until the server sends an empty paging key. The
// first page shows the loading screen at once, later ones the delayed waiting activity; a failed page ends
// the paging for this list's life.
class MomentsHistoryListAdapter final
    : public Framework::ListAdapter<Framework::ListParams, MomentsCardHistoryItemViewHolder> {
public:
    static constexpr int ItemsBeforeFetch = 4;

    using ListAdapter::ListAdapter;
    MomentsHistoryListAdapter(const MomentsHistoryListAdapter& other);

    Engine::Ref<Engine::SceneObject> _emptyListInfo;
    // The row template, kept as a reference so that a copy of the pop-up points at its own.
    Engine::Ref<Engine::RectTransform> _row;
    std::shared_ptr<Engine::SceneTemplate> _cardPrefab;
    using Level = Di::Level<MomentsHistoryListAdapter>;
    using References =
        Engine::References<&MomentsHistoryListAdapter::_emptyListInfo, &MomentsHistoryListAdapter::_row>;

    void Init(std::shared_ptr<IMomentsViewModel> momentsViewModel,
              std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen,
              std::shared_ptr<Di::Instantiator> instantiator);
    using Injection = Di::Method<&MomentsHistoryListAdapter::Init>;

    // Lays the list out and asks for the first page (the pop-up's start); the list's own start does the rest.
    void StartHistory();
    void FetchNextHistoryPage();

    const Framework::ListData<Api::MomentsCardHistory>* Data() const { return data_.get(); }
    bool IsFetching() const { return _isFetching; }
    bool AllFetched() const { return _allFetched; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    std::unique_ptr<MomentsCardHistoryItemViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(MomentsCardHistoryItemViewHolder& holder) override;

private:
    void OnPage(const std::shared_ptr<Api::MomentsCardsHistoryResponse>& reply);
    void ShowEmptyInfo(bool shown);

    std::unique_ptr<Framework::ListData<Api::MomentsCardHistory>> data_;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreen;
    std::string _lastKey;
    bool _allFetched = false;
    bool _isFetching = false;
    Engine::NotCopied<Rx::SerialDisposable> _historyFetchDisposable;
};

// The card history pop-up, opened from the album's menu: its list asks for the first page when it starts.
class MomentsHistoryPopup final : public Framework::APopUpView {
public:
    Engine::Ref<MomentsHistoryListAdapter> _historyView;
    using Level = Di::Level<MomentsHistoryPopup, Framework::APopUpView>;
    using References = Engine::References<&MomentsHistoryPopup::_historyView>;

protected:
    void OnStart() override;
};

}  // namespace Tovak::Application::Views
