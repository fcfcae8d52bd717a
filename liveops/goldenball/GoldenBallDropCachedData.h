#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallWinFieldCounter.pb.h"

namespace Tovak::Application {

// A drop's result that could not be sent for lack of network, kept on the device until it is sent again.
struct GoldenBallDropCachedData {
    std::string EventId;
    std::string EventTransactionId;
    int Multiplier = 0;
    int Points = 0;
    // The failed sends so far.
    int SendTries = 0;
    std::vector<Api::GoldenBallBumper> Bumpers;
    std::vector<Api::GoldenBallWinFieldCounter> WinFieldCounters;
};

// The plain members by name; "Bumpers" and "WinFieldCounters" as arrays of the messages' protobuf JSON, so
// that every field reads back unchanged. A list entry that does not read as its message fails the whole
// record (nlohmann::json::exception), which the storage then reports and drops.
void to_json(nlohmann::json& json, const GoldenBallDropCachedData& data);
void from_json(const nlohmann::json& json, GoldenBallDropCachedData& data);

}  // namespace Tovak::Application
