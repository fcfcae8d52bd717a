#pragma once

#include "collections/CollectionsService.h"

namespace Tovak::Application {

// The collections service of the hosts' application: the same service over the host application's API
// service. Nothing there fetches the configuration, so the feature reads as disabled until something does.
class HostAppCollectionService final : public CollectionsService {
public:
    using Dependencies = Di::Dependencies<Net::ICollectionApiService, ICellTransformRequester,
                                          Framework::IKeyValueStorage, Framework::IImageService>;

    HostAppCollectionService(std::shared_ptr<Net::ICollectionApiService> collectionApiService,
                             std::shared_ptr<ICellTransformRequester> cellTransformRequester,
                             std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                             std::shared_ptr<Framework::IImageService> imageService)
        : CollectionsService(std::move(collectionApiService), std::move(keyValueStorage),
                             std::move(cellTransformRequester), std::move(imageService)) {}
};

}  // namespace Tovak::Application
