/*
 * Keeps local copies of the player's allocated and unallocated eggs and runs the server requests
 * that change them. UpdateConfig reads the configuration and then the lists; ApplyLists replaces
 * both lists, raises the events and arms or stops the single ready timer. An action sends its
 * request, edits the local copies once it succeeds, and on failure goes through OnError, which
 * reads the lists again. ShowPendingEggs walks through the unallocated eggs one pop-up at a time,
 * and the actions report to that run through sequence_. Callbacks that may outlive the service
 * test a liveness token before they touch its members.
 */
#include "collections/eggs/EggsService.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "collections/eggs/EggPrice.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "net/IEggsApiService.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;
using EggResult = std::shared_ptr<const Api::Egg>;

// The egg's item as analytics name it: its name, or its number when ItemId has none.
std::string ItemName(Api::ItemId item) {
    // Protobuf returns an empty name for a number the enum does not know, so an unknown item 9999
    // is reported as "9999".
    const std::string& name = Api::ItemId_Name(item);
    return name.empty() ? std::to_string(static_cast<int>(item)) : name;
}

std::runtime_error EggNotFound(const std::string& message) {
    return std::runtime_error(message);
}

}  // namespace

// One run of the full-incubator pop-ups: the egg offered by the step now showing, and how that step went.
struct EggsService::Sequence {
    Rx::Observer<Rx::Unit> observer;
    // Holds the subscription to the pop-up now showing; setting the next step replaces it.
    Rx::SerialDisposable step;
    std::string offeredEggId;
    // A request of this step failed: the sequence ends rather than offer the egg again and again.
    bool failed = false;
    // The player could not pay for the egg: it is offered again once the pop-ups are closed.
    bool shortOfCredits = false;
    // Set once by EndSequence. A pop-up that closes later finds it set, and RunStep then does
    // nothing.
    bool ended = false;
    // The handler behind this connection owns the sequence through a shared_ptr, so EndSequence
    // has to disconnect it.
    Core::EventConnection notEnoughFunds;
};

EggsService::EggsService(std::shared_ptr<Net::IEggsApiService> eggsApiService,
                         std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
                         std::shared_ptr<IEconomyPopUps> economyPopUps,
                         std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                         std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loaderViewModel,
                         std::shared_ptr<Framework::IApplicationService> applicationService,
                         std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage)
    : eggsApiService_(std::move(eggsApiService)),
      collectionsPopUps_(std::move(collectionsPopUps)),
      economyPopUps_(std::move(economyPopUps)),
      inventoryViewModel_(std::move(inventoryViewModel)),
      loaderViewModel_(std::move(loaderViewModel)),
      applicationService_(std::move(applicationService)),
      keyValueStorage_(std::move(keyValueStorage)) {}

EggsService::~EggsService() = default;

void EggsService::Initialize() {
    AService::Initialize();
    const Core::LivenessToken alive = alive_.Token();
    // Any change of application state, whichever it is, reads the configuration and the lists
    // again.
    DisposeWithService->Add(Rx::Observable<>::FromEvent(applicationService_->OnStateChanged())
                                .Subscribe([this, alive](const Framework::ApplicationState&) {
                                    if (alive) {
                                        UpdateConfig();
                                    }
                                }));
    UpdateConfig();
}

void EggsService::Dispose() {
    // The ready timer ends with the service: it must not raise an event on a service that is gone.
    StopReadyTimer();
    if (sequence_) {
        // EndSequence resets sequence_, so this local pointer keeps the run alive until its step
        // is disposed. Ending comes first, so that a callback set off by the disposal finds the
        // run already over. The subscriber gets neither completion nor error.
        const std::shared_ptr<Sequence> sequence = sequence_;
        EndSequence(sequence);
        sequence->step.Dispose();
    }
    // The tokens die before the base class is disposed, so a callback that still runs during or
    // after that finds alive false and leaves the members alone.
    alive_.Kill();
    AService::Dispose();
}

