#pragma once

#include <optional>
#include <string>

namespace Tovak::Native {

// What the system share sheet is given, in the order the sheet takes it.
struct ShareContent {
    std::string subject;
    std::string title;
    std::string text;
    std::optional<std::string> filePath;  // a file to attach

    bool operator==(const ShareContent&) const = default;
};

// Opens the system share sheet and returns at once.
class INativeShare {
public:
    virtual ~INativeShare() = default;

    // Whether a share sheet took the content; false where the system has none, so that the caller can
    // show the player what to pass on instead.
    virtual bool Share(const ShareContent& content) = 0;
};

}  // namespace Tovak::Native
