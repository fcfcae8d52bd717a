/*
 * Holds the session's copy of the running events, refreshes it from the server and decides which
 * event pop-ups are due. RefreshActiveEvents and RefreshEventData both end in ProcessResponse,
 * which adds new events and merges known ones into the held copy. A new event's pictures are then
 * requested, and once they have arrived its id waits in the pending list until ShowActiveEvents
 * opens it; progress made meanwhile moves the id to the needed list, and an open pop-up puts it in
 * the locked one. Delayed steps check a liveness token, and chains that no caller waits for are
 * kept in chains_, so Dispose can stop both.
 */
#include "liveops/events/EventService.h"

#include <algorithm>
#include <utility>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "net/IApplicationApiService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "protocol/EventTypeExtensions.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/FeatureUnlockItem.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;
namespace Events = Api::TovakEventExtensions;
namespace Kinds = Api::EventTypeExtensions;

Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// The type's name, or its number when the enumeration has none.
std::string TypeName(Api::EventType type) {
    const std::string& name = Api::EventType_Name(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : name;
}

// One unit once the stream has ended, whether or not it gave a value; its failure passes on.
Rx::Observable<Rx::Unit> Completion(Rx::Observable<Rx::Unit> stream) {
    return Rx::Observable<>::WhenAll(std::vector<Rx::Observable<Rx::Unit>>{std::move(stream)});
}

// The collectable kinds' own unlockable; none when it is not set.
const Api::Unlockable* OwnUnlockable(const Api::TovakEvent& event) {
    // The result points into the event passed in, so it must not outlive that event.
    switch (event.event_type()) {
        case Api::item_collection_event:
            return event.item_collection_data().has_unlockable() ? &event.item_collection_data().unlockable()
                                                                 : nullptr;
        case Api::animal_quest_event:
            return event.animal_quest_data().has_unlockable() ? &event.animal_quest_data().unlockable()
                                                              : nullptr;
        case Api::bingo_quest_event:
            return event.bingo_quest_data().has_unlockable() ? &event.bingo_quest_data().unlockable()
                                                             : nullptr;
        default:
            return nullptr;
    }
}

// Takes out the first match only, so an id that was added twice is still in the list after one
// call.
void RemoveOne(std::vector<std::string>& list, const std::string& eventId) {
    const auto found = std::find(list.begin(), list.end(), eventId);
    if (found != list.end()) {
        list.erase(found);
    }
}

bool Contains(const std::vector<std::string>& list, const std::string& eventId) {
    return std::find(list.begin(), list.end(), eventId) != list.end();
}

}  // namespace

EventService::EventService(std::shared_ptr<Net::IApplicationApiService> api,
                           std::shared_ptr<ILiveOpsPopUps> popUps,
                           std::shared_ptr<Framework::IImageService> images,
                           std::shared_ptr<Framework::IInventoryViewModel> inventory,
                           std::shared_ptr<IFeaturesUnlockService> unlocks,
                           std::shared_ptr<Framework::ITransparentLoadingScreenService> loading)
    : api_(std::move(api)),
      popUps_(std::move(popUps)),
      images_(std::move(images)),
      inventory_(std::move(inventory)),
      unlocks_(std::move(unlocks)),
      loading_(std::move(loading)) {}

EventService::~EventService() = default;

void EventService::Initialize() {
    AService::Initialize();
    // No caller waits for this fetch, so it runs as a chain. The level is not asked here: events
    // are held even while locked, and GetActiveEvents hides them.
    RunChain("the first fetch", RefreshActiveEvents());
    Track(inventory_->Level().Subscribe([this](int) {
        // A new level can open the events, so the icons are redrawn, except while their own unlock
        // step is Active.
        if (unlocks_->CheckStep(Framework::FeaturesUnlockSteps::EventsIconAppear) !=
            FeatureUnlockStepStates::Active) {
            iconsRefreshed_.Raise();
        }
    }));
    Track(Rx::Observable<>::FromEvent(unlocks_->OnChangeToActiveState())
              .Subscribe([this](Framework::FeaturesUnlockSteps step) {
                  if (step == Framework::FeaturesUnlockSteps::EventsShow) {
                      RunChain("the events' presentation", EventsShowChain());
                  }
              }));
}

