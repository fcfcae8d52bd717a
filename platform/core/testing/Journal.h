#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tovak::Core {

// What test objects did, in order, for a test to read back.
class Journal {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

}  // namespace Tovak::Core
