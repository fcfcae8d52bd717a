/*
 * Reads the state of the slots from three kinds of live objects: the container that switches
 * between slot lobby and mini game, the mini game's own service, and the next-round heading. Each
 * question searches the world again and answers false or no point when its object is missing.
 * Points are given only for buttons that can be pressed, so a point doubles as a sign that the
 * control is ready.
 */
#include "apps/vandrel-play/probes/MiniGameProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/NextRoundHeading.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/views/SlotLobbyMiniGameIconView.h"

namespace Tovak::Play {

namespace {

// The get-ready panel's animator state.
constexpr int GetReadyState = 3;

// Every button of this probe goes through here. A hidden or disabled button gives no point, so a
// caller can wait for the point instead of asking for the state separately.
std::optional<Engine::Vector2> PointOf(const Engine::Button* button) {
    if (button == nullptr || !button->Object().ActiveInHierarchy() || !button->IsInteractable()) {
        return std::nullopt;
    }
    return UiScreenPoint(*button);
}

}  // namespace

MiniGameProbe::MiniGameProbe(ProbeScope scope) : scope_(scope) {}

bool MiniGameProbe::LobbyOpen() const {
    const auto* container = scope_.world.FindObjectOfType<Application::SlotContainerService>(true);
    // The container can have its lobby active with the mini game open over it, so both are asked;
    // only the lobby by itself counts.
    return container != nullptr && container->IsLobbyActive() && !container->IsMiniGameOpen();
}

bool MiniGameProbe::MiniGameOpen() const {
    const auto* game = scope_.world.FindObjectOfType<MiniGame::MiniGameService>(true);
    // Asks the mini game itself, while LobbyOpen asks the container, so the two answers come from
    // different objects.
    return game != nullptr && game->IsActive();
}

bool MiniGameProbe::MiniGameSpinning() const {
    const auto* game = scope_.world.FindObjectOfType<MiniGame::MiniGameService>(true);
    return game != nullptr && game->IsAnimationInProgress();
}

bool MiniGameProbe::GetReadyShown() const {
    const auto* game = scope_.world.FindObjectOfType<MiniGame::MiniGameService>(true);
    const Engine::Animator* animator = game != nullptr ? game->_animator.Get() : nullptr;
    // Reads the state number from the animator's parameter, not from whether the panel's object is
    // active. Any other value, or no animator, means the panel is not shown.
    return animator != nullptr &&
           animator->GetInteger(MiniGame::MiniGameService::StateParameter) == GetReadyState;
}

bool MiniGameProbe::NextRoundLineShown() const {
    const auto* heading = scope_.world.FindObjectOfType<MiniGame::NextRoundHeading>(true);
    // The heading may exist without its line on show, so the text's own object decides.
    return heading != nullptr && heading->_text && heading->_text->Object().ActiveInHierarchy();
}

std::optional<Engine::Vector2> MiniGameProbe::MiniGameIcon() const {
    const auto* icon = scope_.world.FindObjectOfType<Views::SlotLobbyMiniGameIconView>(false);
    return icon != nullptr ? PointOf(icon->_playButton.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> MiniGameProbe::SpinButton() const {
    const auto* game = scope_.world.FindObjectOfType<MiniGame::MiniGameService>(true);
    // Gives no point while the service has the button disabled, even if the mini game is open.
    return game != nullptr ? PointOf(game->_spinButton.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> MiniGameProbe::BackToCards() const {
    const auto* container = scope_.world.FindObjectOfType<Application::SlotContainerService>(true);
    return container != nullptr ? PointOf(container->_backToCardsButton.Get()) : std::nullopt;
}

}  // namespace Tovak::Play
