#pragma once

#include "net/ApiReply.h"

namespace google::protobuf {
class Empty;
}  // namespace google::protobuf

namespace Tovak::Api {
class PartnersEventResponse;
class PartnersEventStatusResponse;
class PartnersPlayGameRequest;
class PartnersPlayGameResponse;
class PartnersSuggestionsRequest;
class PartnersSuggestionsResponse;
class PartnershipInvitesRequest;
class PartnershipInvitesResponse;
class UpdatePartnersStatusRequest;
class UpdatePartnersStatusResponse;
}  // namespace Tovak::Api

namespace Tovak::Net {

// The partners event's endpoints; all wait for a running log-in.
class IPartnersApiService {
public:
    virtual ~IPartnersApiService() = default;

    virtual ApiReply<Api::PartnersEventStatusResponse> GetPartnersStatus() = 0;
    virtual ApiReply<Api::PartnersEventResponse> GetPartnersEventData() = 0;
    virtual ApiReply<Api::PartnershipInvitesResponse> GetPartnershipInvites(
        const Api::PartnershipInvitesRequest& request) = 0;
    virtual ApiReply<Api::PartnersSuggestionsResponse> GetPartnersSuggestions(
        const Api::PartnersSuggestionsRequest& request) = 0;
    // Spends: never sent again after it may have reached the server.
    virtual ApiReply<Api::PartnersPlayGameResponse> PlayGame(const Api::PartnersPlayGameRequest& request) = 0;
    virtual ApiReply<Api::UpdatePartnersStatusResponse> UpdateRelation(
        const Api::UpdatePartnersStatusRequest& request) = 0;
    virtual ApiReply<google::protobuf::Empty> SetTutorialShown() = 0;
};

}  // namespace Tovak::Net
