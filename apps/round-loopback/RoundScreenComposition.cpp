/*
 * Points the client's scenes and HTTP options at a LocalBackend, and turns places on the round's
 * cards into screen points for a scripted pointer. The two set-up functions just fill what they
 * are given, so they have to run before it is used: the scenes before RegisterApplicationScenes,
 * the connection before the ProjectContext is built from the composition. The lookups keep no
 * state and search the scene anew at each call.
 */
#include "apps/round-loopback/RoundScreenComposition.h"

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "app/scenes/ApplicationScenes.h"
#include "apps/vandrel/GameFeatures.h"
#include "backend/LocalBackend.h"
#include "bingo/views/CardView.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/Config.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scenes/SceneLoader.h"

namespace Tovak::RoundLoopback {

namespace Composition = BingoClient::RoundScreenComposition;

void AddRoundLoopbackScenes(Application::ApplicationSceneOptions& scenes, Engine::AssetCatalog& catalog) {
    scenes.productionServices = true;
    scenes.logInService = true;
    scenes.features = Apps::GameFeatures();
    Composition::AddTemplates(catalog);
}

void ConnectToBackend(Application::ApplicationComposition& composition,
                      const Backend::LocalBackend& backend) {
    // A function rather than a value: the address is read from Config whenever it is asked for, so
    // a test environment set after this call still counts. The certificate below is fetched once,
    // here.
    composition.httpSettings.apiEndpointUri = [] { return Framework::Config::ApiEndpointUri; };
    composition.httpTransportOptions.extraTrustedCertificatePem = backend.CertificatePem();
}

Di::Context* RoomContextOf(const Application::ProjectContext& project) {
    // The order decides when both scenes are loaded: "Game" wins.
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        if (Engine::Scene* scene = project.Scenes().GetSceneByName(name)) {
            return project.Scenes().ContextOf(*scene);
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
    // With four cards, indices 0 to 3 pass. The sign is tested before the cast, which would turn
    // -1 into a huge unsigned number.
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

}  // namespace Tovak::RoundLoopback
