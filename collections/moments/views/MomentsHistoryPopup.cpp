/*
 * Shows the cards a player has received, page by page, in a list of reused rows. The pop-up's
 * start calls StartHistory, which asks for the first page; OnLateUpdate asks for later ones as the
 * end comes near. OnPage appends each reply to data_ and stores the key for the next request,
 * while _isFetching and _allFetched keep further requests back. The list's Init must run before
 * StartHistory, because it creates data_ and supplies the view model, without which nothing is
 * fetched.
 */
#include "collections/moments/views/MomentsHistoryPopup.h"

#include <array>
#include <cstdio>
#include <utility>

#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsListFetch.h"
#include "framework/logging/Log.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"

namespace Tovak::Application::Views {

std::string MomentsTriggerLabel(std::string_view triggerName) {
    // The array's size is written out, so a new row needs it raised. The match is exact and case
    // counts: "per_x_level" gives "Level Up", but "Per_X_Level" comes back unchanged.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> Labels{{
        {"bingo_round", "Bingo Win"},
        {"grand_slam", "All Cards Win"},
        {"moments_booster", "DAUBING A NUMBER!"},
        {"welcome_pack", "Welcome Pack"},
        {"store", "Store"},
        {"per_x_level", "Level Up"},
        {"per_special_level", "Special Level"},
        {"collection_complete", "Collection Complete"},
        {"event_completion_reward", "COMPLETING A QUEST"},
        {"reward_calendar", "Reward Calendar"},
        {"wheel_widget", "Wheel"},
        {"custom_reward", "Grant Reward"},
        {"inviter_reward", "Friend invitation"},
    }};
    for (const auto& [trigger, label] : Labels) {
        if (trigger == triggerName) {
            return std::string(label);
        }
    }
    return std::string(triggerName);
}

std::string MomentsHistoryDate(const Core::DateTime& localTime) {
    static constexpr std::array<const char*, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<char, 40> text{};
    // Months count from 1 and the array from 0, so month 1 reads "Jan"; at() throws for a month
    // outside 1 to 12. Hour 14 and minute 7 give "14:07 PM", and hour 0 gives "00:07 AM". The
    // usual text has 21 characters, well within the buffer.
    std::snprintf(text.data(), text.size(), "%s %02d %04d, %02d:%02d %s",
                  Months.at(static_cast<std::size_t>(localTime.Month() - 1)), localTime.Day(),
                  localTime.Year(), localTime.Hour(), localTime.Minute(),
                  localTime.Hour() < 12 ? "AM" : "PM");
    return text.data();
}

// A row.

void MomentsCardHistoryItemViewHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    Engine::SceneObject& root = Root()->Object();
    // A label missing from the row template stays null, and UpdateFromModel skips it.
    auto label = [&root](const char* path) -> Engine::Label* {
        Engine::SceneObject* found = root.Find(path);
        return found ? found->GetComponent<Engine::Label>() : nullptr;
    };
    _cardName = label("Name");
    _triggerName = label("TriggerName");
    _dateAccquired = label("Date");
    Engine::SceneObject* slot = root.Find("CardView");
    // The card is created once per row holder and then set up again for each entry the row shows.
    if (slot != nullptr && cardPrefab_ && _instantiator) {
        _cardView =
            _instantiator->InstantiateComponent<MomentsCardView>(*cardPrefab_, Engine::HandleOf(*slot).get());
    }
}

void MomentsCardHistoryItemViewHolder::UpdateFromModel(const Api::MomentsCardHistory& model,
                                                       const Api::MomentsCard* albumCard) {
    if (_cardName) {
        _cardName->SetText(Engine::RichText::Escape(model.display_name()));
    }
    if (_triggerName) {
        _triggerName->SetText(Engine::RichText::Escape(MomentsTriggerLabel(model.trigger_name())));
    }
    if (_dateAccquired) {
        const std::optional<Core::DateTime> collected = Core::DateTime::TryParseLenient(model.collected_at());
        if (!collected) {
            Framework::Log::Warn("MomentsHistory: unreadable collected_at \"" + model.collected_at() +
                                 "\" for card " + model.card_id());
        }
        // An unreadable time clears the label, because a reused row would otherwise keep the
        // previous entry's date.
        _dateAccquired->SetText(collected ? MomentsHistoryDate(collected->ToLocalTime()) : std::string());
    }
    if (_cardView) {
        // A history entry is a different message from a card, so the fields the view needs are
        // copied into a temporary one. The view keeps its own copy, so this one may end with the
        // block.
        Api::MomentsCard card;
        card.set_card_id(model.card_id());
        card.set_display_name(model.display_name());
        card.set_prefab_address(model.prefab_address());
        card.set_star_rating(model.star_rating());
        card.set_rarity_type(model.rarity_type());
        // A history entry carries no place: the album's card has it.
        card.set_display_position(albumCard != nullptr ? albumCard->display_position() : 0);
        _cardView->SetupHistoryView(card);
        _cardView->SetSetId(model.set_id());
    }
}

// The list.

