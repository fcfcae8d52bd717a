#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Tovak::Tasks {

namespace Detail {
bool IsCancellation(const std::exception_ptr& error);

// The error side of an outcome.
class OutcomeError {
public:
    bool Succeeded() const { return error_ == nullptr; }
    bool IsCanceled() const { return IsCancellation(error_); }
    bool IsFaulted() const { return error_ != nullptr && !IsCanceled(); }
    const std::exception_ptr& Error() const { return error_; }

    // Rethrows the failure, if any.
    void Rethrow() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

protected:
    OutcomeError() = default;
    explicit OutcomeError(std::exception_ptr error) : error_(std::move(error)) {}

private:
    std::exception_ptr error_;
};
}  // namespace Detail

// How an awaited task ended: its value, or the error it failed with. What Try gives back, so that
// a failure can be handled (and awaited after) outside a catch block.
template <typename T = void>
class Outcome : public Detail::OutcomeError {
public:
    explicit Outcome(T value) : value_(std::move(value)) {}
    explicit Outcome(std::exception_ptr error) : OutcomeError(std::move(error)) {}

    // The value; rethrows the failure.
    T& Value() {
        Rethrow();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class Outcome<void> : public Detail::OutcomeError {
public:
    Outcome() = default;
    explicit Outcome(std::exception_ptr error) : OutcomeError(std::move(error)) {}
};

}  // namespace Tovak::Tasks
