#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/LeaderboardHelper.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Application {

// Records its calls as lines ("GetLeaderboard(gold)", "GetLeaderboard(none)", "UpdateLeaderboardInfo",
// "SetTutorialShowed", "LeaguePointsAcquired") and answers a league with the stream the test set in replies,
// else with an empty leaderboard of that league. The test raises the events and sets the two flags;
// SetTutorialShowed clears the tutorial flag; IsTutorialTriggered reads the test's flag.
class FakeLeaderboardService final : public ILeaderboardService {
public:
    using Reply = Rx::Observable<std::shared_ptr<Api::LeaderboardResponse>>;

    Core::Event<>& LeaderboardsUpdated() override { return leaderboardsUpdated; }
    Core::Event<>& TriggerTutorial() override { return triggerTutorial; }
    Core::Event<>& UnlockFeature() override { return unlockFeature; }
    bool IsLocked() const override { return isLocked; }
    bool IsNeedToShowTutorial() const override { return isNeedToShowTutorial; }
    Reply GetLeaderboard(Api::LeaderboardLeagueType league) override {
        calls.push_back("GetLeaderboard(" + LowerName(league) + ")");
        if (auto found = replies.find(league); found != replies.end()) {
            return found->second;
        }
        auto response = std::make_shared<Api::LeaderboardResponse>();
        response->mutable_leaderboard()->set_league(league);
        return Rx::Observable<>::Return(std::move(response));
    }
    void UpdateLeaderboardInfo() override { calls.emplace_back("UpdateLeaderboardInfo"); }
    void SetTutorialShowed() override {
        calls.emplace_back("SetTutorialShowed");
        isNeedToShowTutorial = false;
    }
    void LeaguePointsAcquired() override { calls.emplace_back("LeaguePointsAcquired"); }
    bool IsTutorialTriggered() const override { return isTutorialTriggered; }

    Core::Event<> leaderboardsUpdated;
    Core::Event<> triggerTutorial;
    Core::Event<> unlockFeature;
    bool isLocked = false;
    bool isNeedToShowTutorial = false;
    bool isTutorialTriggered = false;
    std::map<Api::LeaderboardLeagueType, Reply> replies;
    std::vector<std::string> calls;

private:
    static std::string LowerName(Api::LeaderboardLeagueType league) {
        std::string name = Api::LeaderboardHelper::ToLeagueName(league);
        for (char& c : name) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        return name;
    }
};

}  // namespace Tovak::Application
