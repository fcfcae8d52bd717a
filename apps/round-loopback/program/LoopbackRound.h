#pragma once

#include <filesystem>
#include <memory>

#include "apps/vandrel/AppHost.h"

namespace Tovak::RoundLoopback {

// How the test program plays the round.
struct LoopbackRoundOptions {
    // Headless: the program daubs and calls bingo itself, writes a screenshot at each stage into this folder
    // and ends after the next round's purchase. In a window the player taps; the program runs until closed.
    std::filesystem::path screenshots;
};

// Starts the back end in-process, composes the client against it on the program's world and loop, and
// plays the scripted round frame by frame. The returned object keeps it all alive.
std::shared_ptr<void> StartLoopbackRound(Apps::AppContext& app, const LoopbackRoundOptions& options);

}  // namespace Tovak::RoundLoopback
