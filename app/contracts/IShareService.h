#pragma once

#include <string>

namespace Tovak::Application {

// The system share sheet.
class IShareService {
public:
    virtual ~IShareService() = default;
    // Opens the sheet with the subject, the title, the text and the file attached; returns at once. False
    // when no share sheet took it (the desktop has none): the caller shows the player what to pass on.
    virtual bool Share(std::string title, std::string subject, std::string text, std::string filePath) = 0;
};

}  // namespace Tovak::Application
