#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IMomentsViewModel.h"
#include "framework/AService.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
class IInventoryViewModel;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IMomentsApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

// The client's mirror of the moments album: the feature's status as the server last sent it, the active
// album (replaced by every fetch; its cards changed in place when a pack is opened or a set looked at),
// whether it holds unseen cards, and the album views' requests passed through. The server decides
// everything; the album-balance analytics go once per service life. Main thread only; the set-displayed
// retries end with the service.
class MomentsService final : public Framework::AService, public IMomentsViewModel {
public:
    static constexpr const char* TutorialCompletedKey = "IsVorodEduzovaTutorialCompleted";

    using Interfaces = Di::Interfaces<IMomentsViewModel>;
    using Dependencies = Di::Dependencies<Net::IMomentsApiService, Framework::IInventoryViewModel,
                                          Framework::IKeyValueStorage>;

    MomentsService(std::shared_ptr<Net::IMomentsApiService> momentsApiService,
                   std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                   std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage);
    ~MomentsService() override;

    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<MomentsAlbum> Album() const override { return _album; }
    Api::MomentsSet* GetSet(const std::string& setId) const override;
    Api::MomentsCard* GetCard(const std::string& setId, const std::string& cardId) const override;
    Rx::Observable<Rx::Unit> FetchAlbumData() override;
    Rx::Observable<Rx::Unit> FetchIfEmptyAlbumData() override;
    Rx::Observable<Rx::Unit> UpdateMomentsStatus() override;
    void CollectCard(const std::string& setId, const std::string& cardId) override;
    std::shared_ptr<MomentsAlbum> GetAlbum(const std::string&) const override { return _album; }
    void SetDisplayed(const std::string& setId) override;
    Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> GetHistory(
        const std::string& from) override;
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> GetAlbumsHistory() override;
    Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> GetPastAlbum(const std::string& id) override;
    bool IsTutorialCompleted() const override;
    void SetTutorialCompleted(bool completed) override;
    Rx::ReadOnlyReactiveProperty<bool> HasUnseenCards() const override { return _hasUnseenCards; }
    Rx::ReadOnlyReactiveProperty<bool> MomentsEnabled() const override { return _momentsEnabled; }
    Rx::ReadOnlyReactiveProperty<bool> ShadowModeEnabled() const override { return _shadowModeEnabled; }
    Rx::ReadOnlyReactiveProperty<bool> ShowTimer() const override { return _showTimer; }
    Rx::ReadOnlyReactiveProperty<Core::DateTime> AlbumEndTime() const override { return _albumEndTime; }
    Rx::ReadOnlyReactiveProperty<int> LevelRequired() const override { return _levelRequired; }
    bool MomentsAvailableForPlayer() const override;

private:
    void ApplyAlbum(const std::shared_ptr<Api::MomentsAlbumResponse>& reply);
    void SendAlbumBalance();
    void UpdateUnseenCards();

    bool _albumBalanceSent = false;
    std::shared_ptr<MomentsAlbum> _album;
    std::shared_ptr<Net::IMomentsApiService> _momentsApiService;
    std::shared_ptr<Framework::IInventoryViewModel> _inventoryViewModel;
    std::shared_ptr<Framework::IKeyValueStorage> _keyValueStorage;
    Rx::ReactiveProperty<bool> _momentsEnabled{false};
    Rx::ReactiveProperty<bool> _shadowModeEnabled{false};
    Rx::ReactiveProperty<bool> _showTimer{false};
    Rx::ReactiveProperty<Core::DateTime> _albumEndTime{Core::DateTime::MinValue()};
    Rx::ReactiveProperty<int> _levelRequired{0};
    Rx::ReactiveProperty<bool> _hasUnseenCards{false};
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
