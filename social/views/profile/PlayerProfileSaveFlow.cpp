/*
 * Carries a profile save from the player's choice to one final result. Save compares the chosen
 * name with the player's: an unchanged name goes straight to UpdateProfile or ends at once, while
 * a new one first goes through the free or the paid confirmation. Declining puts the old name back
 * and still saves the other changes. The paths report through Finish, which hands the result to
 * the callback stored by Save. Two flags carry a failed name change over to the next try, so that
 * it is neither used up nor paid for twice.
 */
#include "social/views/profile/PlayerProfileSaveFlow.h"

#include <utility>

#include "app/contracts/IPlayerProfileViewModel.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/PlayerState.pb.h"

namespace Tovak::Application::Views {
namespace {

constexpr const char* SureTitle = "ARE YOU SURE?";
constexpr const char* KeepName = "Don\u2019t Change";

// Works byte by byte, so a letter outside ASCII is refused because its UTF-8 bytes fall outside
// these ranges. An empty name passes here and is left to the length check.
bool InvalidSymbols(const std::string& name) {
    for (const char c : name) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
        if (!allowed) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The first value tells whether the name is refused, the second is the text to show. Symbols are
// checked first, so past that point the byte count equals the number of characters.
PlayerProfileSaveFlow::NameCheck PlayerProfileSaveFlow::CheckName(const std::string& name) {
    const auto length = static_cast<int>(name.size());
    if (InvalidSymbols(name)) {
        return {true, std::string("You entered the incorrect player name")};
    }
    if (length < MinNameLength) {
        return {true, Core::Format("Minimum name length is {0} symbols", MinNameLength)};
    }
    if (length < MaxNameLength) {
        return {false, std::nullopt};
    }
    // At exactly MaxNameLength the name is accepted yet the text is still filled in, so a caller
    // must not take a text alone as a refusal.
    return {length > MaxNameLength, Core::Format("Maximum name length is {0} symbols", MaxNameLength)};
}

std::string PlayerProfileSaveFlow::PictureAddress(const ChosenProfile& chosen) {
    return chosen.pictureIndex == -1 ? chosen.facebookPictureUrl
                                     : Core::Format("profile://{0}", chosen.pictureIndex);
}

PlayerProfileSaveFlow::PlayerProfileSaveFlow(
    std::shared_ptr<IPlayerViewModel> player, std::shared_ptr<IPlayerProfileViewModel> profile,
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loading)
    : player_(std::move(player)),
      profile_(std::move(profile)),
      popUps_(std::move(popUps)),
      loading_(std::move(loading)) {}

PlayerProfileSaveFlow::~PlayerProfileSaveFlow() {
    streams_.Dispose();
}

// Without a player state the change counts as free. The given-back flag outweighs the state's
// mark, which stays set after a failed free change.
bool PlayerProfileSaveFlow::IsFreeChange() const {
    const Api::PlayerState* state = player_->PlayerState();
    return state == nullptr || !state->player_name_already_changed() || freeChangeGivenBack_;
}

void PlayerProfileSaveFlow::Save(const ChosenProfile& chosen, bool hasOtherChanges,
                                 std::function<void(bool)> done, std::function<void()> nameReturned) {
    // Both callbacks are stored before any path is taken, because the shortest one calls Finish
    // within this call.
    done_ = std::move(done);
    nameReturned_ = std::move(nameReturned);
    if (chosen.name == player_->Name()) {
        if (hasOtherChanges) {
            UpdateProfile(chosen, [this](bool saved) { Finish(saved); });
        } else {
            // Nothing to send: the caller gets false although no error occurred.
            Finish(false);
        }
        return;
    }
    if (IsFreeChange()) {
        FreeNameChange(chosen, hasOtherChanges);
    } else {
        PaidNameChange(chosen, hasOtherChanges);
    }
}

void PlayerProfileSaveFlow::FreeNameChange(const ChosenProfile& chosen, bool hasOtherChanges) {
    // The pop-up's callbacks test this token before they touch the flow, which may be gone by the
    // time the player answers.
    const Core::LivenessToken alive = alive_.Token();
    streams_.Add(popUps_
                     ->ShowChoosePopUp(
                         SureTitle,
                         "You are about to change your player name. This can be done only once for free!",
                         [this, alive, chosen] {
                             if (!alive.IsAlive()) {
                                 return;
                             }
                             // Marked used at once; given back when the update fails.
                             player_->SetPlayerNameAlreadyChanged();
                             // Cleared before the request, so an earlier failure's free change is
                             // not offered again while this one is under way.
                             freeChangeGivenBack_ = false;
                             UpdateProfile(chosen, [this](bool saved) {
                                 freeChangeGivenBack_ = !saved;
                                 Finish(saved);
                             });
                         },
                         "Change",
                         [this, alive, chosen, hasOtherChanges] {
                             if (alive.IsAlive()) {
                                 ReturnOldName(chosen, hasOtherChanges);
                             }
                         },
                         KeepName, nullptr)
                     .Subscribe([](const Rx::Unit&) {}));
}

void PlayerProfileSaveFlow::PaidNameChange(const ChosenProfile& chosen, bool hasOtherChanges) {
    const Core::LivenessToken alive = alive_.Token();
    Logging::GlobalContext::Set("placement", "name");
    streams_.Add(popUps_
                     ->ShowChoosePopUp(
                         SureTitle, "You are about to change your player name. This is paid service.",
                         [this, alive, chosen] {
                             if (!alive.IsAlive()) {
                                 return;
                             }
                             // Holds its own copy of the choice, since it may run only after the
                             // purchase has answered, when the caller's reference is no longer
                             // valid.
                             const auto update = [this, chosen] {
                                 UpdateProfile(chosen, [this](bool saved) {
                                     paidChangeOutstanding_ = !saved;
                                     Finish(saved);
                                 });
                             };
                             if (paidChangeOutstanding_) {
                                 // Bought already: the update that failed is sent again.
                                 update();
                                 return;
                             }
                             profile_->BuyNameChange(
                                 [this, alive, update](bool success, std::shared_ptr<const IPurchaseResult>) {
                                     if (!alive.IsAlive()) {
                                         return;
                                     }
                                     if (!success) {
                                         Finish(false);
                                         return;
                                     }
                                     // Set before the update is sent and cleared only when it
                                     // succeeds. If the update fails, the next paid attempt skips
                                     // BuyNameChange and sends the update again; once that is
                                     // saved, a later change is charged anew.
                                     paidChangeOutstanding_ = true;
                                     update();
                                 });
                         },
                         profile_->GetNameChangePrice() + "\nChange",
                         [this, alive, chosen, hasOtherChanges] {
                             if (alive.IsAlive()) {
                                 ReturnOldName(chosen, hasOtherChanges);
                             }
                         },
                         KeepName, nullptr)
                     .Subscribe([](const Rx::Unit&) {}));
}

// Takes the choice by value because it overwrites the name. The caller hears of the returned name
// before the other changes are sent.
void PlayerProfileSaveFlow::ReturnOldName(ChosenProfile chosen, bool hasOtherChanges) {
    chosen.name = player_->Name();
    if (nameReturned_) {
        nameReturned_();
    }
    if (hasOtherChanges) {
        UpdateProfile(chosen, [this](bool saved) { Finish(saved); });
    } else {
        Finish(false);
    }
}

void PlayerProfileSaveFlow::UpdateProfile(const ChosenProfile& chosen, std::function<void(bool)> then) {
    if (loading_ != nullptr) {
        loading_->SetLoadingScreenActive(true);
    }
    const std::string picture = PictureAddress(chosen);
    // When frame holds the UnlockableFrameItem value, the frame is named by unlockableFrame
    // instead, which selects the other overload.
    Rx::Observable<Rx::Unit> update =
        static_cast<int>(chosen.frame) == UnlockableFrameItem
            ? profile_->UpdateProfile(chosen.name, picture, chosen.unlockableFrame, chosen.nameplate)
            : profile_->UpdateProfile(chosen.name, picture, chosen.frame, chosen.nameplate);
    const Core::LivenessToken alive = alive_.Token();
    auto hide = [this, alive] {
        if (alive.IsAlive() && loading_ != nullptr) {
            loading_->SetLoadingScreenActive(false);
        }
    };
    // The first value counts as success and ends the subscription.
    streams_.Add(update.Take(1).Subscribe(
        [hide, then](const Rx::Unit&) {
            hide();
            then(true);
        },
        [this, alive, hide, then](std::exception_ptr error) {
            // The loading screen goes first, then the error pop-up opens, and only then does the
            // caller learn of the failure.
            hide();
            if (!alive.IsAlive()) {
                return;
            }
            Framework::Log::Error("UpdateProfile()", error);
            streams_.Add(popUps_->ShowErrorPopUp(Framework::GenericErrorPopupId::PlayerProfileUpdateError, {})
                             .Subscribe([](const Rx::Unit&) {}));
            then(false);
        },
        [] {}));
}

void PlayerProfileSaveFlow::Finish(bool saved) {
    // The callback is taken out before it runs, so it is called at most once per Save, and a Save
    // started from inside it keeps its own callback.
    if (std::function<void(bool)> done = std::exchange(done_, nullptr)) {
        done(saved);
    }
}

}  // namespace Tovak::Application::Views
