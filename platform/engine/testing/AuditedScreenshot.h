#pragma once

#include <filesystem>

namespace Tovak::Engine {
class IRenderTarget;
class World;
}  // namespace Tovak::Engine

namespace Tovak::Engine::Testing {

// Writes what the target drew last as a PNG file (Screenshot::Write) and audits the world's layout as it was
// drawn (ui/LayoutAudit.h): each finding fails the test with the picture's name and the elements. True when
// the picture was written.
bool WriteAuditedScreenshot(const World& world, const IRenderTarget& target,
                            const std::filesystem::path& file);

}  // namespace Tovak::Engine::Testing
