#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Api {
enum PullTabCardRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Play {

// The pull-tab party as a player meets it: its button in the lobby's icon column with the token balance and
// the countdown, and its pop-up: the shop's buy buttons, the card on show with its rows' paper strips, the
// milestone bar, the balance and the close button.
class PullTabProbe {
public:
    explicit PullTabProbe(ProbeScope scope);

    // The lobby button, while it shows, takes taps and no pop-up is open; its balance and countdown.
    std::optional<Engine::Vector2> LobbyButton() const;
    std::string ButtonBalance() const;
    std::string ButtonCountdown() const;

    bool PopUpOpen() const;
    // The shop shows, settled, with its configuration come.
    bool ShopShown() const;
    // The buy button of the rarity while it takes taps.
    std::optional<Engine::Vector2> BuyButton(Api::PullTabCardRarity rarity) const;
    // The card on show once the reveal screen has settled; "" while none.
    std::string CardOnShow() const;
    // The paper strip of the card's row (from 0) as a drag across it: its right end and its left end, on the
    // strip's middle line; none while the row is open or hidden.
    struct Strip {
        Engine::Vector2 right;
        Engine::Vector2 left;
    };
    std::optional<Strip> RowStrip(int row) const;
    bool RowOpen(int row) const;
    // The rows of the card on show whose reveal won (their completion effect played).
    int RowsWon() const;
    std::string Balance() const;
    std::string BarText() const;
    std::optional<Engine::Vector2> PopUpClose() const;
    // The rules panel over the pop-up: its button's text while it shows (empty otherwise), and the button.
    std::string RulesButtonText() const;
    std::optional<Engine::Vector2> RulesClose() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
