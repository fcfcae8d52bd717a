#pragma once

#include <string>

#include "net/ApiReply.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class MomentsAlbumResponse;
class MomentsAlbumsResponse;
class MomentsCardsHistoryResponse;
class MomentsStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The moments albums' endpoints. All wait for a running log-in; those without a body complete empty when
// logged out.
class IMomentsApiService {
public:
    virtual ~IMomentsApiService() = default;

    virtual ApiReply<Api::MomentsAlbumResponse> FetchMomentsData() = 0;
    virtual Rx::Observable<Rx::Unit> SetDisplayed(const std::string& albumId, const std::string& setId) = 0;
    virtual ApiReply<Api::MomentsStatusResponse> FetchMomentsConfig() = 0;
    // The first page (an empty key) is asked without a body.
    virtual ApiReply<Api::MomentsCardsHistoryResponse> FetchHistory(const std::string& lastEntryKey) = 0;
    virtual ApiReply<Api::MomentsAlbumsResponse> FetchPastAlbums() = 0;
    virtual ApiReply<Api::MomentsAlbumResponse> FetchAlbumById(const std::string& albumId) = 0;
};

}  // namespace Tovak::Net
