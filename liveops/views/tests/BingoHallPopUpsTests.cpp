// The bingo hall's agent pop-up, claim pop-up and reward pop-ups, headless on the manual clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/logging/testing/LogCapture.h"
#include "liveops/views/bingohall/BingoHallAgentPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardClaimPopUpView.h"
#include "liveops/views/bingohall/BingoHallRewardPopUpViews.h"
#include "liveops/views/bingohall/BingoHallTemplates.h"
#include "liveops/views/tests/BingoHallViewsFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BingoHallUnclaimedRewardData.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using Tovak::Views::BingoHallAgentPopUpView;
using Tovak::Views::BingoHallRewardClaimedPopUpView;
using Tovak::Views::BingoHallRewardClaimPopUpView;
using Tovak::Views::BingoHallRewardPopUpView;
namespace Templates = Tovak::Views::BingoHallTemplates;
using AgentState = BingoHallAgentPopUpView::State;

// Wraps a code in the same exception type and status for each refusal, so two refusals differ in
// nothing but the code and the detail text made from it, such as "refused 87". It comes back as an
// exception_ptr because the fake service's answer is an observable that throws one.
std::exception_ptr ValidationRefusal(int code) {
    Framework::ApiServerError body;
    body.status = 400;
    body.code = code;
    body.detail = "refused " + std::to_string(code);
    return std::make_exception_ptr(Framework::HttpApiErrorException("validate-code", 400, body));
}

class BingoHallAgentTest : public BingoHallViewsTest {
protected:
    // The step between creation and SetData gives the view its start step before it is filled. The
    // half second after Open lets the opening run, so a test starts from a pop-up that stands
    // still.
    BingoHallAgentPopUpView& Open() {
        BingoHallAgentPopUpView& view = Instantiate<BingoHallAgentPopUpView>(Templates::BuildAgentPopUp());
        f.driver.Step();
        view.SetData();
        view.Open();
        Wait(0.5);
        return view;
    }
};

// One button does two jobs here, chosen by the state: in Validation it sends the typed code, in a
// result state it returns to Validation. The checks follow each click without a wait, since the
// fake answers within the click itself.
TEST_F(BingoHallAgentTest, ConfirmValidatesTheTypedCodeShowsTheResultAndConfirmAgainClearsIt) {
    hall->isAgent = true;
    BingoHallAgentPopUpView& view = Open();
    EXPECT_EQ(view.CurrentState(), AgentState::Validation);
    view._codeInput->SetText("730518");
    Shoot("bingo-hall-agent-validation");

    // The answer has to stand in the fake before the click, because the click runs the whole
    // request through to its result.
    hall->codeValidated = true;
    view._confirmButton->OnClick().Raise();
    EXPECT_EQ(hall->calls, std::vector<std::string>{"ActiveBingoHallCode(730518)"});
    EXPECT_EQ(view.CurrentState(), AgentState::Success);
    EXPECT_TRUE(view._resultSuccess->ActiveSelf());
    EXPECT_FALSE(view._validationState->ActiveSelf());
    // The loading cover goes up once for the request and comes down once; a missing false here
    // would leave it over the result.
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(view.IsClosed()) << "confirm never closes it";
    Shoot("bingo-hall-agent-success");

    // The second click comes from Success, so it empties the field and sends nothing: the call
    // count stays at 1.
    view._confirmButton->OnClick().Raise();
    EXPECT_EQ(view.CurrentState(), AgentState::Validation);
    EXPECT_EQ(view._codeInput->Text(), "");
    EXPECT_EQ(hall->calls.size(), 1u) << "from a result, confirm only goes back";

    // Here the service answers false rather than failing. That is a result of its own, shown as
    // Fail, unlike the thrown errors, which show no result.
    hall->codeValidated = false;
    view._confirmButton->OnClick().Raise();
    EXPECT_EQ(hall->calls.back(), "ActiveBingoHallCode()") << "an empty field is the service's false";
    EXPECT_EQ(view.CurrentState(), AgentState::Fail);
    EXPECT_TRUE(view._resultFail->ActiveSelf());
    EXPECT_FALSE(view._resultSuccess->ActiveSelf());
    Shoot("bingo-hall-agent-fail");
}

