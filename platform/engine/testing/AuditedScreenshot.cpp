/*
 * Saves the picture first, then turns each layout finding into a non-fatal test failure, so one
 * run reports them all.
 */
#include "platform/engine/testing/AuditedScreenshot.h"

#include <gtest/gtest.h>

#include "platform/engine/render/Screenshot.h"
#include "platform/engine/ui/LayoutAudit.h"

namespace Tovak::Engine::Testing {

bool WriteAuditedScreenshot(const World& world, const IRenderTarget& target,
                            const std::filesystem::path& file) {
    const bool written = Screenshot::Write(target, file);
    for (const LayoutFinding& finding : AuditLayout(world)) {
        ADD_FAILURE() << "In the picture " << file.filename().string() << ", " << finding.Describe();
    }
    // Findings do not change the result: it can be true in a test that failed.
    return written;
}

}  // namespace Tovak::Engine::Testing
