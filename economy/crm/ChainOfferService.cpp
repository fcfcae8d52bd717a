/*
 * Runs offers made of steps claimed in turn: it claims a step, moves the offer's position on, and
 * shows the offer and any egg reward. ClaimOffer sends a free step straight to the server and
 * others through a store purchase first; both paths meet in Claim, whose success leads to
 * StepTaken. The offers are read from the CRM view model at each use rather than kept here. A
 * pending-egg flag links a claim to the reward popup shown later, and callbacks that use the
 * service after a wait check a token that Dispose kills.
 */
#include "economy/crm/ChainOfferService.h"

#include <algorithm>
#include <utility>

#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "economy/contracts/store/StoreConfig.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/core/ExceptionText.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/RewardItemListExtensions.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

// Matches on the step's own index, not its place in the list. The pointer leads into the offer, so
// it is valid only while that offer lives unchanged; null means no such step.
const Api::ChainOfferItem* FindStep(const Api::PopupChainOffer& offer, int position) {
    for (const Api::ChainOfferItem& item : offer.chain_offer_items()) {
        if (item.item_index() == position) {
            return &item;
        }
    }
    return nullptr;
}

bool HasEggs(const Api::ChainOfferItem& step) {
    return std::any_of(step.payout().begin(), step.payout().end(), [](const Api::RewardItem& item) {
        return Api::ItemIdExtensions::IsEggsPack(item.item_id());
    });
}

// Tags the global log context only when the step's payout holds pull tokens, so other steps leave
// the current tag alone.
void MarkPullTokenSource(const Api::ChainOfferItem& step) {
    if (Api::RewardItemListExtensions::TotalAmount(step.payout(), Api::PullTokens) > 0) {
        Logging::GlobalContext::Set("current_token_balance_source", std::string("endless_sale"));
    }
}

}  // namespace

ChainOfferService::ChainOfferService(std::shared_ptr<IStoreViewModel> store,
                                     std::shared_ptr<Net::IApplicationApiService> api,
                                     std::shared_ptr<IEconomyPopUps> popUps,
                                     std::shared_ptr<ICrmViewModel> crm,
                                     std::shared_ptr<IRewardViewModel> rewards,
                                     std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading,
                                     std::shared_ptr<IStoreService> storeService)
    : store_(std::move(store)),
      api_(std::move(api)),
      popUps_(std::move(popUps)),
      crm_(std::move(crm)),
      rewards_(std::move(rewards)),
      loading_(std::move(loading)),
      storeService_(std::move(storeService)) {}

ChainOfferService::~ChainOfferService() = default;

// The popup sequence is cancelled first, then the token is killed, so callbacks still on their way
// see a dead service before the base class cleans up.
void ChainOfferService::Dispose() {
    if (showOfferPopupDisposable_) {
        showOfferPopupDisposable_->Dispose();
    }
    alive_.Kill();
    AService::Dispose();
}

void ChainOfferService::Track(Rx::Disposable subscription) {
    if (DisposeWithService) {
        DisposeWithService->Add(std::move(subscription));
    }
}

// A looped offer with at least one step is active whatever its position. Otherwise the position
// must lie inside the steps: with 3 steps, 2 is active, while 3 and -1 are not.
bool ChainOfferService::IsActive(const Api::PopupChainOffer& offer) {
    const int steps = offer.chain_offer_items_size();
    const int current = offer.current_item_index();
    return (current >= 0 && current < steps) || (offer.is_looped() && steps > 0);
}

// With 3 steps, position 1 leads to 2. From position 2 a looped offer wraps to 3 % 3 = 0, and one
// that doesn't loop gets -1, which IsActive treats as finished.
int ChainOfferService::NextPosition(const Api::PopupChainOffer& offer, int position) {
    const int steps = offer.chain_offer_items_size();
    const int next = position + 1;
    if (next < steps) {
        return next;
    }
    return offer.is_looped() && steps > 0 ? next % steps : -1;
}

