/*
 * Keeps the player's level, wallet and boosters inside a single PlayerInventory message, so a
 * change shows in the next Inventory() without any copying between models. Currencies live in
 * wallet fields and boosters in a list of entries; Amount and Grant hide that difference behind an
 * item id. Spend is built on those two: it checks with Amount and takes with a negative Grant.
 * Nothing here locks, so the caller must already hold the back end's lock.
 */
#include "backend/BackendPlayer.h"

#include <algorithm>

#include "protocol/common/PlayerInventory.pb.h"

namespace Tovak::Backend {

namespace {

// Relies on the booster ids forming one unbroken range of the enum, both ends included. A booster
// numbered outside it would be refused by Grant.
bool IsBooster(Api::ItemId item) {
    return item >= Api::AutoDaubBooster && item <= Api::LuckyRocketBooster;
}

}  // namespace

BackendPlayer::BackendPlayer() : inventory_(std::make_unique<Api::PlayerInventory>()) {
    // The seeded start: credits for a few rounds' cards, and a few power-ups so that a round's end has no
    // prompt to buy them; the slot bucks, lucky coins and the level's experience the top bar shows. Coins
    // start at none: the store sells them.
    Api::PlayerStats& stats = *inventory_->mutable_stats();
    stats.set_level(10);
    stats.set_xp(350);
    stats.set_xp_threshold(XpPerLevel);
    Api::PlayerWallet& wallet = *inventory_->mutable_wallet();
    wallet.set_bc(500);
    wallet.set_sb(1200);
    wallet.set_lc(40);
    Api::PlayerBooster& boosters = *inventory_->add_boosters();
    boosters.set_item_id(Api::DoubleDaubBooster);
    boosters.set_remaining_uses(3);
}

// Defined here, where PlayerInventory is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
BackendPlayer::~BackendPlayer() = default;

const Api::PlayerInventory& BackendPlayer::Inventory() const {
    return *inventory_;
}

// Carries what is left over into the next level and may pass several at once. From the start,
// level 10 with 350, AddXp(1700) makes 2050: levels 11 and 12 are returned and 50 remains. A
// negative xp counts as 0, so experience never goes down here.
std::vector<int> BackendPlayer::AddXp(int xp) {
    Api::PlayerStats& stats = *inventory_->mutable_stats();
    std::vector<int> reached;
    int total = stats.xp() + std::max(0, xp);
    while (total >= XpPerLevel) {
        total -= XpPerLevel;
        stats.set_level(stats.level() + 1);
        reached.push_back(stats.level());
    }
    stats.set_xp(total);
    stats.set_xp_threshold(XpPerLevel);
    return reached;
}

int BackendPlayer::Level() const {
    return inventory_->stats().level();
}

// Leaves the experience as it is; only AddXp moves the two together.
void BackendPlayer::SetLevel(int level) {
    inventory_->mutable_stats()->set_level(level);
}

std::int64_t BackendPlayer::Amount(Api::ItemId item) const {
    const Api::PlayerWallet& wallet = inventory_->wallet();
    switch (item) {
        case Api::Coins:
            return wallet.co();
        case Api::BingoCredits:
            return wallet.bc();
        case Api::DiveVoded:
            return static_cast<std::int64_t>(wallet.sb());
        case Api::LuckyCoins:
            return wallet.lc();
        default:
            break;
    }
    // A booster without an entry falls through to 0, the same answer as for an item that is not
    // kept.
    for (const Api::PlayerBooster& booster : inventory_->boosters()) {
        if (booster.item_id() == item) {
            return booster.remaining_uses();
        }
    }
    return 0;
}

bool BackendPlayer::Grant(Api::ItemId item, std::int64_t amount) {
    Api::PlayerWallet& wallet = *inventory_->mutable_wallet();
    switch (item) {
        case Api::Coins:
            wallet.set_co(wallet.co() + amount);
            return true;
        case Api::BingoCredits:
            wallet.set_bc(wallet.bc() + amount);
            return true;
        case Api::DiveVoded:
            // This field is unsigned while the amount may be negative, so the sum is done signed
            // and cast back: 1200 with -200 gives 1000.
            wallet.set_sb(static_cast<std::uint64_t>(static_cast<std::int64_t>(wallet.sb()) + amount));
            return true;
        case Api::LuckyCoins:
            wallet.set_lc(wallet.lc() + amount);
            return true;
        default:
            break;
    }
    // Checked before the list is touched, so an unknown item never gains an entry.
    if (!IsBooster(item)) {
        return false;
    }
    for (Api::PlayerBooster& booster : *inventory_->mutable_boosters()) {
        if (booster.item_id() == item) {
            booster.set_remaining_uses(booster.remaining_uses() + static_cast<int>(amount));
            return true;
        }
    }
    // The first grant of a booster creates its entry. Spending it down to 0 later keeps the entry,
    // and the next grant adds to it.
    Api::PlayerBooster& added = *inventory_->add_boosters();
    added.set_item_id(item);
    added.set_remaining_uses(static_cast<int>(amount));
    return true;
}

bool BackendPlayer::Spend(Api::ItemId item, std::int64_t amount) {
    // A negative amount is refused first, because negating it below would turn the spending into a
    // grant.
    if (amount < 0 || Amount(item) < amount) {
        return false;
    }
    // Spending 0 succeeds for every item without reaching Grant, which would refuse an unknown
    // item or add an empty booster entry.
    return amount == 0 || Grant(item, -amount);
}

}  // namespace Tovak::Backend
