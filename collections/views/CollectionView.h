#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/tasks/Task.h"

namespace Tovak::Tasks {
class CancellationTokenSource;
}  // namespace Tovak::Tasks

namespace Tovak::Application::Views {

// The base of the views that show the animals of several collections at once: it loads the art of the
// collections they show, keeps it by collection id (none for a collection without art) and lets it go
// when another set of collections is asked for, on ClearCollectionData and when the view is destroyed.
// One load runs at a time: a newer validate cancels the one in progress.
class CollectionView : public Framework::ADisposableView {
public:
    using Art = std::shared_ptr<const CollectionSpriteCollectionItemData>;

    std::shared_ptr<ICollectionsService> CollectionsService;

    void Init(std::shared_ptr<ICollectionsService> collectionsService) {
        CollectionsService = std::move(collectionsService);
    }
    using Level = Di::Level<CollectionView, Framework::ADisposableView>;
    using Injection = Di::Method<&CollectionView::Init>;

    Tasks::Task<> ValidateCollectionData(const std::string& collectionId, bool loadImmediately);
    // Keeps the art of the distinct ids (dropping any other; an empty id has none), loads what is missing
    // side by side and completes when all loads have ended. A load is tried four times in all, 2 s apart,
    // each failure logged; a cancelled validate ends quietly.
    Tasks::Task<> ValidateCollectionData(std::vector<std::string> collectionIds, bool loadImmediately);
    // True with the art when the view holds art for the collection.
    bool TryGetCollectionData(const std::string& collectionId, Art& data) const;
    void ClearCollectionData();

protected:
    void OnDestroy() override;

private:
    Tasks::Task<> LoadCollectionData(std::string collectionId, bool immediately,
                                     Tasks::CancellationToken token);

    Engine::NotCopied<std::map<std::string, Art>> _collectionsData;
    Engine::NotCopied<std::shared_ptr<Tasks::CancellationTokenSource>> _loadingDataCts;
};

}  // namespace Tovak::Application::Views
