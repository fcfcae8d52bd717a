/*
 * Reads the player profile, the referral code pop-up and the chat's nameplates from the live
 * scene, and gives tap points, typed text and selection marks. Each query looks its pop-up up
 * again, so a closed one yields nothing, false or an empty string. Frames and nameplates share two
 * templates: Choosable finds where to tap an item, Marked tells whether it is selected or current.
 * Points for pictures, frames and nameplates also pass through InView, so an item scrolled out of
 * its list has none until it is scrolled back.
 */
#include "apps/vandrel-play/probes/ProfileProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/menu/MenuView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/views/ChatNameplateItemView.h"
#include "social/views/codes/ReferralCodePopUpView.h"
#include "social/views/profile/PlayerProfileImageButton.h"
#include "social/views/profile/PlayerProfileView.h"
#include "social/views/profile/ProfileChatNameplateView.h"
#include "social/views/profile/ProfileFrameItemView.h"
#include "social/views/profile/ProfileFrameView.h"

namespace Tovak::Play {

namespace {

using Profile = Application::Views::PlayerProfileView;
using CodePopUp = Application::Views::ReferralCodePopUpView;

// An unset reference counts as not shown, so optional markers need no check by the caller.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

std::optional<Engine::Vector2> PointOf(const Engine::Ref<Engine::Button>& button) {
    return button && button->IsInteractable() ? UiScreenPoint(*button) : std::nullopt;
}

// The element's centre while it lies inside the masked list around it (the whole screen without one).
std::optional<Engine::Vector2> InView(const Engine::Component& element) {
    const std::optional<Engine::Vector2> at = UiScreenPoint(element);
    // The mask is looked up just when there is a point. Without a point there is no view either,
    // so the return below hands back the empty result and never dereferences it.
    const auto* mask = at ? element.Object().GetComponentInParent<Engine::RectMask2D>() : nullptr;
    const std::optional<UiScreenRect> view = mask != nullptr ? UiScreenRectOf(*mask) : std::nullopt;
    constexpr float Margin = 30;
    return !view || view->Contains(*at, Margin) ? at : std::nullopt;
}

// The item's button while the item lies in the list's view, unlocked.
template <class Item>
std::optional<Engine::Vector2> Choosable(const std::vector<Item*>& items, Api::ItemId id) {
    // Entries may be null. An item whose lock is active is passed over, and an item with no lock
    // object counts as unlocked. The first match settles the answer, even if InView then finds it
    // outside the list.
    for (Item* item : items) {
        if (item != nullptr && item->ItemId() == id && item->_button &&
            !(item->_locked && item->_locked->Object().ActiveInHierarchy())) {
            return InView(*item->_button);
        }
    }
    return std::nullopt;
}

// Entries are copied without a null check, which is why Choosable and Marked test every item. A
// profile without a nameplate view gives an empty list, so lookups in it simply find nothing.
std::vector<Application::Views::ChatNameplateItemView*> Nameplates(const Profile& profile) {
    std::vector<Application::Views::ChatNameplateItemView*> items;
    if (profile._nameplateView) {
        for (const auto& item : profile._nameplateView->_nameplates) {
            items.push_back(item.Get());
        }
    }
    return items;
}

// Takes just the frames the view reports as shown, so a frame outside that set can be neither
// chosen nor found marked.
std::vector<Application::Views::ProfileFrameItemView*> Frames(const Profile& profile) {
    return profile._frameView ? profile._frameView->Shown()
                              : std::vector<Application::Views::ProfileFrameItemView*>{};
}

// The flag picks the marker: true reads the item's current mark, false its selected mark. The
// first item with the id decides, and an id that is not in the list reads as unmarked.
template <class Item>
bool Marked(const std::vector<Item*>& items, Api::ItemId id, bool current) {
    for (Item* item : items) {
        if (item != nullptr && item->ItemId() == id) {
            return Shown(current ? item->_current : item->_selected);
        }
    }
    return false;
}

}  // namespace

ProfileProbe::ProfileProbe(ProbeScope scope) : scope_(scope) {}

// Needs no open profile, as the button belongs to the lobby's top bar.
std::optional<Engine::Vector2> ProfileProbe::ProfileButton() const {
    const auto* hud = scope_.world.FindObjectOfType<Application::Views::TopHudView>();
    return hud != nullptr ? PointOf(hud->_playerProfileButton) : std::nullopt;
}

bool ProfileProbe::ProfileOpen() const {
    return OpenPopUp<Profile>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> ProfileProbe::ProfileClose() const {
    return ClosePoint(OpenPopUp<Profile>(scope_.world));
}

std::optional<Engine::Vector2> ProfileProbe::NameField() const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr && profile->_nameInput ? UiScreenPoint(*profile->_nameInput) : std::nullopt;
}

// An empty string means either an empty field or no open profile; ProfileOpen tells the two apart.
std::string ProfileProbe::NameTyped() const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr && profile->_nameInput ? profile->_nameInput->Text() : std::string();
}

