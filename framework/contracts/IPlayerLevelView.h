#pragma once

namespace Tovak::Framework {

// The HUD's level view, beyond its counter.
class IPlayerLevelView {
public:
    virtual ~IPlayerLevelView() = default;

    // Refreshes the avatar picture and frame from the player's profile.
    virtual void UpdatePlayerImage() = 0;
};

// Stands in until the level view exists.
class NullPlayerLevelView final : public IPlayerLevelView {
public:
    void UpdatePlayerImage() override {}
};

}  // namespace Tovak::Framework
