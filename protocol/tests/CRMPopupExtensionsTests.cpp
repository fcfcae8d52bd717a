/*
 * Checks that a CRM pop-up counts as timed once its timer text is non-empty; the text is not
 * parsed, so "not a time" and a single blank count as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "protocol/CRMPopupExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

TEST(CRMPopupExtensionsTests, APopUpHasATimerWhenItsTimerTextIsNotEmpty) {
    struct Case {
        std::optional<std::string> timerUntil;  // none: no pop-up at all
        bool hasTimer;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false}, {"", false}, {"2024-03-01T18:30:00.000Z", true},
        {"not a time", true},  {" ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timerUntil.value_or("(no pop-up)"));
        CRMPopup popup;
        if (c.timerUntil) {
            popup.set_timer_until(*c.timerUntil);
        }
        // The row without a text stands for a missing pop-up and passes a null pointer, which must
        // give false.
        EXPECT_EQ(CRMPopupExtensions::HasTimer(c.timerUntil ? &popup : nullptr), c.hasTimer);
    }
}

}  // namespace
}  // namespace Tovak::Api
