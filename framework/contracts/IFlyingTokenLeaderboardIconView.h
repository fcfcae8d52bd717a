#pragma once

namespace Tovak::Framework {

class FlyingTokenTargetView;

// The HUD's leaderboard icon, on which league points land.
class IFlyingTokenLeaderboardIconView {
public:
    virtual ~IFlyingTokenLeaderboardIconView() = default;

    // Moves the view over the leaderboard icon of the current scene; nothing when the scene has none.
    virtual void FixCurrentPosition() = 0;
    // Where league points land; none while the icon is missing.
    virtual FlyingTokenTargetView* TokenTargetView() = 0;
};

// Stands in until the leaderboard icon exists: no target, so league points are not flown.
class NullFlyingTokenLeaderboardIconView final : public IFlyingTokenLeaderboardIconView {
public:
    void FixCurrentPosition() override {}
    FlyingTokenTargetView* TokenTargetView() override { return nullptr; }
};

}  // namespace Tovak::Framework
