/*
 * Answers questions about the inbox by reading the live objects at each call; the probe keeps
 * nothing but its scope. The session's counts and texts come from the inbox service in the
 * "Overlay" context, while tiles, the message and the video are read from whichever pop-up is open
 * now. A missing service, pop-up or element becomes -1, 0, false, an empty string or no point, so
 * callers can poll before the screen exists. To press a tile, a caller alternates between asking
 * for its button and swiping toward it until the button has a point.
 */
#include "apps/vandrel-play/probes/InboxProbe.h"

#include <algorithm>
#include <vector>

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/BonusReward.pb.h"
#include "social/contracts/IInboxMessage.h"
#include "social/contracts/IInboxService.h"
#include "social/views/inbox/InboxHudView.h"
#include "social/views/inbox/InboxTile.h"
#include "social/views/inbox/InboxView.h"
#include "social/views/messages/HostCameoPopUpView.h"
#include "social/views/messages/PlayerMessagePopUpView.h"

namespace Tovak::Play {

namespace {

using Application::Views::AInboxTileView;
using Application::Views::HostCameoPopUpView;
using Application::Views::InboxTile;
using Application::Views::InboxView;
using Application::Views::PlayerMessagePopUpView;

// Needs the whole parent chain active, so an object switched on under a hidden panel counts as not
// shown. An unset reference counts as not shown too.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

// Being visible is not enough here: a button that is drawn but disabled, such as a locked tile's,
// is refused.
bool Pressable(const Engine::Ref<Engine::Button>& button) {
    return button && button->Object().ActiveInHierarchy() && button->IsInteractable();
}

// The nth tile whose button reads so, in the list's order.
const InboxTile* TileWith(const InboxView& inbox, const std::string& caption, int nth = 0) {
    // The count goes down only on a caption match, because the && chain stops before nth--
    // otherwise. With nth = 1, the first match compares 1 with 0 and leaves 0, and the second
    // match is returned. Tiles that are not an InboxTile, or have no button label, neither match
    // nor use up the count.
    for (AInboxTileView* tile : inbox.Tiles()) {
        const auto* small = dynamic_cast<const InboxTile*>(tile);
        if (small != nullptr && small->_buttonText && small->_buttonText->Text() == caption && nth-- == 0) {
            return small;
        }
    }
    return nullptr;
}

// The masked list around the tiles, on the screen.
std::optional<UiScreenRect> ListView(const InboxView& inbox) {
    // The rectangle is that of the container's parent, not of the container that holds the tiles.
    // A container without a parent, or a parent without a RectTransform, gives no view, and then
    // neither a tap nor a swipe is offered.
    const Engine::SceneObject* container = inbox._container.Get();
    const Engine::SceneObject* list = container != nullptr ? container->Parent() : nullptr;
    const auto* rect = list != nullptr ? list->GetComponent<Engine::RectTransform>() : nullptr;
    return rect != nullptr ? UiScreenRectOf(*rect) : std::nullopt;
}

// How far inside the list's view a tile's button must lie to be tapped.
constexpr float ViewMargin = 40;

}  // namespace

InboxProbe::InboxProbe(ProbeScope scope) : scope_(scope) {}

int InboxProbe::Listed() const {
    // -1 keeps "no session yet" apart from 0, an inbox that is there and empty.
    auto inbox = scope_.Service<Application::IInboxService>("Overlay");
    return inbox != nullptr ? inbox->Messages().Count() : -1;
}

int InboxProbe::Unread() const {
    auto inbox = scope_.Service<Application::IInboxService>("Overlay");
    return inbox != nullptr ? inbox->NewMessages().Value() : -1;
}

bool InboxProbe::ListsText(const std::string& text) const {
    auto inbox = scope_.Service<Application::IInboxService>("Overlay");
    if (inbox == nullptr) {
        return false;
    }
    // The text must match in full; a part of a message does not count. Null entries in the list
    // are passed over.
    const auto& messages = inbox->Messages().Items();
    return std::any_of(messages.begin(), messages.end(), [&text](const auto& message) {
        return message != nullptr && message->Message() == text;
    });
}

std::string InboxProbe::Badge() const {
    const auto* hud = scope_.world.FindObjectOfType<Application::Views::InboxHudView>();
    // The label may still hold text while its container is hidden, so the container decides
    // whether there is a badge at all.
    return hud != nullptr && Shown(hud->_counterContainer) && hud->_inboxCounter ? hud->_inboxCounter->Text()
                                                                                 : std::string();
}

int InboxProbe::Tiles() const {
    const auto* inbox = OpenPopUp<InboxView>(scope_.world);
    // Counts tiles of every kind, also those the search by caption skips, so this number can
    // exceed the tiles that can be found by caption. A closed inbox reads as 0, the same as an
    // open one without tiles.
    return inbox != nullptr ? static_cast<int>(inbox->Tiles().size()) : 0;
}

std::string InboxProbe::FirstTileText() const {
    const auto* inbox = OpenPopUp<InboxView>(scope_.world);
    if (inbox == nullptr || inbox->Tiles().empty()) {
        return {};
    }
    const AInboxTileView* first = inbox->Tiles().front();
    return first->_text ? first->_text->Text() : std::string();
}

int InboxProbe::TilesMarkedNew() const {
    const auto* inbox = OpenPopUp<InboxView>(scope_.world);
    if (inbox == nullptr) {
        return 0;
    }
    const std::vector<AInboxTileView*> tiles = inbox->Tiles();
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                          [](const AInboxTileView* tile) { return Shown(tile->_isNew); }));
}

