/*
 * Assembles the gift parts of a room scene on the canvases it is given, and adds a separate canvas
 * for the pop-up. The markers and the open button are built first because the pop-up is handed
 * both. A later lookup finds the pop-up again by object names, so those must match what was built.
 */
#include "room/views/gifts/RoomGiftComposition.h"

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/gifts/GiftButtonsRowView.h"
#include "room/views/gifts/GiftPopupView.h"
#include "room/views/gifts/GiftTemplates.h"

namespace Tovak::Application::Views::RoomGiftComposition {
namespace {

namespace Kit = Framework::ViewKit;

// The button `index` places from the right end of the row.
Engine::SceneObject& InRow(Engine::SceneObject& canvas, const char* name, int index) {
    constexpr float size = GiftTemplates::RoundButtonSize;
    // Offsets count leftwards from the right edge: index 0 gives 30, and index 1 gives 30 plus one
    // button size plus the 24 gap.
    const float right = ButtonsRight + static_cast<float>(index) * (size + ButtonsGap);
    return Kit::Place(canvas, name, {1, 1}, {1, 1}, {1, 1}, {-right, -ButtonsTop}, {size, size}).Object();
}

}  // namespace

GiftPopupView& Build(Engine::Scene& scene, Engine::SceneObject& roomCanvas,
                     Engine::SceneObject& buttonsCanvas) {
    GiftMarkersView& markers = GiftTemplates::BuildMarkers(
        Kit::Place(roomCanvas, MarkersName, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Object());
    Engine::SceneObject& openPlace = InRow(buttonsCanvas, OpenButtonName, 0);
    Engine::SceneObject& thumbsUpPlace = InRow(buttonsCanvas, ThumbsUpName, 1);
    Engine::Button& open = GiftTemplates::BuildOpenButton(openPlace);
    GiftTemplates::BuildThumbsUpButton(thumbsUpPlace);
    // The row component sits on the open button's object but refers to both buttons, itself
    // included.
    openPlace.AddComponent<GiftButtonsRowView>()._buttons = {&openPlace, &thumbsUpPlace};

    Engine::SceneObject& overlay = scene.CreateObject<Engine::RectTransform>(PopUpCanvasName).Object();
    overlay.AddComponent<Engine::Canvas>().SetSortingOrder(PopUpCanvasOrder);
    overlay.AddComponent<Engine::CanvasScaler>();
    return GiftTemplates::BuildGiftPopup(overlay, &markers, &open);
}

// Each step may find nothing, so a missing canvas, child or component gives null.
GiftPopupView* FindPopUp(Engine::Scene& scene) {
    Engine::SceneObject* overlay = scene.FindRoot(PopUpCanvasName);
    Engine::SceneObject* popUp = overlay != nullptr ? overlay->Find("GiftPopup") : nullptr;
    return popUp != nullptr ? popUp->GetComponent<GiftPopupView>() : nullptr;
}

}  // namespace Tovak::Application::Views::RoomGiftComposition
