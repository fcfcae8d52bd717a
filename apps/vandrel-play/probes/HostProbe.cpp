/*
 * Looks at the host application's scene through the world it is given and finds the views again on
 * each call. Small helpers settle visibility, so most queries only name the view and the part they
 * want. Chat queries share one row search, and the menu's room queries share one lookup of the
 * open menu. Changing room follows an order: the caption gives a point while the list is closed,
 * an option while it is open, and the switch button is separate from both.
 */
#include "apps/vandrel-play/probes/HostProbe.h"

#include "apps/vandrel-host/HostShowGameService.h"
#include "apps/vandrel-host/views/chat/HostChatItemViewsHolder.h"
#include "apps/vandrel-host/views/chat/HostChatListView.h"
#include "apps/vandrel-host/views/chat/HostChatView.h"
#include "apps/vandrel-host/views/chat/HostConfirmationView.h"
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "apps/vandrel-host/views/gifts/HostGiftView.h"
#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"
#include "apps/vandrel-host/views/info/HostBallView.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/info/HostJackpotWinnerView.h"
#include "apps/vandrel-host/views/info/HostNextRoundView.h"
#include "apps/vandrel-host/views/menu/HostMenuView.h"
#include "apps/vandrel-host/views/window/ExitToSceneView.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "framework/ui/Dropdown.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::Play {

namespace Views = HostApplication::Views;

namespace {

// For references to components, whose active state lives on the object they belong to. An unset
// reference counts as hidden.
template <class T>
bool Shown(const Engine::Ref<T>& part) {
    return part && part->Object().ActiveInHierarchy();
}

// Scene objects have no Object() to go through, so they need their own overload; as a non-template
// it is preferred over the one above for this type.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

// Tests visibility before dereferencing, so an unset part gives nullopt. It does not ask whether a
// button is interactable.
template <class T>
std::optional<Engine::Vector2> PointOf(const Engine::Ref<T>& part) {
    return Shown(part) ? UiScreenPoint(*part) : std::nullopt;
}

// The main chat (chat lines), not the newcomers list.
const Views::HostChatView* MainChat(const Engine::World& world) {
    for (const Views::HostChatView* chat : world.FindObjectsOfType<Views::HostChatView>(false)) {
        // The same view class serves more than one list, so the kind of message it receives tells
        // them apart.
        if (chat->_receiveMessageType == Views::HostChatView::ChatMessageType) {
            return chat;
        }
    }
    return nullptr;
}

// Finds the row with exactly this message, lowest index first, so of two equal lines the earlier
// index is returned.
const Views::HostChatItemViewsHolder* RowShowing(const Engine::World& world, const std::string& line) {
    const Views::HostChatView* chat = MainChat(world);
    const Views::HostChatListView* list = chat != nullptr ? chat->ChatList() : nullptr;
    if (list == nullptr) {
        return nullptr;
    }
    for (int index = 0; index < list->Count(); ++index) {
        // The list hands out a holder only for a row in view, so a line scrolled out of sight is
        // not found. The cast relies on the chat list using this holder type for its rows.
        const auto* row =
            static_cast<const Views::HostChatItemViewsHolder*>(list->GetItemViewsHolderIfVisible(index));
        if (row != nullptr && row->Message() != nullptr && row->Message()->message() == line) {
            return row;
        }
    }
    return nullptr;
}

// Returns nullptr for a closed panel, so a caller needs just one test before using its buttons.
const Views::HostPlayerInfoView* PlayerPanel(const Engine::World& world) {
    const auto* panel = world.FindObjectOfType<Views::HostPlayerInfoView>();
    return panel != nullptr && panel->Object().ActiveInHierarchy() ? panel : nullptr;
}

}  // namespace

HostProbe::HostProbe(const Engine::World& world) : world_(world) {}

// Asks for a started view as well as an active one, so a scene whose view has not started yet does
// not count as shown.
bool HostProbe::HostSceneShown() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    return info != nullptr && info->IsStarted() && info->Object().ActiveInHierarchy();
}

bool HostProbe::RoomJoined() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    // Joined means that the loading screen's own flag is off. ActiveSelf is used, so hiding a
    // parent object does not pass for having joined. Without a loading screen to ask, the answer
    // is false.
    return info != nullptr && info->_loadingScreen && !info->_loadingScreen->ActiveSelf();
}

// 0 stands for "no ball": the strip is absent or its large ball is hidden. The number is read only
// while the ball shows, so a value kept by a hidden ball is not reported.
int HostProbe::CurrentBall() const {
    const auto* strip = world_.FindObjectOfType<Views::HostBallCallsHistoryView>();
    return strip != nullptr && Shown(strip->_hugeCurrentBall) ? strip->_hugeCurrentBall->BallNumber() : 0;
}

std::string HostProbe::BallsCount() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    return info != nullptr && info->_ballsCountText ? info->_ballsCountText->Text() : std::string();
}

bool HostProbe::CountdownShown() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    return info != nullptr && Shown(info->_nextRound);
}

// Counts the rows that are visible, not the length of the list: with three rows of which two are
// shown, the answer is 2.
int HostProbe::JackpotSenders() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    int shown = 0;
    if (info != nullptr) {
        for (const Engine::Ref<Views::HostJackpotWinnerView>& row : info->_jackpotWinnerViews) {
            shown += Shown(row) ? 1 : 0;
        }
    }
    return shown;
}

// Counts the tiles the gift view holds, without asking whether they are visible.
int HostProbe::GiftTiles() const {
    const auto* gifts = world_.FindObjectOfType<Views::HostGiftView>();
    return gifts != nullptr ? static_cast<int>(gifts->Tiles().size()) : 0;
}

