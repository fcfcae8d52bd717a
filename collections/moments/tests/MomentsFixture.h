/*
 * Gives the moments tests a real service whose server, inventory, storage and log are kept in
 * memory and whose clock the test moves by hand. A test scripts the replies in `api`, calls
 * Start(), then pushes one reply through with Status() or Fetch(), and reads the outcome from the
 * service, the recorded requests or the log. Analytics events land in the same appender as the log
 * lines, so Analytics() and Logged() search the same entries. The moments flags in
 * Framework::Config are shared between tests, which is why they are reset before and after each
 * one.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/MomentsService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/LogScope.h"
#include "net/IMomentsApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/api/MomentsStatusResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"

namespace Tovak::Application::Testing {

// The moments endpoints as a scripted server: it answers what it holds at once and records each request
// as "<path> <argument>". A path's count in `failures` fails that many of its next requests.
class FakeMomentsApiService final : public Net::IMomentsApiService {
public:
    Net::ApiReply<Api::MomentsAlbumResponse> FetchMomentsData() override {
        return Reply<Api::MomentsAlbumResponse>("get-active-album", "", album);
    }
    Rx::Observable<Rx::Unit> SetDisplayed(const std::string& albumId, const std::string& setId) override {
        // The album passes through Reply() for the recording and the failure count, but the caller
        // gets a bare unit, so the service has to clear its new-card marks itself rather than take
        // them from this reply.
        return Reply<Api::MomentsAlbumResponse>("mark-set-as-displayed", albumId + "/" + setId, album)
            .AsUnitObservable();
    }
    Net::ApiReply<Api::MomentsStatusResponse> FetchMomentsConfig() override {
        return Reply<Api::MomentsStatusResponse>("get-moments-status", "", status);
    }
    Net::ApiReply<Api::MomentsCardsHistoryResponse> FetchHistory(const std::string& lastEntryKey) override {
        return Reply<Api::MomentsCardsHistoryResponse>("get-cards-history", lastEntryKey, history);
    }
    Net::ApiReply<Api::MomentsAlbumsResponse> FetchPastAlbums() override {
        return Reply<Api::MomentsAlbumsResponse>("get-player-album-history", "", pastAlbums);
    }
    Net::ApiReply<Api::MomentsAlbumResponse> FetchAlbumById(const std::string& albumId) override {
        return Reply<Api::MomentsAlbumResponse>("get-album-by-id", albumId, album);
    }

    Api::MomentsStatusResponse status;
    Api::MomentsAlbumResponse album;
    Api::MomentsCardsHistoryResponse history;
    Api::MomentsAlbumsResponse pastAlbums;
    std::map<std::string, int> failures;
    std::vector<std::string> requests;

private:
    // The work is done when the method is called, not when the stream is subscribed to. The
    // request is recorded before its fate is decided, so failed attempts count in Requests() too.
    template <class T>
    Net::ApiReply<T> Reply(const std::string& path, const std::string& argument, const T& answer) {
        requests.push_back(argument.empty() ? path : path + " " + argument);
        // Indexing creates a zero entry for a path without scripted failures, which then falls
        // through to the answer.
        int& failing = failures[path];
        if (failing > 0) {
            --failing;
            return Rx::Observable<>::Throw<std::shared_ptr<T>>(std::runtime_error("500 from " + path));
        }
        // A copy is handed out, so a test can edit the scripted answer without changing an album
        // the service already holds.
        return Rx::Observable<>::Return(std::make_shared<T>(answer));
    }
};

// An album of `sets` sets of `cards` cards each: set "s<i>", card "s<i>c<j>", each card common with
// `stars` stars and collected `collected` times.
inline Api::MomentsAlbumResponse MakeAlbum(const std::string& id, int sets, int cards, int collected = 0) {
    Api::MomentsAlbumResponse album;
    album.set_album_id(id);
    album.set_display_name("Summer Stars");
    album.set_end_time("2027-02-01T00:00:00Z");
    album.set_should_show_timer(true);
    for (int s = 1; s <= sets; ++s) {
        Api::MomentsSet& set = *album.add_sets();
        set.set_set_id("s" + std::to_string(s));
        for (int c = 1; c <= cards; ++c) {
            Api::MomentsCard& card = *set.add_cards();
            card.set_card_id(set.set_id() + "c" + std::to_string(c));
            // The rating is the card's place in its set: two sets of three give s1c1 to s2c3 with
            // 1, 2 and 3 stars in each set. The pack totals in the tests are worked out from this.
            card.set_star_rating(c);
            card.set_collected_counter(collected);
        }
    }
    return album;
}

// The moments service over the scripted server, a fake inventory and storage, on a manual clock, its log
// and analytics in memory. The service starts on Start(), after the test has set Config's status.
class MomentsFixture : public ::testing::Test {
protected:
    MomentsFixture() {
        // The pattern writes the level, a bar and the message, so a test can look for text such as
        // "ERROR|[MomentsService]" and check both at once.
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                         &driver.Loop(), &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        Framework::Config::UpdateMomentsConfig(false, false, 0);
    }
    ~MomentsFixture() override {
        // A test that disposes the service itself clears `started`, which keeps this from
        // disposing it twice. The service goes before the log scope, so its shutdown still runs
        // with logging in place.
        if (started) {
            service->Dispose();
        }
        Framework::Config::UpdateMomentsConfig(false, false, 0);
        logScope.reset();
    }

    // Acts on whatever `service` points at now, so a test that swaps in another one must do so
    // before this call.
    void Start() {
        service->Inject(nullptr);
        service->Initialize();
        started = true;
    }
    // The status the server answers, then one update run through.
    void Status(bool enabled, bool shadow = false, int unlockLevel = 0) {
        api->status.set_enabled(enabled);
        api->status.set_shadow_mode_enabled(shadow);
        api->status.set_unlock_level(unlockLevel);
        Rx::Testing::Recorder<Rx::Unit> update;
        update.Watch(service->UpdateMomentsStatus());
        // The fake replies at once, so the clock need not move before this check. A failed ASSERT
        // leaves only this helper; the calling test runs on.
        ASSERT_EQ(update.completions, 1);
    }
    // One album fetch run through.
    void Fetch() {
        Rx::Testing::Recorder<Rx::Unit> fetch;
        fetch.Watch(service->FetchAlbumData());
        ASSERT_EQ(fetch.completions, 1);
    }

    // The data of each event of the hook sent, in order.
    std::vector<Framework::AnalyticsData> Analytics(Framework::AnalyticsHook hook) const {
        std::vector<Framework::AnalyticsData> sent;
        for (const auto& entry : log->Entries()) {
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            if (event != nullptr && event->Hook == hook) {
                // An event sent without data still adds an empty entry, so the size equals the
                // number of events.
                sent.push_back(event->Data.value_or(Framework::AnalyticsData()));
            }
        }
        return sent;
    }
    // "key=value; key=value", in the data's order.
    static std::string Text(const Framework::AnalyticsData& data) {
        std::string text;
        for (const auto& [key, value] : data.Entries()) {
            text += (text.empty() ? "" : "; ") + key + "=" + value.ToString();
        }
        return text;
    }
    // The value of a key as text; "(none)" when absent.
    static std::string Value(const Framework::AnalyticsData& data, const std::string& key) {
        const Framework::AnalyticsValue* value = data.Find(key);
        return value ? value->ToString() : "(none)";
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : log->Texts()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    int Requests(const std::string& path) const {
        int count = 0;
        for (const std::string& request : api->requests) {
            // The match is on the start of the request, so "mark-set-as-displayed a1/s1" counts
            // under its path whatever the argument.
            count += request.rfind(path, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Declared before the log scope so that it outlives it: the scope is given pointers to this
    // loop and clock.
    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    std::shared_ptr<FakeMomentsApiService> api = std::make_shared<FakeMomentsApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    // Must stay below the three fakes, since members are initialised in declaration order and this
    // one passes them on. Replacing `api` alone leaves this service on the old fake, so a new
    // service has to be built with it.
    std::shared_ptr<MomentsService> service = std::make_shared<MomentsService>(api, inventory, storage);
    bool started = false;
};

}  // namespace Tovak::Application::Testing