bool ChainOfferService::HasEndlessOffers() const {
    const std::optional<std::vector<ChainOffer>> offers = crm_->EndlessOffers();
    return offers && std::any_of(offers->begin(), offers->end(),
                                 [](const ChainOffer& offer) { return IsActive(*offer); });
}

// Keeps "no offers known" (nullopt) apart from "none active" (an empty list). The filter works on
// the local list, so the view model's own list is not shortened.
std::optional<std::vector<IChainOfferViewModel::ChainOffer>> ChainOfferService::GetActiveEvents() const {
    std::optional<std::vector<ChainOffer>> offers = crm_->EndlessOffers();
    if (!offers) {
        return std::nullopt;
    }
    std::erase_if(*offers, [](const ChainOffer& offer) { return !IsActive(*offer); });
    return offers;
}

// Returns a stream that gives true once the server has taken the claim and false otherwise. The
// egg flag and the log tag are set during this call, before anyone subscribes.
Rx::Observable<bool> ChainOfferService::ClaimOffer(const Api::PopupChainOffer& chainOffer, int index) {
    const int steps = chainOffer.chain_offer_items_size();
    int position = index;
    if (index >= steps) {
        if (!chainOffer.is_looped()) {
            return Rx::Observable<>::Return(false);
        }
        // An index past the end wraps in a looped offer: 5 with 3 steps becomes 2. The test for
        // zero steps avoids a modulo by zero; no step is then found and BuyAndClaim answers false.
        position = steps == 0 ? index : index % steps;
    }
    const Api::ChainOfferItem* step = FindStep(chainOffer, position);
    isEggRewardPending_ = step != nullptr && HasEggs(*step);
    // The server finds the step by its own index, which is the position in the ordered steps.
    if (step != nullptr) {
        MarkPullTokenSource(*step);
        if (step->item_type() == Api::free) {
            return ClaimFree(chainOffer.popup_info().popup_id(), position);
        }
    }
    // The offer is copied because the purchase starts on subscription and can outlast the caller's
    // reference. A step that was not found also comes here.
    return BuyAndClaim(std::make_shared<const Api::PopupChainOffer>(chainOffer), position);
}

// The request is built inside Defer, so each subscription sends a new one; the retry in
// BuyAndClaim depends on this. No answer in time arrives as an error, which callers must handle.
Rx::Observable<bool> ChainOfferService::Claim(const std::string& popupId, int itemIndex,
                                              const std::string& transactionId) {
    return Rx::Observable<>::Defer([this, alive = alive_.Token(), popupId, itemIndex, transactionId] {
        // Free steps pass an empty id, which goes to the server as no transaction at all.
        const std::optional<std::string> transaction =
            transactionId.empty() ? std::nullopt : std::optional<std::string>(transactionId);
        return api_->ClaimChainOffer(itemIndex, popupId, transaction)
            .Timeout(Core::TimeSpan::FromSeconds(ClaimSeconds))
            .Take(1)
            .Select([this, alive, popupId, itemIndex](const std::shared_ptr<Api::ChainOfferClaimResponse>&) {
                // The server has accepted the claim by now, so the result is true even if the
                // service is gone; only the local update is skipped.
                if (alive) {
                    StepTaken(popupId, itemIndex);
                }
                return true;
            });
    });
}

// Logs the error, and tells the player too when a popup view model is present.
void ChainOfferService::Fail(const std::exception_ptr& error) {
    Log::Error("ClaimChainOffer exception. " + Core::ExceptionMessage(error));
    if (GenericPopUpViewModel) {
        Track(GenericPopUpViewModel
                  ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {"ClaimChainOffer"})
                  .Subscribe());
    }
}

