#pragma once

#include <string>

namespace Tovak::Logging::Testing {

// A message object that counts how often it is rendered.
struct CountedMessage {
    std::string text;
    int* renders;
    std::string ToString() const {
        ++*renders;
        return text;
    }
};

}  // namespace Tovak::Logging::Testing
