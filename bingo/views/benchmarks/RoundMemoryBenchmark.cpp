// The resident memory of the room scene's round (the frame-time benchmark's room, RoundRoomScene.h): the
// process's peak and its resident set at the end, after one round and after two, each in a room scene loaded
// anew, as a player who plays a round, leaves and comes back; drawn (draw 1) and not. A second round that
// adds nothing shows the first room's scene gave back what it held. Each case runs once, in a fresh peak
// (the kernel's high-water mark is reset first). Beside the resident set, the bytes the heap holds for the
// program (malloc's own count): a second round that adds resident memory but no held bytes left the heap
// spread over more pages, not a cache or a leak.
//
//   build/bench/bingo/views/bingo_views_benchmarks --benchmark_filter=RoundMemory

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

#include "bingo/views/tests/RoundRoomScene.h"
#include "platform/core/benchmarks/Smoke.h"

namespace Tovak::BingoClient {
namespace {

// The process's resident set now and at its peak, in megabytes, from /proc/self/status.
struct Resident {
    double now = 0;
    double peak = 0;
};

Resident ResidentNow() {
    Resident resident;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) {
            resident.now = kilobytes / 1024;
        } else if (key == "VmHWM:" && status >> kilobytes) {
            resident.peak = kilobytes / 1024;
        }
    }
    return resident;
}

// The bytes allocated and not freed, in megabytes, over every arena and the mapped blocks.
double HeldNow() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// Lets the peak start again from the resident set now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void RoundMemory(benchmark::State& state) {
    const bool draw = state.range(1) != 0;
    Resident before;
    Resident first;
    Resident last;
    double heldFirst = 0;
    double heldLast = 0;
    for (auto _ : state) {
        ResetPeak();
        before = ResidentNow();
        for (int round = 0; round < state.range(0); ++round) {
            Testing::RoundFrames room(draw);
            room.Open();
            room.Play(Tovak::Benchmarks::Runs(Testing::RoundFrames::AllFrames));
            room.Close();
            if (round == 0) {
                first = ResidentNow();
                heldFirst = HeldNow();
            }
        }
        last = ResidentNow();
        heldLast = HeldNow();
    }
    state.counters["start_mb"] = before.now;
    state.counters["peak_mb"] = last.peak;
    state.counters["end_mb"] = last.now;
    state.counters["after_first_mb"] = first.now;
    state.counters["second_adds_mb"] = last.now - first.now;
    state.counters["held_after_first_mb"] = heldFirst;
    state.counters["second_adds_held_mb"] = heldLast - heldFirst;
}
BENCHMARK(RoundMemory)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"rounds", "draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::BingoClient
