#include "apps/vandrel-play/probes/SocialProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "lobby/views/menu/MenuView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/friends/FriendRowView.h"
#include "social/views/hud/FriendsIconView.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"
#include "social/views/popups/ReferralFriendInvitePopupView.h"

namespace Tovak::Play {

namespace {

using FriendsPopUp = Application::Views::ReferralFriendInvitePopupView;

bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

SocialProbe::SocialProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> SocialProbe::MenuFriendsButton() const {
    const auto* menu = scope_.world.FindObjectOfType<Application::Views::MenuView>();
    return menu != nullptr && menu->_friendsButton ? UiScreenPoint(*menu->_friendsButton) : std::nullopt;
}

std::optional<Engine::Vector2> SocialProbe::FriendsIcon() const {
    const auto* icon = scope_.world.FindObjectOfType<Application::FriendsIconView>();
    return icon != nullptr && icon->_iconButton ? UiScreenPoint(*icon->_iconButton) : std::nullopt;
}

bool SocialProbe::FriendsIconMarked() const {
    const auto* icon = scope_.world.FindObjectOfType<Application::FriendsIconView>();

    return icon != nullptr && (Shown(icon->_badge) || Shown(icon->_newFriendsNotification));
}

bool SocialProbe::FriendsPopUpOpen() const {
    return OpenPopUp<FriendsPopUp>(scope_.world) != nullptr;
}

bool SocialProbe::FriendsPopUpReplaying() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->IsReplaying();
}

std::string SocialProbe::InvitesCounter() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->_friendsCountText ? popUp->_friendsCountText->Text() : std::string();
}

int SocialProbe::FriendRequestsShown() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    if (popUp == nullptr || !popUp->_friendRequestsView) {
        return 0;
    }
    int shown = 0;
    for (const Application::FriendRequestItemView* row : popUp->_friendRequestsView->Rows()) {
        shown += row != nullptr && row->Object().ActiveInHierarchy() ? 1 : 0;
    }
    return shown;
}

std::optional<Engine::Vector2> SocialProbe::FirstRequestAccept() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    if (popUp == nullptr || !popUp->_friendRequestsView) {
        return std::nullopt;
    }
    for (const Application::FriendRequestItemView* row : popUp->_friendRequestsView->Rows()) {
        if (row != nullptr && row->Object().ActiveInHierarchy() && row->_acceptButton) {
            return UiScreenPoint(*row->_acceptButton);
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> SocialProbe::LeaderboardTab() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->_showLeaderboardToggle ? UiScreenPoint(*popUp->_showLeaderboardToggle)
                                                             : std::nullopt;
}

bool SocialProbe::LeaderboardShown() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    const Application::Views::FriendsLeaderboardView* board =
        popUp != nullptr ? popUp->_friendsLeaderboardView.Get() : nullptr;
    const Application::Views::FriendsLeaderboardListAdapter* list =
        board != nullptr && board->Object().ActiveInHierarchy() ? board->_friendsLeaderboardList.Get()
                                                                : nullptr;
    return list != nullptr && !list->IsFetching() && list->PinnedPosition() > 0;
}

std::optional<Engine::Vector2> SocialProbe::FriendsPopUpClose() const {
    return ClosePoint(OpenPopUp<FriendsPopUp>(scope_.world));
}

}  // namespace Tovak::Play