// A free claim gets a single attempt. Its failure is reported and turned into false, so
// subscribers see a value rather than an error.
Rx::Observable<bool> ChainOfferService::ClaimFree(const std::string& popupId, int itemIndex) {
    return Claim(popupId, itemIndex, std::string())
        .Catch([this, alive = alive_.Token()](std::exception_ptr error) {
            if (alive) {
                Fail(error);
            }
            return Rx::Observable<>::Return(false);
        });
}

// Nothing is bought until someone subscribes, and each subscription starts its own purchase. A
// missing step, a missing store item or a failed purchase yields false and completes without an
// error popup; only a failed claim goes through Fail.
Rx::Observable<bool> ChainOfferService::BuyAndClaim(std::shared_ptr<const Api::PopupChainOffer> offer,
                                                    int position) {
    return Rx::Observable<>::Create<bool>(
        [this, alive = alive_.Token(), offer, position](Rx::Observer<bool> observer) -> Rx::Disposable {
            const Api::ChainOfferItem* step = FindStep(*offer, position);
            if (!alive || step == nullptr) {
                observer.OnNext(false);
                observer.OnCompleted();
                return {};
            }
            const std::string& productId = step->store_item().bundle_item_id();
            const Framework::StoreType storeType = StoreConfig::GetStoreType(productId);
            std::shared_ptr<const IStoreItem<IStoreCustomData>> item;
            // Bundles are looked up by product id alone; other items also need the virtual
            // currency that belongs to their store type.
            if (storeType == Framework::StoreType::Offers) {
                item = store_->GetStoreBundleItem(productId);
            } else {
                item = store_->GetStoreItem(productId, StoreConfig::GetVirtualCurrency(storeType));
            }
            if (!item) {
                Log::Error("ChainOfferService: no store item for '" + productId + "'");
                observer.OnNext(false);
                observer.OnCompleted();
                return {};
            }
            // The claim starts only in the purchase callback, after this function may have
            // returned, so a shared holder lets the returned disposable reach it.
            auto claim = std::make_shared<Rx::Disposable>();
            const Api::ChainOfferItem stepCopy = *step;
            store_->Purchase(
                item, false,
                [this, alive, observer, offer, position, stepCopy, claim](
                    bool success, std::shared_ptr<const IPurchaseResult> result) {
                    if (!alive || !success || !result) {
                        observer.OnNext(false);
                        observer.OnCompleted();
                        return;
                    }
                    MarkPullTokenSource(stepCopy);
                    // Paid for: the claim is tried again with the same transaction until the
                    // server has it; the player hears of a last failure.
                    const std::string transactionId = result->TransactionId().value_or(std::string());
                    *claim = Claim(offer->popup_info().popup_id(), position, transactionId)
                                 .Retry(PaidClaimAttempts, Core::TimeSpan::FromSeconds(PaidClaimRetrySeconds))
                                 .Catch([this, alive](std::exception_ptr error) {
                                     if (alive) {
                                         Fail(error);
                                     }
                                     return Rx::Observable<>::Return(false);
                                 })
                                 .Subscribe([observer](bool taken) { observer.OnNext(taken); },
                                            [observer](std::exception_ptr error) { observer.OnError(error); },
                                            [observer] { observer.OnCompleted(); });
                });
            return Rx::Disposable::Create([claim] { claim->Dispose(); });
        });
}

// Moves the offer on only if it still stands at the claimed position, so an offer that has already
// advanced is not moved twice. The change event is raised even when no offer matches.
void ChainOfferService::StepTaken(const std::string& popupId, int position) {
    if (const std::optional<std::vector<ChainOffer>> offers = crm_->EndlessOffers()) {
        for (const ChainOffer& offer : *offers) {
            if (offer->popup_info().popup_id() == popupId && offer->current_item_index() == position) {
                offer->set_current_item_index(NextPosition(*offer, position));
                break;
            }
        }
    }
    dataChanged_.RaiseSafe();
}

