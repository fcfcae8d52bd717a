/*
 * Reads host mode in two stages: the side menu and room picker, then the strip in the host-mode
 * scene. Most strip queries go through one helper that yields the strip only while its object is
 * active, so a hidden strip reads as empty text, false or no point. Loading screens matter to
 * StripShown alone, so a caller should wait for it before relying on the other strip queries. The
 * message box and the camera picture are found on their own, without the strip.
 */
#include "apps/vandrel-play/probes/HostModeProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "host/views/mode/HostModeHudView.h"
#include "host/views/mode/HostModeMessageView.h"
#include "host/views/mode/HostModeNotificationView.h"
#include "lobby/views/loading/BaseLoadingScreenView.h"
#include "lobby/views/menu/HostModeRoomPickPopupView.h"
#include "lobby/views/menu/MenuView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/video/ChromaKeyView.h"

namespace Tovak::Play {

namespace {

// An unset reference counts as hidden.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

HostModeProbe::HostModeProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> HostModeProbe::MenuHostModeButton() const {
    const auto* menu = scope_.world.FindObjectOfType<Application::Views::MenuView>();
    return menu != nullptr && menu->_buttonHostGameMode ? UiScreenPoint(*menu->_buttonHostGameMode)
                                                        : std::nullopt;
}

std::optional<Engine::Vector2> HostModeProbe::FirstPickedRoom() const {
    const auto* picker = scope_.world.FindObjectOfType<Application::Views::HostModeRoomPickPopupView>();
    // A picker can exist before it lists rooms, so an empty list ends the search here.
    if (picker == nullptr || picker->EntryCount() == 0 || !picker->content) {
        return std::nullopt;
    }
    // Goes through the children in order and skips those that are inactive or have no button. If
    // child 0 is hidden and child 1 is an active button, child 1 is the first room.
    for (const Engine::SceneObject* entry : picker->content->Children()) {
        const auto* button = entry->GetComponent<Engine::Button>();
        if (button != nullptr && entry->ActiveInHierarchy()) {
            return UiScreenPoint(*button);
        }
    }
    return std::nullopt;
}

namespace {

// Turns an inactive strip into nullptr, so the queries below need one test for both "absent" and
// "hidden".
const BingoClient::HostModeHudView* Hud(const Engine::World& world) {
    const auto* hud = world.FindObjectOfType<BingoClient::HostModeHudView>();
    return hud != nullptr && hud->Object().ActiveInHierarchy() ? hud : nullptr;
}

}  // namespace

bool HostModeProbe::StripShown() const {
    // A single active loading screen is enough to answer false, whatever the strip's own state,
    // since it would cover the strip.
    for (const auto* loading :
         scope_.world.FindObjectsOfType<Application::Views::BaseLoadingScreenView>(false)) {
        if (loading->_loadingScreen && loading->_loadingScreen->ActiveInHierarchy()) {
            return false;
        }
    }
    return Hud(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> HostModeProbe::PlayStopButton() const {
    const auto* hud = Hud(scope_.world);
    return hud != nullptr && hud->_playStopButton ? UiScreenPoint(*hud->_playStopButton) : std::nullopt;
}

// An empty string means either no strip or a label without text; StripShown separates the two.
std::string HostModeProbe::LiveText() const {
    const auto* hud = Hud(scope_.world);
    return hud != nullptr && hud->_liveText ? hud->_liveText->Text() : std::string();
}

bool HostModeProbe::LiveBadgeShown() const {
    const auto* hud = Hud(scope_.world);
    return hud != nullptr && Shown(hud->_liveBadge);
}

bool HostModeProbe::QueueBadgeShown() const {
    const auto* hud = Hud(scope_.world);
    return hud != nullptr && Shown(hud->_queueBadge);
}

bool HostModeProbe::OfflineBadgeShown() const {
    const auto* hud = Hud(scope_.world);
    return hud != nullptr && Shown(hud->_disconnectedBadge);
}

std::string HostModeProbe::QueueText() const {
    const auto* hud = Hud(scope_.world);
    return hud != nullptr && hud->_queuePositionText ? hud->_queuePositionText->Text() : std::string();
}

bool HostModeProbe::BannerShows(const std::string& text) const {
    const auto* hud = Hud(scope_.world);
    const BingoClient::HostModeNotificationView* banner =
        hud != nullptr ? hud->_notificationView.Get() : nullptr;
    // The text alone would match while the banner is still growing, so the scale is tested too:
    // 0.5 is too early, 1 passes. The limit sits just under 1 so that a float ending slightly
    // short still counts.
    return banner != nullptr && banner->_text && banner->_text->Text() == text &&
           banner->Object().Transform().LocalScale().x > 0.99f;
}

// Follows the box to its host message panel and compares the whole text; a missing link on the way
// gives false.
bool HostModeProbe::MessageShows(const std::string& text) const {
    const auto* box = scope_.world.FindObjectOfType<BingoClient::HostModeMessageView>();
    const Application::Views::HostMessageView* panel = box != nullptr ? box->_hostMessageView.Get() : nullptr;
    return panel != nullptr && panel->_message && panel->_message->Text() == text;
}

bool HostModeProbe::CameraPreviewShown() const {
    const auto* chroma = scope_.world.FindObjectOfType<Application::Views::ChromaKeyView>();
    const Engine::SceneObject* surface = chroma != nullptr ? chroma->_localVideoSurface.Get() : nullptr;
    const auto* picture = surface != nullptr ? surface->GetComponent<Engine::RawImage>() : nullptr;
    // A visible surface is not enough: it needs a texture to draw, so the answer stays false until
    // a picture has been assigned. A non-null picture also proves that the surface exists, which
    // the next test relies on.
    return picture != nullptr && surface->ActiveInHierarchy() && picture->Texture() != nullptr;
}

}  // namespace Tovak::Play
