#pragma once

#include <exception>
#include <utility>

#include "platform/rx/Observable.h"

namespace Tovak::Mock::Testing {

// How many values a stream gave and whether it completed, for one subscription.
template <class T>
std::pair<int, bool> Drain(const Rx::Observable<T>& stream) {
    int values = 0;
    bool completed = false;
    stream.Subscribe([&](const T&) { ++values; }, [](std::exception_ptr) {}, [&] { completed = true; })
        .Dispose();
    return {values, completed};
}

}  // namespace Tovak::Mock::Testing
