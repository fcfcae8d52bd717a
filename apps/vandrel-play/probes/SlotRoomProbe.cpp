/*
 * Reads the slot room from the "Game_Slot" scene, starting from a root object found by name. Game
 * state, bets and payout come from the game service under that root, while sprite buttons are
 * turned into screen points through the room's camera. The bonus readings start from the bonus
 * view and step into its slot, wheel, scratch card or fanfare. The paytable sits under a root of
 * its own, so it has a separate lookup and uses UI screen points. Each question repeats its
 * lookup, and a missing room gives an empty or neutral answer.
 */
#include "apps/vandrel-play/probes/SlotRoomProbe.h"

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardBonusFanfareView.h"
#include "slots/orchard/views/OrchardBonusScratchCardCellView.h"
#include "slots/orchard/views/OrchardBonusScratchCardView.h"
#include "slots/orchard/views/OrchardBonusScratchView.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardBonusWheelView.h"
#include "slots/orchard/views/OrchardBonusWinnersView.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/room/views/BetPerLineView.h"
#include "slots/room/views/FanfareView.h"
#include "slots/room/views/JackpotFanfareView.h"
#include "slots/room/views/PaytableButtonView.h"
#include "slots/room/views/PaytablePopUpView.h"
#include "slots/room/views/ReelsAnticipationView.h"
#include "slots/room/views/SlotFlyEffectView.h"
#include "slots/room/views/SlotLinesView.h"
#include "slots/room/views/SlotReelView.h"
#include "slots/room/views/SpinButtonView.h"

