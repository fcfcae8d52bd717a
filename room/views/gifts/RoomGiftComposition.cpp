#include "room/views/gifts/RoomGiftComposition.h"

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/gifts/GiftPopupView.h"
#include "room/views/gifts/GiftTemplates.h"

namespace Tovak::Application::Views::RoomGiftComposition {
namespace {

namespace Kit = Framework::ViewKit;

Engine::SceneObject& AtLowerRight(Engine::SceneObject& canvas, const char* name, float bottom) {
    constexpr float size = GiftTemplates::RoundButtonSize;
    return Kit::Place(canvas, name, {1, 0}, {1, 0}, {1, 0}, {-ButtonsRight, bottom}, {size, size}).Object();
}

}  // namespace

GiftPopupView& Build(Engine::Scene& scene, Engine::SceneObject& roomCanvas) {
    GiftMarkersView& markers = GiftTemplates::BuildMarkers(
        Kit::Place(roomCanvas, MarkersName, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Object());
    Engine::Button& open = GiftTemplates::BuildOpenButton(AtLowerRight(roomCanvas, OpenButtonName, ButtonsBottom));
    GiftTemplates::BuildThumbsUpButton(
        AtLowerRight(roomCanvas, ThumbsUpName, ButtonsBottom + GiftTemplates::RoundButtonSize + 24));

    Engine::SceneObject& overlay = scene.CreateObject<Engine::RectTransform>(PopUpCanvasName).Object();
    overlay.AddComponent<Engine::Canvas>().SetSortingOrder(PopUpCanvasOrder);
    overlay.AddComponent<Engine::CanvasScaler>();
    return GiftTemplates::BuildGiftPopup(overlay, &markers, &open);
}

GiftPopupView* FindPopUp(Engine::Scene& scene) {
    Engine::SceneObject* overlay = scene.FindRoot(PopUpCanvasName);
    Engine::SceneObject* popUp = overlay != nullptr ? overlay->Find("GiftPopup") : nullptr;
    return popUp != nullptr ? popUp->GetComponent<GiftPopupView>() : nullptr;
}

}  // namespace Tovak::Application::Views::RoomGiftComposition
