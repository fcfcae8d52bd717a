/*
 * Runs a fixed row of slots as a ring over the sorted steps of a chain offer. SetData must come
 * before Open, which refreshes the store, fills the slots and shows the pop-up. A press on the
 * current slot runs Claim, Collection and NextOrClose, which either scrolls on through ShowNext or
 * closes. One index follows the step in the chain and another the slot that shows it, while a flag
 * blocks presses from the claim to the end of the unlock animation.
 */
#include "economy/views/crm/CrmChainOfferPopupView.h"

#include <algorithm>
#include <utility>

#include "economy/contracts/IChainOfferViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/time/DateTimeHelper.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IEventStatusService.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/operators/Time.h"
#include "protocol/common/PopupChainOffer.pb.h"

namespace Tovak::Application::Views {

void CrmChainOfferPopupView::Init(std::shared_ptr<IChainOfferViewModel> chainOfferViewModel,
                                  std::shared_ptr<IStoreViewModel> storeViewModel,
                                  std::shared_ptr<Framework::IApplicationService> applicationService,
                                  Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
                                  Di::Optional<Net::IEventStatusService> eventStatusService) {
    _chainOfferViewModel = std::move(chainOfferViewModel);
    _storeViewModel = std::move(storeViewModel);
    _applicationService = std::move(applicationService);
    _flyingTokenViewModel = std::move(flyingTokenViewModel);
    _eventStatusService = std::move(eventStatusService);
}

void CrmChainOfferPopupView::SetData(const Api::PopupChainOffer& offer) {
    // A copy of its own, because the current item index in it is moved forward as steps are taken.
    _offer = std::make_shared<Api::PopupChainOffer>(offer);
    _sortedOfferItems.clear();
    for (const Api::ChainOfferItem& item : offer.chain_offer_items()) {
        _sortedOfferItems.push_back(std::make_shared<const Api::ChainOfferItem>(item));
    }
    // Positions elsewhere in this class are indexes into this sorted list, not item_index values.
    // Steps with equal item_index keep the order they came in.
    std::stable_sort(_sortedOfferItems.begin(), _sortedOfferItems.end(),
                     [](const auto& a, const auto& b) { return a->item_index() < b->item_index(); });
    if (Framework::PopUpTimerView* timer = Timer.Get()) {
        // An end date that cannot be parsed becomes the minimum time.
        timer->SetEndTime(Framework::DateTimeUtils::TryParseFromIso(offer.popup_info().end_date())
                              .value_or(Core::DateTime::MinValue()));
    }
    // The parents are noted before any scroll, as ShowNext puts the slots back under them in this
    // order. An unset slot adds a null, which keeps the indexes in line.
    _offerRoots.clear();
    for (const Engine::Ref<ChainOfferItemView>& slot : _offerItemViews) {
        _offerRoots.push_back(slot ? slot->Object().Parent() : nullptr);
    }
    // Starts so that the count passes the arrows only when every slot is empty. With 4 slots and 3
    // arrows it starts at 0, one empty slot makes 1, and four make 4.
    _disabledOffers = ArrowCount() - SlotCount() + 1;
    _currentOfferItemIndex = offer.current_item_index();
    _currentOfferViewIndex = 0;
}

// Turns a running position into an index of the sorted list. With 5 steps, position 6 gives 1 in a
// looped chain and nothing in a plain one; a negative position gives nothing.
std::optional<int> CrmChainOfferPopupView::Position(int position) const {
    const int steps = static_cast<int>(_sortedOfferItems.size());
    if (position < 0) {
        return std::nullopt;
    }
    if (position < steps) {
        return position;
    }
    if (_offer && _offer->is_looped() && steps > 0) {
        return position % steps;
    }
    return std::nullopt;
}

// The step after the given one, or -1 at the end of a chain that does not loop. With 5 steps, 4
// leads to 0 when looped and to -1 otherwise.
int CrmChainOfferPopupView::NextPosition(int position) const {
    const int steps = static_cast<int>(_sortedOfferItems.size());
    const int next = position + 1;
    if (next < steps) {
        return next;
    }
    return _offer && _offer->is_looped() && steps > 0 ? next % steps : -1;
}

std::vector<Api::RewardItem> CrmChainOfferPopupView::ShownPayout(const Api::ChainOfferItem& step) const {
    std::vector<Api::RewardItem> payout;
    // A free step carries its payout itself; a paid one takes it from the store item, and a store
    // item that is not found gives an empty row.
    if (step.item_type() == Api::free) {
        payout.assign(step.payout().begin(), step.payout().end());
    } else {
        const std::string& id = step.store_item().bundle_item_id();
        const auto item = _storeViewModel ? _storeViewModel->GetStoreItem(id, Api::ItemId::None) : nullptr;
        if (!item) {
            Framework::Log::Error("StoreItem is null for '" + id + "'");
            return {};
        }
        payout = item->GetPayout();
    }
    std::vector<Api::RewardItem> shown;
    // Each entry is a copy, so the changes below do not touch the source payout.
    for (Api::RewardItem entry : payout) {
        // Auto-daub boosters count in hours.
        if (entry.item_id() == Api::AutoDaubBooster24 || entry.item_id() == Api::AutoDaubBooster168) {
            // The amount is changed before the id, because the factor depends on the old id. Two
            // of AutoDaubBooster24 become 48 of AutoDaubBooster.
            entry.set_amount(entry.amount() * (entry.item_id() == Api::AutoDaubBooster24 ? 24 : 168));
            entry.set_item_id(Api::AutoDaubBooster);
        }
        // Entries without a positive amount are left out before the limit is counted, so they take
        // no place from later ones.
        if (entry.amount() > 0 && shown.size() < ShownPayoutEntries) {
            shown.push_back(std::move(entry));
        }
    }
    return shown;
}

void CrmChainOfferPopupView::FillSlot(int slot, std::optional<int> position) {
    ChainOfferItemView* view = _offerItemViews[static_cast<std::size_t>(slot)].Get();
    if (view == nullptr) {
        return;
    }
    if (!position) {
        view->Object().SetActive(false);
        // Each slot left empty raises the count and hides one arrow, from the last index down:
        // with 3 arrows, count 1 hides arrow 2 and count 3 hides arrow 0. The range check keeps
        // other counts away from the list.
        ++_disabledOffers;
        if (_disabledOffers >= 1 && _disabledOffers <= ArrowCount()) {
            if (Engine::SceneObject* arrow =
                    _arrows[static_cast<std::size_t>(ArrowCount() - _disabledOffers)].Get()) {
                arrow->SetActive(false);
            }
        }
        return;
    }
    view->Object().SetActive(true);
    const Api::ChainOfferItem& step = *_sortedOfferItems[static_cast<std::size_t>(*position)];
    // The platform's own price text: never a catalogue amount in dollars.
    const std::string caption =
        step.item_type() == Api::free
            ? std::string("FREE")
            : (_storeViewModel ? _storeViewModel->GetLocalizedPrice(step.store_item().bundle_item_id())
                               : std::nullopt)
                  .value_or(std::string());
    // A paid step without a known price gets an empty caption.
    view->SetData(ShownPayout(step), caption);
}

void CrmChainOfferPopupView::FillSlots() {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // The sum may run past the last step; Position wraps it or reports an empty slot.
        FillSlot(slot, Position(_currentOfferItemIndex + slot));
    }
}