void EventService::Dispose() {
    // The token dies first, so callbacks that run during the disposal find the service gone and
    // leave its state alone.
    alive_.Kill();
    // The chains are moved to a local map so that the loop never walks a container that a chain's
    // ending could change.
    std::map<int, Rx::Disposable> chains = std::move(chains_);
    chains_.clear();
    for (auto& [id, chain] : chains) {
        chain.Dispose();
    }
    AService::Dispose();
}

// Ties a subscription to the service's lifetime. When there is no DisposeWithService to hold it,
// it is ended at once instead of being left running without an owner.
void EventService::Track(Rx::Disposable subscription) {
    if (DisposeWithService) {
        DisposeWithService->Add(std::move(subscription));
    } else {
        subscription.Dispose();
    }
}

// Subscribes to a chain and keeps it under its own id until it ends. A failure is logged under the
// given name and goes no further, so callers get no sign of it.
void EventService::RunChain(const char* name, Rx::Observable<Rx::Unit> chain) {
    const int id = nextChain_++;
    const Core::LivenessToken alive = alive_.Token();
    auto ended = std::make_shared<bool>(false);
    Rx::Disposable subscription =
        chain
            .Finally([this, alive, id, ended] {
                *ended = true;
                if (alive.IsAlive()) {
                    chains_.erase(id);
                }
            })
            .Subscribe([](const Rx::Unit&) {},
                       [name = std::string(name)](std::exception_ptr error) {
                           Log::Error("[Events]: " + name + " failed: " + Core::ExceptionMessage(error));
                       });
    // A chain can end inside Subscribe, before it has an entry that Finally could erase. Storing
    // it afterwards would leave a finished chain in the map until Dispose, and the shared flag
    // prevents that.
    if (!*ended && alive.IsAlive()) {
        chains_.emplace(id, std::move(subscription));
    }
}

// Waits a moment, fetches the events and then opens the pending pop-ups, with the waiting activity
// on until the fetch is over. The activity goes on when the chain is built, not when it is
// subscribed, so a caller must also run what it gets.
Rx::Observable<Rx::Unit> EventService::EventsShowChain() {
    const Core::LivenessToken alive = alive_.Token();
    auto shown = std::make_shared<bool>(true);
    loading_->SetWaitingActivityActive(true);
    // The waiting activity goes off however the fetch ends, and the ready pop-ups still show after a
    // failed fetch.
    auto hide = [this, alive, shown] {
        // This runs once after the fetch and again from Finally. The flag lets only the first call
        // through, so the second cannot switch off a waiting activity that has since been turned
        // on for something else.
        if (*shown && alive.IsAlive()) {
            *shown = false;
            loading_->SetWaitingActivityActive(false);
        }
    };
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(EventsShowDelaySeconds))
        .ContinueWith([this, alive](std::int64_t) {
            return alive.IsAlive() ? RefreshActiveEvents() : Rx::Observable<>::ReturnUnit();
        })
        .Catch([](std::exception_ptr error) {
            Log::Error("[Events]: the events' presentation could not fetch the events: " +
                       Core::ExceptionMessage(error));
            return Rx::Observable<>::ReturnUnit();
        })
        .ContinueWith([this, alive, hide](const Rx::Unit&) {
            // Comes before the pop-ups so that the waiting activity is not left on while they are
            // open.
            hide();
            return alive.IsAlive() ? ShowActiveEvents() : Rx::Observable<>::ReturnUnit();
        })
        .Finally(hide);
}

