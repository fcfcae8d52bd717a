/*
 * Checks two prompts shown over the round screen: the one for changing the player's name and the
 * one asking for a rating. Both are opened through the pop-up service and driven by raising their
 * widgets' events, with the outcome read from the fakes. The name prompt asks the profile service
 * for a proposal on opening, checks typed names locally, and has the service validate a new one
 * before it is saved. The rating prompt records refusals as analytics events, numbered by a count
 * kept in preferences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bingo/views/popups/ChangeNamePopup.h"
#include "bingo/views/popups/RateUsPopupView.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wraps a plain name in the shared response message that the profile service's proposal delivers.
std::shared_ptr<Api::GeneratePlayerNameResponse> Generated(const std::string& name) {
    auto response = std::make_shared<Api::GeneratePlayerNameResponse>();
    response->set_player_name(name);
    return response;
}

// The name prompt open over the round screen, the server proposing "Lucky Star" to "Player1".
struct ChangeNameFixture : Testing::BingoPopUpFixture {
    Testing::Answers answer;
    ChangeNamePopup* popUp = nullptr;

    // The player's name and the proposal are set before the prompt is shown, because opening it
    // requests the proposal at once. With generationFails the request ends in an error instead of
    // a name.
    explicit ChangeNameFixture(bool generationFails = false) {
        player->name = "Player1";
        profile->generated = generationFails
                                 ? Rx::Observable<>::Throw<std::shared_ptr<Api::GeneratePlayerNameResponse>>(
                                       std::make_exception_ptr(std::runtime_error("offline")))
                                 : Rx::Observable<>::Return(Generated("Lucky Star"));
        answer.Watch(service->ShowChangeNamePopUp({}));
        Frames(3);
        popUp = Find<ChangeNamePopup>("ChangeNamePopUp");
    }
    Engine::InputField& Input() const { return *popUp->_nameInput; }
    // The warning is shown through an animator parameter, so the object's active state says
    // nothing about it.
    bool WarningShown() const {
        return popUp->_warningMaxSymbols->GetBool(ChangeNamePopup::EnabledParameterName);
    }
    // Imitates leaving the field. The text is set without the change event, so only the
    // end-of-edit path runs; SetText, used for typing, takes the other path. The two frames let an
    // immediate validation answer arrive.
    void EndEdit(const std::string& text) {
        Input().SetTextWithoutNotify(text);
        Input().OnEndEdit().Raise(text);
        Frames(2);
    }
};

TEST(ChangeNamePopupTests, OpensWithTheProposedNameAndChecksTypedNamesInTheWarningsOrder) {
    ChangeNameFixture s;
    ASSERT_NE(s.popUp, nullptr);
    EXPECT_EQ(s.Input().Text(), "Lucky Star");
    EXPECT_EQ(s.popUp->PlayerNewName(), "Lucky Star");
    EXPECT_TRUE(s.Input().Interactable());
    struct Case {
        const char* text;
        const char* warning;
    };
    // Three to ten symbols are allowed, so Bob just passes and the eleven letters of Abcdefghijk
    // do not. The same word with an exclamation mark breaks two rules, and the wrong symbol is
    // reported before the length. The last row shows that a valid name clears the warning again.
    const Case cases[] = {
        {"Bob", nullptr},
        {"Bo", "Minimum name length is 3 symbols"},
        {"Abcdefghijk", "Maximum name length is 10 symbols"},
        {"abc!", "You entered the incorrect player name"},
        {"Abcdefghijk!", "You entered the incorrect player name"},
        {"", "Minimum name length is 3 symbols"},
        {"Ann 2", nullptr},
    };
    for (const Case& c : cases) {
        s.Input().SetText(c.text);
        s.Frames(1);
        EXPECT_EQ(s.WarningShown(), c.warning != nullptr) << c.text;
        if (c.warning != nullptr) {
            EXPECT_EQ(s.popUp->_warningText->Text(), c.warning) << c.text;
        }
    }
}

// The loop covers the proposed name, the current name, one too short and one with a wrong symbol.
// None of them may cost a call to the service.
TEST(ChangeNamePopupTests, ValidatesOnlyNewNamesThatPassTheLocalRule) {
    ChangeNameFixture s;
    for (const char* text : {"Lucky Star", "Player1", "Bo", "abc!"}) {
        s.EndEdit(text);
    }
    // The single call is the proposal made on opening.
    EXPECT_THAT(s.profile->calls, ElementsAre("GeneratePlayerName()"));
    EXPECT_FALSE(s.popUp->_acceptButton->Object().ActiveSelf());  // "abc!" cannot be saved

    s.EndEdit("Bingo Fan");
    EXPECT_THAT(s.profile->calls, ElementsAre("GeneratePlayerName()", "ValidateName(Bingo Fan)"));
    EXPECT_EQ(s.popUp->PlayerNewName(), "Bingo Fan");
    EXPECT_TRUE(s.popUp->_acceptButton->Object().ActiveSelf());

    // The earlier valid name must not keep the accept button visible.
    s.EndEdit("Player1");  // the current name cannot be saved
    EXPECT_FALSE(s.popUp->_acceptButton->Object().ActiveSelf());
}

TEST(ChangeNamePopupTests, AcceptWhileValidatingDoesNothingAndAfterwardsSavesTheAcceptedName) {
    ChangeNameFixture s;
    // A subject leaves the validation unanswered until the test emits, which holds the prompt in
    // its waiting state.
    auto validation = std::make_shared<Rx::Subject<Rx::Unit>>();
    s.profile->result = *validation;
    s.EndEdit("Bingo Fan");
    EXPECT_TRUE(s.popUp->IsNameValidationInProgress());
    EXPECT_FALSE(s.Input().Interactable());
    // The click event is raised directly, so it arrives whatever state the button is in, and the
    // prompt's own check has to ignore it.
    s.popUp->_acceptButton->OnClick().Raise();
    s.Frames(2);
    EXPECT_THAT(s.profile->calls, ElementsAre("GeneratePlayerName()", "ValidateName(Bingo Fan)"));
    EXPECT_THAT(*s.waitingFlows->calls, IsEmpty());

    validation->OnNext(Rx::Unit());
    validation->OnCompleted();
    // The fake answers validation and saving from the same result, so it is replaced before the
    // accept; the subject has already completed.
    s.profile->result = Rx::Observable<>::ReturnUnit();
    s.popUp->_acceptButton->OnClick().Raise();
    s.Frames(2);
    EXPECT_EQ(s.profile->calls.back(), "UpdateProfileChangeNamePopup(Bingo Fan)");
    EXPECT_THAT(*s.waitingFlows->calls, ElementsAre("NameChangeInteracted"));
    EXPECT_TRUE(s.popUp->IsClosed());
}

// The result stays an error for the whole test, so it first refuses the name and then fails the
// save.
TEST(ChangeNamePopupTests, ARefusedNameOrAFailedSaveShowsTheErrorAndLetsThePlayerGoOn) {
    ChangeNameFixture s;
    s.profile->result =
        Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("taken")));
    s.EndEdit("Bingo Fan");
    // A refused name is replaced by the current one, in the field and in the value to be saved,
    // and the field is usable again.
    EXPECT_EQ(s.Input().Text(), "Player1");
    EXPECT_EQ(s.popUp->PlayerNewName(), "Player1");
    EXPECT_FALSE(s.popUp->IsNameValidationInProgress());
    EXPECT_TRUE(s.Input().Interactable());

    s.popUp->_acceptButton->OnClick().Raise();
    s.Frames(2);
    EXPECT_FALSE(s.popUp->IsClosed());
    // The prompt stays open with a working button, so the player can try again. The two errors
    // below are one for the validation and one for the save.
    EXPECT_TRUE(s.popUp->_acceptButton->Interactable());
    EXPECT_THAT(s.genericPopUps->errorIds,
                ElementsAre(Framework::GenericErrorPopupId::PlayerProfileUpdateError,
                            Framework::GenericErrorPopupId::PlayerProfileUpdateError));
}

// Without a proposal the prompt falls back to the current name. The refresh button must work and
// its animation must be off, or the player could not ask for another proposal.
TEST(ChangeNamePopupTests, AFailedNameProposalShowsTheErrorAndOffersTheCurrentName) {
    ChangeNameFixture s(true);
    ASSERT_NE(s.popUp, nullptr);
    EXPECT_THAT(s.genericPopUps->errorIds,
                ElementsAre(Framework::GenericErrorPopupId::PlayerProfileUpdateError));
    EXPECT_EQ(s.Input().Text(), "Player1");
    EXPECT_TRUE(s.Input().Interactable());
    EXPECT_TRUE(s.popUp->_refreshButton->Interactable());
    EXPECT_FALSE(s.popUp->_refreshAnimation->ActiveSelf());
}

// Sends the analytics logger to an appender in memory. RateUsFixture looks the appender up by the
// name given here, so the two must match.
constexpr std::string_view MemoryLog = R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)";

// The rating prompt open, its analytics in memory and its refusal count in a fresh preferences file.
struct RateUsFixture : Testing::BingoPopUpFixture {
    // Declared before the store that writes into it, so the directory exists first and is removed
    // last.
    Core::TempDirectory directory;
    Engine::PreferencesStore counts{directory / "preferences.json"};
    std::shared_ptr<Logging::MemoryAppender> memory;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;
    Testing::Answers answer;
    RateUsPopupView* popUp = nullptr;

    RateUsFixture() {
        // Ends any log already running before the scope sets up its own, which takes its time from
        // the simulated clock.
        Framework::Log::Shutdown();
        logScope.emplace(MemoryLog, &f.driver.Loop(), &f.driver.Clock());
        memory = logScope->Appender<Logging::MemoryAppender>("memory");
        Framework::AnalyticsEvent::UsePreferences(&counts);
    }
    // The analytics events hold a plain pointer to the store. It is cleared here because the
    // members are destroyed only after this body.
    ~RateUsFixture() {
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        logScope.reset();
    }
    // Separate from the constructor, so a test can choose the application state first and can open
    // the prompt several times.
    void Open() {
        answer.Watch(service->ShowRateUsPopup({}));
        Frames(3);
        popUp = Find<RateUsPopupView>("RateUsPopUp");
    }
    std::vector<std::string> Sent() const {
        return Testing::AnalyticsSent(*memory, Framework::AnalyticsHook::rating_popup_closed);
    }
};

TEST(RateUsPopupViewTests, YesOpensTheStorePageAndReportsTheAnswerOnce) {
    RateUsFixture s;
    s.Open();
    ASSERT_NE(s.popUp, nullptr);
    EXPECT_EQ(s.popUp->_title->Text(), "Do you like playing\n the game?");
    EXPECT_FALSE(s.popUp->_closeButton->Object().ActiveSelf());
    s.popUp->_yesButton->OnClick().Raise();
    // The second close must add nothing: one store page, one finished flow and one answer. A yes
    // is no refusal, so no closing event is sent either.
    s.popUp->Close();  // closed again from outside
    s.FinishClosing();
    EXPECT_THAT(s.urlOpener->Opened(), ElementsAre(Framework::Config::ApplicationStoreUrl));
    EXPECT_THAT(*s.waitingFlows->calls, ElementsAre("CloseRateUs"));
    EXPECT_THAT(s.Sent(), IsEmpty());
    EXPECT_EQ(s.answer.count, 1);
}

// The count is shared by both ways of refusing: the no button in a round gives 1, then the cross
// in the lobby gives 2. The location comes from the application state, set before each opening.
TEST(RateUsPopupViewTests, RefusalsCountUpToTwentyAndNameWhereTheyHappened) {
    RateUsFixture s;
    s.application->state = Framework::ApplicationState::Game;
    s.Open();
    s.popUp->_noButton->OnClick().Raise();
    s.FinishClosing();
    s.application->state = Framework::ApplicationState::Lobby;
    s.Open();
    s.popUp->_closeButton->OnClick().Raise();
    s.FinishClosing();
    EXPECT_THAT(
        s.Sent(),
        ElementsAre(
            "rating_popup_closed, [[location: round][closed_method: no_button][action_count: 1]]",
            "rating_popup_closed, [[location: lobby][closed_method: cross_button][action_count: 2]]"));

    // The stored count uses the event's name as its key. At 20 the limit is reached, so the next
    // refusal sends no event and the total stays at 2, while the waiting flow is still told of the
    // third closing.
    s.counts.SetInt("rating_popup_closed", 20);
    s.Open();
    s.popUp->_noButton->OnClick().Raise();
    s.FinishClosing();
    EXPECT_EQ(s.Sent().size(), 2u);
    EXPECT_THAT(*s.waitingFlows->calls, ElementsAre("CloseRateUs", "CloseRateUs", "CloseRateUs"));
}

}  // namespace
}  // namespace Tovak::BingoClient
