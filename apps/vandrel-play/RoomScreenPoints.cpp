#include "apps/vandrel-play/RoomScreenPoints.h"

#include "app/composition/ProjectContext.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/LobbyPlaceholderScreen.h"
#include "platform/engine/ui/widgets/Button.h"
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
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        if (Di::Context* context = SceneContextOf(project, name)) {
            return context;
        }
    }
    return nullptr;
}

bool LobbyAllowsPlay(const Application::ProjectContext& project) {
    for (const char* name : {"Lobby", "Lobby_v4"}) {
        Engine::Scene* scene = project.Scenes().GetSceneByName(name);
        if (scene == nullptr) {
            continue;
        }
        for (Engine::SceneObject* root : scene->Roots()) {
            if (auto* view = root->GetComponentInChildren<Application::LobbyPlaceholderView>()) {
                return view->_playButton.Get() != nullptr && view->_playButton->Interactable();
            }
        }
    }
    return false;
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

}  // namespace Tovak::Play