// The pointer leads into activeEvents_, so adding or erasing an event can make it stale. Look the
// event up again after a refresh or a call to GetActiveEvents.
Api::TovakEvent* EventService::FindHeld(const std::string& eventId) {
    const auto found =
        std::find_if(activeEvents_.begin(), activeEvents_.end(),
                     [&eventId](const Api::TovakEvent& event) { return event.event_id() == eventId; });
    return found == activeEvents_.end() ? nullptr : &*found;
}

bool EventService::LevelAllowsEvents() const {
    // The first unlock entry of the events decides; without one the events stay locked, as the feature's
    // unlock steps never come without it either.
    if (const auto& unlocks = Framework::Config::FeaturesUnlocks()) {
        for (const Api::FeatureUnlockItem& item : *unlocks) {
            if (item.feature() == Api::feature_events) {
                // Reaching the unlock level is enough: at level 5 an entry of 5 opens the events
                // and an entry of 6 does not.
                return inventory_->Level().Value() >= item.unlock_level();
            }
        }
    }
    return false;
}

// Searches the filtered list, so unlike FindHeld it finds nothing while the level locks the
// events, and it drops ended events on the way. The event is moved out of a temporary copy; the
// held one stays whole.
std::optional<Api::TovakEvent> EventService::GetActiveEvent(const std::string& eventId) {
    for (Api::TovakEvent& event : GetActiveEvents()) {
        if (event.event_id() == eventId) {
            return std::move(event);
        }
    }
    return std::nullopt;
}

// Erases ended events from the held list as a side effect, even when the level then makes the
// answer empty. Their local data and their ids in the pop-up lists stay behind, so code that reads
// those has to check that the event is still held.
std::vector<Api::TovakEvent> EventService::GetActiveEvents() {
    const Core::DateTime now = UtcNow();
    std::erase_if(activeEvents_, [this, now](const Api::TovakEvent& event) {
        // An event without an end time never expires here; it goes only through RemoveEvent.
        if (event.end_time().empty()) {
            return false;
        }
        const std::optional<Core::DateTime> end = Events::GetEndTime(event);
        if (!end) {
            // insert reports true only for a new id, so the error is logged once per event
            // although a later fetch can bring the same event back.
            if (unreadableEndTimes_.insert(event.event_id()).second) {
                Log::Error(
                    Core::Format("[Events]: {0} has an unreadable end time \"{1}\"; it counts as ended",
                                 event.event_id(), event.end_time()));
            }
            return true;
        }
        // The comparison is strict, so an event whose end equals the present moment is still
        // active and goes on the next call after it.
        return *end < now;
    });
    if (!LevelAllowsEvents()) {
        return {};
    }
    return activeEvents_;
}

void EventService::RemoveEvent(const std::string& eventId) {
    // Remembers the id for the rest of the session, since the next reply may still list the event
    // and ProcessResponse would otherwise add it again.
    alreadyRemovedEvents_.push_back(eventId);
    RemoveOne(needToShowEventPopUps_, eventId);
    RemoveOne(pendingEventPopUps_, eventId);
    RemoveOne(lockedEventPopUps_, eventId);
    std::erase_if(activeEvents_,
                  [&eventId](const Api::TovakEvent& event) { return event.event_id() == eventId; });
    iconsRefreshed_.Raise();
}

Rx::Observable<Rx::Unit> EventService::ProcessedReply(
    Rx::Observable<std::shared_ptr<Api::EventsResponse>> reply) {
    const Core::LivenessToken alive = alive_.Token();
    return reply.Select([this, alive](const std::shared_ptr<Api::EventsResponse>& response) {
        if (alive.IsAlive()) {
            // A null reply is treated as an empty one: it changes no held event, but the icons are
            // still redrawn.
            ProcessResponse(response != nullptr ? *response : Api::EventsResponse::default_instance());
            iconsRefreshed_.Raise();
        }
        return Rx::Unit{};
    });
}

Rx::Observable<Rx::Unit> EventService::RefreshActiveEvents() {
    return ProcessedReply(api_->UpdateEventsData());
}

