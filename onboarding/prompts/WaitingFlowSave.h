#pragma once

#include <tuple>

#include "framework/storage/JsonConversion.h"

namespace Tovak::Application {

// One prompt's counters on the device.
struct FlowSave {
    // Rounds counted since the prompt was last shown.
    int RoundTimes = 0;
    int ShowTimes = 0;
    // The player did what the prompt asks: it is never shown again.
    bool UserInteracted = false;

    static constexpr auto JsonMembers() {
        return std::tuple{Framework::Member("RoundTimes", &FlowSave::RoundTimes),
                          Framework::Member("ShowTimes", &FlowSave::ShowTimes),
                          Framework::Member("UserInteracted", &FlowSave::UserInteracted)};
    }
};

// The four prompts' counters, stored under "WaitingFlows" as the serializer's indented text.
struct WaitingFlowLocalSave {
    FlowSave RateUp;
    FlowSave SlotsGame;
    FlowSave ChangeName;
    FlowSave Chat;

    static constexpr auto JsonMembers() {
        return std::tuple{Framework::Member("RateUp", &WaitingFlowLocalSave::RateUp),
                          Framework::Member("SlotsGame", &WaitingFlowLocalSave::SlotsGame),
                          Framework::Member("ChangeName", &WaitingFlowLocalSave::ChangeName),
                          Framework::Member("Chat", &WaitingFlowLocalSave::Chat)};
    }
};

}  // namespace Tovak::Application