Core::DateTime EggsService::Now() const {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// The pointer belongs to eggs_ and is good only until that list is replaced or the egg is removed;
// take a shared_ptr through Find to keep it longer. Unallocated eggs are not considered.
Api::Egg* EggsService::EggInProgress() const {
    if (!eggs_) {
        return nullptr;
    }
    for (const std::shared_ptr<Api::Egg>& egg : *eggs_) {
        if (EggPrice::EndTimeOf(*egg)) {
            return egg.get();
        }
    }
    return nullptr;
}

// Returns shared ownership, so callers can go on using the egg after Remove has taken it out of
// the list. A list not yet read gives null, as an unknown id does.
std::shared_ptr<Api::Egg> EggsService::Find(const std::shared_ptr<EggList>& list, const std::string& eggId) {
    if (!list) {
        return nullptr;
    }
    for (const std::shared_ptr<Api::Egg>& egg : *list) {
        if (egg->egg_id() == eggId) {
            return egg;
        }
    }
    return nullptr;
}

// Edits the list in place, so whoever holds the pointer returned by Eggs() sees the egg disappear
// too. An unknown id changes nothing.
void EggsService::Remove(const std::shared_ptr<EggList>& list, const std::string& eggId) {
    if (list) {
        std::erase_if(*list,
                      [&eggId](const std::shared_ptr<Api::Egg>& egg) { return egg->egg_id() == eggId; });
    }
}

bool EggsService::HasEggToOpen() const {
    const Api::Egg* egg = EggInProgress();
    // EggInProgress returns only eggs whose end time can be read, so the optional holds a value
    // here. An end equal to the current time already counts as ready.
    return egg != nullptr && *EggPrice::EndTimeOf(*egg) <= Now();
}

// Asking also marks the tutorial as seen: the first call returns false and stores 1, and the next
// one returns true. Call it only when the answer is acted on.
bool EggsService::IsIncubatorTutorialSeen() {
    const int seen = keyValueStorage_->GetInt(TutorialSeenKey, 0);
    keyValueStorage_->SetInt(TutorialSeenKey, 1);
    return seen == 1;
}

int EggsService::GetSpeedUpPrice(const Api::Egg& egg) const {
    return EggPrice::SpeedUpPrice(egg, Now());
}

// The configuration and the lists.

void EggsService::UpdateConfig() {
    const Core::LivenessToken alive = alive_.Token();
    // The lists are requested only after the configuration has arrived, so a failed configuration
    // read also skips the lists for this round.
    DisposeWithService->Add(
        eggsApiService_->GetConfig()
            .SelectMany([this, alive](const std::shared_ptr<Api::EggFeatureConfig>& config) {
                if (!alive) {
                    return Rx::Observable<>::Empty<Rx::Unit>();
                }
                // An empty answer keeps the configuration read before.
                if (config) {
                    config_ = config;
                }
                return UpdateStatus();
            })
            .Subscribe([](Rx::Unit) {},
                       [](std::exception_ptr error) {
                           Log::Error("[EggsService] the eggs' configuration or lists could not be read",
                                      std::move(error));
                       }));
}

Rx::Observable<Rx::Unit> EggsService::UpdateStatus() {
    const Core::LivenessToken alive = alive_.Token();
    // Deferred, so each subscription sends a new request and nothing is sent until someone
    // subscribes.
    return Rx::Observable<>::Defer([this, alive] {
        return eggsApiService_->GetEggs().Select(
            [this, alive](const std::shared_ptr<Api::PlayerEggsResponse>& response) {
                if (alive) {
                    // A null response is applied as an empty one, which empties both lists and
                    // stops the timer.
                    ApplyLists(response ? *response : Api::PlayerEggsResponse());
                }
                return Rx::Unit();
            });
    });
}

void EggsService::ApplyLists(const Api::PlayerEggsResponse& response) {
    auto copy = [](const google::protobuf::RepeatedPtrField<Api::Egg>& eggs) {
        // Builds a new list of new egg objects on every read. A list handed out earlier stays as
        // it was, and the eggs are mutable because StartIncubating writes the end time into them.
        auto list = std::make_shared<EggList>();
        for (const Api::Egg& egg : eggs) {
            if (EggPrice::HasUnreadableEndTime(egg)) {
                Log::Error("[EggsService] egg " + egg.egg_id() + " has an unreadable end time \"" +
                           egg.incubation_end_time() + "\"; read as none");
            }
            list->push_back(std::make_shared<Api::Egg>(egg));
        }
        return list;
    };
    eggs_ = copy(response.allocated_eggs());
    // Raised before the unallocated list is replaced, so a handler sees the new allocated eggs
    // beside the previous unallocated ones.
    onEggsUpdated_.Raise();
    unallocatedEggs_ = copy(response.unallocated_eggs());
    Api::Egg* found = EggInProgress();
    if (found == nullptr) {
        // Opened elsewhere, or none: no timer is left to announce an egg that is gone.
        StopReadyTimer();
        return;
    }
    // Held here: a handler may re-read the lists while the events are raised.
    const std::shared_ptr<Api::Egg> egg = Find(eggs_, found->egg_id());
    // Raised on every read while an egg is in progress, not only when it starts, so listeners have
    // to recognise an egg they already know.
    onEggOpeningStarted_.Raise(*egg);
    if (*EggPrice::EndTimeOf(*egg) > Now()) {
        IncubationStarted(egg);
    } else {
        // The timer goes before the event is raised, otherwise it could announce the same egg a
        // second time.
        StopReadyTimer();
        onEggReadyToOpen_.Raise();
    }
}

void EggsService::IncubationStarted(const std::shared_ptr<Api::Egg>& egg) {
    // Stopping first keeps it to one timer at most, and leaves none behind when the egg turns out
    // to have no end time.
    StopReadyTimer();
    const std::optional<Core::DateTime> end = EggPrice::EndTimeOf(*egg);
    if (!end) {
        return;
    }
    // With an end at 12:30 and the clock at 12:10 the timer is set for 20 minutes. At 12:30 or
    // later the span is zero or negative, and the event is raised at once without a timer.
    const Core::TimeSpan due = *end - Now();
    if (due <= Core::TimeSpan()) {
        onEggReadyToOpen_.Raise();
        return;
    }
    const Core::LivenessToken alive = alive_.Token();
    readyTimer_ = Rx::Observable<>::Timer(due, Core::TimeKind::Wall).Subscribe([this, alive](std::int64_t) {
        if (alive) {
            // Cleared before the event so that HasReadyTimer is already false for the handlers,
            // and so that a timer started by one of them is not wiped afterwards.
            readyTimer_ = Rx::Disposable();
            onEggReadyToOpen_.Raise();
        }
    });
}

void EggsService::StopReadyTimer() {
    // Disposing cancels the timer; the empty value put in its place is what makes HasReadyTimer
    // return false.
    readyTimer_.Dispose();
    readyTimer_ = Rx::Disposable();
}

// The actions.

void EggsService::OnError(const std::string& action, std::exception_ptr error, bool readInventory) {
    loaderViewModel_->SetLoadingScreenActive(false);
    Log::Error("[EggsService] " + action + " failed", error);
    // Marks the running pop-up sequence, if there is one, so that RunStep ends it instead of
    // offering the next egg.
    StepFailed();
    // A failure of this read is only logged. Sending it back through OnError would start another
    // read each time.
    DisposeWithService->Add(UpdateStatus().Subscribe(
        [](Rx::Unit) {},
        [](std::exception_ptr readError) {
            Log::Error("[EggsService] the eggs could not be read", std::move(readError));
        }));
    if (readInventory) {
        // The spend may have reached the server: the balance is the server's to tell.
        DisposeWithService->Add(inventoryViewModel_->UpdateInventory(false).Subscribe());
    }
}

void EggsService::ShowError(const std::string& location) {
    // Without a pop-up view model no message is shown; the failure has already been logged by
    // OnError.
    if (GenericPopUpViewModel) {
        DisposeWithService->Add(
            GenericPopUpViewModel
                ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {location})
                .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Log::Error(std::move(error)); }));
    }
}

