#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class MomentsAlbumResponse;
class PackReward;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;
class StoreArea;

// The moments albums: GET "/moments/get-moments-status" (off at start; `SetStatus`),
// "/moments/get-active-album" (four sets of nine cards, the ones the client draws, the fourth time-limited;
// an empty album while the feature and shadow mode are off),
// "/moments/get-player-album-history" (two past albums) and "/moments/get-album-by-id/{}" (a past album or
// the active one; 404 for any other id); POST
// "/moments/mark-set-as-displayed" (clears the set's new marks) and "/moments/get-cards-history" (newest
// first, pages of ten, the key the index of the next page's first card). Packs carry cards drawn from the
// seed, of the album's sets, and
// counted in the album when the player collects the reward that carries them (a first copy marked new, each
// card in the history): a round reward's line carries one pack of three cards while the feature or shadow
// mode is on, the welcome pack (`moments_welcome_pack`, five cards) is queued once the feature is first on, a
// store bundle's `moments_pack_purchase` carries its packs while the feature or shadow mode is on. A set
// completed by a pack queues `moments_set`, the album completed (every set packs deal from) `moments_album`.
class MomentsArea : public BackendArea {
public:
    static constexpr int SetCount = 4;
    static constexpr int CardsPerSet = 9;
    static constexpr int RoundPackCards = 3;
    static constexpr int WelcomePackCards = 5;
    static constexpr int HistoryPageSize = 10;
    static constexpr const char* AlbumId = "album-summer";

    MomentsArea(BackendState& state, RewardArea& rewards, StoreArea& store);
    ~MomentsArea() override;
    void Install(BackendRoutes& routes) override;

    // The status the server answers; the welcome pack is queued the first time the feature is on, unless
    // the file of RememberWelcomePackIn says that this device's player collected it already.
    void SetStatus(bool enabled, bool shadowMode, int unlockLevel);
    // The file (in the device's data folder) that outlives this back end: the welcome pack's collect is
    // written there, so that the next run's back end, meeting the same player, does not owe it again. A pack
    // opened but not collected is still owed. Set before SetStatus.
    void RememberWelcomePackIn(std::filesystem::path file);
    // A pack of `cards` cards drawn from the seed and counted in the album at once, with its trigger.
    Api::PackReward DrawPack(int cards, const std::string& trigger);
    // The cards of a pack drawn but not yet counted (a queued pack's until its reward is collected), and the
    // counting of a drawn pack's cards in the album, its history and the sets and album it completes.
    Api::PackReward PickPackLocked(int cards, const std::string& trigger);
    void KeepPackLocked(const Api::PackReward& pack);
    // A store bundle's `moments_pack_purchase` with `packs` packs of three cards, for the purchase; its id.
    std::string AddPurchasedPacksLocked(int packs, const std::string& purchaseId);
    // Every card of the set counted at least once but the last, not owned, so that one card completes it.
    void FillSetButOne(const std::string& setId);
    // The set filled but its last card, and a store purchase's pack queued whose first card is that last
    // one: collecting it completes the set (and queues its reward). The purchase reward's id.
    std::string AddSetCompletingPurchase(const std::string& setId);

    // What "/moments/get-active-album" answers now (the album while the feature or shadow mode is on).
    Api::MomentsAlbumResponse Album() const;

private:
    struct Held;

    // The set's index; -1 for an id the album does not hold.
    int FillSetButOneLocked(const std::string& setId);

    BackendState& state_;
    RewardArea& rewards_;
    StoreArea& store_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
