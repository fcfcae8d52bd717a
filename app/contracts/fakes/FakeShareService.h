#pragma once

#include <string>
#include <vector>

#include "app/contracts/IShareService.h"

namespace Tovak::Application {

// Records every share as its four texts, in the order they were given.
class FakeShareService final : public IShareService {
public:
    struct Shared {
        std::string title;
        std::string subject;
        std::string text;
        std::string filePath;

        bool operator==(const Shared&) const = default;
    };

    void Share(std::string title, std::string subject, std::string text, std::string filePath) override {
        shares.push_back({std::move(title), std::move(subject), std::move(text), std::move(filePath)});
    }

    std::vector<Shared> shares;
};

}  // namespace Tovak::Application