Rx::Observable<std::shared_ptr<const Api::Egg>> EggsService::StartIncubating(const std::string& eggId) {
    // The lookup happens at the call and covers allocated eggs only, while the request waits for a
    // subscription.
    const std::shared_ptr<Api::Egg> egg = Find(eggs_, eggId);
    if (!egg) {
        return Rx::Observable<>::Throw<EggResult>(EggNotFound("Egg not found"));
    }
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, egg, eggId]() -> Rx::Observable<EggResult> {
        // Checked at subscription, since another egg may have started since the call. The
        // subscriber then gets a null egg and no request is sent.
        if (!alive || HasAnyEggInProgress()) {
            return Rx::Observable<>::Return(EggResult());
        }
        loaderViewModel_->SetLoadingScreenActive(true);
        return eggsApiService_->StartIncubating(eggId)
            .Select(
                [this, alive, egg](const std::shared_ptr<Api::EggIncubationResponse>& response) -> EggResult {
                    if (!alive) {
                        return egg;
                    }
                    // Writing the end time into the shared egg is what makes EggInProgress find
                    // it, without reading the lists again. A null response leaves it empty, which
                    // means no egg in progress.
                    egg->set_incubation_end_time(response ? response->end_time() : std::string());
                    if (EggPrice::HasUnreadableEndTime(*egg)) {
                        Log::Error("[EggsService] egg " + egg->egg_id() +
                                   " started with an unreadable end time \"" + egg->incubation_end_time() +
                                   "\"; read as none");
                    }
                    // The end time has to be written before this event, because the notification
                    // service reads it from the egg to work out its delay.
                    onEggOpeningStarted_.Raise(*egg);
                    IncubationStarted(egg);
                    AnalyticsEvent::Send(AnalyticsHook::collection_egg_hatching_start,
                                         AnalyticsData{{"egg_rarity", ItemName(egg->rarity_type())}});
                    loaderViewModel_->SetLoadingScreenActive(false);
                    return egg;
                })
            .DoOnError([this, alive](std::exception_ptr error) {
                if (alive) {
                    OnError("StartIncubating", error, false);
                    ShowError("Start Egg Incubation");
                }
            });
    });
}

