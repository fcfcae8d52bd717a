// The end of a failed spin, which the mini game and the solo slots share: the failure logged, then the error
// pop-up, and one value once it is closed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/rx/Subject.h"
#include "slots/minigame/FailedSpin.h"

namespace Tovak::MiniGame {
namespace {

using Framework::GenericErrorPopupId;

// The spin ends once the pop-up is closed, whether it closes with a value or ends without one; while it is
// open the spin has not ended; without pop-ups it ends at once. The failure is logged each time.
TEST(FailedSpinTest, TheSpinEndsOnceItsErrorPopUpIsClosed) {
    enum class PopUp { Closed, EndsEmpty, Open, None };
    const struct {
        const char* name;
        PopUp popUp;
    } cases[] = {
        {"closed", PopUp::Closed},
        {"ends without a value", PopUp::EndsEmpty},
        {"still open", PopUp::Open},
        {"no pop-ups", PopUp::None},
    };
    for (const auto& one : cases) {
        Framework::LogCapture log;
        Framework::FakeGenericPopUpViewModel popUps;
        Rx::Subject<Rx::Unit> open;
        if (one.popUp == PopUp::EndsEmpty) {
            popUps.result = Rx::Observable<>::Empty();
        } else if (one.popUp == PopUp::Open) {
            popUps.result = open;
        }
        int ended = 0;
        const auto error = std::make_exception_ptr(std::runtime_error("the server went away"));
        const Rx::Disposable subscription =
            EndFailedSpin("slot game", error, one.popUp == PopUp::None ? nullptr : &popUps,
                          GenericErrorPopupId::SomethingWentWrong, {"SlotSpin"})
                .Subscribe([&ended](Rx::Unit) { ++ended; });
        EXPECT_TRUE(
            log.Contains(Core::ConsoleLevel::Error, "The slot game's spin failed: the server went away"))
            << one.name;
        if (one.popUp == PopUp::None) {
            EXPECT_TRUE(popUps.shown.empty()) << one.name;
        } else {
            EXPECT_EQ(popUps.shown, std::vector<std::string>{"Error SomethingWentWrong: SlotSpin"})
                << one.name;
        }
        if (one.popUp == PopUp::Open) {
            EXPECT_EQ(ended, 0) << one.name;
            open.OnNext(Rx::Unit{});
            open.OnNext(Rx::Unit{});
        }
        EXPECT_EQ(ended, 1) << one.name;
    }
}

}  // namespace
}  // namespace Tovak::MiniGame
