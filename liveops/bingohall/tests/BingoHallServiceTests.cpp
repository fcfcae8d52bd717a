// The bingo-hall service over the local back end: the link, the track and code replies with their count, the
// switch-off rule, the agent's validation and the chain of the hall's pop-ups.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/api/HttpApiErrorException.h"
#include "liveops/bingohall/tests/BingoHallBackendFixture.h"
#include "platform/core/DateTime.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TestDriver.h"
#include "platform/core/TimeSpan.h"
#include "protocol/api/BingoHallCodeRequest.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallConfig.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::BingoHallArea;

// The server's error code of a failed stream; 0 without a server error body, -1 without an error.
int ServerCode(const std::exception_ptr& error) {
    if (!error) {
        return -1;
    }
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& refusal) {
        return refusal.ApiServerError() ? refusal.ApiServerError()->code : 0;
    } catch (...) {
        return 0;
    }
}

// The icon's address differs from the one the local hall sends, which lets the link test tell
// whose icon was registered.
Api::BingoHallConfig LogInConfig(bool enabled, int unclaimed, bool agent = false) {
    Api::BingoHallConfig config;
    config.set_enabled(enabled);
    config.set_name("Log-in Hall");
    config.set_icon_url("https://art.test/log-in-icon.png");
    config.set_unclaimed_rewards(unclaimed);
    config.set_is_agent(agent);
    return config;
}

class BingoHallServiceTest : public BingoHallBackendTest {};

// The back end's clock read as late as a slow back-end thread may read it: once held, the readings wait on
// the back end's thread until the test's frames next settle (the first frame that leaves the clock where it
// stands after frames that moved it, as the wait for loopback I/O runs it). Gone, it gives the area its plain
// clock back.
class LateServerClock {
public:
    // The driver and the area are held by reference and have to outlive this object. A copy of the
    // clock goes into plain_ first, because the body moves the argument into the new clock.
    LateServerClock(Core::TestDriver& driver, Backend::BingoHallArea& area,
                    std::function<std::int64_t()> clock)
        : driver_(driver), area_(area), plain_(clock), lastElapsed_(driver.Clock().Elapsed()) {
        // The function runs on the back end's thread, so it captures the two shared counters and
        // not this object.
        area_.SetClock([settled = settled_, heldTill = heldTill_, clock = std::move(clock)] {
            // With settled at 0 and heldTill at 1 a reading waits; the next settling makes settled
            // 1 and it goes on. With both at 0 it passes at once, and a negative settled releases
            // it whatever the limit. If the count changes between the load and the wait, the wait
            // returns immediately, so no wake-up is lost.
            for (int seen = settled->load(); seen >= 0 && seen < heldTill->load(); seen = settled->load()) {
                settled->wait(seen);
            }
            return clock();
        });
        handler_ = driver_.Loop().AddPhaseHandler(Core::FramePhase::LateUpdate, [this] {
            const Core::TimeSpan elapsed = driver_.Clock().Elapsed();
            // Times of 0.5, 0.5, 0.5 after a start at 0 count once: the first frame moves the
            // clock, the second is the first to stand still, and the third finds moved_ false.
            if (elapsed == lastElapsed_ && moved_) {
                ++*settled_;
                settled_->notify_all();
            }
            moved_ = elapsed != lastElapsed_;
            lastElapsed_ = elapsed;
        });
    }
    // A reading still held goes on at once (it holds the back end's lock that SetClock takes).
    ~LateServerClock() {
        // The handler uses this object and would also count the -1 set below back up to 0, so it
        // goes first.
        driver_.Loop().RemovePhaseHandler(Core::FramePhase::LateUpdate, handler_);
        *settled_ = -1;
        settled_->notify_all();
        area_.SetClock(plain_);
    }
    // A copy would share the handler's id and the counters, and its destructor would undo the
    // original's set-up.
    LateServerClock(const LateServerClock&) = delete;
    LateServerClock& operator=(const LateServerClock&) = delete;

    // Holds the readings from now until the frames next settle.
    void HoldTillSettled() { *heldTill_ = *settled_ + 1; }

private:
    Core::TestDriver& driver_;
    Backend::BingoHallArea& area_;
    // The clock that the destructor gives back to the area.
    std::function<std::int64_t()> plain_;
    Core::TimeSpan lastElapsed_;
    // How often the frames have settled, or -1 once the object is going away. Shared with the
    // clock function and atomic, since the test's thread writes it while the back end's thread
    // waits on it.
    std::shared_ptr<std::atomic<int>> settled_ = std::make_shared<std::atomic<int>>(0);
    // Readings wait while settled_ is below this; the two start equal, so nothing is held until
    // HoldTillSettled.
    std::shared_ptr<std::atomic<int>> heldTill_ = std::make_shared<std::atomic<int>>(0);
    Core::EventHandlerId handler_{};
    // Whether the latest frame moved the clock.
    bool moved_ = false;
};