// Refreshes the CRM data first, then finds the offer again by id so that the popup shows the
// refreshed one. A new call cancels the sequence of the previous one.
void ChainOfferService::ShowChainOfferPopup(const Api::PopupChainOffer& chainOffer) {
    if (showOfferPopupDisposable_) {
        showOfferPopupDisposable_->Dispose();
    }
    loading_->SetLoadingScreenActive(true);
    // The id is copied because the refresh may finish after the caller's offer is gone.
    const std::string popupId = chainOffer.popup_info().popup_id();
    const auto alive = alive_.Token();
    Rx::Observable<Rx::Unit> sequence =
        crm_->UpdateCrmPopupsData()
            .ContinueWith([this, alive, popupId](Rx::Unit) -> Rx::Observable<Rx::Unit> {
                if (!alive) {
                    return Rx::Observable<>::Empty();
                }
                // The loading screen must go before the popup opens, since the popup's stream may
                // last as long as the popup does.
                loading_->SetLoadingScreenActive(false);
                if (const std::optional<std::vector<ChainOffer>> offers = crm_->EndlessOffers()) {
                    for (const ChainOffer& offer : *offers) {
                        if (offer->popup_info().popup_id() == popupId) {
                            return popUps_->ShowChainOfferPopup(*offer, {}, {});
                        }
                    }
                }
                Log::Error("ChainOfferService.ShowChainOfferPopup: no offer to show");
                return Rx::Observable<>::ReturnUnit();
            })
            .ContinueWith([this, alive](Rx::Unit) -> Rx::Observable<Rx::Unit> {
                // The flag is read only when the previous stage has delivered its value, so a
                // claim made in the meantime still counts.
                return alive && isEggRewardPending_ ? ShowEggRewardPopup() : Rx::Observable<>::ReturnUnit();
            });
    // An error lowers the loading screen and leaves the egg flag set. Normal completion clears the
    // flag and tells listeners to read the offers again.
    showOfferPopupDisposable_ =
        sequence.Subscribe([](Rx::Unit) {},
                           [this, alive](std::exception_ptr error) {
                               if (alive) {
                                   Log::Error("ChainOfferService.ShowChainOfferPopup failed", error);
                                   loading_->SetLoadingScreenActive(false);
                               }
                           },
                           [this, alive] {
                               if (alive) {
                                   isEggRewardPending_ = false;
                                   dataChanged_.RaiseSafe();
                               }
                           });
}

void ChainOfferService::UpdateData(const Api::PopupChainOffer&) {
    isEggRewardPending_ = false;
    dataChanged_.RaiseSafe();
}

// Does nothing once a popup sequence has been stored, because that sequence has its own egg stage.
// The flag is cleared only on completion, so after an error a later call can try again.
void ChainOfferService::TryShowEggReward() {
    if (!isEggRewardPending_ || showOfferPopupDisposable_) {
        return;
    }
    Track(ShowEggRewardPopup().Subscribe([](Rx::Unit) {}, [](std::exception_ptr) {},
                                         [this, alive = alive_.Token()] {
                                             if (alive) {
                                                 isEggRewardPending_ = false;
                                             }
                                         }));
}

// Rewards are fetched before the popup is asked for, so that it works from fresh data. The
// continuation holds the reward view model itself and doesn't need this service to be alive.
Rx::Observable<Rx::Unit> ChainOfferService::ShowEggRewardPopup() {
    return rewards_->FetchRewards().ContinueWith(
        [rewards = rewards_](Rx::Unit) { return rewards->ShowPendingEggOpenedReward(); });
}

// The loading screen appears on subscription, not on the call, and goes away on completion, error
// or cancellation alike. Captured pointers keep both collaborators alive until then.
Rx::Observable<Rx::Unit> ChainOfferService::UpdateStoreData() {
    return Rx::Observable<>::Defer([loading = loading_, storeService = storeService_] {
        loading->SetLoadingScreenActive(true);
        return storeService->GetCatalogItems().DoOnCancelOrTerminate(
            [loading] { loading->SetLoadingScreenActive(false); });
    });
}

}  // namespace Tovak::Application
