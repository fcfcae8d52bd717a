#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Exceptions.h"
#include "platform/rx/Observable.h"

namespace Tovak::Rx::Testing {

// Records what a subscription receives.
template <typename T>
struct Recorder {
    std::vector<T> values;
    int completions = 0;
    std::vector<std::string> errors;
    std::exception_ptr lastError;
    std::deque<Disposable> subscriptions;

    // The recorder keeps the subscription's handle (a test may keep a copy to dispose it).
    const Disposable& Watch(const Observable<T>& stream) {
        return subscriptions.emplace_back(
            stream.Subscribe([this](const T& value) { values.push_back(value); },
                             [this](std::exception_ptr error) {
                                 errors.push_back(ErrorMessage(error));
                                 lastError = error;
                             },
                             [this] { ++completions; }));
    }

    bool Ended() const { return completions > 0 || !errors.empty(); }
};

// Counts the live copies of itself: captured in a chain's functions, it shows whether the chain was
// released.
class Probe {
public:
    Probe() : count_(std::make_shared<int>(0)) { ++*count_; }
    Probe(const Probe& other) : count_(other.count_) { ++*count_; }
    Probe& operator=(const Probe&) = delete;
    ~Probe() { --*count_; }

    // The copies alive, this one included.
    int Alive() const { return *count_; }

private:
    std::shared_ptr<int> count_;
};

}  // namespace Tovak::Rx::Testing
