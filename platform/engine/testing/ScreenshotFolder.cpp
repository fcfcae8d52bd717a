/*
 * Joins the subject to the build's screenshot root and creates any missing directories, throwing
 * on failure.
 */
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::Engine::Testing {

std::filesystem::path ScreenshotFolder(std::string_view subject) {
    std::filesystem::path folder = std::filesystem::path(VANDREL_SCREENSHOTS) / subject;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace Tovak::Engine::Testing
