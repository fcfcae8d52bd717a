/*
 * Finds a room's context by scene name and turns things a player can touch into screen points. The
 * point functions search the scene, take a world position and project it through the round camera.
 * Nothing is cached, so a point holds for the moment it was asked for and has to be asked for
 * again once the scene moves. A missing piece gives an empty result, which a caller can poll on.
 */
#include "apps/vandrel-play/RoomScreenPoints.h"

#include "app/composition/ProjectContext.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/purchase/BuyCardsView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scenes/SceneLoader.h"

namespace Tovak::Play {

namespace Composition = BingoClient::RoundScreenComposition;

Di::Context* SceneContextOf(const Application::ProjectContext& project, const char* name) {
    Engine::Scene* scene = project.Scenes().GetSceneByName(name);
    return scene != nullptr ? project.Scenes().ContextOf(*scene) : nullptr;
}

Di::Context* RoomContextOf(const Application::ProjectContext& project) {
    // "Game" is tried first and wins if both scenes have a context; a loaded scene without one
    // falls through to the next name.
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        if (Di::Context* context = SceneContextOf(project, name)) {
            return context;
        }
    }
    return nullptr;
}

std::optional<Engine::Vector3> CellScreenPoint(Engine::Scene& scene, int cardIndex, int cellIndex) {
    BingoClient::CardsView* cards = Composition::FindCardsView(scene);
    Engine::Camera* camera = Composition::FindRoundCamera(scene);
    if (cards == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(cards->GetCardCellWorldPosition(cardIndex, cellIndex));
}

std::optional<Engine::Vector3> BingoButtonScreenPoint(Engine::Scene& scene, int cardIndex) {
    BingoClient::CardsView* cards = Composition::FindCardsView(scene);
    Engine::Camera* camera = Composition::FindRoundCamera(scene);
    // The null tests come first because the size is read through cards. With 4 cards, indices 0 to
    // 3 pass, while -1 and 4 give nothing.
    if (cards == nullptr || camera == nullptr || cardIndex < 0 ||
        static_cast<std::size_t>(cardIndex) >= cards->_cardViews.size()) {
        return std::nullopt;
    }
    BingoClient::CardView* card = cards->_cardViews.at(static_cast<std::size_t>(cardIndex)).Get();
    if (card == nullptr || card->_bingoButton.Get() == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(card->_bingoButton->Object().Transform().Position());
}

std::optional<Engine::Vector3> PlayButtonScreenPoint(Engine::Scene& scene) {
    Engine::Camera* camera = Composition::FindRoundCamera(scene);
    if (camera == nullptr) {
        return std::nullopt;
    }
    for (Engine::SceneObject* root : scene.Roots()) {
        auto* panel = root->GetComponentInChildren<BingoClient::BuyCardsView>(false);
        // A panel that is hidden, or whose button is missing or inactive, does not end the search:
        // the next root is tried. The button is tested before it is dereferenced.
        if (panel != nullptr && panel->IsShown() && panel->_playButton &&
            panel->_playButton->Object().ActiveInHierarchy()) {
            return camera->WorldToScreenPoint(panel->_playButton->Object().Transform().Position());
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Play
