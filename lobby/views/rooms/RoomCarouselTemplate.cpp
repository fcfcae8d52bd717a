/*
 * Builds the carousel's objects and wires them together: a scrolling band, the main room's card
 * inside its content, a hidden card to copy, and the picker that drives them. The returned parts
 * are plain pointers into the scene under the parent and own nothing.
 */
#include "lobby/views/rooms/RoomCarouselTemplate.h"

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/ui/PickerScrollList.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomTemplate.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views::RoomCarouselTemplate {

Parts Build(Engine::SceneObject& parent, float top) {
    Parts parts;
    Framework::PickerScrollList& scroll =
        LobbyKit::PickerBand(parent, "GRP_Rooms", top, Height, Spacing, Width);
    Engine::RectTransform& content = *scroll._content;
    Engine::SceneObject& band = scroll.Object();
    Engine::LayoutIntent::Declare(band, Engine::LayoutIntent::SlidesInOut,
                                  "the room cards scroll in and out across the screen's sides");

    // The main card is a child of the content, so it moves with the scroll. The template below
    // hangs on the band instead, which keeps it out of the row of cards.
    auto& main = content.Object().CreateChild<Engine::RectTransform>("ShowRoom_Main");
    ShowRoomView& mainView = ShowRoomTemplate::Build(main.Object());
    auto& card = band.CreateChild<Engine::RectTransform>("ShowRoom_Template");
    ShowRoomTemplate::Build(card.Object());
    card.Object().SetActive(false);

    auto& picker = band.AddComponent<LobbyRoomPicker>();
    // These fields must be set before the picker's OnStart, which reads both references once to
    // fill slot 0 and to subscribe to scrolling.
    picker._mainRoom = &mainView;
    picker._pickerScroll = &scroll;
    // Equal to the card spacing, so a neighbour one full step from the centre has t = 0 and the
    // least scale of 0.62, and reaches full size just as it becomes the centred card.
    picker._minDistance = Spacing;
    picker._minScale = 0.62f;

    parts.picker = &picker;
    parts.scroll = &scroll;
    parts.content = &content;
    parts.cardTemplate = &card;
    return parts;
}

}  // namespace Tovak::Application::Views::RoomCarouselTemplate
