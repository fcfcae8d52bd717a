/*
 * Maps each feature call onto one request: fill a protobuf message where one is needed, name an
 * endpoint constant and a reply type, and return the stream that Send or SendAt builds. The
 * methods keep no state and handle no errors, so a failure reaches the subscriber as the send path
 * reports it. The endpoint and the reply type are chosen separately and the compiler does not
 * check that they belong together, so change them as a pair. SetDisplayed and DismissEgg drop the
 * reply and pass on only a unit.
 */
#include <google/protobuf/empty.pb.h>

#include "framework/logging/Log.h"
#include "net/ApplicationApiEndpoints.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/BingoHallCodeActivationRequest.pb.h"
#include "protocol/api/BingoHallCodeActivationResponse.pb.h"
#include "protocol/api/BingoHallCodeRequest.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallLinkRequest.pb.h"
#include "protocol/api/BingoHallLinkResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/api/CollectionRequest.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/DisplayedMomentsSetRequest.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/EggRequest.pb.h"
#include "protocol/api/GoldenBallDropRequest.pb.h"
#include "protocol/api/GoldenBallDropResponse.pb.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/GoldenBallResultRequest.pb.h"
#include "protocol/api/GoldenBallResultResponse.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryRequest.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersEventStatusResponse.pb.h"
#include "protocol/api/PartnersPlayGameRequest.pb.h"
#include "protocol/api/PartnersPlayGameResponse.pb.h"
#include "protocol/api/PartnersSuggestionsRequest.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesRequest.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"
#include "protocol/api/UpdatePartnersStatusRequest.pb.h"
#include "protocol/api/UpdatePartnersStatusResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"

