#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/contracts/ApiTypes.h"
#include "platform/core/Liveness.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Framework {
class IGenericPopUpViewModel;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IPlayerProfileViewModel;
class IPlayerViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// What the profile pop-up has chosen: the name, the picture (-1 the Facebook picture, else the built-in one
// of the index), the frame (the unlockable-frame item with its id, or a frame item) and the nameplate.
struct ChosenProfile {
    std::string name;
    int pictureIndex = 0;
    std::string facebookPictureUrl;
    Api::ItemId frame = static_cast<Api::ItemId>(1001);  // PlayerFrameWhite
    std::int32_t unlockableFrame = 0;
    Api::ItemId nameplate = static_cast<Api::ItemId>(0);  // None
};

// The profile pop-up's save: the name rules, the free first name change and the paid later ones, and the one
// profile update. The free change is marked used as soon as it is confirmed and given back when its update
// fails; a paid change whose update fails is remembered, so the next save sends it again without a second
// purchase. Main thread only; nothing it starts outlives it.
class PlayerProfileSaveFlow {
public:
    static constexpr int MinNameLength = 3;
    static constexpr int MaxNameLength = 10;
    // The frame item that stands for an unlockable frame (its id beside it).
    static constexpr int UnlockableFrameItem = 1500;

    struct NameCheck {
        bool invalid = false;
        // None: the warning is hidden.
        std::optional<std::string> warning;
    };
    // The name rules: ASCII letters, digits and spaces, 3 to 10 characters; exactly 10 is valid and still
    // warns of the maximum.
    static NameCheck CheckName(const std::string& name);
    // The picture's address the server keeps.
    static std::string PictureAddress(const ChosenProfile& chosen);

    PlayerProfileSaveFlow(std::shared_ptr<IPlayerViewModel> player,
                          std::shared_ptr<IPlayerProfileViewModel> profile,
                          std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
                          std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading);
    ~PlayerProfileSaveFlow();

    // Saves the chosen profile; `hasOtherChanges` says whether the picture, frame or nameplate differ from
    // the player's. `done` gets true once the server has taken an update, false when nothing was sent or it
    // failed; `nameReturned` runs when the player keeps the old name.
    void Save(const ChosenProfile& chosen, bool hasOtherChanges, std::function<void(bool)> done,
              std::function<void()> nameReturned);

    bool IsFreeChange() const;
    bool HasPaidChangeOutstanding() const { return paidChangeOutstanding_; }

private:
    void FreeNameChange(const ChosenProfile& chosen, bool hasOtherChanges);
    void PaidNameChange(const ChosenProfile& chosen, bool hasOtherChanges);
    void ReturnOldName(ChosenProfile chosen, bool hasOtherChanges);
    void UpdateProfile(const ChosenProfile& chosen, std::function<void(bool)> then);
    void Finish(bool saved);

    std::shared_ptr<IPlayerViewModel> player_;
    std::shared_ptr<IPlayerProfileViewModel> profile_;
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading_;
    std::function<void(bool)> done_;
    std::function<void()> nameReturned_;
    bool freeChangeGivenBack_ = false;
    bool paidChangeOutstanding_ = false;
    Rx::CompositeDisposable streams_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application::Views
