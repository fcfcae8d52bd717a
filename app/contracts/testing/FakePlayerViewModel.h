/*
 * Lets a test stand in for the player's state. Getters read the public fields directly, and most
 * operations only go through Record, which writes the log. Recording an update does not apply it:
 * after UpdateName the name is still the one the test set, and playerUpdated fires only when the
 * test publishes on it. A test that needs the new state sets the field and then publishes.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "platform/rx/Subject.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

// Values a test sets directly (the fields are public); the operations are recorded as "Name(arguments)" in
// calls, and also in sharedCalls when a test shares a log with other fakes. Counting a round before the
// log-in prompt and marking the prompt seen change the values they read.
class FakePlayerViewModel final : public IPlayerViewModel {
public:
    // Null until a test sets ftueStatus. The pointer is borrowed: it is good only while the shared
    // object lives, so replacing the field can leave an earlier result dangling.
    const Api::FTUE* FtueStatus() const override { return ftueStatus.get(); }
    Rx::Observable<Rx::Unit> PlayerUpdated() const override { return playerUpdated; }
    const std::string& Name() const override { return name; }
    const std::string& ProfileImageUrl() const override { return profileImageUrl; }
    Rx::ReadOnlyReactiveProperty<std::string> RefCode() const override { return refCode; }
    std::shared_ptr<Engine::Sprite> ProfileImage() const override { return profileImage; }
    Api::ItemId ProfileFrame() const override { return profileFrame; }
    std::int32_t UnlockableProfileFrame() const override { return unlockableProfileFrame; }
    Api::ItemId ChatNameplate() const override { return chatNameplate; }
    // Derived from the code itself, so there is no second flag to keep in step: setting
    // usedRefCode to "ABC" makes this true and clearing it makes it false.
    bool IsRefCodeUsed() const override { return !usedRefCode.empty(); }
    const std::string& UsedRefCode() const override { return usedRefCode; }
    // Null until a test sets playerState, and borrowed in the same way as the FtueStatus result.
    const Api::PlayerState* PlayerState() const override { return playerState.get(); }
    std::int32_t RewardedVideoLeft() const override { return rewardedVideoLeft; }
    bool VerifiedAccount() const override { return verifiedAccount; }
    bool UserCanStream() const override { return userCanStream; }
    bool IsFirstTimeLoading() const override { return isFirstTimeLoading; }
    bool IsBadBingoDenied() const override { return isBadBingoDenied; }
    std::int32_t CardPackagesBought() const override { return cardPackagesBought; }
    // Stores the count but writes no log line, unlike the operations that go through Record; a
    // test checks the field instead.
    void SetCardPackagesBought(std::int32_t count) override { cardPackagesBought = count; }
    std::int32_t RoundsPlayedBeforeLogInPrompt() const override { return roundsPlayedBeforeLogInPrompt; }
    bool IsLogInPromptShown() const override { return isLogInPromptShown; }
    bool IsGiftsHidden() const override { return isGiftsHidden; }
    void SetLoadingAdditionalContent(bool isLoading) override {
        Record(std::string("SetLoadingAdditionalContent(") + (isLoading ? "true)" : "false)"));
    }
    // Asking for this stream leaves no trace in the log.
    Rx::Observable<Rx::Unit> WaitForAddressablesLoaded() override { return addressablesLoaded; }
    void UpdateName(std::string value) override { Record("UpdateName(" + value + ")"); }
    // Only logged: usedRefCode stays as it was, so IsRefCodeUsed does not turn true through this
    // call.
    void UpdateUsedRefCode(std::string value) override { Record("UpdateUsedRefCode(" + value + ")"); }
    Rx::Observable<Rx::Unit> UpdateProfileImage(std::string uri) override {
        // Logged when the method is called, whether or not the caller subscribes to the returned
        // stream.
        Record("UpdateProfileImage(" + uri + ")");
        return Rx::Observable<>::ReturnUnit();
    }
    void UpdateProfileFrameImage(Api::ItemId frame, std::int32_t unlockableFrame) override {
        // Frame 2 with unlockable frame 7 gives "UpdateProfileFrameImage(2, 7)"; neither profile
        // frame field changes.
        Record("UpdateProfileFrameImage(" + std::to_string(static_cast<int>(frame)) + ", " +
               std::to_string(unlockableFrame) + ")");
    }
    void UpdateChatNameplate(Api::ItemId nameplate) override {
        Record("UpdateChatNameplate(" + std::to_string(static_cast<int>(nameplate)) + ")");
    }
    // Recorded as "UpdateBingoRoundsPlayed([id-1 id-2], game, host)".
    void UpdateBingoRoundsPlayed(const std::vector<std::string>& popupIds, const std::string& gameId,
                                 const std::string& hostId) override {
        std::string ids;
        for (const std::string& id : popupIds) {
            // The space goes in front of an id only when something is already there, so {"a", "b"}
            // becomes "a b" with no space at either end, and an empty list is logged as "[]".
            ids += (ids.empty() ? "" : " ") + id;
        }
        Record("UpdateBingoRoundsPlayed([" + ids + "], " + gameId + ", " + hostId + ")");
    }
    void FirstTimeLateRoundJoin(bool nextRound, std::int32_t bingosLeft) override {
        // A call with true and 4 gives "FirstTimeLateRoundJoin(true, 4)".
        Record(std::string("FirstTimeLateRoundJoin(") + (nextRound ? "true" : "false") + ", " +
               std::to_string(bingosLeft) + ")");
    }
    const Api::UnlockableContentItem* GetUnlockableItem(Api::ItemId item) const override {
        // An id that is not in the map gives null rather than a default item, so a test must add
        // each item it expects to be found. The map's entry keeps ownership of the returned
        // object.
        const auto found = unlockables.find(static_cast<int>(item));
        return found == unlockables.end() ? nullptr : found->second.get();
    }
    std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLeague(
        Api::LeaderboardLeagueType /*league*/) const override {
        // Empty for every league, whatever unlockables holds; the level lookup below does the
        // same.
        return {};
    }
    std::vector<Api::UnlockableContentItem> GetItemsUnlockedByLevel(std::int32_t /*level*/) const override {
        return {};
    }
    void RoundPlayedBeforeLogInPrompt() override {
        // The count goes up before the line is logged, and the getter returns the new number
        // straight away: from 0, two calls make it 2.
        ++roundsPlayedBeforeLogInPrompt;
        Record("RoundPlayedBeforeLogInPrompt()");
    }
    void SetLogInPromptShown() override {
        // Stays set: further calls log again but change nothing else, and only the test can put it
        // back to false.
        isLogInPromptShown = true;
        Record("SetLogInPromptShown()");
    }
    void SetPlayerNameAlreadyChanged() override { Record("SetPlayerNameAlreadyChanged()"); }

    std::vector<std::string> calls;
    // Null unless a test wants one log across several fakes; giving them the same vector shows the
    // order of calls between them.
    std::shared_ptr<std::vector<std::string>> sharedCalls;
    std::shared_ptr<Api::FTUE> ftueStatus;
    Rx::Subject<Rx::Unit> playerUpdated;
    std::string name;
    std::string profileImageUrl;
    Rx::ReactiveProperty<std::string> refCode{std::string()};
    std::shared_ptr<Engine::Sprite> profileImage;
    Api::ItemId profileFrame{};
    std::int32_t unlockableProfileFrame = 0;
    Api::ItemId chatNameplate{};
    std::string usedRefCode;
    // What WaitForAddressablesLoaded answers: loaded at once unless a test waits with a stream of its own.
    Rx::Observable<Rx::Unit> addressablesLoaded = Rx::Observable<>::ReturnUnit();
    std::shared_ptr<Api::PlayerState> playerState;
    std::int32_t rewardedVideoLeft = 0;
    bool verifiedAccount = false;
    bool userCanStream = false;
    // Starts true, unlike the other flags here, so a test of a later loading must clear it.
    bool isFirstTimeLoading = true;
    bool isBadBingoDenied = false;
    std::int32_t cardPackagesBought = 0;
    std::int32_t roundsPlayedBeforeLogInPrompt = 0;
    bool isLogInPromptShown = false;
    bool isGiftsHidden = false;
    // The unlock states GetUnlockableItem answers, by item id.
    std::map<int, std::shared_ptr<Api::UnlockableContentItem>> unlockables;

private:
    // Writes one line to both logs. The shared log takes a copy first because the push into calls
    // moves the string away; in the reverse order the shared log could receive an emptied line.
    void Record(std::string line) {
        if (sharedCalls) {
            sharedCalls->push_back(line);
        }
        calls.push_back(std::move(line));
    }
};

}  // namespace Tovak::Application
