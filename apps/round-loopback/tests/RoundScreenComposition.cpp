/*
 * Builds the round screen's objects into a scene and later finds them again by name, so the
 * installer needs only the scene and no pointer kept from the build. BuildRoundScreenInto has to
 * run first; until then the lookups yield null.
 */
#include "apps/round-loopback/tests/RoundScreenComposition.h"

#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/InfoTemplates.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::RoundLoopback::Testing {

void BuildRoundScreenInto(Engine::Scene& scene) {
    BingoClient::RoundScreen screen = BingoClient::RoundScreen::Build(scene);
    // The ball strip over the information row (the countdown, then the winners panel and the counter).
    Engine::SceneObject& balls = screen.info->CreateChild("GRP_BallCalls");
    // Both offsets are local to the screen's info object: the strip at 1.25 and the row at -0.8
    // stand 2.05 units apart.
    balls.Transform().SetLocalPosition({0, 1.25f, 0});
    BingoClient::BuildBallCallsHistory(balls);
    Engine::SceneObject& info = screen.info->CreateChild("GRP_GameInfo");
    info.Transform().SetLocalPosition({0, -0.8f, 0});
    BingoClient::BuildGameInfo(info);
    BingoClient::BuildCardsView(*screen.cards, *screen.camera);
}

BingoClient::CardsView* FindCardsView(Engine::Scene& scene) {
    // These names must stay equal to the ones the built objects carry, or the lookup quietly gives
    // null.
    Engine::SceneObject* root = scene.FindRoot("Screen_Bingo");
    Engine::SceneObject* cards = root != nullptr ? root->Find("GRP_Cards") : nullptr;
    if (cards == nullptr) {
        return nullptr;
    }
    // The view sits on a child of GRP_Cards, not on the group itself; the first child carrying one
    // wins.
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

std::shared_ptr<Di::IInstaller> MakeRoundScreenInstaller(Engine::Scene& scene) {
    BingoClient::BingoViewsObjects objects;
    // With no cards view in the scene the installer is still made, with cardsView left at its
    // default.
    if (BingoClient::CardsView* cards = FindCardsView(scene)) {
        objects.cardsView = Engine::Ref<Engine::SceneObject>(&cards->Object());
    }
    return std::make_shared<BingoClient::BingoViewsInstaller>(std::move(objects));
}

}  // namespace Tovak::RoundLoopback::Testing