TEST_F(BingoHallAgentTest,
       ARefusalOf85_87Or88ClosesItWithTheGenericErrorAndAnyOtherFailureLeavesItValidating) {
    // One way for the validation to fail, and whether the pop-up is expected to close on it.
    struct Case {
        const char* name;
        std::exception_ptr failure;
        bool closes;
    };
    // Code 22 comes with the same status 400 and the same exception type as 85, 87 and 88, so the
    // code alone must decide about closing. The network failure covers an exception that carries
    // no code.
    const Case cases[] = {
        {"87", ValidationRefusal(87), true},
        {"85", ValidationRefusal(85), true},
        {"88", ValidationRefusal(88), true},
        {"another code", ValidationRefusal(22), false},
        {"a network failure", std::make_exception_ptr(Framework::NetworkErrorException("no route")), false},
    };
    hall->isAgent = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so an error line logged by an earlier case cannot satisfy this
        // one's check.
        Framework::LogCapture console;
        // The fakes live as long as the test, not the case. Without clearing, the second case
        // would find true, false, true, false in the loading calls.
        generic->errorIds.clear();
        loading->loadingCalls.clear();
        BingoHallAgentPopUpView& view = Open();
        view._codeInput->SetText("123456");
        // The observable errors on subscription instead of giving a bool, so the view's error path
        // runs within the click.
        hall->activeCodeAnswer = Rx::Observable<>::Throw<bool>(c.failure);
        view._confirmButton->OnClick().Raise();
        EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false})) << "hidden however it fails";
        // Just the prefix is compared, as the message behind it differs from case to case.
        EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "EX: "));
        EXPECT_EQ(view.IsClosed(), c.closes);
        using Id = Framework::GenericErrorPopupId;
        // Closing and the generic error go together: a case that closes expects exactly one id, a
        // case that stays open expects none.
        const std::vector<Id> errors = c.closes ? std::vector<Id>{Id::SomethingWentWrong} : std::vector<Id>();
        EXPECT_EQ(generic->errorIds, errors);
        if (!c.closes) {
            EXPECT_EQ(view.CurrentState(), AgentState::Validation);
        }
        // The old pop-up goes before the next case opens its own, so a single one listens to the
        // shared fakes at a time.
        view.Object().Destroy();
        f.driver.Step();
    }
}

class BingoHallClaimTest : public BingoHallViewsTest {
protected:
    // The index defaults to 1, which is the number the refreshes are later expected to ask for in
    // "FetchBingoHallCode(1)". An empty end time stands for a code without a countdown.
    static Api::BingoHallCodeResponse Code(const std::string& code, const std::string& endTime,
                                           int index = 1) {
        Api::BingoHallCodeResponse reply;
        reply.set_code(code);
        reply.set_end_time(endTime);
        reply.set_milestone_index(index);
        return reply;
    }
    // An end time counted from the driver's manual clock. One taken from the system clock would
    // have no fixed relation to the time that Wait moves on.
    std::string In(double seconds) { return f.driver.Clock().UtcNow().AddSeconds(seconds).ToIsoString(); }
    // Replaces what the hall holds with a new object. A refresh hands its code to the view this
    // way, so a test changes the next answer by calling this from onFetchCode.
    void Hold(const Api::BingoHallCodeResponse& code) {
        hall->code = std::make_shared<const Api::BingoHallCodeResponse>(code);
    }
    // The hall holds the same code that SetData gets, so a refresh with no onFetchCode set finds
    // it unchanged. It returns without waiting, so the times in the tests count from the filling.
    BingoHallRewardClaimPopUpView& Open(const Api::BingoHallCodeResponse& code) {
        Hold(code);
        BingoHallRewardClaimPopUpView& view =
            Instantiate<BingoHallRewardClaimPopUpView>(Templates::BuildRewardClaimPopUp());
        f.driver.Step();
        view.SetDoOnClose([this] { ++closes; });
        view.SetData(code);
        view.Open();
        return view;
    }
    // Counts the runs of the close action over all pop-ups of the test, so a second run for the
    // same close would show as 2.
    int closes = 0;
};