TEST_F(BingoHallServiceTest, WithoutAConfigurationOrAHallIdEverythingIsOffAndNothingIsAsked) {
    Start();
    EXPECT_FALSE(service->Enabled().Value());
    EXPECT_FALSE(service->IsAgent());
    EXPECT_EQ(service->Name(), "");
    EXPECT_EQ(service->LogoUrl(), std::nullopt);
    EXPECT_EQ(service->IconUrl(), std::nullopt);
    EXPECT_EQ(service->UnclaimedRewards(), 0);
    // The methods look at the flag or the hall id when they are called, so building this list
    // already takes the path for a hall that is off. Each stream must still give one unit and
    // complete, or a caller chaining on it would stall.
    for (const auto& [name, stream] : std::vector<std::pair<std::string, Rx::Observable<Rx::Unit>>>{
             {"LinkBingoHall", service->LinkBingoHall()},
             {"FetchBingoHallProgress", service->FetchBingoHallProgress()},
             {"FetchBingoHallCode", service->FetchBingoHallCode(0)},
             {"ShowPopUp", service->ShowPopUp()},
             {"ShowRewardClaimPopUp", service->ShowRewardClaimPopUp(0)}}) {
        const auto done = Run(stream);
        EXPECT_EQ(done.values.size(), 1u) << name;
        EXPECT_EQ(done.completions, 1) << name;
    }
    EXPECT_EQ(Run(service->ActiveBingoHallCode("123456")).values, std::vector<bool>{false});
    EXPECT_EQ(AllRequests(), 0u);
    EXPECT_TRUE(popUps->record->shown.empty());
    EXPECT_TRUE(loading->loadingCalls.empty()) << "the claim while off leaves the loading screen alone";
    EXPECT_TRUE(rewards->calls->empty());
    EXPECT_EQ(service->Progress(), nullptr);
    EXPECT_EQ(service->Code(), nullptr);
}

