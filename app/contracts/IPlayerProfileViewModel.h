#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/contracts/ApiTypes.h"
#include "platform/rx/Observable.h"

namespace Tovak::Api {
class GeneratePlayerNameResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IPurchaseResult;

// What the profile screens change on the server: name, image, frame and nameplate; names validated,
// proposed and bought.
class IPlayerProfileViewModel {
public:
    using ProfileOpenedCallback = std::function<void(bool)>;
    using BuyCallback = std::function<void(bool, std::shared_ptr<const IPurchaseResult>)>;

    virtual ~IPlayerProfileViewModel() = default;

    // Raised by the profile view when it opens (true) or closes; listeners chain onto it.
    virtual const ProfileOpenedCallback& ProfileOpened() const = 0;
    virtual void SetProfileOpened(ProfileOpenedCallback callback) = 0;
    // Completes when the server accepts the name; its refusal is the stream's error.
    virtual Rx::Observable<Rx::Unit> ValidateName(const std::string& name) = 0;
    // With an avatar frame (unlockable frame 0).
    virtual Rx::Observable<Rx::Unit> UpdateProfile(const std::string& name, const std::string& image,
                                                   Api::ItemId frame, Api::ItemId nameplate) = 0;
    // With the unlockable frame of the id.
    virtual Rx::Observable<Rx::Unit> UpdateProfile(const std::string& name, const std::string& image,
                                                   std::int32_t unlockableFrame, Api::ItemId nameplate) = 0;
    // From the name-change prompt: the current room's game id whenever there is one.
    virtual Rx::Observable<Rx::Unit> UpdateProfileChangeNamePopup(const std::string& name,
                                                                  const std::string& image, Api::ItemId frame,
                                                                  std::int32_t unlockableFrame,
                                                                  Api::ItemId nameplate) = 0;
    virtual Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>> GeneratePlayerName() = 0;
    // "$" and the name-change bundle's price with two decimals.
    virtual std::string GetNameChangePrice() = 0;
    // Buys the name-change bundle for real money; the store calls back.
    virtual void BuyNameChange(BuyCallback callback) = 0;
};

}  // namespace Tovak::Application
