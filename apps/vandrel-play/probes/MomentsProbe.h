#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Play {

// The moments as a player meets them: the welcome pack's intro, a pack's pop-up (its stage and COLLECT), the
// lobby's MOMENTS button with its info line, the album with its tutorial, set tiles, menu, card history and
// past albums, a set's pop-up with its cards and zoom, and a completed set's reward.
class MomentsProbe {
public:
    explicit MomentsProbe(ProbeScope scope);

    // The pop-up is one of the moments' own: the intro, a pack, the album, a set's or the album's reward.
    static bool IsMomentsPopUp(const Framework::APopUpView& popUp);

    bool IntroOpen() const;
    std::optional<Engine::Vector2> IntroConfirm() const;

    // The pack pop-up's staging (0 off ... 4 cards visible; -1 while no pack is open), its stage and COLLECT.
    int PackState() const;
    // The headline and the line naming what granted the pack.
    std::string PackTrigger() const;
    std::optional<Engine::Vector2> PackStage() const;
    std::optional<Engine::Vector2> PackCollect() const;
    // SEE ALBUM, shown on a batch's last pack once its cards are dealt.
    std::optional<Engine::Vector2> PackSeeAlbum() const;

    // The lobby's bottom bar MOMENTS and the info line the moments lay over it.
    std::optional<Engine::Vector2> LobbyButton() const;
    std::string LobbyButtonInfo() const;
    bool LobbyButtonNewBadge() const;

    // The album is open with its set tiles; its close and menu.
    bool AlbumOpen() const;
    int AlbumSets() const;
    std::optional<Engine::Vector2> AlbumClose() const;
    std::optional<Engine::Vector2> AlbumMenu() const;
    // The tutorial over the album: its page (-1 while closed), next and done.
    int TutorialPage() const;
    std::optional<Engine::Vector2> TutorialNext() const;
    std::optional<Engine::Vector2> TutorialDone() const;
    // The menu's entries, while it shows.
    std::optional<Engine::Vector2> MenuHistory() const;
    std::optional<Engine::Vector2> MenuPastAlbums() const;
    std::optional<Engine::Vector2> MenuClose() const;

    // The set pop-up open last in the album (or the past album): its set, its owned card's tap, the zoom and
    // its close.
    std::string OpenSet() const;
    std::optional<Engine::Vector2> OwnedCard() const;
    bool CardZoomed() const;
    std::optional<Engine::Vector2> ZoomOverlay() const;
    std::optional<Engine::Vector2> SetClose() const;

    // The card history's rows loaded, and its close; -1 while it is not open.
    int HistoryRows() const;
    std::optional<Engine::Vector2> HistoryClose() const;
    // The past albums listed (-1 while not open), the first one's cell; the past album open, its back button.
    int PastAlbums() const;
    std::optional<Engine::Vector2> PastAlbumCell() const;
    bool PastAlbumOpen() const;
    std::optional<Engine::Vector2> PastAlbumBack() const;

    // A completed set's reward: open with its logo, its COLLECT.
    bool SetCompleteShown() const;
    std::optional<Engine::Vector2> SetCompleteCollect() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