TEST_F(BingoHallServiceTest, ALinkReplyReplacesTheConfigurationSetsTheFlagAndCountsTheInstallReward) {
    struct Case {
        const char* name;
        std::string hallId;
        std::optional<Api::BingoHallConfig> logIn;
        // The flag and the count as they should stand after the link.
        bool enabled;
        int count;
        std::vector<int> raised;
        // The item icon of PullTabUnclaimed: "hall" for the hall's, empty for none.
        std::string icon;
    };
    // In the second row the log-in seeds 2 and registers its icon; the reply without a hall drops
    // the count to 0 but leaves that icon in place. The first row raises an event although the
    // count was 0 before. The last row seeds 1 while off, so the hall's own 1 raises nothing, yet
    // the flag goes on and the hall's icon is registered.
    const Case cases[] = {
        {"unknown hall, none at log-in", "hall-unknown", std::nullopt, false, 0, {0}, ""},
        {"unknown hall, on at log-in",
         "hall-unknown",
         LogInConfig(true, 2),
         false,
         0,
         {0},
         "https://art.test/log-in-icon.png"},
        {"the hall, none at log-in", BingoHallArea::HallId, std::nullopt, true, 1, {1}, "hall"},
        {"the hall, off at log-in with its count",
         BingoHallArea::HallId,
         LogInConfig(false, 1),
         true,
         1,
         {},
         "hall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Start, since Initialize reads it, and cleared explicitly when the row has
        // none: the configuration left by the previous row's link would still be there.
        Framework::Config::SetBingoHallConfig(c.logIn ? &*c.logIn : nullptr);
        appsFlyer->bingoHallId = c.hallId;
        // Each row needs a service whose flag and count start afresh. The fixture's connection
        // belongs to the service before, so it is made again for the new one.
        service = std::make_shared<BingoHallService>(session, popUps, appsFlyer, rewards, images, loading);
        unclaimedConnection = service->UnclaimedRewardsUpdated().Connect(
            [this] { unclaimedRaised.push_back(service->UnclaimedRewards()); });
        unclaimedRaised.clear();
        rewards->calls->clear();
        images->itemIcons.clear();
        Start();
        // The log-in's state, checked before the link can change it.
        EXPECT_EQ(service->Enabled().Value(), c.logIn && c.logIn->enabled());
        const auto linked = Run(service->LinkBingoHall());
        EXPECT_EQ(linked.values.size(), 1u);
        EXPECT_EQ(service->Enabled().Value(), c.enabled);
        EXPECT_EQ(service->UnclaimedRewards(), c.count);
        EXPECT_EQ(unclaimedRaised, c.raised);
        // The rewards are fetched after the link even when the server doesn't know the hall.
        EXPECT_EQ(*rewards->calls, std::vector<std::string>{"FetchRewards"});
        EXPECT_EQ(Framework::Config::BingoHallConfig() != nullptr, c.enabled);
        EXPECT_EQ(service->Name(), c.enabled ? BingoHallArea::HallName : "");
        const auto icon = images->itemIcons.find(Api::PullTabUnclaimed);
        const std::string shown = icon != images->itemIcons.end() ? icon->second : std::string();
        if (c.icon == "hall") {
            EXPECT_TRUE(shown.ends_with("/bingo-hall-art/icon.png")) << shown;
        } else {
            EXPECT_EQ(shown, c.icon);
        }
        service->Dispose();
    }
}

TEST_F(BingoHallServiceTest, ATrackReplyRaisesTheCountOnlyWhenItChanged) {
    StartLinked();
    // The one unclaimed reward that the link itself brings.
    ASSERT_EQ(service->UnclaimedRewards(), 1);
    EXPECT_EQ(Run(service->FetchBingoHallProgress()).values.size(), 1u);
    EXPECT_TRUE(unclaimedRaised.empty()) << "an equal count raises nothing";
    ASSERT_NE(service->Progress(), nullptr);
    EXPECT_EQ(service->Progress()->milestones_size(), 6);
    EXPECT_EQ(service->Progress()->address(), BingoHallArea::HallAddress);
    // Shown at the call and hidden at the reply, one pair for the single request.
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));

    area().SetRoundsPlayed(45);  // the 20 and 40 rounds milestones
    EXPECT_EQ(Run(service->FetchBingoHallProgress()).values.size(), 1u);
    // The link's 1 and the two milestones passed at 45 rounds make 3. The reply carries the whole
    // count, so it moves from 1 to 3 in one event.
    EXPECT_EQ(unclaimedRaised, std::vector<int>{3}) << "one event, after the count changed";
    EXPECT_EQ(service->Progress()->rounds_played(), 45);
}

TEST_F(BingoHallServiceTest, OnlyTheServersCodes85And86OnTheTrackOrACodeSwitchTheFeatureOff) {
    struct Case {
        const char* path;
        // 0: the connection closed on every attempt, a network error.
        int status;
        // The code in the server's error body; 0 for the closed connection, which is also what
        // ServerCode gives for an error without a body.
        int code;
        bool switchesOff;
    };
    const Case cases[] = {
        {"/bingo-halls/progress", 400, 85, true},  {"/bingo-halls/progress", 400, 86, true},
        {"/bingo-halls/progress", 400, 87, false}, {"/bingo-halls/progress", 400, 88, false},
        {"/bingo-halls/progress", 0, 0, false},    {"/bingo-halls/code", 400, 85, true},
        {"/bingo-halls/code", 400, 86, true},      {"/bingo-halls/code", 400, 88, false},
        {"/bingo-halls/code", 0, 0, false},
    };
    StartLinked();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.status) + " " + std::to_string(c.code));
        // Linking again switches the feature back on after a row that switched it off, so each row
        // starts from the same state.
        ASSERT_EQ(Run(service->LinkBingoHall()).values.size(), 1u);
        ASSERT_TRUE(service->Enabled().Value());
        loading->loadingCalls.clear();
        // A closed connection is tried again by the HTTP layer, so enough failures are queued to
        // outlast the attempts, and the run below gets 60 seconds for the delays between them. A
        // 400 needs one.
        area().FailNextRequests(c.path, c.status == 0 ? 10 : 1, c.status, c.code);
        const bool track = std::string(c.path) == "/bingo-halls/progress";
        const auto failed =
            Run(track ? service->FetchBingoHallProgress() : service->FetchBingoHallCode(0), 60);
        ASSERT_EQ(failed.errors.size(), 1u);
        EXPECT_EQ(ServerCode(failed.lastError), c.code);
        EXPECT_EQ(service->Enabled().Value(), !c.switchesOff);
        // The plain code request shows no loading screen, so its list stays empty.
        const std::vector<bool> shown = track ? std::vector<bool>{true, false} : std::vector<bool>();
        EXPECT_EQ(loading->loadingCalls, shown) << "the track's loading screen is hidden again";
        // Takes back the failures that were not used up, which would otherwise hit the next row
        // with the same path.
        area().FailNextRequests(c.path, 0, 0, 0);
    }
}