// The endpoints of the feature faces: store, collections, moments, eggs, partners, bingo halls, golden ball.
namespace Tovak::Net {

namespace {

// The function has the same name as the message type, so the type has to be written as
// Api::EggRequest here. The four egg actions share this request and differ only in their endpoint.
Api::EggRequest EggRequest(const std::string& eggId) {
    Api::EggRequest request;
    request.set_egg_id(eggId);
    return request;
}

}  // namespace

// The three overloads are told apart by the type of the argument alone, and that type decides
// which validation endpoint receives the receipt.
ApiReply<Api::PurchaseValidationResponse> ApplicationApiService::RequestPurchaseValidation(
    const Api::AndroidPurchaseRequest& purchase) {
    // Body copies the message, so the caller may change or drop its own one as soon as this
    // returns.
    return Send<Api::PurchaseValidationResponse>(Endpoints::ValidateAndroidPurchase, Body(purchase));
}

// Answers with the same type as the Android overload, so the code that handles a validated
// purchase can be shared.
ApiReply<Api::PurchaseValidationResponse> ApplicationApiService::RequestPurchaseValidation(
    const Api::IOSPurchaseRequest& purchase) {
    return Send<Api::PurchaseValidationResponse>(Endpoints::ValidateIosPurchase, Body(purchase));
}

// Differs from the two store overloads in its reply type and in its time-out, which is the default
// of ApiEndpoint and not the 20 seconds given to them.
ApiReply<Api::SubscriptionReceiptValidationResponse> ApplicationApiService::RequestPurchaseValidation(
    const Api::SubscriptionReceiptValidationRequest& receipt) {
    return Send<Api::SubscriptionReceiptValidationResponse>(Endpoints::ValidateSubscriptionReceipt,
                                                            Body(receipt));
}

// The endpoint forbids a resend after a doubtful failure. An error here therefore does not prove
// that nothing was bought; a caller that tries again on its own takes over that risk.
ApiReply<Api::PurchaseValidationResponse> ApplicationApiService::RequestStorePurchaseItem(
    const Api::VirtualCurrencyPurchaseRequest& purchase) {
    return Send<Api::PurchaseValidationResponse>(Endpoints::RequestStorePurchaseItem, Body(purchase));
}

ApiReply<Api::StoreTimedLimitsResponse> ApplicationApiService::RequestStoreOffersLimits(
    const std::string& catalogueId) {
    // The id travels in the path and there is no body. For a catalogue id "abc" the path becomes
    // store/get-purchase-limits/abc.
    return SendAt<Api::StoreTimedLimitsResponse>(Endpoints::RequestStoreOffersLimits,
                                                 {{"catalogueId", catalogueId}});
}

// Asks for /store/all-items/, while RequestStoreData asks for /store/items/. Both answer with a
// StoreResponse, so mixing them up would compile and show only in the content.
ApiReply<Api::StoreResponse> ApplicationApiService::RequestStoreCatalogItems() {
    return Send<Api::StoreResponse>(Endpoints::RequestStoreCatalogItems);
}

ApiReply<Api::StoreResponse> ApplicationApiService::RequestStoreData() {
    return Send<Api::StoreResponse>(Endpoints::RequestStoreData);
}

// One page per call. The key is the last one the caller received and is set even when it is empty,
// so a body always goes out, unlike in FetchHistory.
ApiReply<Api::CollectionResponse> ApplicationApiService::RequestCollectionsInfo(
    const std::string& lastKey, const std::string& collectionId) {
    Api::CollectionRequest request;
    request.set_last_evaluated_key(lastKey);
    request.set_collection_id(collectionId);
    // The local request is moved, since nothing reads it afterwards; this spares the copy that the
    // const reference overloads make.
    return Send<Api::CollectionResponse>(Endpoints::RequestCollectionsInfo, Body(std::move(request)));
}

ApiReply<Api::MomentsAlbumResponse> ApplicationApiService::FetchMomentsData() {
    return Send<Api::MomentsAlbumResponse>(Endpoints::FetchMomentsData);
}

// The server's answer is still read as an album, but only the fact that it came is passed on.
// Errors go through AsUnitObservable unchanged, so the caller can still tell failure from success.
Rx::Observable<Rx::Unit> ApplicationApiService::SetDisplayed(const std::string& albumId,
                                                             const std::string& setId) {
    Api::DisplayedMomentsSetRequest request;
    request.set_album_id(albumId);
    request.set_set_id(setId);
    return Send<Api::MomentsAlbumResponse>(Endpoints::SetDisplayed, Body(std::move(request)))
        .AsUnitObservable();
}

ApiReply<Api::MomentsStatusResponse> ApplicationApiService::FetchMomentsConfig() {
    return Send<Api::MomentsStatusResponse>(Endpoints::FetchMomentsConfig);
}

ApiReply<Api::MomentsCardsHistoryResponse> ApplicationApiService::FetchHistory(
    const std::string& lastEntryKey) {
    // An empty key means the first page, and that request carries no body. A null body is not the
    // same as an empty message: SendGuardedRequest, for one, ends quietly for a logged-out player
    // only when the body is null.
    if (lastEntryKey.empty()) {
        return Send<Api::MomentsCardsHistoryResponse>(Endpoints::FetchHistory);
    }
    Api::MomentsCardsHistoryRequest request;
    request.set_last_evaluated_key(lastEntryKey);
    return Send<Api::MomentsCardsHistoryResponse>(Endpoints::FetchHistory, Body(std::move(request)));
}

ApiReply<Api::MomentsAlbumsResponse> ApplicationApiService::FetchPastAlbums() {
    return Send<Api::MomentsAlbumsResponse>(Endpoints::FetchPastAlbums);
}

// Returns the same type as FetchMomentsData, so a past album can be handled like the active one.
ApiReply<Api::MomentsAlbumResponse> ApplicationApiService::FetchAlbumById(const std::string& albumId) {
    return SendAt<Api::MomentsAlbumResponse>(Endpoints::FetchAlbumById, {{"albumId", albumId}});
}

// Despite the general name this is the configuration of the egg feature alone.
ApiReply<Api::EggFeatureConfig> ApplicationApiService::GetConfig() {
    return Send<Api::EggFeatureConfig>(Endpoints::GetConfig);
}

ApiReply<Api::PlayerEggsResponse> ApplicationApiService::GetEggs() {
    return Send<Api::PlayerEggsResponse>(Endpoints::GetEggs);
}

ApiReply<Api::EggIncubationResponse> ApplicationApiService::OpenEgg(const std::string& eggId) {
    return Send<Api::EggIncubationResponse>(Endpoints::OpenEgg, Body(EggRequest(eggId)));
}

ApiReply<Api::EggIncubationResponse> ApplicationApiService::StartIncubating(const std::string& eggId) {
    return Send<Api::EggIncubationResponse>(Endpoints::StartIncubating, Body(EggRequest(eggId)));
}

// Uses the request and reply of OpenEgg but an endpoint that is not resent after a doubtful
// failure, so a caller should reload the eggs before offering the action again.
ApiReply<Api::EggIncubationResponse> ApplicationApiService::InstantOpenEgg(const std::string& eggId) {
    return Send<Api::EggIncubationResponse>(Endpoints::InstantOpenEgg, Body(EggRequest(eggId)));
}

Rx::Observable<Rx::Unit> ApplicationApiService::DismissEgg(const std::string& eggId) {
    return Send<Api::EggIncubationResponse>(Endpoints::DismissEgg, Body(EggRequest(eggId)))
        .Select([](const std::shared_ptr<Api::EggIncubationResponse>&) {
            // Runs once for each reply, whatever it holds. If the stream ends without a reply,
            // neither the warning nor the unit appears.
            Framework::Log::Warn("unallocated egg responded");
            return Rx::Unit{};
        });
}

ApiReply<Api::PartnersEventStatusResponse> ApplicationApiService::GetPartnersStatus() {
    return Send<Api::PartnersEventStatusResponse>(Endpoints::GetPartnersStatus);
}

ApiReply<Api::PartnersEventResponse> ApplicationApiService::GetPartnersEventData() {
    return Send<Api::PartnersEventResponse>(Endpoints::GetPartnersEventData);
}

// The caller builds the whole request; nothing is added or checked on the way to the server. The
// same holds for the other partner calls that take a message.
ApiReply<Api::PartnershipInvitesResponse> ApplicationApiService::GetPartnershipInvites(
    const Api::PartnershipInvitesRequest& request) {
    return Send<Api::PartnershipInvitesResponse>(Endpoints::GetPartnershipInvites, Body(request));
}

ApiReply<Api::PartnersSuggestionsResponse> ApplicationApiService::GetPartnersSuggestions(
    const Api::PartnersSuggestionsRequest& request) {
    return Send<Api::PartnersSuggestionsResponse>(Endpoints::GetPartnersSuggestions, Body(request));
}

// Not resent when the outcome is unknown, because a repeat could count as another play.
ApiReply<Api::PartnersPlayGameResponse> ApplicationApiService::PlayGame(
    const Api::PartnersPlayGameRequest& request) {
    return Send<Api::PartnersPlayGameResponse>(Endpoints::PlayGame, Body(request));
}

ApiReply<Api::UpdatePartnersStatusResponse> ApplicationApiService::UpdateRelation(
    const Api::UpdatePartnersStatusRequest& request) {
    return Send<Api::UpdatePartnersStatusResponse>(Endpoints::UpdateRelation, Body(request));
}

// Sends no body and expects no content. The subscriber still receives a pointer to an Empty
// message, and its arrival is the only news in it.
ApiReply<google::protobuf::Empty> ApplicationApiService::SetTutorialShown() {
    return Send<google::protobuf::Empty>(Endpoints::SetTutorialShown);
}

ApiReply<Api::BingoHallProgressResponse> ApplicationApiService::GetBingoHallProgress() {
    return Send<Api::BingoHallProgressResponse>(Endpoints::GetBingoHallProgress);
}

// The index goes out as given, with no offset added: 0 stays 0. Callers have to count milestones
// the way the server does.
ApiReply<Api::BingoHallCodeResponse> ApplicationApiService::GetBingoHallCode(std::int32_t milestoneIndex) {
    Api::BingoHallCodeRequest request;
    request.set_milestone_index(milestoneIndex);
    return Send<Api::BingoHallCodeResponse>(Endpoints::GetBingoHallCode, Body(std::move(request)));
}

ApiReply<Api::BingoHallLinkResponse> ApplicationApiService::LinkBingoHall(const std::string& bingoHallId) {
    Api::BingoHallLinkRequest request;
    request.set_bingo_hall_id(bingoHallId);
    return Send<Api::BingoHallLinkResponse>(Endpoints::LinkBingoHall, Body(std::move(request)));
}

// The code is passed on exactly as received, without trimming or a change of case, so any tidying
// of typed input belongs to the caller.
ApiReply<Api::BingoHallCodeActivationResponse> ApplicationApiService::ActivateBingoHallCode(
    const std::string& code) {
    Api::BingoHallCodeActivationRequest request;
    request.set_code(code);
    return Send<Api::BingoHallCodeActivationResponse>(Endpoints::ActivateBingoHallCode,
                                                      Body(std::move(request)));
}

ApiReply<Api::GoldenBallEventResponse> ApplicationApiService::GetGoldenBallEventConfig() {
    return Send<Api::GoldenBallEventResponse>(Endpoints::GetGoldenBallEventConfig);
}

// A drop and its result are two separate calls. This one is not resent after a doubtful failure;
// SendGoldenBallResult leaves that to the default.
ApiReply<Api::GoldenBallDropResponse> ApplicationApiService::SendGoldenBallDropRequest(
    const Api::GoldenBallDropRequest& request) {
    return Send<Api::GoldenBallDropResponse>(Endpoints::SendGoldenBallDropRequest, Body(request));
}

ApiReply<Api::GoldenBallResultResponse> ApplicationApiService::SendGoldenBallResult(
    const Api::GoldenBallResultRequest& request) {
    return Send<Api::GoldenBallResultResponse>(Endpoints::SendGoldenBallResult, Body(request));
}

}  // namespace Tovak::Net