// The base class's Open runs only when the store refresh answers, since captions and paid payouts
// are read from the store. A failed refresh is logged and does not open the pop-up here.
void CrmChainOfferPopupView::Open() {
    const bool inGame = _applicationService && _applicationService->IsAnyGameState();
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::endless_sale_popup_open,
                                    Framework::AnalyticsData{{"location", inGame ? "round" : "lobby"}});
    if (!_chainOfferViewModel) {
        return;
    }
    *_updateStoreDisposable = _chainOfferViewModel->UpdateStoreData().Take(1).Subscribe(
        [this](Rx::Unit) {
            // Filled before the base opens, so the pop-up does not appear with old slots.
            FillSlots();
            Application::CrmChainOfferPopupView::Open();
            Schedule(0.1, [this] {
                // The max keeps the remainder from dividing by zero when there are no slots.
                ShowAnimation(_currentOfferViewIndex % std::max(1, SlotCount()), AnimationType::Appear);
            });
        },
        [](std::exception_ptr error) { Framework::Log::Error("The store's refresh failed", error); });
}

void CrmChainOfferPopupView::Close() {
    Application::CrmChainOfferPopupView::Close();
    if (_chainOfferViewModel) {
        // Comes after the base has closed the pop-up.
        _chainOfferViewModel->TryShowEggReward();
    }
}

