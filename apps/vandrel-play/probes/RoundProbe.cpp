/*
 * Reads a bingo round from the scene named "Game", which is fetched again on every call that needs
 * it. Points on cards and panels are worked out from that scene and flattened to two dimensions,
 * pop-ups are found in it by name, and the round's service comes from the room context's
 * container. Only the card count searches the whole world instead. Outside a room the scene-based
 * questions answer with nothing or false.
 */
#include "apps/vandrel-play/probes/RoundProbe.h"

#include "app/composition/ProjectContext.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "bingo/BingoService.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/CardView.h"
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/popups/RateUsPopupView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Play {

namespace {

namespace Composition = BingoClient::RoundScreenComposition;

// Drops the depth and keeps x and y, so (320, 200, 5) becomes (320, 200); a missing point stays
// missing.
std::optional<Engine::Vector2> Flat(const std::optional<Engine::Vector3>& at) {
    return at ? std::optional<Engine::Vector2>(Engine::Vector2{at->x, at->y}) : std::nullopt;
}

// Returns the base pop-up type, so a caller that needs a particular button must cast the result. A
// null covers both no room and no open pop-up of that name.
Framework::APopUpView* OpenRoomPopUp(const Application::ProjectContext& project, const char* name) {
    Engine::Scene* room = project.Scenes().GetSceneByName("Game");
    return room != nullptr ? Composition::FindOpenPopUp(*room, name) : nullptr;
}

}  // namespace

RoundProbe::RoundProbe(ProbeScope scope) : scope_(scope) {}

bool RoundProbe::InRoom() const {
    return scope_.project.Scenes().GetSceneByName("Game") != nullptr;
}

std::shared_ptr<BingoClient::BingoService> RoundProbe::Round() const {
    Di::Context* room = RoomContextOf(scope_.project);
    // The caller gets a shared pointer and so shares ownership of the service while holding it; a
    // context without the service gives null, as does no context.
    return room != nullptr ? room->Container().TryResolve<BingoClient::BingoService>() : nullptr;
}

std::optional<Engine::Vector2> RoundProbe::Cell(int card, int cell) const {
    Engine::Scene* room = scope_.project.Scenes().GetSceneByName("Game");
    return room != nullptr ? Flat(CellScreenPoint(*room, card, cell)) : std::nullopt;
}

std::optional<Engine::Vector2> RoundProbe::BingoButton(int card) const {
    Engine::Scene* room = scope_.project.Scenes().GetSceneByName("Game");
    return room != nullptr ? Flat(BingoButtonScreenPoint(*room, card)) : std::nullopt;
}

std::optional<Engine::Vector2> RoundProbe::PlayButton() const {
    Engine::Scene* room = scope_.project.Scenes().GetSceneByName("Game");
    return room != nullptr ? Flat(PlayButtonScreenPoint(*room)) : std::nullopt;
}

bool RoundProbe::LateEntryOffered() const {
    return OpenRoomPopUp(scope_.project, "LateRoundJoinConfirmationPopUp") != nullptr;
}

std::optional<Engine::Vector2> RoundProbe::LateEntryWaitButton() const {
    // A dynamic_cast of null is null, so one test afterwards covers a closed offer as well as a
    // pop-up of another type.
    const auto* offer = dynamic_cast<const BingoClient::LateRoundJoinConfirmationPopUpView*>(
        OpenRoomPopUp(scope_.project, "LateRoundJoinConfirmationPopUp"));
    return offer != nullptr && offer->_waitButton ? UiScreenPoint(*offer->_waitButton) : std::nullopt;
}

int RoundProbe::CardsShown() const {
    // Counts card views across the whole world and not just those under the room's scene; with
    // none it is 0.
    return static_cast<int>(scope_.world.FindObjectsOfType<BingoClient::CardView>(false).size());
}

bool RoundProbe::WinnersShown() const {
    // The name must match the one the composition looks pop-ups up by; a different spelling would
    // read as closed.
    return OpenRoomPopUp(scope_.project, "WinnerPopUp") != nullptr;
}

bool RoundProbe::RatePromptOpen() const {
    return OpenRoomPopUp(scope_.project, "RateUsPopUp") != nullptr;
}

std::optional<Engine::Vector2> RoundProbe::RatePromptNo() const {
    // The name finds the pop-up and the cast gives access to its button, so both must fit before a
    // point is given.
    const auto* prompt =
        dynamic_cast<const BingoClient::RateUsPopupView*>(OpenRoomPopUp(scope_.project, "RateUsPopUp"));
    return prompt != nullptr && prompt->_noButton ? UiScreenPoint(*prompt->_noButton) : std::nullopt;
}

}  // namespace Tovak::Play
