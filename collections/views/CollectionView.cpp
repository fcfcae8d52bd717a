/*
 * Keeps a view's collection art in step with the ids last asked for. A validate first releases the
 * art outside the new set, then cancels the validate still running, and only then starts its own
 * loads and waits for them together. The loads write into the shared map that TryGetCollectionData
 * reads and ClearCollectionData empties. A null entry means no art: it is not handed out, and the
 * next validate that names its id tries the load again.
 */
#include "collections/views/CollectionView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/Config.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "platform/tasks/WhenAll.h"

namespace Tovak::Application::Views {
namespace {

// Art the service loaded belongs to its caller until released; art made without the asset system (a test's)
// has nothing to give back.
void Release(const CollectionView::Art& art) {
    if (art != nullptr && Engine::AssetSystem::Current() != nullptr) {
        Framework::AssetLoadingHelper::ReleaseAsset(art);
    }
}

}  // namespace

Tasks::Task<> CollectionView::ValidateCollectionData(const std::string& collectionId, bool loadImmediately) {
    return ValidateCollectionData(std::vector<std::string>{collectionId}, loadImmediately);
}

Tasks::Task<> CollectionView::ValidateCollectionData(std::vector<std::string> collectionIds,
                                                     bool loadImmediately) {
    std::vector<std::string> unique;
    // {"a", "", "b", "a"} becomes {"a", "b"}. An empty list keeps nothing, so the loop below
    // releases all the art held.
    for (std::string& id : collectionIds) {
        // An empty id stands for an item no collection holds: there is no art to load for it.
        if (!id.empty() && std::find(unique.begin(), unique.end(), id) == unique.end()) {
            unique.push_back(std::move(id));
        }
    }
    // The iterator moves on by hand only when an entry stays, as erase already returns the next
    // one.
    for (auto it = _collectionsData->begin(); it != _collectionsData->end();) {
        if (std::find(unique.begin(), unique.end(), it->first) != unique.end()) {
            ++it;
            continue;
        }
        Release(it->second);
        it = _collectionsData->erase(it);
    }
    if (*_loadingDataCts != nullptr) {
        (*_loadingDataCts)->Cancel();
    }
    // Shared, so this call still has its own source after a newer validate replaces the member.
    // The link ends the loads with the view as well.
    auto source = std::make_shared<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({CancelOnDestroy()}));
    *_loadingDataCts = source;

    std::vector<Tasks::Task<>> loads;
    loads.reserve(unique.size());
    for (const std::string& id : unique) {
        loads.push_back(LoadCollectionData(id, loadImmediately, source->Token()));
    }
    // Try turns a failure into an outcome, so the clean-up below still runs and the caller gets no
    // exception.
    const Tasks::Outcome<> loaded = co_await Tasks::Try(Tasks::WhenAll(std::move(loads)));
    if (loaded.IsFaulted()) {
        Framework::Log::Error("[CollectionView] ValidateCollectionData failed", loaded.Error());
    }
    source->Dispose();
    // A newer validate may have stored its source during the wait; resetting that one would leave
    // its loads out of reach of the next cancel.
    if (*_loadingDataCts == source) {
        _loadingDataCts->reset();
    }
}

Tasks::Task<> CollectionView::LoadCollectionData(std::string collectionId, bool immediately,
                                                 Tasks::CancellationToken token) {
    const auto cached = _collectionsData->find(collectionId);
    if (cached != _collectionsData->end() && cached->second != nullptr) {
        co_return;
    }
    if (CollectionsService == nullptr) {
        co_return;
    }
    // DoOnError stands before Retry, so it sees each failed attempt and not just the last.
    auto attempts =
        CollectionsService->LoadCollectionData(collectionId, immediately)
            .DoOnError([collectionId](std::exception_ptr error) {
                Framework::Log::Error("[CollectionView] LoadCollectionData(" + collectionId + ") failed",
                                      std::move(error));
            })
            .Retry(Framework::Config::HttpApiRequestRetryCount, Framework::Config::HttpApiRequestRetryDelay);
    const std::optional<Art> art = co_await Tasks::ToTask(std::move(attempts), std::move(token));
    (*_collectionsData)[collectionId] = art.has_value() ? *art : nullptr;
}

// On false, data is left as the caller passed it.
bool CollectionView::TryGetCollectionData(const std::string& collectionId, Art& data) const {
    const auto found = _collectionsData->find(collectionId);
    if (found == _collectionsData->end() || found->second == nullptr) {
        return false;
    }
    data = found->second;
    return true;
}

void CollectionView::ClearCollectionData() {
    for (const auto& [id, art] : *_collectionsData) {
        Release(art);
    }
    _collectionsData->clear();
}

void CollectionView::OnDestroy() {
    ADisposableView::OnDestroy();
    ClearCollectionData();
}

}  // namespace Tovak::Application::Views