TEST_F(BingoHallClaimTest, TheCodeCountsDownAndIsRefreshedEveryFiveSecondsUntilTheHallValidatesIt) {
    // The extra half second absorbs the steps taken while opening: slightly less than 90.5 s
    // remains, which still reads as 90 whole seconds, "1m 30s". The bar's 0.75 fits a full bar at
    // 120 s, as 90.5 / 120 is about 0.754.
    BingoHallRewardClaimPopUpView& view = Open(Code("730518", In(90.5)));
    EXPECT_EQ(view._codeText->Text(), "730518");
    EXPECT_EQ(view._countdownText->Text(), "1m 30s");
    EXPECT_NEAR(view._countdownImage->FillAmount(), 0.75f, 1e-2);
    Wait(1);
    EXPECT_EQ(view._countdownText->Text(), "1m 29s");
    Shoot("bingo-hall-code");
    // Now 4.5 s after the filling, still short of the first refresh; the next 0.6 s lead to 5.1 s
    // and past it.
    Wait(3.5);
    EXPECT_TRUE(hall->calls.empty()) << "the first refresh comes 5 s after it is filled";
    Wait(0.6);
    EXPECT_EQ(hall->calls, std::vector<std::string>{"FetchBingoHallCode(1)"});
    // At 10.1 s the second refresh has run. It brought the same unvalidated code, so the pop-up
    // stays open.
    Wait(5);
    EXPECT_EQ(hall->calls.size(), 2u);
    EXPECT_EQ(closes, 0);

    // The fetch itself swaps the held code, so the view meets the validated one as the result of
    // its own third refresh, at 15 s. The end time is empty, so the close follows from the
    // validated flag.
    hall->onFetchCode = [this](std::int32_t) {
        Api::BingoHallCodeResponse validated = Code("730518", "");
        validated.set_is_validated(true);
        Hold(validated);
    };
    Wait(5);
    EXPECT_EQ(hall->calls.size(), 3u);
    EXPECT_TRUE(view.IsClosed());
    EXPECT_EQ(closes, 1) << "the service's close action ran";
}

TEST_F(BingoHallClaimTest, AnEmptyEndTimeStartsNoCountdownAndAPassedOneFreezesUntilANewOneComes) {
    // Two seconds are enough to show that no countdown begins, and too short for a refresh to
    // disturb the call list.
    BingoHallRewardClaimPopUpView& empty = Open(Code("111111", ""));
    Wait(2);
    EXPECT_EQ(empty._codeText->Text(), "111111");
    EXPECT_EQ(empty._countdownText->Text(), "");
    EXPECT_EQ(empty._countdownImage->FillAmount(), 0);
    // This pop-up has to go before the next one opens: its own refresh would fall into the waits
    // below and raise the expected single call to two.
    empty.Object().Destroy();
    f.driver.Step();

    // The code ends at 3.5 s and is looked at after 4.2 s, between its end and the first refresh
    // at 5 s.
    BingoHallRewardClaimPopUpView& view = Open(Code("222222", In(3.5)));
    Wait(4.2);
    const std::string last = view._countdownText->Text();
    const float bar = view._countdownImage->FillAmount();
    EXPECT_EQ(last, "0m 0s");
    // A bar above zero shows that the countdown stopped with the last values drawn before the end,
    // and was not reset to an empty bar.
    EXPECT_GT(bar, 0);
    // At 5.2 s the first refresh has returned the same passed end time, which must not start the
    // countdown again.
    Wait(1);
    EXPECT_EQ(hall->calls.size(), 1u) << "refreshed with the same code";
    EXPECT_EQ(view._countdownText->Text(), last) << "past its end the countdown keeps its last values";
    EXPECT_EQ(view._countdownImage->FillAmount(), bar);

    // The next refresh brings a new code and end time.
    hall->onFetchCode = [this](std::int32_t) { Hold(Code("333333", In(119.5))); };
    // The end time is worked out when the refresh runs, at about 10 s, not when the callback is
    // set. At the check roughly 119.3 s remain, so "1m 59s"; counted from the setting it would be
    // nearly five seconds less.
    Wait(5);
    EXPECT_EQ(view._codeText->Text(), "333333");
    EXPECT_EQ(view._countdownText->Text(), "1m 59s");
    EXPECT_NEAR(view._countdownImage->FillAmount(), 1.0f, 1e-2);
}

TEST_F(BingoHallClaimTest, AFailedRefreshLogsAndClosesThePopUp) {
    Framework::LogCapture console;
    // The end lies 90 s away, so a close after five seconds can come from nothing but the failed
    // refresh.
    BingoHallRewardClaimPopUpView& view = Open(Code("730518", In(90)));
    hall->fetchFailure = std::make_exception_ptr(std::runtime_error("the hall is away"));
    Wait(5.2);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "EX: the hall is away"));
    EXPECT_TRUE(view.IsClosed());
    // A failure runs the same close action as a validated code does, and just once.
    EXPECT_EQ(closes, 1);
}

