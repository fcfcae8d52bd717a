#pragma once

namespace Tovak::Tasks::Testing {

// Counts itself into `frames` while it lives in a coroutine frame: shows whether a frame was
// destroyed.
class FrameSentinel {
public:
    explicit FrameSentinel(int& frames) : frames_(frames) { ++frames_; }
    ~FrameSentinel() { --frames_; }
    FrameSentinel(const FrameSentinel&) = delete;
    FrameSentinel& operator=(const FrameSentinel&) = delete;

private:
    int& frames_;
};

}  // namespace Tovak::Tasks::Testing