namespace Tovak::Play {

namespace {

using SlotClient::SlotGameState;

constexpr const char* SlotScene = "Game_Slot";

// Starting every search from this root keeps objects of other loaded scenes out of the answers.
Engine::SceneObject* RoomRoot(const Application::ProjectContext& project) {
    Engine::Scene* scene = project.Scenes().GetSceneByName(SlotScene);
    return scene != nullptr ? scene->FindRoot(SlotClient::OrchardmaniaScene::RootName) : nullptr;
}

// Returns the first component of the type beneath the root. Finding one says nothing about whether
// it is showing, so callers test activity or state themselves.
template <class T>
T* InRoom(const Application::ProjectContext& project) {
    Engine::SceneObject* root = RoomRoot(project);
    return root != nullptr ? root->GetComponentInChildren<T>(true) : nullptr;
}

// Where a shown sprite button of the room is on the screen, through the room's camera.
std::optional<Engine::Vector2> PointOf(const Application::ProjectContext& project,
                                       const Framework::SpriteRendererButton* button) {
    Engine::SceneObject* root = RoomRoot(project);
    auto* camera = root != nullptr ? root->GetComponentInChildren<Engine::Camera>(true) : nullptr;
    // A point is given only for a button that could take a tap now: its whole parent chain is
    // active and it is interactable. A null button is accepted, so callers can hand over an unset
    // reference.
    if (camera == nullptr || button == nullptr || !button->Object().ActiveInHierarchy() ||
        !button->IsInteractable()) {
        return std::nullopt;
    }
    // The sprite's world position is projected by the camera, and the depth is dropped. The point
    // is the object's own position, which need not be the centre of its picture.
    const Engine::Vector3 at = camera->WorldToScreenPoint(button->Object().Transform().Position());
    return Engine::Vector2{at.x, at.y};
}

const SlotClient::OrchardBonusView* Bonus(const Application::ProjectContext& project) {
    return InRoom<SlotClient::OrchardBonusView>(project);
}

const SlotClient::OrchardBonusScratchView* Scratch(const Application::ProjectContext& project) {
    const auto* bonus = Bonus(project);
    // The scratch view is returned whether it shows or not; CardOpen adds the test for activity.
    return bonus != nullptr && bonus->_scratchView ? bonus->_scratchView.Get() : nullptr;
}

const SlotClient::PaytablePopUpView* OpenPaytable(const Application::ProjectContext& project) {
    Engine::Scene* scene = project.Scenes().GetSceneByName(SlotScene);
    Engine::SceneObject* canvas =
        scene != nullptr ? scene->FindRoot(SlotClient::OrchardmaniaScene::PaytableCanvasName) : nullptr;
    const auto* popUp =
        canvas != nullptr ? canvas->GetComponentInChildren<SlotClient::PaytablePopUpView>(true) : nullptr;
    // The popup may exist while closed, so it counts as open only when it is active in the
    // hierarchy and does not report itself closed.
    return popUp != nullptr && popUp->Object().ActiveInHierarchy() && !popUp->IsClosed() ? popUp : nullptr;
}

}  // namespace

SlotRoomProbe::SlotRoomProbe(ProbeScope scope) : scope_(scope) {}

SlotClient::OrchardmaniaSlotGameService* SlotRoomProbe::Game() const {
    // The pointer is borrowed from the scene and is null outside the slot room. It should not be
    // kept past the room's unloading.
    return InRoom<SlotClient::OrchardmaniaSlotGameService>(scope_.project);
}

bool SlotRoomProbe::Idle() const {
    const auto* game = Game();
    return game != nullptr && game->SlotGameState() == SlotGameState::Idle;
}

bool SlotRoomProbe::InBonus() const {
    const auto* game = Game();
    return game != nullptr && game->SlotGameState() == SlotGameState::Bonus;
}

std::optional<Engine::Vector2> SlotRoomProbe::SpinButton() const {
    const auto* spin = InRoom<SlotClient::SpinButtonView>(scope_.project);
    return spin != nullptr ? PointOf(scope_.project, spin->_spinSpriteButton.Get()) : std::nullopt;
}

int SlotRoomProbe::BetPerLine() const {
    const auto* game = Game();
    // Outside the room the bet reads as 0, so a zero should not be taken as a bet without knowing
    // that the game exists.
    return game != nullptr ? game->BetPerLine() : 0;
}

std::optional<Engine::Vector2> SlotRoomProbe::BetUp() const {
    const auto* bet = InRoom<SlotClient::BetPerLineView>(scope_.project);
    return bet != nullptr ? PointOf(scope_.project, bet->_increaseBetSpriteButton.Get()) : std::nullopt;
}

std::optional<Engine::Vector2> SlotRoomProbe::BetDown() const {
    const auto* bet = InRoom<SlotClient::BetPerLineView>(scope_.project);
    return bet != nullptr ? PointOf(scope_.project, bet->_decreaseBetSpriteButton.Get()) : std::nullopt;
}

bool SlotRoomProbe::ReelsSpinning() const {
    const auto* game = Game();
    // Both states count as spinning: the one just after the start and the one in which the spin
    // can already be stopped.
    return game != nullptr && (game->SlotGameState() == SlotGameState::SpinStarted ||
                               game->SlotGameState() == SlotGameState::SpinCanBeStopped);
}

bool SlotRoomProbe::AnticipationShown() const {
    const auto* view = InRoom<SlotClient::ReelsAnticipationView>(scope_.project);
    // The reel frame is tested rather than the view that owns it, since the view can be found
    // while its frame is hidden.
    return view != nullptr && view->_reelFrameTransform &&
           view->_reelFrameTransform->Object().ActiveInHierarchy();
}

bool SlotRoomProbe::JackpotFanfareShown() const {
    const auto* fanfare = InRoom<SlotClient::JackpotFanfareView>(scope_.project);
    // The collect button must yield a point too, so a fanfare that is visible but cannot be
    // collected yet is not reported as shown.
    return fanfare != nullptr && fanfare->Object().ActiveInHierarchy() &&
           PointOf(scope_.project, fanfare->_collectButton.Get()).has_value();
}

bool SlotRoomProbe::RandomWildFlying() const {
    Engine::SceneObject* root = RoomRoot(scope_.project);
    if (root == nullptr) {
        return false;
    }
    for (const SlotClient::SlotFlyEffectView* effect :
         root->GetComponentsInChildren<SlotClient::SlotFlyEffectView>(false)) {
        // Fly effects of other kinds share this view type, so both the kind and the flight are
        // checked.
        if (effect->Kind() == SlotClient::SlotFlyEffectKind::RandomWild && effect->IsFlying()) {
            return true;
        }
    }
    return false;
}

int SlotRoomProbe::RandomWildCells() const {
    const auto* game = Game();
    if (game == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& reel : game->_reelViews) {
        // The reel is tested in the loop's condition, so an unset reel contributes no rows and the
        // count goes on with the next.
        for (int row = 0; reel && row < SlotClient::VisibleRowsCount; ++row) {
            const auto symbol = reel->GetSymbolForVisiblePosition(row);
            // The symbol on the reel carries only an index; its code comes from the game's
            // settings. A position without a symbol, or a symbol without settings, adds nothing.
            const SlotClient::ISymbolSettings* settings =
                symbol != nullptr ? game->GetSettingsForSymbol(symbol->Index()) : nullptr;
            // The count is of visible cells and not of reels, so two such symbols on one reel and
            // one on another give 3.
            count += settings != nullptr && settings->Code() == "RandomWild" ? 1 : 0;
        }
    }
    return count;
}

int SlotRoomProbe::WinLines() const {
    const auto* game = Game();
    // The game holds its lines view under a type that needs a cast to reach the lines. If there is
    // no game, or the view is of another kind, the count is 0.
    const auto* lines =
        game != nullptr ? dynamic_cast<const SlotClient::SlotLinesView*>(game->_linesView) : nullptr;
    return lines != nullptr ? static_cast<int>(lines->Lines().size()) : 0;
}

bool SlotRoomProbe::PayoutRolling() const {
    const auto* game = Game();
    if (game == nullptr) {
        return false;
    }
    const std::int64_t rolled = game->RollingPayout().Value();
    // Both bounds are strict. With a total of 500, a rolled value of 120 is rolling, while 0 has
    // not begun and 500 has finished.
    return rolled > 0 && rolled < game->TotalPayout();
}

std::optional<Engine::Vector2> SlotRoomProbe::FanfareCollect() const {
    Engine::SceneObject* root = RoomRoot(scope_.project);
    if (root == nullptr) {
        return std::nullopt;
    }
    for (const SlotClient::FanfareView* fanfare :
         root->GetComponentsInChildren<SlotClient::FanfareView>(false)) {
        // The bonus fanfare is left out, as BonusRewardCollect answers for that one.
        if (dynamic_cast<const SlotClient::OrchardBonusFanfareView*>(fanfare) == nullptr &&
            fanfare->_collectButton) {
            // A fanfare whose button cannot be tapped does not end the search; the loop goes on to
            // the next until one gives a point.
            if (const auto at = PointOf(scope_.project, fanfare->_collectButton.Get())) {
                return at;
            }
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> SlotRoomProbe::PaytableButton() const {
    const auto* view = InRoom<SlotClient::PaytableButtonView>(scope_.project);
    return view != nullptr ? PointOf(scope_.project, view->_paytableButton.Get()) : std::nullopt;
}

bool SlotRoomProbe::PaytableOpen() const {
    return OpenPaytable(scope_.project) != nullptr;
}

int SlotRoomProbe::PaytablePage() const {
    const auto* popUp = OpenPaytable(scope_.project);
    // The value -1 stands for a closed paytable, which keeps it apart from page index 0.
    return popUp != nullptr ? popUp->PageIndex() : -1;
}

std::optional<Engine::Vector2> SlotRoomProbe::PaytableNext() const {
    const auto* popUp = OpenPaytable(scope_.project);
    // The paytable's buttons are UI widgets on a canvas, so their point comes from UiScreenPoint
    // and not from the room's camera.
    return popUp != nullptr && popUp->_nextButton ? UiScreenPoint(*popUp->_nextButton) : std::nullopt;
}

std::optional<Engine::Vector2> SlotRoomProbe::PaytableClose() const {
    const auto* popUp = OpenPaytable(scope_.project);
    return popUp != nullptr && popUp->_closeButton ? UiScreenPoint(*popUp->_closeButton) : std::nullopt;
}

bool SlotRoomProbe::BonusLettersWin() const {
    const auto* bonus = Bonus(scope_.project);
    const auto* slot = bonus != nullptr ? bonus->_slotView.Get() : nullptr;
    // The letters count as won once the slot holds as many outcome animations as it has reels;
    // with one fewer the answer is still false.
    return slot != nullptr && slot->Object().ActiveInHierarchy() &&
           slot->OutcomeAnimationMap().size() == SlotClient::OrchardBonusSlotView::ReelsCount;
}

bool SlotRoomProbe::WheelShown() const {
    const auto* bonus = Bonus(scope_.project);
    return bonus != nullptr && bonus->_wheelView && bonus->_wheelView->IsVisible();
}

bool SlotRoomProbe::WheelLanded() const {
    const auto* bonus = Bonus(scope_.project);
    const auto* wheel = bonus != nullptr ? bonus->_wheelView.Get() : nullptr;
    // The total must be above zero, or a wheel that has not been given a turn would pass as landed
    // with 0 >= 0. With a total of 1080 degrees, 1079 is still turning and 1080 has landed.
    return wheel != nullptr && wheel->IsVisible() && wheel->TotalTurnDegrees() > 0 &&
           wheel->TurnedDegrees() >= wheel->TotalTurnDegrees();
}

bool SlotRoomProbe::CardOpen() const {
    const auto* scratch = Scratch(scope_.project);
    return scratch != nullptr && scratch->Object().ActiveInHierarchy();
}

std::optional<Engine::Vector2> SlotRoomProbe::FreeCardCell() const {
    const auto* scratch = Scratch(scope_.project);
    // While the view does not allow input no cell is offered, even if single cells report
    // themselves interactable.
    if (scratch == nullptr || !scratch->IsInputAllowed() || !scratch->_cardView) {
        return std::nullopt;
    }
    const SlotClient::OrchardBonusScratchCardView& card = *scratch->_cardView;
    for (int i = 0; i < card.CellsCount(); ++i) {
        const SlotClient::OrchardBonusScratchCardCellView* cell = card.Cell(i);
        if (cell != nullptr && cell->IsInteractable()) {
            // The first interactable cell decides the answer. If its daub button gives no point,
            // the result is empty and later cells are not tried.
            return PointOf(scope_.project, cell->_daubButton.Get());
        }
    }
    return std::nullopt;
}

int SlotRoomProbe::CardDaubs() const {
    const auto* scratch = Scratch(scope_.project);
    // The size of the daubed index list is the count, and 0 also stands for no scratch view at
    // all, so CardOpen is needed to tell the two apart.
    return scratch != nullptr ? static_cast<int>(scratch->DaubedIndexes().size()) : 0;
}

int SlotRoomProbe::CardPicksUsed() const {
    const auto* scratch = Scratch(scope_.project);
    // This number is the scratch view's current player index and is kept apart from the daubed
    // list, so the two readings need not change at the same moment.
    return scratch != nullptr ? scratch->CurrentPlayerIndex() : 0;
}

std::optional<Engine::Vector2> SlotRoomProbe::BonusRewardCollect() const {
    const auto* bonus = Bonus(scope_.project);
    const auto* fanfare = bonus != nullptr ? bonus->_fanfareView.Get() : nullptr;
    // The reward is checked before the button, so a fanfare view that has not been given its
    // reward offers nothing to collect.
    return fanfare != nullptr && fanfare->BonusReward() != nullptr
               ? PointOf(scope_.project, fanfare->_collectButton.Get())
               : std::nullopt;
}

bool SlotRoomProbe::WinnersShown() const {
    const auto* winners = InRoom<SlotClient::OrchardBonusWinnersView>(scope_.project);
    // The view can be found in the room before the winners appear, so its own shown state decides.
    return winners != nullptr && winners->IsShown();
}

}  // namespace Tovak::Play
