/*
 * Builds an inbox service whose collaborators record what it asks of them, and gives tests short
 * ways to feed it and look at the result. A test first prepares the fakes, the card lookup and any
 * unread records, then calls Start, which creates and initializes the service; changes meant for
 * the start-up fetch come too late after that. From then on messages arrive through the service
 * itself and are read back by their index in its list. Time moves only when the test advances the
 * driver, so expiry is exact. The destructor disposes the service and restores the static Config,
 * which outlives a single test.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeSupportService.h"
#include "bingo/testing/MemoryLog.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/logging/LogScope.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/ui/RichText.h"
#include "platform/logging/MemoryAppender.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/testing/FakeSocialPopUps.h"
#include "social/inbox/InboxService.h"

namespace Tovak::Application::Testing {

// An inbox over recording fakes, a log in memory and the driver's manual clock; the start-up fetch answers
// with the records a test queues before Start.
struct InboxFixture {
    // Declared first because the log below is built from it, and so destroyed after the other
    // members.
    Core::TestDriver driver;
    // Has to stay above log: the initializer of log receives this optional by reference, so it
    // must already be constructed.
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log = BingoClient::Testing::LogToMemory(driver, logScope);
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<FakeSocialPopUps> popUps = std::make_shared<FakeSocialPopUps>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakeSupportService> support = std::make_shared<FakeSupportService>();
    // Empty unless a test assigns it, which has to happen before Start hands it to the service.
    CardRarityLookup cards;
    // When set, the service speaks to it instead of the fake.
    std::shared_ptr<Net::IApplicationApiService> realApi;
    std::shared_ptr<InboxService> service;

    InboxFixture() { playerView->name = "Rosa"; }
    // The service is null when a test never called Start. The log scope is released last, so
    // whatever Dispose logs still has a place to go.
    ~InboxFixture() {
        if (service != nullptr) {
            service->Dispose();
        }
        Framework::Config::ResetToDefaults();
        logScope.reset();
    }

    // The start-up fetch's answer; the player record then says there are unread messages.
    void Unread(const std::vector<Api::PlayerMessageData>& records) {
        player->needToReadMessages = true;
        auto reply = std::make_shared<Api::UnreadPlayerMessagesResponse>();
        for (const Api::PlayerMessageData& record : records) {
            *reply->add_messages() = record;
        }
        // Each call queues one reply, typed as the base message as the fake expects. An observable
        // that already holds its value lets the fetch finish inside Start, with no pumping.
        api->replies.push_back(Rx::Observable<>::Return(std::shared_ptr<google::protobuf::Message>(reply)));
    }

    // The returned reference stays valid as long as the service member is neither reset nor
    // replaced.
    InboxService& Start() {
        std::shared_ptr<Net::IApplicationApiService> used = realApi;
        if (used == nullptr) {
            used = api;
        }
        InboxService::Dependencies d{popUps, used, player, playerView, support, cards};
        service = std::make_shared<InboxService>(std::move(d));
        service->Initialize();
        return *service;
    }

    static Api::PlayerMessageData Record(const std::string& id, Api::PlayerMessageType type,
                                         const std::string& text = "Hello") {
        Api::PlayerMessageData record;
        record.set_id(id);
        record.set_type(type);
        record.set_message(text);
        return record;
    }

    // The record expiring this far from now, in the exact wire form.
    Api::PlayerMessageData Expiring(const std::string& id, Core::TimeSpan fromNow) {
        // A negative span gives a record that has already expired, such as minus one second for
        // the old record of the start-up test. The time is taken from the manual clock at the
        // call, so later RunFor calls count towards it.
        Api::PlayerMessageData record = Record(id, Api::player_message_direct);
        record.set_expires_at((driver.Clock().UtcNow() + fromNow).ToIsoString());
        return record;
    }

    // Keeps the order of the service's own list, which is also the order At and Click count in.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& message : service->Messages()) {
            ids.push_back(message->MessageId());
        }
        return ids;
    }
    // The index is not checked here, and it shifts when an earlier message leaves: after the
    // removal of index 0, the former index 1 answers to 0.
    const IInboxMessage& At(int index) const { return *service->Messages()[index]; }
    void Click(int index) const {
        // Held in a local, so the callback outlives its message when the action removes that
        // message from the list.
        const std::function<void()> click = At(index).OnClick();
        // A failed assertion returns from Click alone; the calling test goes on with its next
        // line.
        ASSERT_TRUE(click);
        click();
    }
    // Matches a part of any logged line, so tests need not know the prefix or the end of the line.
    bool Logged(const std::string& text) const {
        for (const std::string& line : log->Texts()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Tovak::Application::Testing
