/*
 * Lets a test drive code that edits the player's profile. A request is logged first and then
 * answered from a public member, so a test prepares the answer before the call and reads the log
 * after it. The callbacks are only stored, and running them is left to the test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IPlayerProfileViewModel.h"

namespace Tovak::Application {

// Records every request as "Name(arguments)" and answers with `result` (accepted at once unless a test puts
// a stream of its own there); the purchase callback is kept for the test to call.
class FakePlayerProfileViewModel final : public IPlayerProfileViewModel {
public:
    const ProfileOpenedCallback& ProfileOpened() const override { return profileOpened; }
    void SetProfileOpened(ProfileOpenedCallback callback) override { profileOpened = std::move(callback); }
    Rx::Observable<Rx::Unit> ValidateName(const std::string& name) override {
        calls.push_back("ValidateName(" + name + ")");
        return result;
    }
    Rx::Observable<Rx::Unit> UpdateProfile(const std::string& name, const std::string& image,
                                           Api::ItemId frame, Api::ItemId nameplate) override {
        // The ids are logged as their numbers: name "Ann", image "a.png", frame 3 and nameplate 5
        // give "UpdateProfile(Ann, a.png, 3, 5)".
        calls.push_back("UpdateProfile(" + name + ", " + image + ", " +
                        std::to_string(static_cast<int>(frame)) + ", " +
                        std::to_string(static_cast<int>(nameplate)) + ")");
        return result;
    }
    Rx::Observable<Rx::Unit> UpdateProfile(const std::string& name, const std::string& image,
                                           std::int32_t unlockableFrame, Api::ItemId nameplate) override {
        // The word "unlockable" before the frame's number tells this overload's line from the
        // other one's.
        calls.push_back("UpdateProfile(" + name + ", " + image + ", unlockable " +
                        std::to_string(unlockableFrame) + ", " + std::to_string(static_cast<int>(nameplate)) +
                        ")");
        return result;
    }
    Rx::Observable<Rx::Unit> UpdateProfileChangeNamePopup(const std::string& name,
                                                          const std::string& /*image*/, Api::ItemId /*frame*/,
                                                          std::int32_t /*unlockableFrame*/,
                                                          Api::ItemId /*nameplate*/) override {
        // Only the name is logged; the other arguments are ignored.
        calls.push_back("UpdateProfileChangeNamePopup(" + name + ")");
        return result;
    }
    Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>> GeneratePlayerName() override {
        calls.emplace_back("GeneratePlayerName()");
        return generated;
    }
    std::string GetNameChangePrice() override { return price; }
    void BuyNameChange(BuyCallback callback) override {
        calls.emplace_back("BuyNameChange()");
        // A second purchase replaces the callback of the first, so a test that needs both must
        // take the first in between.
        buyCallback = std::move(callback);
    }

    std::vector<std::string> calls;
    ProfileOpenedCallback profileOpened;
    // Shared by name validation and all the update requests; to accept one and refuse the next, a
    // test must change it between the calls.
    Rx::Observable<Rx::Unit> result = Rx::Observable<>::ReturnUnit();
    // Empty by default: it completes without a value, so a subscriber gets no generated name until
    // a test puts one here.
    Rx::Observable<std::shared_ptr<Api::GeneratePlayerNameResponse>> generated =
        Rx::Observable<>::Empty<std::shared_ptr<Api::GeneratePlayerNameResponse>>();
    std::string price = "$0.99";
    BuyCallback buyCallback;
};

}  // namespace Tovak::Application