Rx::Observable<Rx::Unit> EventService::RefreshEventData(const std::string& eventId) {
    return ProcessedReply(api_->UpdateEventData(eventId));
}

// Merges a reply into the held events. An event that the reply leaves out is kept, which a reply
// about a single event depends on; events leave by their end time or through RemoveEvent.
void EventService::ProcessResponse(const Api::EventsResponse& reply) {
    Log::Info("[Events]: ProcessResponse(): " + std::to_string(reply.events_size()));
    for (const Api::TovakEvent& event : reply.events()) {
        if (!Events::CheckSupportEvent(event)) {
            Log::Warn(Core::Format("[Events]: {0} event type is not supported by this version of client",
                                   TypeName(event.event_type())));
            continue;
        }
        Log::Info(Core::Format("[Events]: {0} / {1} Stage={2}/{3}", event.event_name(), event.event_id(),
                               Events::GetCurrentStage(event), Events::GetTotalStages(event)) +
                  Core::Format(" Progress={0}/{1}", Events::GetCurrentProgress(event),
                               Events::GetTargetProgress(event)));
        const std::string& eventId = event.event_id();
        if (Contains(alreadyRemovedEvents_, eventId)) {
            continue;
        }
        if (Api::TovakEvent* held = FindHeld(eventId)) {
            UpdateHeld(*held, event);
            continue;
        }
        activeEvents_.push_back(event);
        // Has to come before LoadResources, which looks the entry up without checking that it
        // exists. Assigning over an old entry means an event that had ended and comes back starts
        // afresh, with its pop-up counted as not shown.
        activeEventsLocalData_.insert_or_assign(eventId, EventLocalData(event));
        LoadResources(event);
    }
}

// Brings a held event up to date from a fresh copy, field by field, and works out what the
// difference means for rewards and pop-ups. Comparisons with the held values therefore have to
// come before those values are overwritten.
void EventService::UpdateHeld(Api::TovakEvent& held, const Api::TovakEvent& fresh) {
    const std::string eventId = held.event_id();
    const Api::EventType type = held.event_type();
    if (Kinds::IsStaged(type)) {
        const int freshStage = Events::GetCurrentStage(fresh);
        const int difference = freshStage - Events::GetCurrentStage(held);
        // Held at stage 2 with a fresh stage of 4, the event gets two pending stages and moves to
        // 4. An equal or lower fresh stage changes neither the held stage nor the pending count.
        if (difference >= 1) {
            if (!Events::SetCurrentStage(held, freshStage)) {
                Log::Error("SetCurrentStage called on unsupported event type: " + TypeName(type));
            }
            SetPendingStages(eventId, difference);
        }
    } else {
        const Api::BasicEventData* task = Events::GetEventData(fresh);
        // An event without stages has a single reward, due once the count reaches the target, as
        // with 10 of 10. The value is set and not added, so a repeated reply keeps it at 1.
        if (task != nullptr && task->collected_count() >= task->target_count()) {
            SetPendingStages(eventId, 1);
        }
    }
    if (Kinds::IsCollectable(type)) {
        const auto* payoutLeft = Events::GetTotalPayoutLeft(fresh);
        const auto* unlockablesLeft = Events::GetTotalUnlockablesLeft(fresh);
        // The three kinds' messages have the same members, so one generic lambda serves them. It
        // clears before it copies, so what the fresh event no longer carries does not linger in
        // the held one.
        const auto copyInto = [&](auto& member) {
            member.mutable_total_payout_left()->Clear();
            member.mutable_total_unlockables_left()->Clear();
            if (payoutLeft != nullptr) {
                *member.mutable_total_payout_left() = *payoutLeft;
            }
            if (unlockablesLeft != nullptr) {
                *member.mutable_total_unlockables_left() = *unlockablesLeft;
            }
            if (const Api::Unlockable* unlockable = OwnUnlockable(fresh)) {
                *member.mutable_unlockable() = *unlockable;
            } else {
                member.clear_unlockable();
            }
        };
        if (type == Api::item_collection_event) {
            copyInto(*held.mutable_item_collection_data());
        } else if (type == Api::animal_quest_event) {
            copyInto(*held.mutable_animal_quest_data());
        } else {
            // Takes whatever collectable kind is left to be the bingo quest, so a new collectable
            // kind needs its own branch here, in OwnUnlockable and in ShowThisEventPopUp.
            copyInto(*held.mutable_bingo_quest_data());
        }
    } else {
        // Must run before the held count is overwritten below, or the progress would no longer
        // show as a rise.
        CheckPopUpOnProgress(Events::GetCurrentProgress(fresh), Events::GetCurrentProgress(held), eventId);
    }
    const Api::BasicEventData* freshTask = Events::GetEventData(fresh);
    Api::BasicEventData* heldTask = Events::GetMutableEventData(held);
    if (freshTask != nullptr && heldTask != nullptr) {
        heldTask->set_target_count(freshTask->target_count());
        heldTask->set_collected_count(freshTask->collected_count());
        *heldTask->mutable_payout() = freshTask->payout();
    }
    // Raised after each merge, whether or not a reward came due, so listeners have to look at the
    // event's data themselves.
    eventRewarded_.Raise(eventId);
}