bool InboxProbe::TileLocked(const std::string& caption) const {
    const auto* inbox = OpenPopUp<InboxView>(scope_.world);
    // Goes through the tiles of this caption one by one until TileWith finds no further one, which
    // ends the loop. If the second of three is locked, nth = 0 is passed over and nth = 1 answers
    // true. A button that cannot be pressed is not enough; the lock object must show as well.
    for (int nth = 0; inbox != nullptr; ++nth) {
        const InboxTile* tile = TileWith(*inbox, caption, nth);
        if (tile == nullptr) {
            return false;
        }
        if (tile->_button && !tile->_button->IsInteractable() && Shown(tile->_lockObject)) {
            return true;
        }
    }
    return false;
}

std::optional<Engine::Vector2> InboxProbe::TileButton(const std::string& caption, int nth) const {
    const auto* inbox = OpenPopUp<InboxView>(scope_.world);
    const std::optional<UiScreenRect> view = inbox != nullptr ? ListView(*inbox) : std::nullopt;
    const InboxTile* tile = inbox != nullptr ? TileWith(*inbox, caption, nth) : nullptr;
    // A tile scrolled out of the list still exists and may be pressable, hence the extra test
    // against the view below. Without it a tap could land on whatever lies outside the list.
    if (!view || tile == nullptr || !Pressable(tile->_button)) {
        return std::nullopt;
    }
    const std::optional<Engine::Vector2> at = UiScreenPoint(*tile->_button);
    return at && view->Contains(*at, ViewMargin) ? at : std::nullopt;
}

std::optional<std::pair<Engine::Vector2, Engine::Vector2>> InboxProbe::SwipeToward(const std::string& caption,
                                                                                   int nth) const {
    const auto* inbox = OpenPopUp<InboxView>(scope_.world);
    const std::optional<UiScreenRect> view = inbox != nullptr ? ListView(*inbox) : std::nullopt;
    const InboxTile* tile = inbox != nullptr ? TileWith(*inbox, caption, nth) : nullptr;
    const std::optional<Engine::Vector2> at =
        tile != nullptr && tile->_button ? UiScreenPoint(*tile->_button) : std::nullopt;
    // The mirror of TileButton's last test, with the same margin, so a tile is either in view or
    // worth a swipe, not both. Unlike TileButton this does not ask that the button be pressable,
    // so a locked tile can be brought into view too.
    if (!view || !at || view->Contains(*at, ViewMargin)) {
        return std::nullopt;
    }
    // The finger moves the list with it: the tile toward the view's centre, at most a third of the view.
    const Engine::Vector2 centre = (view->min + view->max) * 0.5f;
    // With a view from y 400 to 1600 the centre is 1000 and the reach 400. A tile at y 100 would
    // need 900, is held to 400, and the swipe runs from 1000 to 1400; a far tile therefore takes
    // several swipes, each worked out afresh from where the tile then lies.
    const float reach = (view->max.y - view->min.y) / 3;
    const float moved = std::clamp(centre.y - at->y, -reach, reach);
    return std::make_pair(centre, Engine::Vector2{centre.x, centre.y + moved});
}

bool InboxProbe::MessageOpen(bool emergency) const {
    const auto* popUp = OpenPopUp<PlayerMessagePopUpView>(scope_.world);
    // The layout must equal the one asked for: false means the ordinary layout, not "either", so
    // an open emergency message answers false to it.
    return popUp != nullptr && Shown(popUp->_emergencyButtons) == emergency;
}

std::optional<Engine::Vector2> InboxProbe::MessageClose() const {
    const auto* popUp = OpenPopUp<PlayerMessagePopUpView>(scope_.world);
    if (popUp == nullptr) {
        return std::nullopt;
    }
    // The emergency layout has its own cross; without one, or in the ordinary layout, the pop-up's
    // common close point is used.
    if (Shown(popUp->_emergencyButtons) && popUp->_closeButtonX) {
        return UiScreenPoint(*popUp->_closeButtonX);
    }
    return ClosePoint(popUp);
}

bool InboxProbe::CameoOpen() const {
    return OpenPopUp<HostCameoPopUpView>(scope_.world) != nullptr;
}

bool InboxProbe::CameoReady() const {
    const auto* popUp = OpenPopUp<HostCameoPopUpView>(scope_.world);
    // Stricter than CameoPlay, which asks only for a pressable button: here an error or a loader
    // on show also means not ready.
    return popUp != nullptr && Pressable(popUp->_playButton) && !Shown(popUp->_errorUI) &&
           !Shown(popUp->_loader);
}

std::optional<Engine::Vector2> InboxProbe::CameoPlay() const {
    const auto* popUp = OpenPopUp<HostCameoPopUpView>(scope_.world);
    return popUp != nullptr && Pressable(popUp->_playButton) ? UiScreenPoint(*popUp->_playButton)
                                                             : std::nullopt;
}

bool InboxProbe::CameoPlaying() const {
    const auto* popUp = OpenPopUp<HostCameoPopUpView>(scope_.world);
    // An error on show overrides the view's own playing state.
    return popUp != nullptr && popUp->IsPlaying() && !Shown(popUp->_errorUI);
}

std::optional<Engine::Vector2> InboxProbe::CameoClose() const {
    return ClosePoint(OpenPopUp<HostCameoPopUpView>(scope_.world));
}

}  // namespace Tovak::Play
