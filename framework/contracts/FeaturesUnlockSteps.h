#pragma once

namespace Tovak::Framework {

// The steps in which newly unlocked features are presented.
enum class FeaturesUnlockSteps {
    Cards2 = 10,
    Cards34 = 11,
    ChatEnterMessage = 20,
    ChatViewHistory = 21,
    GiftsButtons = 30,
    GiftsChooseWindow = 31,
    EventsShow = 40,
    EventsIconAppear = 41,
    EventsIconHint = 42,
    MultiplierAppear = 50,
    SlotsUnlock = 60,
    SlotsScroll = 61,
    SlotsSelect = 62,
    LeaguesShowIcon = 70,
    LeaguesHighlightIcon = 71,
    LeaguesPopupInfo = 72,
    LeaguesPopupPoints = 73,
    LeaguesPopupReward = 74,
};

}  // namespace Tovak::Framework
