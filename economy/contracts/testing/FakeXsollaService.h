#pragma once

#include <string>
#include <vector>

#include "economy/contracts/IXsollaService.h"

namespace Tovak::Application {

// Records the calls and answers at once: the null object bound until the feature lands.
class FakeXsollaService final : public IXsollaService {
public:
    void LoadConfig() override { calls.emplace_back("LoadConfig"); }

    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
