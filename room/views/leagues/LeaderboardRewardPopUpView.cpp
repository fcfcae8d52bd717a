/*
 * Fills the weekly league pop-up from one reward and reports its collection. SetData stores the
 * reward, works out which league to name and sets the panel, decorations and texts from it.
 * Collect later reads the stored payout, type and league for the analytics event, so it sends
 * nothing until SetData has accepted a reward. SetPayout filters only what the base view shows and
 * leaves the stored payout whole.
 */
#include "room/views/leagues/LeaderboardRewardPopUpView.h"

#include <cctype>
#include <map>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Observable.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/LeaderboardHelper.h"

namespace Tovak::Application::Views {
namespace {

std::string Capitals(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative values other than EOF, which a plain char can
        // hold for non-ASCII bytes; hence the cast to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        Framework::SafeSetActive(object, active);
    }
}

bool IsCosmetic(Api::ItemId item) {
    return Api::ItemIdExtensions::IsGift(item) || Api::ItemIdExtensions::IsAvatarFrame(item) ||
           Api::ItemIdExtensions::IsChatNameplate(item);
}

}  // namespace

void LeaderboardPlaceRewardView::SetData(int place) {
    const bool inRange = place >= _placeMin && place <= _placeMax;
    // Both bounds count: a range of 4 to 10 shows for places 4 and 10 and hides the whole object
    // for 11.
    Object().SetActive(inRange);
    if (inRange && _placeText) {
        _placeText->SetText(Framework::NumericUtils::Ordinal(place));
    }
}

void LeaderboardRewardPopUpView::SetData(const Api::LeaderboardRewardData& data, Api::BonusRewardType type,
                                         const std::vector<Api::RewardItem>& payout,
                                         const std::vector<Api::UnlockableContentItem>& unlockedItems) {
    // Any other type closes the pop-up before the fields below are assigned, so they keep what an
    // earlier reward left there.
    if (type != Api::league_change_reward && type != Api::league_complete_reward) {
        Close();
        Framework::Log::Error("Try to start leaderboard reward popup without needed data.");
        return;
    }
    _rewardData = data;
    _rewardType = type;
    _payout = payout;
    // Lets Collect send one event for the new reward, even when the same view has already reported
    // an earlier one.
    _isAnalyticSend = false;
    // The new league is worked out here; the reward's own data keeps the league the week was played in.
    _shownLeague = data.league();
    _lockedItems.clear();
    if (type == Api::league_change_reward) {
        // One step up, capped at league_baller: a change reward that already carries league_baller
        // names league_baller again.
        _shownLeague = static_cast<Api::LeaderboardLeagueType>(
            std::min(static_cast<int>(data.league()) + 1, static_cast<int>(Api::league_baller)));
        // This list only decides whether the unlock sound plays. The panel gets the full list and
        // skips the unlocked items itself.
        for (const Api::UnlockableContentItem& item : unlockedItems) {
            if (item.is_locked() && IsCosmetic(item.item())) {
                _lockedItems.push_back(item);
            }
        }
        if (_unlockContentPanel) {
            _unlockContentPanel->SetItems(unlockedItems);
            if (!_lockedItems.empty() && AudioService != nullptr) {
                AudioService->PlaySound(Framework::AudioItem::LevelUpUnlock, UnlockSoundDelay);
            }
        }
    } else if (_unlockContentPanel) {
        // SetItems is not called for a final place, so the panel has to be hidden here or it could
        // keep the state of an earlier league change.
        _unlockContentPanel->Object().SetActive(false);
    }
    SetAllActive(_changeLeagueComponents, type == Api::league_change_reward);
    SetAllActive(_finishLeagueComponents, type == Api::league_complete_reward);
    for (const LeaderboardLeagueData& league : _graphics) {
        // Compares with the league being named, not the one played in, so a league change shows
        // the new league's graphics.
        SetAllActive(league.Graphics, league.Type == _shownLeague);
    }
    for (const Engine::Ref<LeaderboardPlaceRewardView>& place : _placeRewardViews) {
        if (place) {
            place->SetData(data.place());
        }
    }
    if (_scoreText) {
        _scoreText->SetText(std::to_string(data.score()));
    }
    const std::string league = Capitals(Api::LeaderboardHelper::ToLeagueName(_shownLeague));
    if (_completeText) {
        _completeText->SetText(
            Core::Format(_completeTextFormat, Framework::NumericUtils::Ordinal(data.place()), league));
    }
    if (_changeLeagueText) {
        _changeLeagueText->SetText(Core::Format(_changeLeagueTextFormat, league));
    }
}

void LeaderboardRewardPopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    // The cosmetics are the panel's to show.
    std::vector<Api::RewardItem> shown;
    for (const Api::RewardItem& item : payout) {
        if (!IsCosmetic(item.item_id())) {
            shown.push_back(item);
        }
    }
    BonusRewardPopUpView::SetPayout(shown);
}

void LeaderboardRewardPopUpView::Collect() {
    // The base collect runs on every call; only the analytics below is held to once per reward.
    BonusRewardPopUpView::Collect();
    if (_isAnalyticSend || !_rewardData) {
        return;
    }
    _isAnalyticSend = true;
    // A payout may list an item more than once: Coins 100 and Coins 50 are sent as 150. Reading an
    // item that is not in the map gives 0, so each amount below has a value.
    std::map<Api::ItemId, int> sums;
    for (const Api::RewardItem& item : _payout) {
        sums[item.item_id()] += item.amount();
    }
    Framework::AnalyticsData data{
        {"coins_amount", sums[Api::Coins]},
        {"credits_amount", sums[Api::BingoCredits]},
        {"single_daub_booster_amount", sums[Api::SingleDaubBooster]},
        {"double_booster_amount", sums[Api::DoubleDaubBooster]},
        {"triple_booster_amount", sums[Api::TripleDaubBooster]},
        {"instant_win_booster_amount", sums[Api::InstantWinBooster]},
        {"coin_booster_amount", sums[Api::CoinBooster]},
    };
    // SetData accepts two types only, so the other branch is the final place. The league goes out
    // with the change event alone, as the number of the league moved up to.
    if (_rewardType == Api::league_change_reward) {
        data.Set("league", static_cast<int>(_shownLeague));
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::league_achieved, data);
    } else {
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::league_weekly_reward, data);
    }
}

}  // namespace Tovak::Application::Views
