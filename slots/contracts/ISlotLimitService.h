#pragma once

namespace Tovak::SlotClient {

// Counts the spins of one auto-spin series against a limit.
class ISlotLimitService {
public:
    virtual ~ISlotLimitService() = default;

    // The most spins one series may make.
    virtual int LimitAutoSpin() const = 0;
    // LimitAutoSpin − the count; negative after a limit set below the count.
    virtual int AutoSpinLeft() const = 0;
    // The count is below the limit.
    virtual bool AutoSpinAvailable() const = 0;
    virtual void AddSpinToCount() = 0;
    // Sets the limit; the count stays.
    virtual void SetupSpinLimit(int value) = 0;
    // A new series: the count is 0.
    virtual void Reset() = 0;
};

// The counter itself, for the hosts that keep one.
class SlotLimitCounter final : public ISlotLimitService {
public:
    explicit SlotLimitCounter(int limit = 0) : limit_(limit) {}

    int LimitAutoSpin() const override { return limit_; }
    int AutoSpinLeft() const override { return limit_ - count_; }
    bool AutoSpinAvailable() const override { return count_ < limit_; }
    void AddSpinToCount() override { ++count_; }
    void SetupSpinLimit(int value) override { limit_ = value; }
    void Reset() override { count_ = 0; }

private:
    int limit_;
    int count_ = 0;
};

}  // namespace Tovak::SlotClient
