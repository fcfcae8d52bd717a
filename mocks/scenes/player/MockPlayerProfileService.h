#pragma once

#include <memory>
#include <string>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The profile of the test scenes: names and profiles are accepted at once and nothing is stored, the name
// change costs nothing and its purchase never answers; proposing a name or the change-name prompt's update
// refuses at the call.
class MockPlayerProfileService final : public Application::IPlayerProfileViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockPlayerProfileService"};
    using Interfaces = Di::Interfaces<Application::IPlayerProfileViewModel>;

    const ProfileOpenedCallback& ProfileOpened() const override { return profileOpened_; }
    void SetProfileOpened(ProfileOpenedCallback callback) override { profileOpened_ = std::move(callback); }
    Rx::Observable<Rx::Unit> ValidateName(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateProfile(const std::string&, const std::string&, Api::ItemId,
                                           Api::ItemId) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateProfile(const std::string&, const std::string&, std::int32_t,
                                           Api::ItemId) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateProfileChangeNamePopup(const std::string& name, const std::string& image,
                                                          Api::ItemId frame, std::int32_t unlockableFrame,
                                                          Api::ItemId nameplate) override;
    Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>> GeneratePlayerName() override;
    std::string GetNameChangePrice() override { return {}; }
    void BuyNameChange(BuyCallback callback) override;

private:
    ProfileOpenedCallback profileOpened_;
};

}  // namespace Tovak::Mock
