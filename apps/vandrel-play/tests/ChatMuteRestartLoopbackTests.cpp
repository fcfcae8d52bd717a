// A chat sender muted from its row stays muted when the game starts again on the same data folder, over the
// game's compositions against the local back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "apps/vandrel/ProjectEnd.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/testing/FakeKeystore.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/AGameChatListView.h"
#include "room/views/chat/ChatMutePlayerView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

class ChatMuteRestartLoopbackTest : public ::testing::Test {
protected:
    ~ChatMuteRestartLoopbackTest() override {
        EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
    }

    // Logs in and enters the back end's room; its join carries the chat's history.
    static void EnterTheRoom(Testing::RoundLoopbackClient& client) {
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }));
        client.Navigator()->PlayGame(client.BackendRoom());
        auto chat = [&] { return client.RoomService<Application::IChatViewModel>(); };
        ASSERT_TRUE(client.RunUntil([&] { return chat() != nullptr && chat()->ChatMessages().Count() > 0; }));
        client.RunFor(Core::TimeSpan::FromSeconds(2));
    }
    static std::vector<std::string> Senders(Testing::RoundLoopbackClient& client) {
        std::vector<std::string> names;
        for (const auto& line : client.RoomService<Application::IChatViewModel>()->ChatMessages()) {
            names.push_back(line->name());
        }
        return names;
    }
    static void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            std::filesystem::copy(
                entry.path(), to / entry.path().filename(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    // The device's keystore, which outlives a run of the game.
    std::shared_ptr<Native::FakeKeystore> keystore = std::make_shared<Native::FakeKeystore>();
};

TEST_F(ChatMuteRestartLoopbackTest, ABotMutedFromItsRowStaysMutedAfterARestartOnTheSameData) {
    auto first = std::make_unique<Testing::RoundLoopbackClient>(backend);
    first->keystore = keystore;
    backend.Room().ScheduleRound(
        (first->Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(600)).ToIsoString());
    EnterTheRoom(*first);
    ASSERT_TRUE(Has(Senders(*first), "Lucky"));

    // The row's tap opens the sender's panel; its mute button asks, and the confirmation mutes.
    auto* panel = first->app.world.FindObjectOfType<Application::Views::ChatView>();
    ASSERT_NE(panel, nullptr);
    std::shared_ptr<const Api::ChatMessage> lucky;
    for (const auto& line : first->RoomService<Application::IChatViewModel>()->ChatMessages()) {
        if (line->name() == "Lucky") {
            lucky = line;
        }
    }
    ASSERT_NE(lucky, nullptr);
    panel->_chatList->ItemClicked().Raise(lucky);
    first->RunFor(Core::TimeSpan::FromSeconds(0.5));
    ASSERT_TRUE(panel->_chatMutePlayerView->_muteButton);
    panel->_chatMutePlayerView->_muteButton->Press();
    ASSERT_TRUE(first->RunUntil([&] { return !first->OpenPopUps().empty(); }));
    first->OpenPopUps().front()->_confirmButton->Press();
    first->RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(Has(Senders(*first), "Lucky")) << "muted at once";

    // The game ends and starts again on the same data folder (its files carried over to the next run's).
    Core::TempDirectory kept;
    Apps::EndProject(first->app.project, first->app.world);
    CopyFolder(first->app.data.Path(), kept.Path());
    first.reset();
    auto second = std::make_unique<Testing::RoundLoopbackClient>(backend);
    second->keystore = keystore;
    CopyFolder(kept.Path(), second->app.data.Path());
    EnterTheRoom(*second);
    const std::vector<std::string> senders = Senders(*second);
    EXPECT_FALSE(Has(senders, "Lucky")) << "still muted after the restart";
    EXPECT_TRUE(Has(senders, "Luck")) << "another bot is not";
    // Cards bought, so that the panel shows the chat again.
    ASSERT_TRUE(second->TapPlayButton());
    second->RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(second->RunUntil([&] { return second->Round()->Cards().Count() > 0; }));
    second->RunFor(Core::TimeSpan::FromSeconds(1.5));
    second->Shoot("chat-mute-after-restart", "chat-loopback");
}

}  // namespace
}  // namespace Tovak::RoundLoopback