Rx::Observable<Rx::Unit> EggsService::OpenEgg(const std::string& eggId) {
    const std::shared_ptr<Api::Egg> egg = Find(eggs_, eggId);
    if (!egg) {
        return Rx::Observable<>::Throw<Rx::Unit>(EggNotFound("Egg not found"));
    }
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, egg, eggId] {
        loaderViewModel_->SetLoadingScreenActive(true);
        return eggsApiService_->OpenEgg(eggId)
            .Select([this, alive, egg, eggId](const std::shared_ptr<Api::EggIncubationResponse>&) {
                if (alive) {
                    // Sent before the egg leaves the list; the captured shared_ptr keeps the egg
                    // itself alive throughout.
                    SendEggHatchedAnalytics(*egg);
                    Remove(eggs_, eggId);
                    StopReadyTimer();
                    // Raised after the removal, so handlers that ask for the egg in progress no
                    // longer get this one.
                    onEggOpened_.Raise(eggId);
                    loaderViewModel_->SetLoadingScreenActive(false);
                }
                return Rx::Unit();
            })
            .DoOnError([this, alive](std::exception_ptr error) {
                if (alive) {
                    // Refused (not ready yet on the server's clock) or lost: the lists are read again.
                    OnError("OpenEgg", error, false);
                    ShowError("Open Egg");
                }
            });
    });
}

Rx::Observable<std::shared_ptr<const Api::Egg>> EggsService::InstantOpenEgg(const std::string& eggId) {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, eggId]() -> Rx::Observable<EggResult> {
        if (!alive) {
            return Rx::Observable<>::Return(EggResult());
        }
        // Unlike the other actions, the egg is looked up at subscription and in both lists. An
        // unknown id gives a null result and not an error.
        std::shared_ptr<Api::Egg> egg = Find(eggs_, eggId);
        if (!egg) {
            egg = Find(unallocatedEggs_, eggId);
        }
        if (!egg) {
            Log::Error("Egg not found " + eggId);
            return Rx::Observable<>::Return(EggResult());
        }
        const int price = GetSpeedUpPrice(*egg);
        const std::int64_t balance = inventoryViewModel_->BingoCredits().Value();
        // With a price of 50 and a balance of 30 the pop-up is told that 20 are missing. A balance
        // equal to the price goes on to the request.
        if (balance < price) {
            Log::Info("Not enough bingo credits");
            if (sequence_) {
                // Lets RunStep offer this same egg again after the pop-ups close; without it the
                // run would end there.
                sequence_->shortOfCredits = true;
            }
            // A failure of this pop-up is logged and turned into the same null result, so the
            // caller sees "not opened" and not an error.
            return economyPopUps_->ShowNotEnoughFundsPopUp(Api::BingoCredits, price - balance)
                .Catch([](std::exception_ptr error) {
                    Log::Error(std::move(error));
                    return Rx::Observable<>::ReturnUnit();
                })
                .Select([](Rx::Unit) { return EggResult(); });
        }
        loaderViewModel_->SetLoadingScreenActive(true);
        // Spends: the request is never written twice once it may have reached the server.
        return eggsApiService_->InstantOpenEgg(eggId)
            .Select(
                [this, alive, egg, eggId](const std::shared_ptr<Api::EggIncubationResponse>&) -> EggResult {
                    if (!alive) {
                        return egg;
                    }
                    // Opening an unallocated egg must leave the timer of the egg in progress
                    // running. The comparison has to come before Remove, after which this egg
                    // would no longer be found.
                    if (EggInProgress() == egg.get()) {
                        StopReadyTimer();
                    }
                    SendEggHatchedAnalytics(*egg);
                    // The egg may have come from either list, and removing it from the one that
                    // lacks it does nothing.
                    Remove(eggs_, eggId);
                    Remove(unallocatedEggs_, eggId);
                    onEggOpened_.Raise(eggId);
                    loaderViewModel_->SetLoadingScreenActive(false);
                    return egg;
                })
            .DoOnError([this, alive](std::exception_ptr error) {
                if (alive) {
                    // The outcome is unknown: lists and balance are read again, and the animal shows only
                    // once the server lists its reward.
                    OnError("InstantOpenEgg", error, true);
                }
            });
    });
}

