#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tovak::Api {
class PlayerInventory;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

// The back end's one player: its profile, and its wallet and boosters, which follow what it buys and wins.
// Read and changed under the back end's lock.
class BackendPlayer {
public:
    BackendPlayer();
    ~BackendPlayer();
    BackendPlayer(const BackendPlayer&) = delete;
    BackendPlayer& operator=(const BackendPlayer&) = delete;

    std::string id = "player-1";
    std::string name = "Guest 1";
    // The rounds the player finished before this run, as the log-in's player state says; a returning
    // player (above 0) gets the lobby's pop-ups at once.
    int roundsPlayed = 0;
    // The operators' greeting by that rule: "back" only to a returning player.
    const char* Greeting() const { return roundsPlayed > 0 ? "Welcome back" : "Welcome"; }
    // The store products the player has bought, in order.
    std::vector<std::string> purchasedProducts;
    // The rewarded videos the player may still watch for free credits, as the log-in reports them.
    int rewardedVideosLeft = 0;
    // The profile others see (the log-in's player profile, the chat's lines): the picture's address, the
    // avatar frame (an unlockable one is the item Frame with its id) and the chat nameplate; none of them set
    // until the player saves a profile.
    std::string profileImage;
    Api::ItemId frame = static_cast<Api::ItemId>(0);  // None
    int unlockableFrame = 0;
    Api::ItemId nameplate = static_cast<Api::ItemId>(0);  // None
    // The free name change has been used: later changes are paid for.
    bool nameAlreadyChanged = false;
    // The paid name changes applied, each against one bought "com.tovak.changename".
    int paidNameChanges = 0;
    // The account may stream into a room from the phone (host mode): the log-in says so to the client
    // (a verified account allowed to stream), and the stream slot is refused without it. Off at start.
    bool canStream = false;
    // The player's score on the week's league board: the round wins' league points add to it.
    int leagueScore = 2000;

    // The inventory the "inventory/v2" reply carries: level, wallet and boosters.
    const Api::PlayerInventory& Inventory() const;
    int Level() const;
    // A new player's level (10 at start); the inventory's stats carry it from the next reply.
    void SetLevel(int level);
    // The wallet's amount of a currency (Coins, BingoCredits, DiveVoded, LuckyCoins), or a booster's uses;
    // 0 for anything else.
    std::int64_t Amount(Api::ItemId item) const;
    // Adds a currency or booster uses; false (and nothing changes) for an item the inventory does not keep.
    bool Grant(Api::ItemId item, std::int64_t amount);
    // Takes the amount when the player has it; false (and nothing changes) otherwise.
    bool Spend(Api::ItemId item, std::int64_t amount);
    // Adds experience; every XpPerLevel of it takes the player a level up. Returns the levels reached, in
    // order.
    std::vector<int> AddXp(int xp);
    static constexpr int XpPerLevel = 1000;

private:
    std::unique_ptr<Api::PlayerInventory> inventory_;
};

}  // namespace Tovak::Backend
