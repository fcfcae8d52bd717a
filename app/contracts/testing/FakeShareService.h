/*
 * Keeps the four texts of each share in call order and answers with a result the test chooses.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/IShareService.h"

namespace Tovak::Application {

class FakeShareService final : public IShareService {
public:
    struct Shared {
        std::string title;
        std::string subject;
        std::string text;
        std::string filePath;
    };

    bool Share(std::string title, std::string subject, std::string text, std::string filePath) override {
        // Recorded before the answer, so a share that returns false is in the list too.
        shared.push_back({std::move(title), std::move(subject), std::move(text), std::move(filePath)});
        return hasSheet;
    }

    std::vector<Shared> shared;
    // Whether a share sheet takes each share.
    bool hasSheet = true;
};

}  // namespace Tovak::Application