TEST_F(BingoHallServiceTest, TheAgentsValidationIsAskedOnlyForAnAgentWithACodeAndTheServerHasTheLastWord) {
    StartLinked();
    // Not an agent, or an empty code: false without a request.
    EXPECT_EQ(Run(service->ActiveBingoHallCode("123456")).values, std::vector<bool>{false});
    // This changes the server's side alone; the client learns of it from the configuration in the
    // next link reply.
    area().SetAgent(true);
    ASSERT_EQ(Run(service->LinkBingoHall()).values.size(), 1u);
    ASSERT_TRUE(service->IsAgent());
    EXPECT_EQ(Run(service->ActiveBingoHallCode("")).values, std::vector<bool>{false});
    // Both refusals so far were decided in the client.
    EXPECT_EQ(Requests("/bingo-halls/validate-code"), 0u);

    ASSERT_EQ(Run(service->FetchBingoHallCode(0)).values.size(), 1u);
    const std::string code = service->Code()->code();
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(code, area().LastCode());
    // An unknown code is a plain false, while the second use of a good one below comes back as a
    // server error.
    EXPECT_EQ(Run(service->ActiveBingoHallCode("no-such-code")).values, std::vector<bool>{false});
    EXPECT_EQ(Run(service->ActiveBingoHallCode(code)).values, std::vector<bool>{true});
    const auto again = Run(service->ActiveBingoHallCode(code));
    EXPECT_EQ(ServerCode(again.lastError), BingoHallArea::AlreadyRedeemed);

    // An expired code is not valid.
    area().SetRoundsPlayed(20);
    // The second milestone, reached at 20 rounds.
    ASSERT_EQ(Run(service->FetchBingoHallCode(1)).values.size(), 1u);
    const std::string late = service->Code()->code();
    // One second beyond the code's lifetime.
    Advance(BingoHallArea::CodeSeconds + 1);
    EXPECT_EQ(Run(service->ActiveBingoHallCode(late)).values, std::vector<bool>{false});

    // The client's own flag opens no door: the server refuses a player who is no agent.
    area().SetAgent(false);
    // No link has run since the change, so the client still holds the old configuration and does
    // send the request.
    ASSERT_TRUE(service->IsAgent());
    const auto refused = Run(service->ActiveBingoHallCode(late));
    EXPECT_EQ(ServerCode(refused.lastError), BingoHallArea::NotAnAgent);
    // A refused validation doesn't go through SwitchesOff, so the feature stays on.
    EXPECT_TRUE(service->Enabled().Value());
    // The unknown, repeated, expired and refused attempts left no trace in the list.
    EXPECT_EQ(area().ValidatedCodes(), std::vector<std::string>{code});
}