void CrmChainOfferPopupView::OnStart() {
    Application::CrmChainOfferPopupView::OnStart();
    // The captured index stays right after scrolling: ShowNext gives the slots new parents but
    // does not reorder the list of views.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (ChainOfferItemView* view = _offerItemViews[static_cast<std::size_t>(slot)].Get()) {
            if (Engine::Button* button = view->Button()) {
                DisposeOnDestroy().Add(
                    button->OnClickAsObservable().Subscribe([this, slot](Rx::Unit) { PressSlot(slot); }));
            }
        }
    }
    if (_chainOfferViewModel) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_chainOfferViewModel->OnDataChanged()).Subscribe([this](Rx::Unit) {
                const std::optional<Core::DateTime> end =
                    _offer ? Framework::DateTimeUtils::TryParseFromIso(_offer->popup_info().end_date())
                           : std::nullopt;
                // A missing or unreadable end date counts as over, so a data change then closes
                // the pop-up, as does having no endless offers left.
                const bool ahead = end && *end > Framework::DateTimeHelper::UtcServerTime();
                if (!_chainOfferViewModel->HasEndlessOffers() || !ahead) {
                    Close();
                }
            }));
        DisposeOnDestroy().Add(Rx::Disposable::Create([this] { _claimOfferDisposable->Dispose(); }));
    }
}

void CrmChainOfferPopupView::OnDestroy() {
    // The claim, the store refresh and the waits have callbacks that use this view, so they are
    // ended before the base is destroyed.
    _claimOfferDisposable->Dispose();
    _updateStoreDisposable->Dispose();
    _waits->Dispose();
    Application::CrmChainOfferPopupView::OnDestroy();
}

// Runs the action after a delay in unscaled time. The wait is kept in _waits, which OnDestroy
// disposes, so the action may capture this.
void CrmChainOfferPopupView::Schedule(double seconds, std::function<void()> then) {
    _waits->Add(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds), Core::TimeKind::Unscaled)
                    .Subscribe([then = std::move(then)](std::int64_t) { then(); }));
}

// Drives two animators: Scroll goes only to the row, Idle only to the slot, and the other types to
// both. A slot outside the range, such as the -1 that ShowNext passes, leaves the slots untouched.
void CrmChainOfferPopupView::ShowAnimation(int slot, AnimationType type) {
    if (type != AnimationType::Scroll && slot >= 0 && slot < SlotCount()) {
        if (ChainOfferItemView* view = _offerItemViews[static_cast<std::size_t>(slot)].Get()) {
            view->ShowAnimation(type);
        }
    }
    if (type != AnimationType::Idle) {
        if (Engine::Animator* row = _offersRootAnimator.Get()) {
            row->SetInteger(State, static_cast<int>(type));
        }
    }
}

void CrmChainOfferPopupView::PressSlot(int slot) {
    // The check for no slots also guards the remainder below.
    if (_isAnimationInProgress || SlotCount() == 0) {
        return;
    }
    if (slot == _currentOfferViewIndex % SlotCount()) {
        Claim();
    } else {
        // A slot ahead of the current one only plays its locked animation; nothing is claimed.
        ShowAnimation(slot, AnimationType::Locked);
    }
}

void CrmChainOfferPopupView::Claim() {
    // Set before the request goes out, so a second press cannot start another claim while this one
    // runs.
    _isAnimationInProgress = true;
    ChainOfferItemView* current = _offerItemViews[static_cast<std::size_t>(_currentOfferViewIndex)].Get();
    if (current != nullptr) {
        current->SetLoadingState(true);
    }
    _claimOfferDisposable->Dispose();
    if (!_chainOfferViewModel || !_offer) {
        return;
    }
    *_claimOfferDisposable =
        _chainOfferViewModel->ClaimOffer(*_offer, _currentOfferItemIndex)
            .Take(1)
            .ContinueWith([this](bool taken) { return Collection(taken); })
            .Subscribe([this](bool collected) { NextOrClose(collected); },
                       [this](std::exception_ptr error) {
                           // An error ends like a refused claim: NextOrClose frees the flag and
                           // closes the pop-up.
                           Framework::Log::Error("The chain step's collection failed", error);
                           NextOrClose(false);
                       });
}

