#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "framework/list/ListParams.h"
#include "framework/logging/Log.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Try.h"

namespace Tovak::Application::Views {

namespace Paging {
// The next page is due when fewer than itemsBeforeFetch items remain beyond the last visible one (-1: none
// visible).
inline bool ShouldFetch(int count, int lastVisible, int itemsBeforeFetch) {
    return count - (lastVisible + 1) < itemsBeforeFetch;
}
}  // namespace Paging

// A recycling list that loads its items a page at a time, keyed by the server's last evaluated key, as the
// player scrolls towards its end. One page request at a time: a fetch asked for while one runs is refused.
// A failed or cancelled page ends the paging for the list's life, logged; Restart begins again from empty.
template <class THolder, class TItem>
class APaginalListAdapter : public Framework::ListAdapter<Framework::ListParams, THolder> {
    using Base = Framework::ListAdapter<Framework::ListParams, THolder>;

public:
    APaginalListAdapter() = default;
    explicit APaginalListAdapter(Framework::ListParams parameters) : Base(std::move(parameters)) {}
    APaginalListAdapter(const APaginalListAdapter& other)
        : Base(other), _fetchOnStartup(other._fetchOnStartup), _itemsBeforeFetch(other._itemsBeforeFetch) {}

    // Off: the pop-up starts the first page itself, and two first pages would list their rows twice.
    bool _fetchOnStartup = false;
    int _itemsBeforeFetch = 4;

    // Made when the list starts (or by the first fetch).
    std::unique_ptr<Framework::ListData<TItem>> Data;

    bool IsFetching() const { return isFetching_; }
    bool AllFetched() const { return allFetched_; }
    int Count() const { return Data ? Data->Count() : 0; }

    // Fetches and appends one page; nothing while a page is on its way or paging has ended.
    Tasks::Task<> FetchNextPageAsync(Tasks::CancellationToken token) {
        if (isFetching_ || allFetched_) {
            co_return;
        }
        EnsureData();
        started_ = true;
        const Core::LivenessToken alive = this->Token();
        page_ = Tasks::CancellationTokenSource::CreateLinkedTokenSource({token, destroy_.Token()});
        const int generation = ++generation_;
        isFetching_ = true;
        SetLoadingScreenActive(true);
        Tasks::Outcome<bool> outcome = co_await Tasks::Try(FetchNextPageInternalAsync(page_.Token()));
        // Gone, or restarted meanwhile: the page belongs to no list any more.
        if (!alive || generation != generation_) {
            co_return;
        }
        if (outcome.Succeeded()) {
            allFetched_ = outcome.Value();
        } else {
            Framework::Log::Error("A page of the partners list failed; the list stops paging",
                                  outcome.Error());
            allFetched_ = true;
        }
        SetLoadingScreenActive(false);
        isFetching_ = false;
    }

    // Empties the list and its paging, so that the next fetch asks for the first page again.
    void Restart() {
        EnsureData();
        if (isFetching_) {
            ++generation_;
            page_.Cancel();
            SetLoadingScreenActive(false);
            isFetching_ = false;
        }
        Data->Clear();
        allFetched_ = false;
        ResetPaging();
    }

protected:
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> LoadingScreen;

    // Requests one page and appends its items to Data; true when no further page exists.
    virtual Tasks::Task<bool> FetchNextPageInternalAsync(Tasks::CancellationToken token) = 0;
    // Forgets the page key.
    virtual void ResetPaging() = 0;
    // The row template inside this list's copy (a reference the copy remaps).
    virtual Engine::Ref<Engine::RectTransform> RowTemplate() const = 0;

    void OnStart() override {
        EnsureData();
        Base::OnStart();
        if (_fetchOnStartup) {
            FetchNextPage();
        }
    }

    void OnLateUpdate() override {
        Base::OnLateUpdate();
        // Scrolling pages on only once the first page was asked for.
        if (!started_ || !this->IsInitialized() || isFetching_ || allFetched_ || !Data) {
            return;
        }
        if (Paging::ShouldFetch(Data->Count(), this->LastVisibleItemIndex(), _itemsBeforeFetch)) {
            FetchNextPage();
        }
    }

    void OnDestroy() override {
        destroy_.Cancel();
        Base::OnDestroy();
    }

private:
    void EnsureData() {
        if (!this->IsInitialized()) {
            this->Parameters().itemPrefab = RowTemplate();
            Framework::ListAdapterBase::Init();
        }
        if (!Data) {
            Data = std::make_unique<Framework::ListData<TItem>>(*this, true);
        }
    }
    void FetchNextPage() { FetchNextPageAsync(destroy_.Token()).Forget(); }
    void SetLoadingScreenActive(bool active) {
        if (!LoadingScreen) {
            return;
        }
        // The full loading screen while nothing shows yet, only the small indicator over rows.
        if (Count() == 0) {
            LoadingScreen->SetLoadingScreenActive(active);
        } else {
            LoadingScreen->SetWaitingActivityActive(active);
        }
    }

    bool isFetching_ = false;
    bool allFetched_ = false;
    bool started_ = false;
    int generation_ = 0;
    Tasks::CancellationTokenSource destroy_;
    Tasks::CancellationTokenSource page_;
};

}  // namespace Tovak::Application::Views