MomentsHistoryListAdapter::MomentsHistoryListAdapter(const MomentsHistoryListAdapter& other)
    : ListAdapter(other),
      _emptyListInfo(other._emptyListInfo),
      _row(other._row),
      _cardPrefab(other._cardPrefab) {}

void MomentsHistoryListAdapter::Init(
    std::shared_ptr<IMomentsViewModel> momentsViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen,
    std::shared_ptr<Di::Instantiator> instantiator) {
    _momentsViewModel = std::move(momentsViewModel);
    _transparentLoadingScreen = std::move(transparentLoadingScreen);
    _instantiator = std::move(instantiator);
    // Created once, so a repeated Init keeps the rows already loaded. The copy constructor leaves
    // data_ out, and a copied list therefore gets its own here, bound to itself.
    if (!data_) {
        data_ = std::make_unique<Framework::ListData<Api::MomentsCardHistory>>(*this, true);
    }
    ShowEmptyInfo(false);
}

void MomentsHistoryListAdapter::ShowEmptyInfo(bool shown) {
    if (_emptyListInfo) {
        _emptyListInfo->SetActive(shown);
    }
}

void MomentsHistoryListAdapter::OnStart() {
    Parameters().itemPrefab = _row;
    ListAdapter::OnStart();
}

void MomentsHistoryListAdapter::StartHistory() {
    // Set here as well as in OnStart, so the row template is in place whichever of the two runs
    // first.
    Parameters().itemPrefab = _row;
    // The base is named because this class's own three-argument Init hides the one without
    // arguments.
    ListAdapterBase::Init();
    // A repeated call asks for nothing while a request is running or once rows are loaded.
    if (!_isFetching && data_ && data_->Empty()) {
        FetchNextHistoryPage();
    }
}

void MomentsHistoryListAdapter::OnDestroy() {
    // Replaces the running request's subscription before the list is torn down.
    _historyFetchDisposable->Set(Rx::Disposable());
    ListAdapter::OnDestroy();
}

std::unique_ptr<MomentsCardHistoryItemViewHolder> MomentsHistoryListAdapter::CreateViewsHolder(
    int itemIndex) {
    return MakeHolderFromPrefab(
        itemIndex, std::make_unique<MomentsCardHistoryItemViewHolder>(_instantiator, _cardPrefab));
}

void MomentsHistoryListAdapter::UpdateViewsHolder(MomentsCardHistoryItemViewHolder& holder) {
    if (data_ && holder.ItemIndex >= 0 && holder.ItemIndex < data_->Count()) {
        const Api::MomentsCardHistory& entry = (*data_)[holder.ItemIndex];
        // The album's card is looked up again at each update, and may be null.
        holder.UpdateFromModel(
            entry, _momentsViewModel ? _momentsViewModel->GetCard(entry.set_id(), entry.card_id()) : nullptr);
    }
}

void MomentsHistoryListAdapter::OnLateUpdate() {
    ListAdapter::OnLateUpdate();
    if (!IsInitialized() || !data_ || _isFetching || _allFetched) {
        return;
    }
    const int end = LastVisibleItemIndex() + 1;
    // With 20 rows loaded and index 16 the last visible, end is 17 and 3 rows remain, so a page is
    // asked for. At index 15 there are 4 left and nothing happens.
    if (data_->Count() - end < ItemsBeforeFetch) {
        FetchNextHistoryPage();
    }
}

void MomentsHistoryListAdapter::FetchNextHistoryPage() {
    if (!_momentsViewModel || !data_) {
        return;
    }
    // Set before subscribing: a reply delivered at once would clear the flag inside the call, and
    // setting it afterwards would leave it stuck.
    _isFetching = true;
    const Core::LivenessToken alive = Token();
    // _lastKey is empty for the first page and afterwards holds the key from the latest reply.
    _historyFetchDisposable->Set(FetchBehindLoader<std::shared_ptr<Api::MomentsCardsHistoryResponse>>(
        _transparentLoadingScreen, data_->Empty(), _momentsViewModel->GetHistory(_lastKey),
        [this, alive](const std::shared_ptr<Api::MomentsCardsHistoryResponse>& reply) {
            if (alive.IsAlive()) {
                OnPage(reply);
            }
        }));
}

void MomentsHistoryListAdapter::OnPage(const std::shared_ptr<Api::MomentsCardsHistoryResponse>& reply) {
    if (reply == nullptr) {
        // _isFetching stays set on this path, and that is what ends the paging, since OnLateUpdate
        // and StartHistory both test it.
        ShowEmptyInfo(data_->Empty());
        return;
    }
    // Worked out before the insert. An empty page that follows loaded rows does not bring up the
    // empty notice.
    ShowEmptyInfo(reply->cards().empty() && data_->Empty());
    data_->InsertItems(data_->Count(), {reply->cards().begin(), reply->cards().end()});
    _lastKey = reply->last_evaluated_key();
    _allFetched = _lastKey.empty();
    // Cleared last, once the rows, key and end flag are up to date, so the next request cannot go
    // out with the old key.
    _isFetching = false;
}

// The pop-up.

void MomentsHistoryPopup::OnStart() {
    APopUpView::OnStart();
    if (_historyView) {
        _historyView->StartHistory();
    }
}

}  // namespace Tovak::Application::Views