Rx::Observable<bool> CrmChainOfferPopupView::Collection(bool taken) {
    const int slot = _currentOfferViewIndex;
    ChainOfferItemView* current = _offerItemViews[static_cast<std::size_t>(slot)].Get();
    // Both reward questions are asked now, because CollectReward below empties the slot's list.
    _isEggRewardPending = current != nullptr && current->HasEggReward();
    const bool goldenBalls = current != nullptr && current->HasItemInReward(Api::GoldenBallTokens);
    if (_flyingTokenViewModel) {
        _flyingTokenViewModel->SetStartValues();
    }
    if (current != nullptr) {
        current->SetLoadingState(false);
    }
    // A refused claim stops here with false, after the loader is off and before the offer's index
    // moves.
    if (!taken || current == nullptr) {
        return Rx::Observable<>::Return(false);
    }
    // The offer's own index moves as soon as the step is taken; _currentOfferItemIndex follows
    // only after the scroll, in ShowNext.
    _offer->set_current_item_index(NextPosition(_offer->current_item_index()));
    ShowAnimation(slot, AnimationType::Bought);
    // The stages below may run after the view has ended, so each tests this token before it reads
    // a member.
    const Core::LivenessToken alive = Token();
    return current->CollectReward()
        .Take(1)
        .ContinueWith([](Rx::Unit) {
            // Leaves one second, in unscaled time, between the collect animation and what follows
            // it.
            return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Unscaled)
                .AsUnitObservable();
        })
        .ContinueWith([this, alive](Rx::Unit) {
            // The egg pop-up, when due, must finish before the event status is updated; a stage
            // that does not apply passes straight on.
            return alive && _isEggRewardPending && _chainOfferViewModel
                       ? _chainOfferViewModel->ShowEggRewardPopup()
                       : Rx::Observable<>::ReturnUnit();
        })
        .ContinueWith([this, alive, goldenBalls](Rx::Unit) {
            return alive && goldenBalls && _eventStatusService ? _eventStatusService->UpdateEventStatus()
                                                               : Rx::Observable<>::ReturnUnit();
        })
        .Select([this, alive, slot](Rx::Unit) {
            if (alive) {
                ShowAnimation(slot, AnimationType::HideBought);
            }
            return true;
        });
}

void CrmChainOfferPopupView::NextOrClose(bool collected) {
    // With 4 slots, 3 arrows and 4 steps that do not loop, the count is 0, 1 and 2 after the first
    // three claims, so the row scrolls. At the fourth it is 3 and the pop-up closes.
    if (collected && _disabledOffers < ArrowCount()) {
        ShowNext();
        return;
    }
    if (_disabledOffers > ArrowCount() && _offer) {
        _offer->set_current_item_index(NextPosition(_offer->current_item_index()));
    }
    // Freed before closing, so that presses work if the pop-up is opened again.
    _isAnimationInProgress = false;
    Close();
}

void CrmChainOfferPopupView::ShowNext() {
    const int slots = SlotCount();
    ShowAnimation(-1, AnimationType::Scroll);
    // The slot before the current one in the ring goes idle. Adding slots keeps the index from
    // going negative: with 4 slots and current slot 0 it is 3.
    ShowAnimation((_currentOfferViewIndex + slots - 1) % slots, AnimationType::Idle);
    // The indexes and parents change only when the scroll has had its time, so slots do not jump
    // while it plays.
    Schedule(_scrollAnimationDuration, [this, slots] {
        _currentOfferItemIndex = NextPosition(_currentOfferItemIndex);
        _currentOfferViewIndex = (_currentOfferViewIndex + 1) % slots;
        // Deals the slots out to the noted parents again, starting with the new current one. With
        // 4 slots and current slot 1, slots 1, 2, 3 and 0 go under parents 0, 1, 2 and 3.
        for (int root = 0; root < slots; ++root) {
            ChainOfferItemView* view =
                _offerItemViews[static_cast<std::size_t>((_currentOfferViewIndex + root) % slots)].Get();
            if (view != nullptr && _offerRoots[static_cast<std::size_t>(root)] != nullptr) {
                view->ChangeParent(*_offerRoots[static_cast<std::size_t>(root)]);
            }
        }
        ShowAnimation(_currentOfferViewIndex, AnimationType::Unlock);
        // The slot just used is now last in the row and takes the next step to come into sight. At
        // step 2 with 4 slots that is position 5, which in a looped chain of 5 is step 0.
        const int last = (_currentOfferViewIndex + slots - 1) % slots;
        // The index must be tested first: at the chain's end it is -1, and adding 3 would give the
        // valid position 2.
        FillSlot(last,
                 _currentOfferItemIndex < 0 ? std::nullopt : Position(_currentOfferItemIndex + slots - 1));
        // Presses count again only once the unlock animation has had its time.
        Schedule(_unlockAnimationDuration, [this] { _isAnimationInProgress = false; });
    });
}

}  // namespace Tovak::Application::Views
