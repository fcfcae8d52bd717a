/*
 * Builds a chat view and its sender panel on the room fixture's canvas and wires both to fakes, so
 * that a test drives the chat through the fakes and reads the outcome from the widgets. The
 * constructor prepares the configuration and the fake chat's data, and Open then builds and
 * initialises the views, so data that initialisation reads has to be changed before Open. List,
 * Listed and Row work only after Open, because they go through the view it sets. The chat view and
 * the panel share one fake chat, and the message list and the panel share one image model.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/views/tests/FakeImageViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/core/Console.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"
#include "room/contracts/testing/FakeRoomPopUps.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/ChatMutePlayerView.h"
#include "room/views/chat/ChatTemplates.h"
#include "room/views/tests/RoomViewsFixture.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"

namespace Tovak::Application::Testing {

namespace Chat = Views::ChatTemplates;

// Only these five fields are set; the message's other fields keep their protobuf defaults.
inline ChatMessagePtr Line(const std::string& id, const std::string& playerId, const std::string& name,
                           const std::string& text, int level = 12) {
    auto line = std::make_shared<Api::ChatMessage>();
    line->set_message_id(id);
    line->set_player_id(playerId);
    line->set_name(name);
    line->set_message(text);
    line->set_player_level(level);
    return line;
}

// The room's chat panel at the screen's lower left, its sender panel above it, over the fake chat; the
// player is "player-1" at level 10 in room "7", whose chat delay is 3 s.
struct ChatViewsFixture : RoomViewsFixture {
    std::shared_ptr<FakeChatViewModel> chat = std::make_shared<FakeChatViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps = std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeRoomPopUps> overlay = std::make_shared<FakeRoomPopUps>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<BingoClient::FakeLuckyDaubService> luckyDaub = std::make_shared<BingoClient::FakeLuckyDaubService>();
    std::shared_ptr<BingoClient::Testing::FakeImageViewModel> images =
        std::make_shared<BingoClient::Testing::FakeImageViewModel>();
    std::shared_ptr<FakeFriendInviteViewModel> friends = std::make_shared<FakeFriendInviteViewModel>();
    // Both stay null until Open has built the views.
    Views::ChatView* view = nullptr;
    Views::ChatMutePlayerView* panel = nullptr;

    ChatViewsFixture() {
        // The configuration is static and outlives a test, so it is reset before the player id is
        // set; the other order would wipe the id again.
        Framework::Config::ResetToDefaults();
        Framework::Config::SetPlayerId("player-1");
        chat->config = {"7", 3};
        chat->unlockLevel = 5;
    }
    ~ChatViewsFixture() { Framework::Config::ResetToDefaults(); }

    void Open(bool moderatorMode = false) {
        Engine::RectTransform& place = Kit::PlaceFromTop(canvas, "Chat", {0, 0}, {Chat::PanelWidth, Chat::PanelHeight});
        // With both anchors at (0, 0) the position set next is measured from the canvas's lower
        // left corner, which puts the panel 40 units up from it.
        place.SetAnchors({0, 0}, {0, 0});
        place.SetAnchoredPosition({0, 40});
        view = &Chat::BuildChatView(place.Object());
        Engine::RectTransform& panelPlace =
            Kit::PlaceFromTop(canvas, "ChatPlayer", {0, 620}, {Chat::PlayerPanelWidth, Chat::PlayerPanelHeight});
        panel = &Chat::BuildChatMutePlayerView(panelPlace.Object(), moderatorMode);
        // The view is given its panel before Init, so the panel is already in place when
        // initialisation runs.
        view->_chatMutePlayerView = panel;
        // Each pointer shares ownership with the fixture's member, so a test can go on changing
        // the same fake after Open.
        view->Init(std::shared_ptr<IChatViewModel>(chat), std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps),
                   std::shared_ptr<IFeaturesUnlockService>(unlocks), std::shared_ptr<IPostTutorialService>(postTutorial),
                   std::shared_ptr<BingoClient::ILuckyDaubService>(luckyDaub));
        view->_chatList->Init(std::shared_ptr<Framework::IImageViewModel>(images), {});
        panel->Init(std::shared_ptr<Framework::IImageViewModel>(images),
                    std::shared_ptr<IRoomPopUps>(overlay), std::shared_ptr<IChatViewModel>(chat),
                    std::shared_ptr<IFriendInviteViewModel>(friends));
        f.driver.Step();
        f.driver.Step();
    }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    Views::GameChatListView& List() const { return *view->ChatList(); }
    // The lines the list holds, by name, in list order.
    std::vector<std::string> Listed() const {
        // The names come from the list's data and not from its rows, so lines scrolled out of
        // sight are included.
        std::vector<std::string> names;
        for (const auto& model : List().Data->List()) {
            names.push_back(model->Message()->name());
        }
        return names;
    }
    // The row on screen for the list item, after the list's layout.
    Views::GameChatItemViewsHolder& Row(int index) {
        // The step lets the layout place the rows first. The item must be in sight, since the list
        // hands out a holder for visible items only.
        f.driver.Step();
        auto* row = List().GetItemViewsHolderIfVisible(index);
        EXPECT_NE(row, nullptr) << "no row in sight for item " << index;
        return static_cast<Views::GameChatItemViewsHolder&>(*row);
    }
};

}  // namespace Tovak::Application::Testing
