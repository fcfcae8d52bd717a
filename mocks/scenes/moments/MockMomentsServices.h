/*
 * Declares the test scenes' replacements for the moments view model, the album loader and the
 * shadow mode log. The view model answers its property getters from reactive members set up in
 * place, and Initialize has to run before the enabled flag reflects Config. The tutorial flag is
 * the one piece of state a caller can change. The other two classes hold no state and only pass
 * their class tag to the log.
 */
#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsShadowService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The moments of the test scenes, with no server: available to the player, no album, the status update
// completing at once; every other request refuses at the call (std::logic_error "... is not implemented").
// The five values are made at initialisation (the enabled flag as Config held it then) and never change.
class MockMomentsService final : public Framework::AService, public Application::IMomentsViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IMomentsViewModel>;
    // Public, so that code which needs the required level can name it instead of repeating 25.
    static constexpr int LevelRequiredValue = 25;

    // Fills the enabled flag from Config and registers properties for disposal with the service.
    void Initialize() override;

    // Callers have to check for null. Asking for an album by id through GetAlbum throws instead of
    // giving null.
    std::shared_ptr<Application::MomentsAlbum> Album() const override { return nullptr; }
    Api::MomentsSet* GetSet(const std::string& setId) const override;
    Api::MomentsCard* GetCard(const std::string& setId, const std::string& cardId) const override;
    // Throws rather than returning a failed stream, and so does FetchIfEmptyAlbumData, even though
    // there is no album to find.
    Rx::Observable<Rx::Unit> FetchAlbumData() override;
    Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() override;
    // One value and then completion, so a chain that begins with the status update carries on.
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override { return Rx::Observable<>::ReturnUnit(); }
    void CollectCard(const std::string& setId, const std::string& cardId) override;
    std::shared_ptr<Application::MomentsAlbum> GetAlbum(const std::string& albumId) const override;
    void SetDisplayed(const std::string& setId) override;
    Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> GetHistory(
        const std::string& from) override;
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> GetAlbumsHistory() override;
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> GetPastAlbum(const std::string& id) override;
    bool IsTutorialCompleted() const override { return tutorialCompleted_; }
    // A plain flag with no event behind it: the new value is seen only by whoever asks
    // IsTutorialCompleted again.
    void SetTutorialCompleted(bool completed) override { tutorialCompleted_ = completed; }
    Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const override { return hasUnseenCards_; }
    Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const override { return momentsEnabled_; }
    // Absent: an empty flag.
    Rx::ReadOnlyReactiveProperty<bool> ShadowModeEnabled() const override { return shadowModeEnabled_; }
    Rx::ReadOnlyReactiveProperty<bool> ShowTimer() const override { return showTimer_; }
    Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const override { return albumEndTime_; }
    Rx::ReadOnlyReactiveProperty<int> LevelRequired() const override { return levelRequired_; }
    // Fixed, and independent of momentsEnabled_ and the required level: it stays true even when
    // Config has the feature switched off.
    bool MomentsAvailableForPlayer() const override { return true; }

private:
    // Kept in memory only, so each new service starts with the tutorial not completed.
    bool tutorialCompleted_ = false;
    Rx::ReactiveProperty<bool> hasUnseenCards_{false};
    // False until Initialize runs, whatever Config says; an early reader sees the feature as off.
    Rx::ReactiveProperty<bool> momentsEnabled_{false};
    Rx::ReactiveProperty<bool> shadowModeEnabled_{false};
    Rx::ReactiveProperty<bool> showTimer_{false};
    // The earliest time the type can hold, so the album's end lies in the past for any real clock;
    // showTimer_ stays false beside it.
    Rx::ReactiveProperty<Core::DateTime> albumEndTime_{Core::DateTime::MinValue()};
    Rx::ReactiveProperty<int> levelRequired_{LevelRequiredValue};
};

// Logs the album's opening and closing by name; no title art.
class MockMomentsAlbumLoader final : public Application::IMomentsAlbumLoader {
public:
    using Interfaces = Di::Interfaces<Application::IMomentsAlbumLoader>;
    // Passed to each WhoCalledMe call, so that the log entries are tied to this class.
    static constexpr Core::ClassTag CallerClass{"MockMomentsAlbumLoader"};

    void Open(const std::string& albumId) override;
    void OpenPastAlbum(const std::string& albumId) override;
    void Close() override;
    // Loads nothing and completes at once; the id is not looked at, so an unknown or empty one
    // gives the same result.
    Rx::Observable<Rx::Unit> LoadAlbumTitle(const std::string& albumId) override;
};

// Logs shadow mode's calls by name; sends no analytics.
class MockMomentsShadowModeService final : public Application::IMomentsShadowService {
public:
    using Interfaces = Di::Interfaces<Application::IMomentsShadowService>;
    static constexpr Core::ClassTag CallerClass{"MockMomentsShadowModeService"};

    void LogIntroPackShow() override;
    // The arguments are ignored, and purchaseRewardData may be null.
    void LogShadowPackShownAndOpened(const Api::PackReward& reward,
                                     const Api::MomentsPackPurchaseRewardData* purchaseRewardData,
                                     bool isWelcomePack) override;
};

}  // namespace Tovak::Mock
