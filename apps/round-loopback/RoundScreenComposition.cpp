#include "apps/round-loopback/RoundScreenComposition.h"

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "app/scenes/ApplicationScenes.h"
#include "apps/round-loopback/RoundLoopbackBackend.h"
#include "apps/vandrel/SessionRows.h"
#include "bingo/BingoMonoInstaller.h"
#include "bingo/views/CardView.h"
#include "bingo/views/RoundScreenTemplates.h"
#include "framework/Config.h"
#include "framework/sprites/SpriteRendererButton.h"

#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/InfoTemplates.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::RoundLoopback {

void AddRoundLoopbackScenes(Application::ApplicationSceneOptions& scenes, Engine::AssetCatalog& catalog) {
    scenes.productionServices = true;
    scenes.logInService = true;
    scenes.overlayRows = Apps::RoundEngineOverlayRows();
    BingoClient::BingoRoomSceneOptions rooms;
    rooms.bingoViews = &MakeRoundScreenInstaller;
    for (Engine::SceneDefinition& room : BingoClient::BingoRoomScenes(rooms)) {
        // The game scene does not place the round screen's views yet: the regular room builds them here.
        if (room.name == "Game") {
            room.build = &BuildRoundScreenInto;
        }
        scenes.roomScenes.emplace(room.name, std::move(room));
    }
    BingoClient::RoundScreenTemplates::Add(catalog);
}

void ConnectToBackend(Application::ApplicationComposition& composition, const RoundLoopbackBackend& backend) {
    composition.httpSettings.apiEndpointUri = [] { return Framework::Config::ApiEndpointUri; };
    composition.httpTransportOptions.extraTrustedCertificatePem = backend.CertificatePem();
}

Di::Context* RoomContextOf(const Application::ProjectContext& project) {
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        if (Engine::Scene* scene = project.Scenes().GetSceneByName(name)) {
            return project.Scenes().ContextOf(*scene);
        }
    }
    return nullptr;
}

void BuildRoundScreenInto(Engine::Scene& scene) {
    BingoClient::RoundScreen screen = BingoClient::RoundScreen::Build(scene);
    // The ball strip over the information row (the countdown, then the winners panel and the counter).
    Engine::SceneObject& balls = screen.info->CreateChild("GRP_BallCalls");
    balls.Transform().SetLocalPosition({0, 1.25f, 0});
    BingoClient::BuildBallCallsHistory(balls);
    Engine::SceneObject& info = screen.info->CreateChild("GRP_GameInfo");
    info.Transform().SetLocalPosition({0, -0.8f, 0});
    BingoClient::BuildGameInfo(info);
    BingoClient::BuildCardsView(*screen.cards, *screen.camera);
}

BingoClient::CardsView* FindCardsView(Engine::Scene& scene) {
    Engine::SceneObject* root = scene.FindRoot("Screen_Bingo");
    Engine::SceneObject* cards = root != nullptr ? root->Find("GRP_Cards") : nullptr;
    if (cards == nullptr) {
        return nullptr;
    }
    for (Engine::SceneObject* child : cards->Children()) {
        if (auto* view = child->GetComponent<BingoClient::CardsView>()) {
            return view;
        }
    }
    return nullptr;
}

Engine::Camera* FindRoundCamera(Engine::Scene& scene) {
    Engine::SceneObject* root = scene.FindRoot("Screen_Bingo");
    Engine::SceneObject* camera = root != nullptr ? root->Find("Main Camera") : nullptr;
    return camera != nullptr ? camera->GetComponent<Engine::Camera>() : nullptr;
}

std::optional<Engine::Vector3> CellScreenPoint(Engine::Scene& scene, int cardIndex, int cellIndex) {
    BingoClient::CardsView* cards = FindCardsView(scene);
    Engine::Camera* camera = FindRoundCamera(scene);
    if (cards == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(cards->GetCardCellWorldPosition(cardIndex, cellIndex));
}

std::optional<Engine::Vector3> BingoButtonScreenPoint(Engine::Scene& scene, int cardIndex) {
    BingoClient::CardsView* cards = FindCardsView(scene);
    Engine::Camera* camera = FindRoundCamera(scene);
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

std::shared_ptr<Di::IInstaller> MakeRoundScreenInstaller(Engine::Scene& scene) {
    BingoClient::BingoViewsObjects objects;
    if (BingoClient::CardsView* cards = FindCardsView(scene)) {
        objects.cardsView = Engine::Ref<Engine::SceneObject>(&cards->Object());
    }
    return std::make_shared<BingoClient::BingoViewsInstaller>(std::move(objects));
}

}  // namespace Tovak::RoundLoopback