void EventService::CheckPopUpOnProgress(int freshCount, int heldCount, const std::string& eventId) {
    // Progress from 3 to 5 moves a pending id to the needed list; an equal or lower count leaves
    // it where it is. An id that is not pending is never added here.
    if (freshCount > heldCount && Contains(pendingEventPopUps_, eventId)) {
        Log::Info("[Events]: event progress update, add popup to show");
        RemoveOne(pendingEventPopUps_, eventId);
        needToShowEventPopUps_.push_back(eventId);
    }
}

void EventService::SetPendingStages(const std::string& eventId, int count) {
    // Replaces the earlier count instead of adding to it, so stages still pending from before are
    // not summed with the new ones.
    eventProgresses_[eventId] = count;
    Log::Info(Core::Format("[Events]: SetPendingStages({0}): {1}, count=({2})", eventId, count, count));
}

void EventService::LoadResources(const Api::TovakEvent& event) {
    const std::string eventId = event.event_id();
    const auto local = activeEventsLocalData_.find(eventId);
    const Core::LivenessToken alive = alive_.Token();
    // The addresses are a copy, so a picture that arrives during the request itself can mark the
    // local data without disturbing this loop.
    for (const std::string& url : local->second.AllResourcesForEvent()) {
        Track(images_->RequestTexture2D(
            url, [this, alive, eventId, url](std::shared_ptr<Engine::Texture> texture) {
                // A missing texture leaves its flag unset, so the event does not become pending.
                if (alive.IsAlive() && texture != nullptr) {
                    OnResourceLoaded(eventId, url);
                }
            }));
    }
    // The item's picture is not among the flagged ones, so the pop-up does not wait for it. It
    // goes to the image service as the icon for event items and raises the loaded signal on its
    // own.
    if (Kinds::IsItemCollectable(event.event_type())) {
        const std::string itemUrl = Events::GetItemImageUrl(event).value_or(std::string());
        Track(images_->RequestSprite(itemUrl, [this, alive, eventId](std::shared_ptr<Engine::Sprite> sprite) {
            if (alive.IsAlive() && sprite != nullptr) {
                images_->SetItemIcon(Api::EventItem, std::move(sprite));
                resourcesLoaded_.Raise(eventId);
            }
        }));
    }
}

void EventService::OnResourceLoaded(const std::string& eventId, const std::string& url) {
    const auto local = activeEventsLocalData_.find(eventId);
    if (local == activeEventsLocalData_.end()) {
        return;
    }
    local->second.SetLoadedResource(url);
    // With separate icon and pop-up pictures the first arrival stops here and the second goes on.
    if (!local->second.IsAllResourcesLoaded()) {
        return;
    }
    resourcesLoaded_.Raise(eventId);
    // An id is queued once at most, and not while its pop-up is open.
    if (!Contains(pendingEventPopUps_, eventId) && !Contains(lockedEventPopUps_, eventId)) {
        pendingEventPopUps_.push_back(eventId);
    }
}

