#include "slots/minigame/SlotContainerTemplates.h"

#include <memory>
#include <string>

#include "framework/ui/ScreenClickView.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitControls.h"
#include "framework/views/LoadingSign.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/StateVisibility.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Application::SlotContainerTemplates {

namespace {

namespace Kit = Framework::ViewKit;

constexpr const char* IconRowName = "SlotsScroll";
constexpr const char* IconRowContentName = "Content";

std::shared_ptr<const Engine::AnimatorController> StateController(const char* name) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter(SlotContainerService::StateParameter,
                             Engine::AnimatorControllerParameterType::Int, 0);
    controller->AddLayer("Base Layer").AddState("Idle");
    return controller;
}

Kit::CaptionedButton Button(Engine::SceneObject& parent, const char* name, Engine::Vector2 at,
                            Engine::Vector2 size, Engine::Color color, const char* caption) {
    return Kit::AddCaptionedButton(parent, name, at, size, color, Kit::Caption{caption, 44});
}

// The lobby's frame hugs its title and its row of tiles; a hint, shown under the tiles, brings a band of the
// frame's colour of its own, so the panel grows only while a hint shows.
constexpr float FrameHeight = 580;
constexpr float HintTop = 560;

Engine::SceneObject& Hint(Engine::SceneObject& parent, const char* name, const char* text) {
    Engine::SceneObject& hint = Kit::PlaceFromTop(parent, name, {0, HintTop}, {1000, 140}).Object();
    Kit::AddImage(Kit::PlaceFromTop(hint, "Band", {0, 0}, {1000, 140}), "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(hint, "TMP_Hint", {0, 30}, {900, 80}), text, 48, Kit::Palette::Gold);
    return hint;
}

}  // namespace

SlotContainerService& Build(Engine::SceneObject& panel, Engine::SceneObject& controls) {
    Engine::SceneObject& lobby = Kit::Inset(panel, "SlotLobby", 0).Object();
    auto& container = lobby.AddComponent<SlotContainerService>();
    auto& lobbyAnimator = lobby.AddComponent<Engine::Animator>();
    lobbyAnimator.SetController(StateController("SlotLobby"));
    container._slotLobbyAnimator = &lobbyAnimator;
    // The face the lobby animator's "state" shows (1); a loaded game's root stays outside it, and outside
    // the lobby's input lock, which would otherwise lock the game's own buttons while it plays.
    Engine::SceneObject& face = Kit::Inset(lobby, "Panel", 0).Object();
    container._inputCanvasGroup = &face.AddComponent<Engine::CanvasGroup>();
    Kit::AddImage(Kit::PlaceFromTop(face, "Frame", {0, 0}, {1000, FrameHeight}), "UI/Panel",
                  Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(face, "TMP_Title", {0, 30}, {900, 80}), "SLOTS", 64, Kit::Palette::Gold);
    // The icons' row scrolls sideways within its own rect; the icons go on its content.
    Engine::RectTransform& row = Kit::PlaceFromTop(face, IconRowName, {0, 140}, {1000, 420});
    row.Object().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content = Kit::Inset(row.Object(), IconRowContentName, 0);
    auto& scroll = row.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetViewport(&row);
    scroll.SetContent(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    container._slotsScroll = &scroll;
    container._slotLobbyCloseButton =
        &Button(face, "SlotLobbyCloseButton", {420, 30}, {100, 100}, Kit::Palette::Pink, "X").button;
    Engine::RectTransform& gameRoot = Kit::Inset(lobby, "SlotGameRoot", 0);
    container._slotGameRootTransform = &gameRoot;
    // In the middle of where a game's panel comes, until the game is on screen.
    constexpr float LoadingTop = (Slots::SoloGameTemplates::PanelHeight - Framework::LoadingSign::Height) / 2;
    Engine::SceneObject& loading =
        Framework::LoadingSign::Add(gameRoot.Object(), "LoadingSign", {0, LoadingTop});
    loading.SetActive(false);
    container._slotGameLoadingSign = &loading;
    // The unlock hint shows while the lobby is still closed (its opening marks the unlock seen and hides the
    // hint), so it lies on the lobby's object over the cards, not on the lobby's face.
    container._featureUnlockHint = &Hint(lobby, "FeatureUnlockHint", "SLOTS UNLOCKED!");
    container._featureUnlockHintButton =
        &container._featureUnlockHint->AddComponent<Framework::ScreenClickView>();
    container._featureSelectHint = &Hint(face, "FeatureSelectHint", "PICK A GAME");
    container._featureSelectHintButton =
        &container._featureSelectHint->AddComponent<Framework::ScreenClickView>();
    // Over the lobby, taking the touches while the unlock's scroll plays.
    Engine::RectTransform& hold = Kit::Inset(lobby, "FeatureUnlockScrollScreenHold", 0);
    Kit::AddImage(hold, "UI/Panel", Engine::Color::Clear());
    container._featureUnlockScrollScreenHold = &hold.Object();

    Engine::SceneObject& controlsRoot = Kit::Inset(controls, "SlotLobbyControls", 0).Object();
    auto& controlsAnimator = controlsRoot.AddComponent<Engine::Animator>();
    controlsAnimator.SetController(StateController("SlotLobbyControls"));
    container._controlsAnimator = &controlsAnimator;
    // One of the two shows at a time (below), in the row's middle.
    container._backToCardsButton =
        &Button(controlsRoot, "BackToCardsButton", {0, 0}, {560, 110}, Kit::Palette::Blue, "BACK TO CARDS")
             .button;
    Kit::CaptionedButton open =
        Button(controlsRoot, "PlaySlotsGameButton", {0, 0}, {560, 110}, Kit::Palette::Purple, "TO SLOTS");
    container._playSlotsGameButton = &open.button;
    container._playSlotsGameButtonText = &open.caption;
    // Over the mini game's frame, at its top left: back from the mini game to the lobby.
    container._miniGameCloseButton =
        &Button(Kit::Inset(panel, "MiniGameClose", 0).Object(), "MiniGameCloseButton", {-420, 30}, {100, 100},
                Kit::Palette::Blue, "<")
             .button;
    auto& shows = lobby.AddComponent<MiniGame::StateVisibility>();
    shows._animator = &lobbyAnimator;
    shows._shown = {&face};
    // The controls' state 1 is the lobby open, 2 the lobby closed: each shows the one button that leads
    // from there.
    auto& backShows = controlsRoot.AddComponent<MiniGame::StateVisibility>();
    backShows._animator = &controlsAnimator;
    backShows._onlyAt = &container._backToCardsButton->Object();
    backShows._onlyAtState = SlotContainerService::LobbyOpenControlsState;
    auto& openShows = controlsRoot.AddComponent<MiniGame::StateVisibility>();
    openShows._animator = &controlsAnimator;
    openShows._onlyAt = &container._playSlotsGameButton->Object();
    openShows._onlyAtState = SlotContainerService::LobbyClosedControlsState;
    return container;
}

Engine::SceneObject* FindIconRow(SlotContainerService& container) {
    return container.Object().Find(std::string("Panel/") + IconRowName + "/" + IconRowContentName);
}

}  // namespace Tovak::Application::SlotContainerTemplates
