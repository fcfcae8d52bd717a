/*
 * Sends profile changes to the server and, once a response arrives, applies them to the player's
 * view model. The public update methods differ in how they name the frame and in the name-change
 * flag; they meet in UpdatePlayerProfile, which chains the request, the image update and then the
 * name, frame and nameplate. Continuations hold a liveness token, so a response that arrives after
 * destruction leaves the player untouched. The price and the purchase of a name change look up the
 * same product in the store.
 */
#include "app/player/PlayerProfileService.h"

#include <fmt/format.h>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"

namespace Tovak::Application {

PlayerProfileService::PlayerProfileService(std::shared_ptr<Net::IApplicationApiService> api,
                                           std::shared_ptr<IPlayerViewModel> player,
                                           std::shared_ptr<Framework::IApplicationService> application,
                                           std::shared_ptr<IStoreViewModel> store)
    : api_(std::move(api)),
      player_(std::move(player)),
      application_(std::move(application)),
      store_(std::move(store)) {}

// Turns the tokens held by pending requests false, so that their continuations no longer use this
// object.
PlayerProfileService::~PlayerProfileService() {
    alive_.Kill();
}

// The arrival of a response is the whole result here; its content is dropped.
Rx::Observable<Rx::Unit> PlayerProfileService::ValidateName(const std::string& name) {
    return api_->ValidateName(name).Select(
        [](const std::shared_ptr<Api::ValidatePlayerNameResponse>&) { return Rx::Unit(); });
}

// The frame is named by its item id, so the unlockable number is passed as 0.
Rx::Observable<Rx::Unit> PlayerProfileService::UpdateProfile(const std::string& name,
                                                             const std::string& image, Api::ItemId frame,
                                                             Api::ItemId nameplate) {
    return UpdatePlayerProfile(name, image, frame, 0, nameplate, false);
}

// An unlockable frame travels as the generic Api::Frame plus its number.
// PlayerService::UpdateProfileFrameImage recognises that pair when the number is not 0.
Rx::Observable<Rx::Unit> PlayerProfileService::UpdateProfile(const std::string& name,
                                                             const std::string& image,
                                                             std::int32_t unlockableFrame,
                                                             Api::ItemId nameplate) {
    return UpdatePlayerProfile(name, image, Api::Frame, unlockableFrame, nameplate, false);
}

Rx::Observable<Rx::Unit> PlayerProfileService::UpdateProfileChangeNamePopup(const std::string& name,
                                                                            const std::string& image,
                                                                            Api::ItemId frame,
                                                                            std::int32_t unlockableFrame,
                                                                            Api::ItemId nameplate) {
    return UpdatePlayerProfile(name, image, frame, unlockableFrame, nameplate, true);
}

Rx::Observable<Rx::Unit> PlayerProfileService::UpdatePlayerProfile(
    const std::string& name, const std::string& image, Api::ItemId frame, std::int32_t unlockableFrame,
    Api::ItemId nameplate, bool isPlayerNameChangeFlow) {
    // The room's game id goes with a change made in a game; the name-change prompt sends it whenever there
    // is a current room.
    std::string gameId;
    // The game id is read when the method is called, not when the response comes. With a current
    // room but no game state, an ordinary update sends an empty id, while the name-change flow
    // sends the room's id.
    if (application_ && (isPlayerNameChangeFlow || application_->IsAnyGameState())) {
        if (const auto room = application_->CurrentRoomGame()) {
            gameId = room->GameId;
        }
    }
    // The token and the values are captured by copy, since the response may come after the
    // caller's strings and this service are gone. The token has to be tested before player_ is
    // touched.
    const Core::LivenessToken alive = alive_.Token();
    return api_
        ->UpdatePlayerProfile(name, image, frame, unlockableFrame, nameplate, isPlayerNameChangeFlow, gameId)
        .SelectMany([this, alive, image](const std::shared_ptr<Api::PlayerProfileResponse>&) {
            // Take(1) limits the image step to one value, so the step below runs once per
            // response. A dead service still passes a value on, and the caller's stream is not
            // left waiting.
            return alive ? player_->UpdateProfileImage(image).Take(1) : Rx::Observable<>::ReturnUnit();
        })
        .Select([this, alive, name, frame, unlockableFrame, nameplate](Rx::Unit) {
            // Tested again because the service may have been destroyed while the image was being
            // updated.
            if (alive) {
                player_->UpdateName(name);
                player_->UpdateProfileFrameImage(frame, unlockableFrame);
                player_->UpdateChatNameplate(nameplate);
            }
            return Rx::Unit();
        });
}

Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>> PlayerProfileService::GeneratePlayerName() {
    return api_->GeneratePlayerName();
}

std::string PlayerProfileService::GetNameChangePrice() {
    const std::shared_ptr<const IStoreItem<IStoreCustomData>> item =
        store_ ? store_->GetStoreBundleItem(std::string(NameChangeProductId)) : nullptr;
    // A missing store and a missing product both end here, so store_ is not null after this test.
    if (!item) {
        Framework::Log::Warn("The name change is not in the store's catalogue");
        return std::string();
    }
    // The platform store's price text; none when it does not offer the product.
    return store_->GetLocalizedPrice(item->Id()).value_or(std::string());
}

// The callback reports the outcome in both cases: a missing product calls it at once, before this
// method returns, with false and no item; otherwise it is handed to the store with the purchase.
void PlayerProfileService::BuyNameChange(BuyCallback callback) {
    std::shared_ptr<const IStoreItem<IStoreCustomData>> item =
        store_ ? store_->GetStoreBundleItem(std::string(NameChangeProductId)) : nullptr;
    if (!item) {
        Framework::Log::Warn("The name change is not in the store's catalogue");
        if (callback) {
            callback(false, nullptr);
        }
        return;
    }
    // A real-money purchase, never soft currency.
    store_->Purchase(std::move(item), false, std::move(callback));
}

}  // namespace Tovak::Application
