/*
 * Wires the service under test to fakes that a test prepares first and inspects afterwards.
 * Answers are queued with Reply or Fail, the service uses them up as it makes requests, and the
 * helpers then read the requests, the log and the analytics back as plain values. Start copies the
 * fakes' pointers, the platform and the API choice into the service, so a test has to replace any
 * of these before calling it. The referral settings and the logging context are set through static
 * calls and outlive a fixture, which is why the destructor puts them back.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeShareService.h"
#include "app/contracts/testing/FakeShellPopUps.h"
#include "bingo/testing/MemoryLog.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/logging/LogScope.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/native/testing/FakeClipboard.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/common/ReferralConfig.pb.h"
#include "social/contracts/testing/FakeSocialPopUps.h"
#include "social/friends/FriendInviteService.h"

namespace Tovak::Application::Testing {

// A friend invite service over recording fakes, a save folder of its own and a log in memory; the referral
// programme is on unless a test switches it off before Start.
struct FriendInviteFixture {
    // The order of the members matters from here on: the log's initializer uses driver and
    // logScope, paths uses folder, and files uses paths.
    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log = BingoClient::Testing::LogToMemory(driver, logScope);
    Core::TempDirectory folder;
    std::shared_ptr<Engine::DataPaths> paths =
        std::make_shared<Engine::DataPaths>(folder.Path(), folder.Path());
    std::shared_ptr<Framework::FileStorage> files =
        std::make_shared<Framework::FileStorage>(std::make_shared<Framework::JsonSerializer>(), paths);
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<FakeSocialPopUps> socialPopUps = std::make_shared<FakeSocialPopUps>();
    std::shared_ptr<FakeShellPopUps> shellPopUps = std::make_shared<FakeShellPopUps>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<Framework::FakeFacebookService> facebook =
        std::make_shared<Framework::FakeFacebookService>();
    std::shared_ptr<Framework::FakeAppsFlyerService> attribution =
        std::make_shared<Framework::FakeAppsFlyerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakeShareService> share = std::make_shared<FakeShareService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Native::FakeClipboard> clipboard = std::make_shared<Native::FakeClipboard>();
    Engine::PlatformKind platform = Engine::PlatformKind::Other;
    // When set, the service speaks to it instead of the fake.
    std::shared_ptr<Net::IApplicationApiService> realApi;
    // Null until Start; the helpers that fetch through it need Start to have run.
    std::shared_ptr<FriendInviteService> service;

    FriendInviteFixture() {
        // Runs before the test body, so a test that wants the programme off calls
        // SetReferral(false) between construction and Start.
        SetReferral(true);
        files->Initialize();
    }
    // The service goes first because it works on files, and the log scope goes late so that both
    // can still log while they shut down. The null check covers a test that never called Start and
    // a derived fixture that has already released the service.
    ~FriendInviteFixture() {
        if (service != nullptr) {
            service->Dispose();
        }
        files->Dispose();
        Framework::Config::ResetToDefaults();
        logScope.reset();
        Logging::GlobalContext::Clear();
    }

    // Replaces the whole referral config, so a call with only the first argument also puts the
    // eligibility amount back to 3.
    static void SetReferral(bool enabled, int eligibilityRounds = 3) {
        Api::ReferralConfig config;
        config.set_is_enabled(enabled);
        config.set_eligibility_criteria_amount(eligibilityRounds);
        Framework::Config::SetReferralConfig(&config);
    }

    // Can be called again for a second life of the service: the new one gets the same fakes, files
    // and folder, so it finds what the first one saved. The old service is not disposed here; a
    // test does that itself before calling again. What the fakes recorded earlier stays in their
    // lists.
    FriendInviteService& Start() {
        FriendInviteService::Dependencies d;
        d.SocialPopUps = socialPopUps;
        d.ShellPopUps = shellPopUps;
        // The cast gives both branches of the conditional the same pointer type.
        d.Api = realApi != nullptr ? realApi : std::static_pointer_cast<Net::IApplicationApiService>(api);
        d.Files = files;
        d.LoadingScreen = loading;
        d.Rewards = rewards;
        d.Facebook = facebook;
        d.Attribution = attribution;
        d.PlayerView = playerView;
        d.Player = player;
        d.Share = share;
        d.GenericPopUps = genericPopUps;
        d.Clipboard = clipboard;
        d.DataFolder = folder.Path();
        d.Platform = platform;
        service = std::make_shared<FriendInviteService>(std::move(d));
        service->Initialize();
        return *service;
    }

    // The next request's answer.
    void Reply(std::shared_ptr<google::protobuf::Message> reply) {
        // Appended to the queue, so a test can prepare several answers ahead of the requests. The
        // answer is ready at once, so a subscriber has it without pumping the driver.
        api->replies.push_back(Rx::Observable<>::Return(std::move(reply)));
    }
    void Fail(std::exception_ptr error) {
        // Shares the queue with Reply, so a failure takes its turn among the answers.
        api->replies.push_back(Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(error));
    }

    // A track with goals at 1, 3, 5 and 10 invites ("r-0" ... "r-3") and the counter.
    static std::shared_ptr<Api::ReferralTrackResponse> Track(int invites) {
        auto track = std::make_shared<Api::ReferralTrackResponse>();
        // Indexed by stage, and the reward id and payout follow the same index: stage 2 has its
        // goal at 5 invites, the reward "r-2" and a payout of 100 * (2 + 1) = 300.
        const int targets[] = {1, 3, 5, 10};
        for (int stage = 0; stage < 4; ++stage) {
            Api::ReferralTrackGoalInfo* goal = track->add_goals_info();
            goal->set_goal_stage(static_cast<Api::ReferralTrackGoalStage>(stage));
            goal->set_goal_target_invites_value(targets[stage]);
            goal->set_reward_id("r-" + std::to_string(stage));
            goal->add_payout()->set_amount(100 * (stage + 1));
        }
        track->set_current_invites_counter(invites);
        track->set_player_referral_link("https://invite.example/abc");
        track->add_inviter_login_reward_payout()->set_amount(250);
        return track;
    }

    // Queues the track and has the service fetch it at once, so the model is filled on return. The
    // answer joins the end of the queue: one left over from earlier would be used first.
    void FetchTrack(int invites) {
        Reply(Track(invites));
        (void)service->UpdateInfo().Subscribe([](const Rx::Unit&) {});
    }

    // In the order the requests were made, so a test can check the sequence as well as the set.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : api->requests) {
            paths.push_back(request.path);
        }
        return paths;
    }

    // Matches part of an entry's text, so callers pass the stable part of a message and needn't
    // know what surrounds it.
    bool Logged(const std::string& text) const {
        for (const auto& entry : log->Entries()) {
            if (entry.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Each analytics event of the hook sent, as text ("invite_popup, [[trigger: ONBOARDING], ...]").
    std::vector<std::string> Analytics(Framework::AnalyticsHook hook) const {
        std::vector<std::string> sent;
        for (const auto& entry : log->Entries()) {
            // Gives null for an entry whose message is of another type, so ordinary log lines are
            // passed over and events of other hooks are dropped by the next check.
            const auto* event = entry.event.message.As<Framework::AnalyticsEvent>();
            if (event != nullptr && event->Hook == hook) {
                sent.push_back(event->ToString());
            }
        }
        return sent;
    }
};

}  // namespace Tovak::Application::Testing
