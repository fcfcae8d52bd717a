/*
 * Fills a set's pop-up from a protocol message and wires its taps. Init stores the injected
 * services, SetData lays out the texts, the countdown and the grid of card views, and OnStart
 * connects the clicks of the cards that SetData has made, so SetData has to run before it. The set
 * is kept as a borrowed pointer, which the caller must keep alive for as long as Data() is read.
 */
#include "collections/moments/views/MomentsSetPopUpView.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "collections/moments/views/MomentsAlbumPopUpView.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsTimerView.h"
#include "collections/moments/views/ZoomObjectService.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

// The store is optional: without it get-cards just closes the album.
void MomentsSetPopUpView::Init(std::shared_ptr<Di::Instantiator> instantiator,
                               std::shared_ptr<IMomentsViewModel> momentsViewModel,
                               std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader,
                               Di::Optional<IStoreViewModel> storeViewModel) {
    _instantiator = std::move(instantiator);
    _momentsViewModel = std::move(momentsViewModel);
    _momentsAlbumLoader = std::move(momentsAlbumLoader);
    _storeViewModel = std::move(storeViewModel);
}

void MomentsSetPopUpView::SetTimer(const Api::MomentsSet& set, bool isPast) {
    if (!_timerView) {
        return;
    }
    // Hiding first stops the countdown of an earlier call, so a set without a timer does not keep
    // the last one's.
    _timerView->Hide();
    if (set.is_liveops()) {
        const std::optional<Core::DateTime> end = LimitedSetEnd(set);
        if (!end) {
            return;
        }
        // While hidden this just stores the end; Show then starts the countdown from it.
        _timerView->SetTimer(*end);
        if (set.should_show_timer()) {
            _timerView->Show();
        }
        const bool ended = *end < Core::FrameLoop::Main().Clock().UtcNow();
        if (_eventEnded) {
            _eventEnded->SetActive(ended || isPast);
        }
        if (_rewardObject) {
            _rewardObject->SetActive(!ended || isPast);
        }
        // A time-limited set leaves here, or the album's end below would replace its own.
        return;
    }
    if (!isPast && _momentsViewModel->ShowTimer().Value()) {
        _timerView->SetTimer(_momentsViewModel->AlbumEndTime().Value());
        _timerView->Show();
    }
}

void MomentsSetPopUpView::SetData(const Api::MomentsSet* setData, bool isPast) {
    _setData = setData;
    if (_backToLobbyButton) {
        _backToLobbyButton->Object().SetActive(isPast);
    }
    if (_getCardsButton) {
        _getCardsButton->Object().SetActive(!isPast);
    }
    if (_rewardObject) {
        _rewardObject->SetActive(!isPast);
    }
    if (_eventEnded) {
        _eventEnded->SetActive(false);
    }
    if (setData == nullptr) {
        return;
    }
    SetTimer(*setData, isPast);
    if (_setNameLabel) {
        _setNameLabel->SetText(Engine::RichText::Escape(setData->display_name()));
    }
    if (_rewardLabel) {
        std::int64_t credits = 0;
        for (const Api::RewardItem& item : setData->reward_for_the_completion()) {
            credits += item.amount();
        }
        _rewardLabel->SetText("Complete the set to win " + std::to_string(credits));
    }
    std::vector<Api::MomentsCard> ordered(setData->cards().begin(), setData->cards().end());
    // Sorts a copy, so the message keeps its order, and cards with equal positions stay in the
    // order received.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Api::MomentsCard& a, const Api::MomentsCard& b) {
                         return a.display_position() < b.display_position();
                     });
    if (ordered.empty()) {
        return;
    }
    // How often the whole set has been collected: each card counts only the copies towards the next time.
    int completions = std::numeric_limits<int>::max();
    // The lowest counter is the number of full sets: counters 3, 1 and 2 give 1, and a single
    // missing card gives 0.
    for (const Api::MomentsCard& card : ordered) {
        completions = std::min(completions, card.collected_counter());
    }
    // Rounds up: 9 cards give 3 rows, 10 give 4.
    const int rows = (static_cast<int>(ordered.size()) + Columns - 1) / Columns;
    for (std::size_t i = 0; i < ordered.size() && _contentParent && _cardLoaderPrefab; ++i) {
        const int column = static_cast<int>(i) % Columns;
        const int row = static_cast<int>(i) / Columns;
        Engine::RectTransform& cell =
            Framework::ViewKit::Centred(*_contentParent, "Cell" + std::to_string(i), {CellWidth, CellHeight});
        // Offsets from the parent's centre, y upwards: columns lie at -270, 0 and 270, and three
        // rows at 370, 0 and -370.
        cell.SetAnchoredPosition({(static_cast<float>(column) - 1) * CellWidth,
                                  (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * CellHeight});
        auto view = _instantiator->InstantiateComponent<MomentsCardView>(
            *_cardLoaderPrefab, Engine::HandleOf(cell.Object()).get());
        if (!view) {
            continue;
        }
        // A copy again, as the counter shown is reduced: 3 copies after 1 completion show as 2,
        // and the set's own data stays whole.
        Api::MomentsCard shown = ordered[i];
        shown.set_collected_counter(shown.collected_counter() - completions);
        view->SetupAlbumView(shown, completions > 0);
        view->SetSetId(setData->set_id());
        cards_.push_back(view.get());
    }
    if (completions > 0 && _statusLabel) {
        _statusLabel->SetText("Set Complete! Collect again to win");
    }
}

void MomentsSetPopUpView::OnStart() {
    AMomentsPopupView::OnStart();
    const Core::LivenessToken alive = Token();
    for (MomentsCardView* card : cards_) {
        clicks_->push_back(card->OnClicked().Connect([this](Engine::Transform& tapped) {
            if (_zoomObjectService) {
                _zoomObjectService->ZoomObject(tapped);
            }
        }));
    }
    for (const Engine::Ref<Engine::Button>* button : {&_getCardsButton, &_backToLobbyButton}) {
        if (*button) {
            // The loop runs over the addresses of the two members, so comparing them tells
            // get-cards from back-to-lobby.
            const bool toStore = button == &_getCardsButton;
            DisposeOnDestroy().Add(
                Rx::Observable<>::FromEvent((*button)->OnClick()).Subscribe([this, alive, toStore](Rx::Unit) {
                    // A click that arrives after the view is gone must not touch its members.
                    if (!alive) {
                        return;
                    }
                    // Read before the close, which takes this pop-up along.
                    const std::shared_ptr<IStoreViewModel> store = toStore ? _storeViewModel : nullptr;
                    _momentsAlbumLoader->Close();
                    if (store) {
                        store->OpenPopup(Framework::StoreType::Offers, false, {});
                    }
                }));
        }
    }
}

}  // namespace Tovak::Application::Views
