#pragma once

#include <stdexcept>

namespace Tovak::Native {

// Thrown by a bridge call that the platform refuses, as the phone's own calls throw: a waveform on a
// device that has none, an invalid timing or amplitude, a scripted failure of a fake.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tovak::Native
