/*
 * Reads the live room from three sources: views found in the world, the chat model resolved as a
 * service of the "Game" scene, and the pop-ups that are open at the moment. Each call looks its
 * source up again, so an answer holds only for the moment it is asked. A source that is not there
 * gives no point or false, which makes the questions usable before the room has loaded.
 */
#include "apps/vandrel-play/probes/RoomProbe.h"

#include <memory>

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/Leaderboard.pb.h"
#include "protocol/common/LeaderboardRewardData.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/chat/AChatView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardIconView.h"
#include "room/views/leagues/LeaderboardPopUpView.h"
#include "room/views/leagues/LeaderboardRewardPopUpView.h"
#include "room/views/video/VideoBreakSurfaceView.h"

namespace Tovak::Play {

namespace Views = Application::Views;

RoomProbe::RoomProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> RoomProbe::ChatField() const {
    const auto* panel = scope_.world.FindObjectOfType<Views::ChatView>();
    return panel != nullptr && panel->_messageText ? UiScreenPoint(*panel->_messageText) : std::nullopt;
}

bool RoomProbe::ChatEndsWith(const std::string& line) const {
    // The line is compared with the chat's model, not with the rows drawn on screen, so a true
    // answer does not prove that the row is visible yet.
    auto chat = scope_.Service<Application::IChatViewModel>("Game");
    // The count is tested before back() because taking the last item of an empty list is
    // undefined. The match is exact and looks at the last message only, so a newer message from
    // anyone turns the answer false.
    return chat != nullptr && chat->ChatMessages().Count() > 0 &&
           chat->ChatMessages().Items().back()->message() == line;
}

std::optional<Engine::Vector2> RoomProbe::ThumbsUpButton() const {
    const auto* thumbs = scope_.world.FindObjectOfType<Views::ThumbsUpButtonView>();
    return thumbs != nullptr && thumbs->_sendGiftButton ? UiScreenPoint(*thumbs->_sendGiftButton)
                                                        : std::nullopt;
}

bool RoomProbe::GiftPlaying() const {
    // The view's mere presence is the signal; no playing state is read from it.
    return scope_.world.FindObjectOfType<Views::GiftAnimationView>() != nullptr;
}

bool RoomProbe::VideoBreakShown() const {
    Engine::Scene* room = scope_.project.Scenes().GetSceneByName("Game");
    // The clip is looked up through the room scene's own composition, so a missing scene ends the
    // question before any view is touched.
    const Views::VideoBreakSurfaceView* clip =
        room != nullptr ? Views::RoomScreenComposition::FindVideoViews(*room).breakClip : nullptr;
    // ActiveSelf reads the surface's own switch and ignores its parents, so this tells whether the
    // surface was turned on and not whether the whole chain above it is active.
    return clip != nullptr && clip->_videoSurface && clip->_videoSurface->ActiveSelf();
}

std::optional<Engine::Vector2> RoomProbe::LeagueIcon() const {
    const auto* icon = scope_.world.FindObjectOfType<Views::LeaderboardIconView>();
    return icon != nullptr && icon->_openPopupButton ? UiScreenPoint(*icon->_openPopupButton) : std::nullopt;
}

bool RoomProbe::LeaguePointsFlying() const {
    const auto* copy = scope_.world.FindObjectOfType<Views::FlyingTokenLeaderboardIconView>(true);
    // Finding the flying icon is not enough: one that exists but is switched off counts as not
    // flying.
    return copy != nullptr && copy->Object().ActiveSelf();
}

bool RoomProbe::LeagueChangeOpen() const {
    return OpenPopUp<Views::LeaderboardRewardPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> RoomProbe::LeagueChangeConfirm() const {
    // The lookup yields null while this pop-up is not open, and that null is passed straight on,
    // so ConfirmPoint has to accept it.
    return ConfirmPoint(OpenPopUp<Views::LeaderboardRewardPopUpView>(scope_.world));
}

bool RoomProbe::LeagueTableOpen() const {
    return OpenPopUp<Views::LeaderboardPopUpView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> RoomProbe::LeagueTableClose() const {
    // As with the confirm point, ClosePoint receives null while the table is closed.
    return ClosePoint(OpenPopUp<Views::LeaderboardPopUpView>(scope_.world));
}

}  // namespace Tovak::Play
