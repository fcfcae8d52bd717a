// The moments' countdown on the manual clock.
#include <gtest/gtest.h>

#include <string>

#include "collections/moments/views/MomentsTimerView.h"
#include "collections/moments/views/tests/MomentsViewsFixture.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Core::TimeSpan;

// The fixture puts a label and the timer on one object and sets the timer's fields by hand. Tests
// then give it end times relative to the manual clock, which moves only when the driver runs.
class MomentsTimerViewTest : public MomentsViewsFixture {
protected:
    // The fields are set before the first frame, so the timer already has its label and options
    // when that frame runs.
    MomentsTimerView& Timer(bool sizeTags = false, bool hideOnTimesUp = false) {
        Engine::RectTransform& rect = canvas.CreateChild<Engine::RectTransform>("Timer");
        Engine::Label& text = rect.Object().AddComponent<Engine::Label>();
        auto& timer = rect.Object().AddComponent<MomentsTimerView>();
        timer._timerText = &text;
        timer._includeSizeTags = sizeTags;
        timer._hideOnTimesUp = hideOnTimesUp;
        f.driver.Step();
        return timer;
    }
    static Core::DateTime Now() { return Core::FrameLoop::Main().Clock().UtcNow(); }
};

TEST_F(MomentsTimerViewTest, TheTimeLeftReadsInItsShortForm) {
    // The two largest units are shown: 65 minutes read as 1h 5m and 25 hours as 1d 1h. Below an
    // hour these are minutes and seconds, and the minutes stay even at zero, as in 0m 59s.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromSeconds(59), "ENDS IN <b>0m 59s"},
        {TimeSpan::FromMinutes(65), "ENDS IN <b>1h 5m"},
        {TimeSpan::FromHours(25), "ENDS IN <b>1d 1h"},
    };
    MomentsTimerView& timer = Timer();
    for (const auto& [left, text] : cases) {
        // One timer takes all the end times in turn, and the text is read without a frame between,
        // so SetTimer must write it at once.
        timer.SetTimer(Now() + left);
        EXPECT_EQ(timer._timerText->Text(), text);
    }
    MomentsTimerView& tagged = Timer(true);
    tagged.SetTimer(Now() + TimeSpan::FromHours(53));
    EXPECT_EQ(tagged._timerText->Text(), "<size=20>ENDS IN</size> <b><size=26>2d 5h</size>");
}

TEST_F(MomentsTimerViewTest, APastEndIsSilentWhileRunningOutRaisesOnceAndHideStopsUntilShow) {
    MomentsTimerView& timer = Timer(false, true);
    int timesUp = 0;
    auto connection = timer.OnTimesUp().Connect([&timesUp] { ++timesUp; });
    // An end already past empties and hides the timer but raises nothing, since no countdown ran
    // out.
    timer.SetTimer(Now() - TimeSpan::FromSeconds(1));
    EXPECT_EQ(timer._timerText->Text(), "");
    EXPECT_FALSE(timer.Object().ActiveSelf());
    EXPECT_EQ(timesUp, 0);

    timer.SetTimer(Now() + TimeSpan::FromSeconds(3));
    EXPECT_TRUE(timer.Object().ActiveSelf());
    timer.Hide();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.Object().ActiveSelf());
    // Show() goes on with the end given before Hide(). The clock hasn't moved in between, so the
    // full 3 seconds are still left.
    timer.Show();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer._timerText->Text(), "ENDS IN <b>0m 3s");
    // Five seconds go two beyond the end, so a signal raised again on later frames would make the
    // count more than 1.
    f.driver.RunFor(TimeSpan::FromSeconds(5));
    EXPECT_EQ(timesUp, 1);
    EXPECT_EQ(timer._timerText->Text(), "");
    EXPECT_FALSE(timer.Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
