/*
 * Declares the service behind the profile screens, which joins the server API, the player's view
 * model, the application state and the store. The update methods return streams whose
 * continuations run later, so the object keeps a liveness flag that its destructor turns off. The
 * profile-opened callback is just held here for others to set and fetch.
 */
#pragma once

#include <memory>
#include <string>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/core/Liveness.h"

namespace Tovak::Framework {
// Forward declarations are enough here, because the header uses these types only through shared
// pointers.
class IApplicationService;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IPlayerViewModel;
class IStoreViewModel;

// The profile screens' changes on the server ("profile", "profile/validate-name", "profile/generate-name")
// and the paid name change. A profile update applies to the player only once the server accepted it.
class PlayerProfileService final : public Framework::ADisposableService, public IPlayerProfileViewModel {
public:
    // The price lookup and the purchase both use this id, so it has to match the product's id in
    // the store's catalogue.
    static constexpr std::string_view NameChangeProductId = "com.tovak.changename";

    PlayerProfileService(std::shared_ptr<Net::IApplicationApiService> api,
                         std::shared_ptr<IPlayerViewModel> player,
                         std::shared_ptr<Framework::IApplicationService> application,
                         std::shared_ptr<IStoreViewModel> store);
    ~PlayerProfileService() override;

    const ProfileOpenedCallback& ProfileOpened() const override { return profileOpened_; }
    // There is room for one callback; setting another replaces it.
    void SetProfileOpened(ProfileOpenedCallback callback) override { profileOpened_ = std::move(callback); }
    Rx::Observable<Rx::Unit> ValidateName(const std::string& name) override;
    Rx::Observable<Rx::Unit> UpdateProfile(const std::string& name, const std::string& image,
                                           Api::ItemId frame, Api::ItemId nameplate) override;
    Rx::Observable<Rx::Unit> UpdateProfile(const std::string& name, const std::string& image,
                                           std::int32_t unlockableFrame, Api::ItemId nameplate) override;
    Rx::Observable<Rx::Unit> UpdateProfileChangeNamePopup(const std::string& name, const std::string& image,
                                                          Api::ItemId frame, std::int32_t unlockableFrame,
                                                          Api::ItemId nameplate) override;
    Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>> GeneratePlayerName() override;
    std::string GetNameChangePrice() override;
    void BuyNameChange(BuyCallback callback) override;

private:
    // The common path of the three public updates. The last flag marks the name-change flow and
    // also widens the cases in which a game id is sent.
    Rx::Observable<Rx::Unit> UpdatePlayerProfile(const std::string& name, const std::string& image,
                                                 Api::ItemId frame, std::int32_t unlockableFrame,
                                                 Api::ItemId nameplate, bool isPlayerNameChangeFlow);

    // The API and the player are used without a null test, so the constructor must be given both.
    // The application and the store may be null.
    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<IPlayerViewModel> player_;
    std::shared_ptr<Framework::IApplicationService> application_;
    std::shared_ptr<IStoreViewModel> store_;
    ProfileOpenedCallback profileOpened_;
    // Pending continuations hold tokens of this flag and test them before using the object.
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
