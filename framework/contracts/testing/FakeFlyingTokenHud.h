/*
 * Logs or counts view calls so that a test can check them without a scene. Results collect in
 * public fields, and nothing on screen changes.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/ICollectionTopHudView.h"
#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/contracts/IPlayerLevelView.h"

namespace Tovak::Framework {

// Records the items sent to the collection bar and its speed-ups.
class FakeCollectionTopHudView final : public ICollectionTopHudView {
public:
    // One call's arguments, kept together; the field order must match the braces in
    // SetItemToTopHud.
    struct Item {
        std::string collectionItemId;
        Api::CollectionItemRarity rarity;
        Engine::Vector2 screenPoint;
        Engine::Vector2 size;
    };

    void SetItemToTopHud(const std::string& collectionItemId, Api::CollectionItemRarity rarity,
                         Engine::Vector2 screenPoint, Engine::Vector2 size) override {
        items.push_back(Item{collectionItemId, rarity, screenPoint, size});
    }
    // Factors are kept as given, in order; none is applied to anything.
    void SpeedUp(float factor) override { speedUps.push_back(factor); }

    std::vector<Item> items;
    std::vector<float> speedUps;
};

// A leaderboard icon with a target a test sets; counts the position fixes.
class FakeFlyingTokenLeaderboardIconView final : public IFlyingTokenLeaderboardIconView {
public:
    void FixCurrentPosition() override { ++positionFixes; }
    // Null until a test sets it, so callers have to handle that. The fake does not own the target,
    // which must outlive its use.
    FlyingTokenTargetView* TokenTargetView() override { return target; }

    FlyingTokenTargetView* target = nullptr;
    int positionFixes = 0;
};

class FakePlayerLevelView final : public IPlayerLevelView {
public:
    void UpdatePlayerImage() override { ++imageUpdates; }

    int imageUpdates = 0;
};

}  // namespace Tovak::Framework
