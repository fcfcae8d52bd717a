#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ui/Label.h"
#include "protocol/common/LeaderboardRewardData.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/popups/RoomPopUpViews.h"
#include "room/views/leagues/LeaderboardTitleRewardView.h"

namespace Tovak::Application::Views {

// A place decoration shown for places in [_placeMin, _placeMax], with the place as an ordinal ("21st").
class LeaderboardPlaceRewardView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    int _placeMin = 0;
    int _placeMax = 0;
    Engine::Ref<Engine::Label> _placeText;
    using Level = Di::Level<LeaderboardPlaceRewardView>;
    using References = Engine::References<&LeaderboardPlaceRewardView::_placeText>;

    void SetData(int place);
};

// The graphics shown for one league.
struct LeaderboardLeagueData {
    int Type = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> Graphics;
    using Level = Di::Level<LeaderboardLeagueData>;
    using References = Engine::References<&LeaderboardLeagueData::Graphics>;
};

// The week's league rewards: a move up to the next league (type 10: the new league's name and decorations,
// the cosmetics it brings) or the week's final place (type 11: the league and the place as an ordinal),
// with the final score, the place's decoration and the payout the player collects. The reward's data is
// never changed: a second showing of the same reward names the same league. The first collect sends
// "league_achieved" or "league_weekly_reward" with the payout's amounts.
class LeaderboardRewardPopUpView : public Application::LeaderboardRewardPopUpView {
public:
    static constexpr float UnlockSoundDelay = 1.85f;

    Engine::Ref<LeaderboardTitleRewardView> _unlockContentPanel;
    Engine::Ref<Engine::Label> _scoreText;
    Engine::Ref<Engine::Label> _completeText;
    std::string _completeTextFormat = "You finished {0} in the {1} LEAGUE";
    Engine::Ref<Engine::Label> _changeLeagueText;
    std::string _changeLeagueTextFormat = "Welcome to the {0} LEAGUE!";
    std::vector<Engine::Ref<Engine::SceneObject>> _changeLeagueComponents;
    std::vector<Engine::Ref<Engine::SceneObject>> _finishLeagueComponents;
    std::vector<Engine::Ref<LeaderboardPlaceRewardView>> _placeRewardViews;
    std::vector<LeaderboardLeagueData> _graphics;

    using Level = Di::Level<LeaderboardRewardPopUpView, Application::LeaderboardRewardPopUpView>;
    using References = Engine::References<
        &LeaderboardRewardPopUpView::_unlockContentPanel, &LeaderboardRewardPopUpView::_scoreText,
        &LeaderboardRewardPopUpView::_completeText, &LeaderboardRewardPopUpView::_changeLeagueText,
        &LeaderboardRewardPopUpView::_changeLeagueComponents, &LeaderboardRewardPopUpView::_finishLeagueComponents,
        &LeaderboardRewardPopUpView::_placeRewardViews, &LeaderboardRewardPopUpView::_graphics>;

    void SetData(const Api::LeaderboardRewardData& data, Api::BonusRewardType type,
                 const std::vector<Api::RewardItem>& payout,
                 const std::vector<Api::UnlockableContentItem>& unlockedItems) override;
    void SetPayout(const std::vector<Api::RewardItem>& payout) override;
    void Collect() override;

    // The league the pop-up names: the next one for a league change.
    Api::LeaderboardLeagueType ShownLeague() const { return _shownLeague; }

private:
    std::optional<Api::LeaderboardRewardData> _rewardData;
    Api::LeaderboardLeagueType _shownLeague = Api::league_none;
    Api::BonusRewardType _rewardType = Api::bonus_reward_not_set;
    std::vector<Api::RewardItem> _payout;
    std::vector<Api::UnlockableContentItem> _lockedItems;
    bool _isAnalyticSend = false;
};

}  // namespace Tovak::Application::Views