// The text alone does not show that a warning is up, so the animator's "enabled" flag is read
// first and the text is returned just while that is set.
std::string ProfileProbe::Warning() const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    if (profile == nullptr || !profile->_warningMaxSymbols || !profile->_warningText ||
        !profile->_warningMaxSymbols->GetBool("enabled")) {
        return {};
    }
    return profile->_warningText->Text();
}

// The index counts from 0. With five pictures, 0 to 4 are accepted, while -1 and 5 give nothing.
// The negative test must come before the cast to an unsigned type, which would turn -1 into a huge
// index.
std::optional<Engine::Vector2> ProfileProbe::PictureButton(int index) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    if (profile == nullptr || index < 0 || index >= static_cast<int>(profile->_imageButtons.size())) {
        return std::nullopt;
    }
    const auto& button = profile->_imageButtons[static_cast<std::size_t>(index)];
    return button ? InView(*button) : std::nullopt;
}

// Works for a picture scrolled out of view too, since the selection is read from the button and
// not from its place on the screen.
bool ProfileProbe::PictureSelected(int index) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    if (profile == nullptr || index < 0 || index >= static_cast<int>(profile->_imageButtons.size())) {
        return false;
    }
    const auto& button = profile->_imageButtons[static_cast<std::size_t>(index)];
    return button && button->IsSelected();
}

// Nothing comes back for a closed profile, an unknown id, a locked frame or one scrolled out of
// its list, so an empty result does not tell which of these holds.
std::optional<Engine::Vector2> ProfileProbe::FrameButton(Api::ItemId item) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr ? Choosable(Frames(*profile), item) : std::nullopt;
}

// Selected and current are separate marks on the same item: this reads the first, FrameCurrent the
// second.
bool ProfileProbe::FrameSelected(Api::ItemId item) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr && Marked(Frames(*profile), item, false);
}

bool ProfileProbe::FrameCurrent(Api::ItemId item) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr && Marked(Frames(*profile), item, true);
}

std::optional<Engine::Vector2> ProfileProbe::NameplateButton(Api::ItemId item) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr ? Choosable(Nameplates(*profile), item) : std::nullopt;
}

bool ProfileProbe::NameplateSelected(Api::ItemId item) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr && Marked(Nameplates(*profile), item, false);
}

bool ProfileProbe::NameplateCurrent(Api::ItemId item) const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr && Marked(Nameplates(*profile), item, true);
}

// Gives a point just while the button is interactable, so an open profile alone is not enough.
std::optional<Engine::Vector2> ProfileProbe::SaveButton() const {
    const auto* profile = OpenPopUp<Profile>(scope_.world);
    return profile != nullptr ? PointOf(profile->_saveChangesButton) : std::nullopt;
}

// Checks the chat twice: the newest message in the view model must carry this text and nameplate,
// and a matching nameplate must be active on the screen.
bool ProfileProbe::ChatRowShowsNameplate(const std::string& line, Api::ItemId nameplate) const {
    auto chat = scope_.Service<Application::IChatViewModel>("Game");
    // The empty test also guards back() below, which must not be called on an empty list.
    if (chat == nullptr || chat->ChatMessages().Count() == 0) {
        return false;
    }
    const auto& last = chat->ChatMessages().Items().back();
    if (last->message() != line || last->nameplate() != nameplate) {
        return false;
    }
    // A row's nameplate shows only behind the name of a row that wears it.
    for (const auto* shown : scope_.world.FindObjectsOfType<Application::Views::ChatNameplateItemView>()) {
        // The profile lists its nameplates with the same item type, so those under a profile are
        // left out; otherwise an open profile could pass for a chat row.
        if (shown->ItemId() == nameplate && shown->Object().ActiveInHierarchy() &&
            shown->Object().GetComponentInParent<Profile>() == nullptr) {
            return true;
        }
    }
    return false;
}

// The menu object can be found while the menu is not active, so its state is checked before the
// button's.
std::optional<Engine::Vector2> ProfileProbe::MenuCodeButton() const {
    const auto* menu = scope_.world.FindObjectOfType<Application::Views::MenuView>();
    return menu != nullptr && menu->IsActive() ? PointOf(menu->_referralCodeButton) : std::nullopt;
}

bool ProfileProbe::CodeOpen() const {
    return OpenPopUp<CodePopUp>(scope_.world) != nullptr;
}

// Asks just for the field's place, not whether it takes input.
std::optional<Engine::Vector2> ProfileProbe::CodeField() const {
    const auto* popUp = OpenPopUp<CodePopUp>(scope_.world);
    return popUp != nullptr && popUp->_inputCode ? UiScreenPoint(*popUp->_inputCode) : std::nullopt;
}

std::string ProfileProbe::CodeTyped() const {
    const auto* popUp = OpenPopUp<CodePopUp>(scope_.world);
    return popUp != nullptr && popUp->_inputCode ? popUp->_inputCode->Text() : std::string();
}

// Empty while the submit button is not interactable, even though CodeOpen is true.
std::optional<Engine::Vector2> ProfileProbe::CodeSubmit() const {
    const auto* popUp = OpenPopUp<CodePopUp>(scope_.world);
    return popUp != nullptr ? PointOf(popUp->_submitButton) : std::nullopt;
}

}  // namespace Tovak::Play
