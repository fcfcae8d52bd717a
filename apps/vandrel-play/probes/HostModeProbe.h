#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// Host mode as a streaming player meets it: the side menu's host-mode entry and the room picker it opens,
// then, in the host-mode scene, the strip's play/stop, its badges and live text, the banner and the message
// box.
class HostModeProbe {
public:
    explicit HostModeProbe(ProbeScope scope);

    // The side menu's host-mode button while the menu shows it.
    std::optional<Engine::Vector2> MenuHostModeButton() const;
    // The picker's first room button while it lists rooms.
    std::optional<Engine::Vector2> FirstPickedRoom() const;

    // The strip, once the host-mode scene shows it and no loading screen covers it.
    bool StripShown() const;
    std::optional<Engine::Vector2> PlayStopButton() const;
    std::string LiveText() const;
    bool LiveBadgeShown() const;
    bool QueueBadgeShown() const;
    bool OfflineBadgeShown() const;
    std::string QueueText() const;
    // The banner has grown to full size with this text.
    bool BannerShows(const std::string& text) const;
    // The message box's host message panel shows this text.
    bool MessageShows(const std::string& text) const;
    // The player's camera picture (or the test card) shows behind the scene's panels.
    bool CameraPreviewShown() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
