#pragma once

#include <google/protobuf/empty.pb.h>

#include <deque>
#include <memory>
#include <vector>

#include "net/IPartnersApiService.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersEventStatusResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"

namespace Tovak::Application::Testing {

// The partners endpoints as a test scripts them: each records its requests and answers, in order, with the
// replies queued for it; with none queued it answers at once with the endpoint's `reply` value (an empty
// message by default). A queued reply may be a failure or a subject the test completes later.
class FakePartnersApiService final : public Net::IPartnersApiService {
public:
    template <class TReply>
    struct Endpoint {
        std::shared_ptr<TReply> reply = std::make_shared<TReply>();
        std::deque<Rx::Observable<std::shared_ptr<TReply>>> queued;
        int calls = 0;

        Rx::Observable<std::shared_ptr<TReply>> Answer() {
            ++calls;
            if (!queued.empty()) {
                Rx::Observable<std::shared_ptr<TReply>> next = queued.front();
                queued.pop_front();
                return next;
            }
            // A copy, so that what the service changes in place stays out of the script.
            return Rx::Observable<>::Return(std::make_shared<TReply>(*reply));
        }
        void Fail(std::exception_ptr error) {
            queued.push_back(Rx::Observable<>::Throw<std::shared_ptr<TReply>>(error));
        }
    };

    Net::ApiReply<Api::PartnersEventStatusResponse> GetPartnersStatus() override { return status.Answer(); }
    Net::ApiReply<Api::PartnersEventResponse> GetPartnersEventData() override { return eventData.Answer(); }
    Net::ApiReply<Api::PartnershipInvitesResponse> GetPartnershipInvites(
        const Api::PartnershipInvitesRequest& request) override {
        inviteRequests.push_back(request);
        return invites.Answer();
    }
    Net::ApiReply<Api::PartnersSuggestionsResponse> GetPartnersSuggestions(
        const Api::PartnersSuggestionsRequest& request) override {
        suggestionRequests.push_back(request);
        return suggestions.Answer();
    }
    Net::ApiReply<Api::PartnersPlayGameResponse> PlayGame(
        const Api::PartnersPlayGameRequest& request) override {
        playRequests.push_back(request);
        return play.Answer();
    }
    Net::ApiReply<Api::UpdatePartnersStatusResponse> UpdateRelation(
        const Api::UpdatePartnersStatusRequest& request) override {
        relationRequests.push_back(request);
        return relation.Answer();
    }
    Net::ApiReply<google::protobuf::Empty> SetTutorialShown() override { return tutorialShown.Answer(); }

    Endpoint<Api::PartnersEventStatusResponse> status;
    Endpoint<Api::PartnersEventResponse> eventData;
    Endpoint<Api::PartnershipInvitesResponse> invites;
    Endpoint<Api::PartnersSuggestionsResponse> suggestions;
    Endpoint<Api::PartnersPlayGameResponse> play;
    Endpoint<Api::UpdatePartnersStatusResponse> relation;
    Endpoint<google::protobuf::Empty> tutorialShown;
    std::vector<Api::PartnershipInvitesRequest> inviteRequests;
    std::vector<Api::PartnersSuggestionsRequest> suggestionRequests;
    std::vector<Api::PartnersPlayGameRequest> playRequests;
    std::vector<Api::UpdatePartnersStatusRequest> relationRequests;
};

}  // namespace Tovak::Application::Testing
