/*
 * Loads the requests and the suggestions page by page and keeps their rows in step with the view
 * model's events. Each fetch sends the key left by the previous page, appends the new players at
 * the end of Data and reports whether the new key is empty. Row holders are made from the prefab
 * and given the view model, then bound to a player by index in UpdateViewsHolder. OnStart connects
 * the events that remove players or record them as invited.
 */
#include "partners/views/invites/PartnersInviteLists.h"

#include <stdexcept>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/common/BasePlayerInfo.pb.h"

namespace Tovak::Application::Views {
namespace {

using Framework::Log;

// Removes the first item of the player; false when there is none.
bool RemovePlayer(Framework::ListData<Api::BasePlayerInfo>& data, const std::string& playerId) {
    for (int index = 0; index < data.Count(); ++index) {
        if (data[index].player_id() == playerId) {
            data.RemoveOne(index);
            // Returning at once ends the loop before the shifted indexes matter; a second item
            // with the same id would stay.
            return true;
        }
    }
    return false;
}

}  // namespace

void PartnershipViewHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    view_ = Root()->Object().GetComponentInChildren<PartnershipEntry>(true);
    if (PartnershipEntry* view = view_.Get()) {
        // The row uses this view model in its own OnStart and in its button handlers.
        view->Init(partners_);
    }
}

PartnershipEntry* PartnershipInvitesListAdapter::FirstEntry() const {
    const std::vector<Framework::VisibleItem> visible = VisibleItems();
    // The list can be empty or its first row may have no holder yet, so callers must expect null.
    if (visible.empty() || visible.front().holder == nullptr) {
        return nullptr;
    }
    return static_cast<PartnershipViewHolder*>(visible.front().holder)->View();
}

void PartnershipInvitesListAdapter::OnStart() {
    APaginalListAdapter::OnStart();
    *denied_ = partners_->PlayerDenied().Connect([this](const std::string& id) {
        if (!Data || !RemovePlayer(*Data, id)) {
            Log::Error("Failed to remove denied player: " + id);
        }
    });
}

Tasks::Task<bool> PartnershipInvitesListAdapter::FetchNextPageInternalAsync(Tasks::CancellationToken token) {
    const Core::LivenessToken alive = Token();
    const IPartnersViewModel::InvitesPage page =
        co_await partners_->GetPartnershipInvites(lastEvaluatedKey_, token);
    // The adapter may be destroyed during the wait, so this comes before any use of its members.
    if (!alive) {
        co_return true;
    }
    // Throwing here leaves the key and the rows unchanged, so a later fetch asks for the same
    // page.
    if (page == nullptr) {
        throw std::runtime_error("no page of partnership requests came");
    }
    // For example, a first page of 20 players with key "k" goes in at 0 and returns false; the
    // next request sends "k", inserts at 20, and returns true if its key is empty.
    lastEvaluatedKey_ = page->last_evaluated_key();
    Data->InsertItems(Data->Count(), std::vector<Api::BasePlayerInfo>(page->partnership_requests().begin(),
                                                                      page->partnership_requests().end()));
    co_return lastEvaluatedKey_.empty();
}

std::unique_ptr<PartnershipViewHolder> PartnershipInvitesListAdapter::CreateViewsHolder(int itemIndex) {
    return MakeHolderFromPrefab(itemIndex, std::make_unique<PartnershipViewHolder>(partners_));
}

void PartnershipInvitesListAdapter::UpdateViewsHolder(PartnershipViewHolder& holder) {
    if (PartnershipEntry* view = holder.View()) {
        // A row hides itself when it is denied or accepted, so a holder used again must be
        // switched back on.
        view->Object().SetActive(true);
        view->SetData((*Data)[holder.ItemIndex], true);
    }
}

void PartnersSuggestionsListAdapter::OnStart() {
    APaginalListAdapter::OnStart();
    *invited_ = partners_->PlayerInvited().Connect([this](const std::string& id) {
        // The set serves rows bound later; the row that was clicked sets its own mark in
        // PartnershipEntry::Accept. The insert reports false for an id already known.
        if (!invitedPlayerIds_.insert(id).second) {
            Log::Error("Failed to add invited player: " + id);
        }
    });
    *dismissed_ = partners_->PlayerDismissed().Connect([this](const std::string& id) {
        if (!Data || !RemovePlayer(*Data, id)) {
            Log::Error("Failed to remove dismissed player: " + id);
        }
    });
}

Tasks::Task<bool> PartnersSuggestionsListAdapter::FetchNextPageInternalAsync(Tasks::CancellationToken token) {
    const Core::LivenessToken alive = Token();
    const IPartnersViewModel::SuggestionsPage page =
        co_await partners_->GetPartnersSuggestions(lastEvaluatedKey_, token);
    if (!alive) {
        co_return true;
    }
    if (page == nullptr) {
        throw std::runtime_error("no page of partner suggestions came");
    }
    // Recorded before the players are inserted, so a row bound during the insertion already finds
    // its invited state. Repeated ids do no harm in a set.
    for (const std::string& id : page->pending_player_ids()) {
        invitedPlayerIds_.insert(id);
    }
    lastEvaluatedKey_ = page->last_evaluated_key();
    Data->InsertItems(Data->Count(), std::vector<Api::BasePlayerInfo>(page->suggested_friends().begin(),
                                                                      page->suggested_friends().end()));
    co_return lastEvaluatedKey_.empty();
}

std::unique_ptr<PartnershipViewHolder> PartnersSuggestionsListAdapter::CreateViewsHolder(int itemIndex) {
    return MakeHolderFromPrefab(itemIndex, std::make_unique<PartnershipViewHolder>(partners_));
}

void PartnersSuggestionsListAdapter::UpdateViewsHolder(PartnershipViewHolder& holder) {
    if (PartnershipEntry* view = holder.View()) {
        const Api::BasePlayerInfo& player = (*Data)[holder.ItemIndex];
        view->Object().SetActive(true);
        view->SetData(player, false);
        // Must follow SetData, which clears the mark for a suggestion.
        view->SetInvited(WasInvited(player.player_id()));
    }
}

}  // namespace Tovak::Application::Views
