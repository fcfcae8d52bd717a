#pragma once

#include <string>

#include "net/ApiReply.h"
#include "platform/core/Event.h"

namespace Tovak::Api {
class CollectionResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The collections' endpoint, with the session's event of each applied log-in.
class ICollectionApiService {
public:
    virtual ~ICollectionApiService() = default;

    virtual Core::Event<>& OnAPIAuthorized() = 0;
    // Either may be empty: the first page, every collection.
    virtual ApiReply<Api::CollectionResponse> RequestCollectionsInfo(const std::string& lastKey,
                                                                     const std::string& collectionId) = 0;
};

}  // namespace Tovak::Net