TEST_F(BingoHallServiceTest,
       TheTracksConfirmClaimsTheChosenMilestoneAndTheClaimsCloseShowsTheRewardsThenTheTrack) {
    StartLinked();
    // Enough for the milestone at 20 rounds, which is index 1, and short of the one at 40.
    area().SetRoundsPlayed(25);
    const auto shown = Run(service->ShowPopUp());
    EXPECT_EQ(shown.values.size(), 1u);
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"BingoHall"});
    EXPECT_EQ(popUps->bingoHallRoundsShown, std::vector<int>{25});
    // The fake keeps the confirm callback, and the test fires it below in the player's place.
    ASSERT_TRUE(popUps->bingoHallConfirm);

    // The track wrote the milestone just before its confirm.
    service->SetMilestoneIndex(1);
    // Drops the pair from the track's own request, so that the check below sees the claim's alone.
    loading->loadingCalls.clear();
    // Taken before the confirm, because the code's end is reckoned from the moment the request is
    // sent.
    const Core::DateTime confirmedAt = driver.Clock().UtcNow();
    popUps->bingoHallConfirm();
    // The confirm returns nothing and its chain runs on inside the service, so the test waits for
    // the second pop-up to appear.
    ASSERT_TRUE(RunUntil([&] { return popUps->record->shown.size() == 2; }));
    EXPECT_EQ(popUps->record->shown.back(), "BingoHallRewardClaim");
    Api::BingoHallCodeRequest asked;
    ASSERT_TRUE(asked.ParseFromString(backend.RequestsTo("/bingo-halls/code").back().body));
    EXPECT_EQ(asked.milestone_index(), 1);
    EXPECT_EQ(popUps->bingoHallCodesShown, std::vector<std::string>{area().LastCode()});
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    // The back end's clock is the test's as the claim was sent, to the whole second.
    EXPECT_EQ(service->Code()->end_time(),
              confirmedAt.AddSeconds(BingoHallArea::CodeSeconds).ToIsoString().substr(0, 19) + ".000Z");

    // Validated at the hall, the pop-up's refresh sees it and the pop-up closes.
    ASSERT_TRUE(area().ValidateCode(area().LastCode()));
    // The refresh stores the new reply, through which the validation done on the server reaches
    // Code.
    ASSERT_EQ(Run(service->FetchBingoHallCode(1)).values.size(), 1u);
    EXPECT_TRUE(service->Code()->is_validated());
    rewards->calls->clear();
    popUps->bingoHallClaimClose();
    // The third pop-up is the last step of the chain, so both reward calls have been made by the
    // time it shows.
    ASSERT_TRUE(RunUntil([&] { return popUps->record->shown.size() == 3; }));
    EXPECT_EQ(*rewards->calls,
              (std::vector<std::string>{"FetchRewards", "ShowPendingBingoHallPullTabRewards"}));
    EXPECT_EQ(popUps->record->shown.back(), "BingoHall") << "back on the refreshed track";
    // The mark comes from a track fetched after the claim: the claimed milestone is used, and the
    // untouched one is not.
    EXPECT_TRUE(service->Progress()->milestones(1).used());
    EXPECT_FALSE(service->Progress()->milestones(0).used());
}

TEST_F(BingoHallServiceTest, ACodesEndIsTheBackEndsClockAsTheRequestWasSentHoweverLateItsThreadReadsIt) {
    StartLinked();
    // Made after the link, so that request still reads the plain clock. Being local to the test,
    // it is gone before the fixture's driver and back end.
    LateServerClock late(driver, area(), loopback.ServerClock());
    // Sent on a whole second and half a second past one, each after the last code has run out.
    for (const double past : {0.0, 0.5}) {
        SCOPED_TRACE(past);
        // How far the clock stands into the current second, from 0 up to but not including 1.
        const double intoSecond =
            static_cast<double>(driver.Clock().UtcNow().Ticks() % Core::TimeSpan::TicksPerSecond) /
            Core::TimeSpan::TicksPerSecond;
        // Taking that part off lands the clock on a whole second plus past. From 0.25 into a
        // second with past 0.5, the move is the lifetime plus 1.25 seconds, which ends at half
        // past a second. It is longer than the lifetime in both rows, so the last code has run
        // out.
        Advance(BingoHallArea::CodeSeconds + 1 - intoSecond + past);
        const Core::DateTime sentAt = driver.Clock().UtcNow();
        // Set before the request goes out; the frames that Run drives next are what lets the
        // reading go.
        late.HoldTillSettled();
        ASSERT_EQ(Run(service->FetchBingoHallCode(0)).values.size(), 1u);
        // Reckoned from sentAt, although the reading was released later. In the second row the
        // half second is cut off.
        EXPECT_EQ(service->Code()->end_time(),
                  sentAt.AddSeconds(BingoHallArea::CodeSeconds).ToIsoString().substr(0, 19) + ".000Z");
    }
}

TEST_F(BingoHallServiceTest, AFailedClaimHidesTheLoadingScreenLogsAndCompletes) {
    StartLinked();
    loading->loadingCalls.clear();
    const auto claim = Run(service->ShowRewardClaimPopUp(3));  // not reached: refused
    // ShowRewardClaimPopUp turns the refusal into an ordinary unit, so the stream shows success
    // and the log is the only sign of the failure.
    EXPECT_EQ(claim.values.size(), 1u);
    EXPECT_TRUE(claim.errors.empty());
    // The second call comes from the Catch step, since the step that opens the pop-up was skipped.
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(popUps->record->shown.empty());
    bool logged = false;
    for (const std::string& line : log.Lines()) {
        // Looks for a line that begins with the prefix, wherever it stands among the others that
        // were logged.
        logged = logged || line.rfind("ERROR|EX: ", 0) == 0;
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Tovak::Application::Testing
