#include "lobby/views/rooms/RoomCarouselTemplate.h"

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/ui/PickerScrollList.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomTemplate.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views::RoomCarouselTemplate {

Parts Build(Engine::SceneObject& parent, float top) {
    namespace Kit = Framework::ViewKit;
    Parts parts;
    Engine::RectTransform& band = Kit::PlaceFromTop(parent, "GRP_Rooms", {0, top}, {1080, Height});
    // A clear image takes the drags that begin between the cards.
    band.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
    auto& content = band.Object().CreateChild<Engine::RectTransform>("Content");
    content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content.SetSizeDelta({0, 0});
    auto& scroll = band.Object().AddComponent<Framework::PickerScrollList>();
    scroll._content = &content;
    scroll._itemSpacing = Spacing;

    auto& main = content.Object().CreateChild<Engine::RectTransform>("ShowRoom_Main");
    ShowRoomView& mainView = ShowRoomTemplate::Build(main.Object());
    auto& card = band.Object().CreateChild<Engine::RectTransform>("ShowRoom_Template");
    ShowRoomTemplate::Build(card.Object());
    card.Object().SetActive(false);

    auto& picker = band.Object().AddComponent<LobbyRoomPicker>();
    picker._mainRoom = &mainView;
    picker._pickerScroll = &scroll;
    picker._minDistance = Spacing;
    picker._minScale = 0.62f;

    parts.picker = &picker;
    parts.scroll = &scroll;
    parts.content = &content;
    parts.cardTemplate = &card;
    return parts;
}

}  // namespace Tovak::Application::Views::RoomCarouselTemplate
