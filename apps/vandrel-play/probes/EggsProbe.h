#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Framework {
class APopUpView;
}  // namespace Tovak::Framework

namespace Tovak::Play {

// The eggs as a player meets them: the album's incubator with its four slots (each slot's state and its one
// button), its information button; the lobby's bottom bar counting the egg in progress down; the lobby's egg
// icon once it is ready; the opening pop-up with its egg and animal; the force-open and full-incubator
// pop-ups; the wild egg's receiving pop-up, the album's wild-egg panel and the confirmation of the animal.
class EggsProbe {
public:
    // A slot as the incubator shows it.
    enum class Slot { Missing, Empty, Ready, InstantOpen, Incubating, Completed };

    explicit EggsProbe(ProbeScope scope);

    // The pop-up is one of the eggs' own: opening, force-open or full incubator, wild egg.
    static bool IsEggsPopUp(const Framework::APopUpView& popUp);

    // The open album's incubator panel is shown with its slots.
    bool IncubatorShown() const;
    Slot SlotState(int index) const;
    // The button of the slot's state (START, OPEN NOW, the price, OPEN), while shown.
    std::optional<Engine::Vector2> SlotButton(int index) const;
    // The incubating slot's time left, as shown ("" without one).
    std::string IncubatingTime() const;
    std::optional<Engine::Vector2> InfoButton() const;

    // The lobby's bottom bar shows the incubation timer, and its text.
    std::string BottomBarTimer() const;
    // The lobby's egg icon, shown while an egg is ready to open.
    std::optional<Engine::Vector2> LobbyEggIcon() const;

    // The opening pop-up is open, its state (0 idle ... 4 finish; -1 while closed) and its tap.
    int OpeningState() const;
    std::optional<Engine::Vector2> OpeningTap() const;

    // The force-open (false) or full-incubator (true) pop-up is open, and its close.
    bool EggPopUpOpen(bool fullIncubator) const;
    std::optional<Engine::Vector2> EggPopUpClose(bool fullIncubator) const;

    // The wild egg's receiving pop-up and its confirm; the album's wild-egg panel; the confirmation of the
    // animal picked and its confirm.
    bool WildReceivingOpen() const;
    std::optional<Engine::Vector2> WildReceivingConfirm() const;
    bool WildSelectionShown() const;
    bool WildConfirmationOpen() const;
    std::optional<Engine::Vector2> WildConfirmationConfirm() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
