#pragma once

// One frame of a benchmark's run profiled apart from the thousands around it (the run's worst, say): with
// VANDREL_PERF_FRAMES=first-last and VANDREL_PERF_CTL and VANDREL_PERF_ACK naming perf's control and
// acknowledgement fifos, perf counts only those frames of each run of frames:
//
//   mkfifo /tmp/ctl /tmp/ack
//   VANDREL_PERF_CTL=/tmp/ctl VANDREL_PERF_ACK=/tmp/ack VANDREL_PERF_FRAMES=5700-5716 perf record
//       --control=fifo:/tmp/ctl,/tmp/ack --delay=-1 -- <benchmark> --benchmark_filter=...
//
// A frame loop calls Before(frame) ahead of a frame's work and After(frame) once it is done, outside the
// frame's time; without the variables both do nothing.

#include <cstdio>
#include <cstdlib>

namespace Tovak::Benchmarks {

class PerfWindow {
public:
    static void Before(int frame) {
        if (frame == Get().first_) {
            Get().Send("enable\n");
        }
    }
    static void After(int frame) {
        if (frame == Get().last_) {
            Get().Send("disable\n");
        }
    }

private:
    PerfWindow() {
        const char* frames = std::getenv("VANDREL_PERF_FRAMES");
        const char* control = std::getenv("VANDREL_PERF_CTL");
        const char* ack = std::getenv("VANDREL_PERF_ACK");
        if (frames == nullptr || control == nullptr || ack == nullptr ||
            std::sscanf(frames, "%d-%d", &first_, &last_) != 2) {
            first_ = last_ = -1;
            return;
        }
        control_ = std::fopen(control, "w");
        ack_ = std::fopen(ack, "r");
        if (control_ == nullptr || ack_ == nullptr) {
            std::fprintf(stderr, "No perf control fifos at %s and %s: no frames profiled apart\n", control,
                         ack);
            first_ = last_ = -1;
        }
    }
    static PerfWindow& Get() {
        static PerfWindow window;
        return window;
    }
    // The command given, and perf's acknowledgement awaited, so that it counts from the next instruction.
    void Send(const char* command) const {
        char reply[16];
        std::fputs(command, control_);
        std::fflush(control_);
        if (std::fgets(reply, sizeof reply, ack_) == nullptr) {
            std::fprintf(stderr, "perf did not acknowledge %s", command);
        }
    }

    int first_ = -1;
    int last_ = -1;
    std::FILE* control_ = nullptr;
    std::FILE* ack_ = nullptr;
};

}  // namespace Tovak::Benchmarks
