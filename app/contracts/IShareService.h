#pragma once

#include <string>

namespace Tovak::Application {

// The system share sheet, bound in the overlay's session-wide composition.
class IShareService {
public:
    virtual ~IShareService() = default;
    // Opens the sheet with the texts and the file at the path attached; returns at once.
    virtual void Share(std::string title, std::string subject, std::string text, std::string filePath) = 0;
};

}  // namespace Tovak::Application