Rx::Observable<Rx::Unit> EggsService::DismissEgg(const std::string& eggId) {
    // Only unallocated eggs can be dismissed; the id of an allocated egg gives the error.
    const std::shared_ptr<Api::Egg> egg = Find(unallocatedEggs_, eggId);
    if (!egg) {
        return Rx::Observable<>::Throw<Rx::Unit>(EggNotFound("Egg not found " + eggId));
    }
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive, egg, eggId] {
        loaderViewModel_->SetLoadingScreenActive(true);
        return eggsApiService_->DismissEgg(eggId)
            .Select([this, alive, egg, eggId](Rx::Unit) {
                if (alive) {
                    loaderViewModel_->SetLoadingScreenActive(false);
                    AnalyticsEvent::Send(AnalyticsHook::collection_egg_passed,
                                         AnalyticsData{{"egg_rarity", ItemName(egg->rarity_type())}});
                    // Taking the egg out only after the server has answered moves the next one to
                    // the front, which is how a running sequence gets on to it.
                    Remove(unallocatedEggs_, eggId);
                }
                return Rx::Unit();
            })
            .DoOnError([this, alive](std::exception_ptr error) {
                if (alive) {
                    OnError("DismissEgg", error, false);
                    ShowError("Dismiss Egg");
                }
            });
    });
}

void EggsService::SendEggHatchedAnalytics(const Api::Egg& egg) const {
    // The incubation time is in minutes and is reported in seconds. For 30 minutes with 10 left,
    // full is 1800, remaining 600 and the time spent 1200, with the current speed-up price as
    // credits.
    const double full = static_cast<double>(egg.incubation_time()) * 60.0;
    const Core::DateTime now = Now();
    const std::optional<Core::DateTime> end = EggPrice::EndTimeOf(egg);
    // An egg that never started counts as having its full time left, so its time spent is 0.
    const double remaining = end ? (*end - now).TotalSeconds() : full;
    // Past the end the remaining time is negative: the whole incubation counts as spent and no
    // credits are reported.
    const double timeSpent = remaining >= 0 ? full - remaining : full;
    const int creditsSpent = remaining >= 0 ? GetSpeedUpPrice(egg) : 0;
    AnalyticsEvent::Send(AnalyticsHook::collection_egg_hatched,
                         AnalyticsData{{"inital_required_time", full},
                                       {"initial_required_credits", egg.instant_opening_cost()},
                                       {"time_spent", timeSpent},
                                       {"credits_spent", creditsSpent},
                                       {"egg_rarity", ItemName(egg.rarity_type())}});
}

// The full-incubator pop-ups.