// Gives the stage's data, or an empty message when the reply is null or the fetch fails. The
// caller therefore gets a value instead of an error and cannot tell those cases apart; only a
// failure is logged.
Rx::Observable<Api::StagedEventData> EventService::GetEventDataForStage(const std::string& eventId,
                                                                        int stageIndex) {
    return api_->GetStageEventData(eventId, stageIndex)
        .Select([](const std::shared_ptr<Api::SingleStageEventResponse>& reply) {
            return reply != nullptr ? reply->staged_data() : Api::StagedEventData();
        })
        .Catch([eventId, stageIndex](std::exception_ptr error) {
            Log::Warn(Core::Format("[Events]: stage {0} of {1} could not be fetched: {2}", stageIndex,
                                   eventId, Core::ExceptionMessage(error)));
            return Rx::Observable<>::Return(Api::StagedEventData());
        });
}

void EventService::CompleteEventProgress(const Api::EventCompletedNotification& notification) {
    const std::string& eventId = notification.event_id();
    Api::TovakEvent* held = FindHeld(eventId);
    // A completion for an event that is not held is dropped. For a held one the listeners are
    // told, but no pending reward is counted here.
    if (held == nullptr) {
        return;
    }
    Events::SetAsCompleted(*held);
    eventRewarded_.Raise(eventId);
}

// Links the pop-ups into one chain. For "a" and "b" the lookup and any fetch for "b" start only
// when the pop-up of "a" has ended, so each opens on the state of its own moment.
Rx::Observable<Rx::Unit> EventService::ShowInOrder(std::vector<std::string> eventIds) {
    Rx::Observable<Rx::Unit> chain = Rx::Observable<>::ReturnUnit();
    const Core::LivenessToken alive = alive_.Token();
    for (std::string& eventId : eventIds) {
        chain = chain.ContinueWith([this, alive, eventId = std::move(eventId)](const Rx::Unit&) {
            return alive.IsAlive() ? Completion(ShowThisEventPopUp(eventId)) : Rx::Observable<>::ReturnUnit();
        });
    }
    return chain;
}

