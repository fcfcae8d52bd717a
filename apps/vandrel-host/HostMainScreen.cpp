#include "apps/vandrel-host/HostMainScreen.h"

#include "apps/vandrel-host/views/chat/HostChatTemplates.h"
#include "apps/vandrel-host/views/chat/HostChatView.h"
#include "apps/vandrel-host/views/chat/HostConfirmationView.h"
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "apps/vandrel-host/views/gifts/HostGiftTemplates.h"
#include "apps/vandrel-host/views/gifts/HostGiftView.h"
#include "apps/vandrel-host/views/info/HostBallCallsHistoryView.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/info/HostSettingsPreferences.h"
#include "apps/vandrel-host/views/menu/HostMenuTemplates.h"
#include "apps/vandrel-host/views/menu/HostMenuView.h"
#include "apps/vandrel-host/views/window/RecognitionModeView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnersView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::HostApplication::HostMainScreen {
namespace {

namespace Kit = Framework::ViewKit;
namespace Chat = Views::HostChatTemplates;
namespace Gifts = Views::HostGiftTemplates;
namespace Info = Views::HostInfoTemplates;
namespace Menu = Views::HostMenuTemplates;

// The winners list between the band under the strip and the chat, three whole lines of two rows in sight (a
// round's winners on the play program's back end); the chat at the foot, the newcomers over the player events
// at its right.
constexpr float WinnersTop = 1025;
constexpr float WinnersHeight = Info::WinnersListHeightFor(3);
constexpr float ChatTop = WinnersTop + WinnersHeight + 15;
constexpr float ChatHeight = 1920 - ChatTop - 20;
constexpr float PlayerEventsHeight = ChatHeight - Chat::NewcomersHeight - 10;

Engine::RectTransform& AtLowerLeft(Engine::SceneObject& canvas, const char* name, float left, float width,
                                   float bottom = 20, float height = ChatHeight) {
    return Kit::Place(canvas, name, {0, 0}, {0, 0}, {0, 0}, {left, bottom}, {width, height});
}

}  // namespace

void Add(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(CanvasName).Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    // The newcomers' threshold is read from and stored in the scene's preferences.
    canvas.AddComponent<Views::HostSettingsPreferences>();
    Engine::RectTransform& back = Kit::Inset(canvas, "IMG_Backdrop", 0);
    back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);

    Engine::RectTransform& strip =
        Kit::PlaceFromTop(canvas, "GRP_BallStrip", {0, 200}, {Info::BallStripWidth, Info::BallStripHeight});
    Info::BuildHostBallCallsHistoryView(strip.Object());

    Views::HostChatView& chat = Chat::BuildHostChatView(
        AtLowerLeft(canvas, "GRP_Chat", 20, 1080 - 60 - Chat::NewcomersWidth).Object(), "CHAT",
        Views::HostChatView::ChatMessageType);
    Chat::BuildHostChatView(
        AtLowerLeft(canvas, "GRP_Newcomers", 1080 - 20 - Chat::NewcomersWidth, Chat::NewcomersWidth,
                    20 + PlayerEventsHeight + 10, Chat::NewcomersHeight)
            .Object(),
        "NEWCOMERS", Views::HostChatView::PlayerJoinedMessageType);
    Chat::BuildPlayerEventsChatView(AtLowerLeft(canvas, "GRP_PlayerEvents", 1080 - 20 - Chat::NewcomersWidth,
                                                Chat::NewcomersWidth, 20, PlayerEventsHeight)
                                        .Object());

    // The info panel lies over the screen's upper part; the chat stays below it.
    Engine::RectTransform& info = Kit::Inset(canvas, "GRP_HostInfo", 0);
    Views::HostInfoView& infoView = Info::BuildHostInfoView(info.Object());
    Engine::RectTransform& winners =
        Kit::PlaceFromTop(canvas, "GRP_Winners", {0, WinnersTop}, {Info::WinnersListWidth, WinnersHeight});
    Views::HostAppWinnersView& winnersView = Info::BuildHostAppWinnersView(winners.Object());
    // The gift animations over the screen (over the winners list, where they play), the notable gifts'
    // column at the band's right.
    Gifts::BuildHostGiftView(Kit::Inset(canvas, "GRP_Gifts", 0).Object());
    Engine::RectTransform& menu =
        Kit::PlaceFromTop(canvas, "GRP_Menu", {0, 190}, {Menu::MenuWidth, Menu::MenuHeight});
    infoView._menuView = &Menu::BuildHostMenuView(menu.Object()).Object();
    Info::AddGoBackButton(infoView, menu.Object(), {24, -24});

    Engine::RectTransform& panel = Kit::PlaceFromTop(canvas, "GRP_PlayerInfo", {0, 700},
                                                     {Chat::PlayerPanelWidth, Chat::PlayerPanelHeight});
    Views::HostPlayerInfoView& player = Chat::BuildHostPlayerInfoView(panel.Object());
    Engine::RectTransform& confirm = Kit::PlaceFromTop(canvas, "GRP_Confirmation", {0, 700},
                                                       {Chat::ConfirmationWidth, Chat::ConfirmationHeight});
    player._confirmationView = &Chat::BuildHostConfirmationView(confirm.Object());
    chat._playerInfoView = &player;
    winnersView._playerInfoView = &player;
    // Recognition mode's screen over everything; the info panel hides meanwhile.
    Menu::BuildRecognitionModeView(Kit::Inset(canvas, "GRP_Recognition", 0).Object());
    // The exit prompt Escape brings up, over everything.
    Menu::BuildExitToSceneView(Kit::Inset(canvas, "GRP_ExitPrompt", 0).Object());
}

}  // namespace Tovak::HostApplication::HostMainScreen