// A visible line can still give no point when its row has no click button; ChatShows is then true
// for the same text.
std::optional<Engine::Vector2> HostProbe::ChatRow(const std::string& line) const {
    const Views::HostChatItemViewsHolder* row = RowShowing(world_, line);
    return row != nullptr && row->ClickButton ? UiScreenPoint(*row->ClickButton) : std::nullopt;
}

bool HostProbe::ChatShows(const std::string& line) const {
    return RowShowing(world_, line) != nullptr;
}

std::optional<Engine::Vector2> HostProbe::MuteButton() const {
    const Views::HostPlayerInfoView* panel = PlayerPanel(world_);
    return panel != nullptr ? PointOf(panel->_muteButton) : std::nullopt;
}

// Both the view and its button have to be shown, so a prompt that is closed gives no point.
std::optional<Engine::Vector2> HostProbe::ConfirmButton() const {
    const auto* confirm = world_.FindObjectOfType<Views::HostConfirmationView>();
    return confirm != nullptr && confirm->Object().ActiveInHierarchy() ? PointOf(confirm->_confirmButton)
                                                                       : std::nullopt;
}

bool HostProbe::PlayerPanelShown() const {
    return PlayerPanel(world_) != nullptr;
}

// The service is itself found in the world like a view, and its close button gives a point only
// while shown.
std::optional<Engine::Vector2> HostProbe::ShowGameCloseButton() const {
    const auto* games = world_.FindObjectOfType<HostApplication::HostShowGameService>();
    return games != nullptr ? PointOf(games->_closeButton) : std::nullopt;
}

std::optional<Engine::Vector2> HostProbe::MenuButton() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    return info != nullptr ? PointOf(info->_menuButton) : std::nullopt;
}

// Asks the info view for its menu, whereas the queries below look the menu view up directly.
bool HostProbe::MenuShown() const {
    const auto* info = world_.FindObjectOfType<Views::HostInfoView>();
    return info != nullptr && Shown(info->_menuView);
}

namespace {

// Gate for the queries that need the menu open; a closed menu gives the same nullptr as an absent
// one.
const Views::HostMenuView* OpenMenu(const Engine::World& world) {
    const auto* menu = world.FindObjectOfType<Views::HostMenuView>();
    return menu != nullptr && menu->Object().ActiveInHierarchy() ? menu : nullptr;
}

}  // namespace

// Gives a point only while the list is closed, since a tap is then what opens it. Once it is open,
// MenuRoomOption takes over.
std::optional<Engine::Vector2> HostProbe::MenuRoomsCaption() const {
    const Views::HostMenuView* menu = OpenMenu(world_);
    const Framework::Dropdown* rooms = menu != nullptr ? menu->_changeRoomDropdown.Get() : nullptr;
    return rooms != nullptr && !rooms->IsOpen() ? PointOf(rooms->_captionButton) : std::nullopt;
}

std::optional<Engine::Vector2> HostProbe::MenuRoomOption(const std::string& text) const {
    const Views::HostMenuView* menu = OpenMenu(world_);
    const Framework::Dropdown* rooms = menu != nullptr ? menu->_changeRoomDropdown.Get() : nullptr;
    if (rooms == nullptr || !rooms->IsOpen()) {
        return std::nullopt;
    }
    const std::vector<std::string>& options = rooms->Options();
    for (std::size_t index = 0; index < options.size(); ++index) {
        // The text has to match exactly. A match whose button is hidden does not stop the search:
        // for options "A", "B", "A" with the first button hidden, asking for "A" gives the button
        // at index 2.
        if (options[index] != text) {
            continue;
        }
        // Options and their buttons share the same index.
        const Engine::Button* option = rooms->OptionButton(static_cast<int>(index));
        if (option != nullptr && option->Object().ActiveInHierarchy()) {
            return UiScreenPoint(*option);
        }
    }
    return std::nullopt;
}

// Works whether the list is open or closed, but needs the menu open; otherwise the text is empty.
std::string HostProbe::MenuSelectedRoom() const {
    const Views::HostMenuView* menu = OpenMenu(world_);
    const Framework::Dropdown* rooms = menu != nullptr ? menu->_changeRoomDropdown.Get() : nullptr;
    return rooms != nullptr ? rooms->SelectedText() : std::string();
}

std::optional<Engine::Vector2> HostProbe::MenuSwitchButton() const {
    const Views::HostMenuView* menu = OpenMenu(world_);
    return menu != nullptr ? PointOf(menu->_changeRoomButton) : std::nullopt;
}

std::optional<Engine::Vector2> HostProbe::MenuCopyButton() const {
    const Views::HostMenuView* menu = OpenMenu(world_);
    return menu != nullptr ? PointOf(menu->_copyButton) : std::nullopt;
}

// Does not use OpenMenu, which would give nullptr for a closed menu. The search argument includes
// inactive objects, so the name can be read without opening the menu first.
std::string HostProbe::WatchedRoomName() const {
    // The menu keeps it while closed.
    const auto* menu = world_.FindObjectOfType<Views::HostMenuView>(true);
    return menu != nullptr && menu->_roomName ? menu->_roomName->Text() : std::string();
}

// Tests the prompt's inner object rather than the view, which can be present while the prompt is
// hidden.
bool HostProbe::ExitPromptShown() const {
    const auto* exit = world_.FindObjectOfType<Views::ExitToSceneView>();
    return exit != nullptr && Shown(exit->_activeObject);
}

}  // namespace Tovak::Play
