/*
 * Sets up a chat service over fakes so that a test can raise room events and read back what the
 * chat shows or sends. The constructor fills the fakes first and then, unless told otherwise,
 * starts the service, because Start hands those same fakes to it. Stop disposes the service while
 * the fakes and the preferences stay, so Stop followed by Start gives a fresh service over the
 * same store, and Restart also goes through the file on disk. The open preferences store is also
 * registered globally with the analytics events, so it is unregistered before it is released.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/chat/ChatService.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/tests/FakeChatApiService.h"
#include "room/tests/VideoTestFixture.h"

namespace Tovak::Application::Testing {

// Builds a line as the room would send it. The defaults serve tests that care about the sender and
// not about the text or level.
inline std::shared_ptr<Api::ChatMessage> ChatLine(const std::string& playerId, const std::string& name,
                                                  const std::string& text = "hello", int level = 10) {
    auto line = std::make_shared<Api::ChatMessage>();
    line->set_player_id(playerId);
    line->set_name(name);
    line->set_message(text);
    line->set_player_level(level);
    return line;
}

// The chat service over the fake chat API, in room "7" with a chat delay of 3 s, the unlock level 5 and
// the player at level 10, the preferences in a folder of the test's own (Restart reads them again, as a new
// visit would). The log is kept in memory (VideoTestFixture).
struct ChatFixture : VideoTestFixture {
    // Declared before the store so that it is destroyed after it: members go in reverse order.
    Core::TempDirectory folder;
    std::shared_ptr<Engine::PreferencesStore> preferences;
    std::shared_ptr<FakeChatApiService> api = std::make_shared<FakeChatApiService>();
    std::shared_ptr<FakeShowApiService> showApi = std::make_shared<FakeShowApiService>();
    std::shared_ptr<Net::Testing::FakeApplicationApiService> applicationApi =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeWaitingFlowsService> waiting = std::make_shared<FakeWaitingFlowsService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<ChatService> chat;
    // Read by Start when it constructs the service, so a change takes effect at the next Start and
    // not on a running chat.
    int saveLimit = ChatService::DefaultSaveLimit;

    // Pass false when a test must change the level, the save limit or the stored preferences
    // before the service first reads them, then call Start.
    explicit ChatFixture(bool start = true) {
        Framework::ShowGameModel room;
        room.GameId = "7";
        application->currentRoomGame = room;
        api->config = {"7", 3};
        Net::BaseClientConfig config;
        config.ChatUnlockLevel = 5;
        applicationApi->baseClientConfig = std::make_shared<const Net::BaseClientConfig>(config);
        inventory->level.SetValue(10);
        OpenPreferences();
        if (start) {
            Start();
        }
    }
    // The service is disposed here, before the members it was built on are destroyed. The global
    // pointer is cleared because it would otherwise outlive this fixture's store.
    ~ChatFixture() {
        Stop();
        Framework::AnalyticsEvent::UsePreferences(nullptr);
    }

    // The global raw pointer is cleared before the old store is released, and the old store is
    // released before the new one opens the same file.
    void OpenPreferences() {
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        preferences.reset();
        preferences = std::make_shared<Engine::PreferencesStore>(folder.Path() / "preferences.json");
        Framework::AnalyticsEvent::UsePreferences(preferences.get());
    }
    // Builds a new service over the current store and brings it up. It does not dispose a running
    // one, so call Stop first.
    void Start() {
        chat = std::make_shared<ChatService>(
            ChatServiceDependencies{api, showApi, applicationApi, application, inventory, waiting,
                                    std::make_shared<Framework::PreferencesKeyValueStorage>(
                                        preferences, nullptr, std::set<std::string, std::less<>>{}),
                                    preferences},
            saveLimit);
        chat->Inject(popUps);
        chat->Initialize();
    }
    // Does nothing when no service is running, so a test may stop the chat itself and still let
    // the destructor run.
    void Stop() {
        if (chat != nullptr) {
            chat->Dispose();
            chat.reset();
        }
    }
    // A new visit after the app restarted: the preferences are saved and read again from their file.
    void Restart() {
        Stop();
        preferences->Save();
        OpenPreferences();
        Start();
    }

    // The sender names of the lines the chat holds, in their order. The chat must be started.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const ChatMessagePtr& line : chat->ChatMessages()) {
            names.push_back(line->name());
        }
        return names;
    }
};

}  // namespace Tovak::Application::Testing