Rx::Observable<Rx::Unit> EggsService::ShowPendingEggs() {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Create<Rx::Unit>(
        [this, alive](Rx::Observer<Rx::Unit> observer) -> Rx::Disposable {
            // Only one run exists at a time. A second subscriber is completed at once, without a
            // pop-up and without waiting for the first run.
            if (!alive || isSequenceInProgress_) {
                observer.EmitAndComplete();
                return Rx::Disposable();
            }
            auto sequence = std::make_shared<Sequence>();
            sequence->observer = observer;
            // Catches a shortage reported by the inventory while a pop-up is open, besides the one
            // InstantOpenEgg finds itself. Shortages of other items are ignored.
            sequence->notEnoughFunds =
                inventoryViewModel_->NotEnoughFunds().Connect([sequence](Api::ItemId item, std::int64_t) {
                    if (item == Api::BingoCredits) {
                        sequence->shortOfCredits = true;
                    }
                });
            // Both fields are set before the first step, because RunStep may end the run
            // immediately when there are no eggs, and EndSequence must be the last to write them.
            isSequenceInProgress_ = true;
            sequence_ = sequence;
            RunStep(sequence);
            return Rx::Disposable::Create([this, alive, sequence] {
                // Cancelled: the pop-up showing now is left to close by itself.
                if (alive) {
                    EndSequence(sequence);
                }
            });
        });
}

void EggsService::RunStep(const std::shared_ptr<Sequence>& sequence) {
    // Reached when a pop-up closes after its run was cancelled.
    if (sequence->ended) {
        return;
    }
    const std::shared_ptr<Api::Egg> egg =
        unallocatedEggs_ && !unallocatedEggs_->empty() ? unallocatedEggs_->front() : nullptr;
    // The egg offered last is still there: offered again only when the player could not pay for it; a
    // failed request or a pop-up left with the back action ends the run (the egg waits for the next one).
    const bool unresolved = egg && egg->egg_id() == sequence->offeredEggId;
    // With eggs A and B, dismissing A brings B to the front and B is offered. Closing B without a
    // choice leaves it in front under the same id, so the run ends, unless a lack of credits was
    // noted during that step.
    if (!egg || sequence->failed || (unresolved && !sequence->shortOfCredits)) {
        const Rx::Observer<Rx::Unit> observer = sequence->observer;
        // The run ends before the subscriber hears of it, so a completion handler can call
        // ShowPendingEggs again and get a new run.
        EndSequence(sequence);
        observer.EmitAndComplete();
        return;
    }
    sequence->offeredEggId = egg->egg_id();
    // Reset for each step, so that a shortage noted for one pop-up does not cause another offer
    // after a later one.
    sequence->shortOfCredits = false;
    const Core::LivenessToken alive = alive_.Token();
    // The subscription is stored inside the sequence, so a strong capture would make the sequence
    // own itself and never be freed.
    std::weak_ptr<Sequence> weak = sequence;
    sequence->step.Set(collectionsPopUps_->ShowFullIncubatorPopup(*egg).Subscribe(
        [](Rx::Unit) {},
        [this, alive, weak](std::exception_ptr error) {
            const std::shared_ptr<Sequence> running = weak.lock();
            if (alive && running && !running->ended) {
                Log::Error("[EggsService] the full incubator pop-up failed", error);
                const Rx::Observer<Rx::Unit> observer = running->observer;
                // Same order as for a normal end: the run is closed first, then the error is
                // passed to the subscriber.
                EndSequence(running);
                observer.OnError(error);
            }
        },
        [this, alive, weak] {
            const std::shared_ptr<Sequence> running = weak.lock();
            if (alive && running) {
                RunStep(running);
            }
        }));
}

void EggsService::EndSequence(const std::shared_ptr<Sequence>& sequence) {
    // Several paths may end the same run: its last step, a cancellation, a pop-up error or
    // Dispose. Only the first has an effect.
    if (sequence->ended) {
        return;
    }
    sequence->ended = true;
    sequence->notEnoughFunds.Disconnect();
    // The shared fields are cleared only by the run they belong to, so ending an older one cannot
    // switch off its successor.
    if (sequence_ == sequence) {
        sequence_.reset();
        isSequenceInProgress_ = false;
    }
}

void EggsService::StepFailed() {
    if (sequence_) {
        // Only sets the flag. The pop-up showing now stays open, and the run ends when that pop-up
        // completes and RunStep reads it.
        sequence_->failed = true;
    }
}

}  // namespace Tovak::Application