class BingoHallRewardTest : public BingoHallViewsTest {
protected:
    // The reward text is the same for each type, so differences between the pop-ups come from the
    // type and the index.
    static Api::BingoHallUnclaimedRewardData Data(Api::BingoHallMilestoneType type, int index) {
        Api::BingoHallUnclaimedRewardData data;
        data.set_milestone_type(type);
        data.set_rewards("Free Book of 6");
        data.set_milestone_index(index);
        return data;
    }
    // The collect action counts itself and completes at once, so what a test waits for after a
    // click is the pop-up's own closing. The action is set before the data and the opening.
    BingoHallRewardPopUpView& Open(const Api::BingoHallUnclaimedRewardData& data) {
        BingoHallRewardPopUpView& view = Instantiate<BingoHallRewardPopUpView>(Templates::BuildRewardPopUp());
        f.driver.Step();
        view.SetDoOnCollect([this] {
            ++collects;
            return Rx::Observable<>::ReturnUnit();
        });
        view.SetData(data);
        view.Open();
        return view;
    }
    int collects = 0;
};

TEST_F(BingoHallRewardTest, TheInstallRewardNamesTheHallEscapedAndItsConfirmOpensTheClaimAfterTheClose) {
    hall->name = std::string(LongName);
    // The install reward has index 0, and the same index must come back in the claim call at the
    // end.
    BingoHallRewardPopUpView& view = Open(Data(Api::install, 0));
    EXPECT_EQ(hall->milestoneIndex, 0);
    EXPECT_EQ(view._titleText->Text(), "You joined " + std::string(LongName) + " and won:");
    EXPECT_EQ(view._rewardText->Text(), "Free Book of 6");
    EXPECT_EQ(view._rewardsText->Text(), "Free Book of 6 Reward");
    // The name stands inside a colour tag here, so it is escaped, whereas the title above expects
    // it as it is.
    EXPECT_EQ(view._infoText->Text(), "You can show the code at the\n<color=yellow>" +
                                          Engine::RichText::Escape(LongName) +
                                          "</color> to redeem your prize!");
    Wait(0.5);
    Shoot("bingo-hall-reward");

    view._confirmButton->OnClick().Raise();
    // After one second the reward is collected but the claim is not yet asked for; after 2.5 s it
    // is. The two checks pin the order: collect, close, then claim.
    Wait(1);
    EXPECT_EQ(collects, 1);
    EXPECT_TRUE(hall->calls.empty()) << "the claim waits for the close animation";
    Wait(1.5);
    EXPECT_EQ(hall->calls, std::vector<std::string>{"ShowRewardClaimPopUp(0)"});
}

TEST_F(BingoHallRewardTest, AHallNameWithMarkupOpensNoTagAndAPlainCloseRefreshesTheTrack) {
    hall->name = "Joe's <b>Bingo</b>";
    BingoHallRewardPopUpView& view = Open(Data(Api::rounds_played, 2));
    // The title for played rounds does not name the hall, so the markup is looked for in the info
    // text.
    EXPECT_EQ(view._titleText->Text(), "Keep winning, here's your reward:");
    // Stripping removes the view's own colour tag but keeps escaped characters as text. If the
    // name went in unescaped, its <b> would be stripped as well and the comparison would fail.
    EXPECT_EQ(Engine::RichText::StripTags(view._infoText->Text()),
              "You can show the code at the\nJoe's <b>Bingo</b> to redeem your prize!");
    // The close button collects as the confirm button does, but then leads to a progress fetch.
    // Comparing the whole call list also proves that no claim was opened.
    view._closeButton->OnClick().Raise();
    Wait(3);
    EXPECT_EQ(collects, 1);
    EXPECT_EQ(hall->calls, std::vector<std::string>{"FetchBingoHallProgress"});
}

TEST_F(BingoHallRewardTest, TheClaimedRewardShowsTheLogoAndCollectsOnConfirm) {
    hall->name = std::string(LongName);
    BingoHallRewardClaimedPopUpView& view =
        Instantiate<BingoHallRewardClaimedPopUpView>(Templates::BuildRewardClaimedPopUp());
    f.driver.Step();
    // Counted locally, since the helper above opens a different type of pop-up and counts for that
    // one.
    int collected = 0;
    view.SetDoOnCollect([&collected] {
        ++collected;
        return Rx::Observable<>::ReturnUnit();
    });
    // SetData takes nothing here: the logo comes from the hall's view model, whose address the
    // fixture sets to the picture expected below.
    view.SetData();
    view.Open();
    Wait(0.5);
    EXPECT_EQ(pictures->requests.back(), "/event-art/popup.png");
    Shoot("bingo-hall-claimed");
    view._confirmButton->OnClick().Raise();
    Wait(1);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(view.HasCollected());
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