Rx::Observable<Rx::Unit> EventService::ShowActiveEvents() {
    std::vector<std::string> shown;
    // Walks backwards so that erasing an entry does not shift those still to be visited, which
    // also opens the latest first: a, b, c are shown as c, b, a. With three entries the index runs
    // 2, 1, 0 and stops without going below zero.
    for (std::size_t index = pendingEventPopUps_.size(); index-- > 0;) {
        const std::string eventId = pendingEventPopUps_[index];
        // An id whose event is not held, or that the level still locks, is skipped but stays
        // pending for a later call.
        if (FindHeld(eventId) != nullptr && LevelAllowsEvents()) {
            shown.push_back(eventId);
            pendingEventPopUps_.erase(pendingEventPopUps_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    popupOpenStarted_.Raise();
    return ShowInOrder(std::move(shown));
}

Rx::Observable<Rx::Unit> EventService::ShowAllNeededEventPopUps() {
    // The whole list is taken before the first pop-up opens, so ids that become due meanwhile wait
    // for the next call. Clearing afterwards gives the moved-from vector a known, empty state.
    std::vector<std::string> shown = std::move(needToShowEventPopUps_);
    needToShowEventPopUps_.clear();
    popupOpenStarted_.Raise();
    return ShowInOrder(std::move(shown));
}

Rx::Observable<Rx::Unit> EventService::ShowEventPopup(const std::string& eventId) {
    // An event that is not held ends at once, without the signal that pop-ups are about to open.
    if (FindHeld(eventId) == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    popupOpenStarted_.Raise();
    return Completion(ShowThisEventPopUp(eventId));
}

Rx::Observable<Rx::Unit> EventService::ShowThisEventPopUp(const std::string& eventId) {
    const Api::TovakEvent* held = FindHeld(eventId);
    // An event that has gone since it was queued is treated as a basic one, so it takes the plain
    // pop-up without a fetch.
    const Api::EventType type = held != nullptr ? held->event_type() : Api::basic_event;
    if (!Kinds::IsCollectable(type)) {
        return popUps_->ShowEventPopup(eventId);
    }
    const Core::LivenessToken alive = alive_.Token();
    // A collectable event is fetched first so that its pop-up opens on fresh data. The type is
    // captured by value because the held pointer may be stale once the reply has been merged.
    return RefreshEventData(eventId).ContinueWith([this, alive, eventId, type](const Rx::Unit&) {
        if (!alive.IsAlive()) {
            return Rx::Observable<>::ReturnUnit();
        }
        switch (type) {
            case Api::item_collection_event:
                return popUps_->ShowItemCollectionEventPopup(eventId);
            case Api::animal_quest_event:
                return popUps_->ShowAnimalCollectionEventPopup(eventId);
            default:
                return popUps_->ShowBingoQuestEventPopup(eventId);
        }
    });
}

bool EventService::AreAllResourcesLoaded(const std::string& eventId) {
    const auto local = activeEventsLocalData_.find(eventId);
    return local != activeEventsLocalData_.end() && local->second.IsAllResourcesLoaded();
}

void EventService::TrackOpenedPopup(const std::string& eventId) {
    const auto local = activeEventsLocalData_.find(eventId);
    if (local != activeEventsLocalData_.end()) {
        const Api::TovakEvent* held = FindHeld(eventId);
        if (held != nullptr) {
            // Records the count the player has now seen, which GetLastProgress returns until the
            // pop-up is opened again.
            local->second.LastProgressValue = Events::GetCurrentProgress(*held);
        }
        local->second.IsPopUpShown = true;
    }
    popUpOpened_.Raise();
    // Locks the id until TrackClosedPopup. Each opening adds an entry and each closing takes out
    // one, so the two calls must come in pairs or the id stays locked and is not queued again.
    lockedEventPopUps_.push_back(eventId);
}

void EventService::TrackClosedPopup(const std::string& eventId) {
    RemoveOne(lockedEventPopUps_, eventId);
}

// Schedules a fetch for the held events whose task is this action; only basic and staged events
// can match. Ids are collected instead of pointers because the held list may change during the
// delay.
void EventService::TrackPlayerEvent(Api::PlayerEvent playerEvent) {
    std::vector<std::string> matching;
    for (const Api::TovakEvent& event : activeEvents_) {
        const bool counts =
            (event.event_type() == Api::basic_event && event.basic_event_data().task() == playerEvent) ||
            (event.event_type() == Api::staged_event &&
             event.staged_data().event_data().task() == playerEvent);
        if (counts) {
            matching.push_back(event.event_id());
        }
    }
    // An action no held event counts (every batch of daubs) starts nothing.
    if (matching.empty()) {
        return;
    }
    const Core::LivenessToken alive = alive_.Token();
    // Each matching action starts its own delayed chain, so two quick actions lead to two rounds
    // of fetches.
    RunChain("the fetch after a player action",
             Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(TimeDelayBetweenRefreshEventOnPlayerEvent))
                 .ContinueWith([this, alive, matching](std::int64_t) {
                     std::vector<Rx::Observable<Rx::Unit>> fetches;
                     if (alive.IsAlive()) {
                         for (const std::string& eventId : matching) {
                             fetches.push_back(RefreshEventData(eventId));
                         }
                     }
                     // Concat runs the fetches one after another. When the service has gone the
                     // list is empty and the chain simply ends.
                     return Completion(Rx::Observable<>::Concat(std::move(fetches)));
                 }));
}

int EventService::GetPendingEventRewardsCount(const std::string& eventId) {
    const auto found = eventProgresses_.find(eventId);
    // An event that never had a pending stage has no entry and counts as zero.
    if (found == eventProgresses_.end()) {
        Log::Info("[Events]: GetPendingEventRewardsCount(" + eventId + "): 0");
        return 0;
    }
    Log::Info(Core::Format("[Events]: GetPendingEventRewardsCount({0}): {1}", eventId, found->second));
    return found->second;
}

int EventService::GetLastProgress(const std::string& eventId) {
    const auto local = activeEventsLocalData_.find(eventId);
    return local != activeEventsLocalData_.end() ? local->second.LastProgressValue : 0;
}

bool EventService::IsPopUpShown(const std::string& eventId) const {
    const auto local = activeEventsLocalData_.find(eventId);
    return local != activeEventsLocalData_.end() && local->second.IsPopUpShown;
}

void EventService::UpdateEventsIcons() {
    iconsRefreshed_.Raise();
}

void EventService::DecreasePendingStages(const std::string& eventId) {
    const auto found = eventProgresses_.find(eventId);
    if (found == eventProgresses_.end()) {
        Log::Info("[Events]: DecreasePendingStages(" + eventId + "): no cached event, ignored");
        return;
    }
    // Stops at zero: a count of 2 goes to 1, then 0, and stays there. The entry remains, so later
    // calls still find it.
    found->second = std::max(0, found->second - 1);
    Log::Info(Core::Format("[Events]: DecreasePendingStages({0}): {1}", eventId, found->second));
}

void EventService::CollectEventItem(const std::string& cardId, int cellIndex) {
    // Only the first held collectable event is followed; with none held the call does nothing, and
    // listeners are not told.
    const auto collectable =
        std::find_if(activeEvents_.begin(), activeEvents_.end(),
                     [](const Api::TovakEvent& event) { return Kinds::IsCollectable(event.event_type()); });
    if (collectable == activeEvents_.end()) {
        return;
    }
    // The id, count and stage are copied before the signal is raised, because a listener may
    // change the held list. They are also the baseline that the fetches compare with.
    const std::string eventId = collectable->event_id();
    const int count = Events::GetCurrentProgress(*collectable);
    const int stage = Events::GetCurrentStage(*collectable);
    onEventItemCollected_.Raise(cardId, cellIndex);
    RunChain("the fetch after a collected item", RefreshUntilUpdated(eventId, count, stage, 0));
}

// Fetches an event until its count or stage differs from the given ones, since the server may not
// have counted the item yet. Each try calls this method again after a pause, with tries raised by
// one.
Rx::Observable<Rx::Unit> EventService::RefreshUntilUpdated(const std::string& eventId, int count, int stage,
                                                           int tries) {
    const Core::LivenessToken alive = alive_.Token();
    return RefreshEventData(eventId).ContinueWith(
        [this, alive, eventId, count, stage, tries](const Rx::Unit&) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::ReturnUnit();
            }
            const Api::TovakEvent* held = FindHeld(eventId);
            // An event that is no longer held counts as changed, as there is nothing left to wait
            // for.
            const bool changed = held == nullptr || Events::GetCurrentProgress(*held) != count ||
                                 Events::GetCurrentStage(*held) != stage;
            // The first fetch is not a retry. Were CollectRetries 2, tries would run 0, 1, 2 and
            // the third unchanged fetch would be the last, because 2 + 1 exceeds 2.
            if (changed || tries + 1 > CollectRetries) {
                return Rx::Observable<>::ReturnUnit();
            }
            return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(CollectRetrySeconds))
                .ContinueWith([this, alive, eventId, count, stage, tries](std::int64_t) {
                    return alive.IsAlive() ? RefreshUntilUpdated(eventId, count, stage, tries + 1)
                                           : Rx::Observable<>::ReturnUnit();
                });
        });
}

}  // namespace Tovak::Application
