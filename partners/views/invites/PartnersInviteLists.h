/*
 * Declares the two paged lists of the invites pop-up and the row holder they share. Each adapter
 * receives the view model in Init and passes it to every holder it creates, which passes it on to
 * the row. Paging state is a single key per adapter, advanced by each fetch and cleared by
 * ResetPaging. The suggestions also keep a set of invited ids, so that the mark survives when a
 * row is bound again.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/invites/APaginalListAdapter.h"
#include "partners/views/invites/PartnershipEntry.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "protocol/common/BasePlayerInfo.pb.h"

namespace Tovak::Application::Views {

// A visible row of either list: its PartnershipEntry, given the view model.
class PartnershipViewHolder : public Framework::ItemViewsHolder {
public:
    explicit PartnershipViewHolder(std::shared_ptr<IPartnersViewModel> partners)
        : partners_(std::move(partners)) {}
    void CollectViews() override;
    // Null until CollectViews has found the row's component, which is why both adapters test it
    // before binding.
    PartnershipEntry* View() const { return view_.Get(); }

private:
    std::shared_ptr<IPartnersViewModel> partners_;
    Engine::Ref<PartnershipEntry> view_;
};

// The partnership requests other players sent; a denied one leaves the list.
class PartnershipInvitesListAdapter : public APaginalListAdapter<PartnershipViewHolder, Api::BasePlayerInfo> {
public:
    using APaginalListAdapter::APaginalListAdapter;
    using Level = Di::Level<PartnershipInvitesListAdapter>;
    // LoadingScreen belongs to the base class, and being optional it may be absent.
    void Init(std::shared_ptr<IPartnersViewModel> partners,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen) {
        partners_ = std::move(partners);
        LoadingScreen = std::move(loadingScreen);
    }
    using Injection = Di::Method<&PartnershipInvitesListAdapter::Init>;
    // Set when the template is built; this is the hidden row that the visible ones are modelled
    // on.
    Engine::Ref<Engine::RectTransform> _row;
    using References = Engine::References<&PartnershipInvitesListAdapter::_row>;

    // The first row in sight, or null.
    PartnershipEntry* FirstEntry() const;

protected:
    void OnStart() override;
    // Returns true when the page came with an empty key, and also when the adapter was destroyed
    // during the wait.
    Tasks::Task<bool> FetchNextPageInternalAsync(Tasks::CancellationToken token) override;
    // With the key cleared, the next fetch asks from the beginning. The rows in Data are not
    // touched here.
    void ResetPaging() override { lastEvaluatedKey_.clear(); }
    Engine::Ref<Engine::RectTransform> RowTemplate() const override { return _row; }
    std::unique_ptr<PartnershipViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(PartnershipViewHolder& holder) override;

private:
    std::shared_ptr<IPartnersViewModel> partners_;
    // Key of the last page received; empty before the first page and again after a page that
    // carries none.
    std::string lastEvaluatedKey_;
    // The PlayerDenied connection made in OnStart; its handler captures this adapter.
    Engine::NotCopied<Core::EventConnection> denied_;
};

// The players the server suggests; an invited one shows the invited mark, a dismissed one leaves the list.
class PartnersSuggestionsListAdapter
    : public APaginalListAdapter<PartnershipViewHolder, Api::BasePlayerInfo> {
public:
    using APaginalListAdapter::APaginalListAdapter;
    using Level = Di::Level<PartnersSuggestionsListAdapter>;
    void Init(std::shared_ptr<IPartnersViewModel> partners,
              Di::Optional<Framework::ITransparentLoadingScreenViewModel> loadingScreen) {
        partners_ = std::move(partners);
        LoadingScreen = std::move(loadingScreen);
    }
    using Injection = Di::Method<&PartnersSuggestionsListAdapter::Init>;
    Engine::Ref<Engine::RectTransform> _row;
    using References = Engine::References<&PartnersSuggestionsListAdapter::_row>;

    // Also true for players the server listed as pending, not just for those invited from this
    // list.
    bool WasInvited(const std::string& playerId) const { return invitedPlayerIds_.count(playerId) > 0; }

protected:
    void OnStart() override;
    Tasks::Task<bool> FetchNextPageInternalAsync(Tasks::CancellationToken token) override;
    // The invited ids are kept, so a player invited before a refill still carries the mark if
    // suggested again.
    void ResetPaging() override { lastEvaluatedKey_.clear(); }
    Engine::Ref<Engine::RectTransform> RowTemplate() const override { return _row; }
    std::unique_ptr<PartnershipViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(PartnershipViewHolder& holder) override;

private:
    std::shared_ptr<IPartnersViewModel> partners_;
    std::string lastEvaluatedKey_;
    // Filled from two sources: the pending ids of each page and the PlayerInvited event. Nothing
    // here removes an id.
    std::set<std::string> invitedPlayerIds_;
    Engine::NotCopied<Core::EventConnection> invited_;
    Engine::NotCopied<Core::EventConnection> dismissed_;
};

}  // namespace Tovak::Application::Views
