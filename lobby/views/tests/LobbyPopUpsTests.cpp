/*
 * Builds the lobby's pop-ups and its room-closing hint one at a time on a bare canvas and drives
 * them through recording fakes, raised events and button clicks. Each test builds its view first
 * and then calls Begin, which binds the fakes and injects the scene. After that it raises events
 * on the fakes or calls the view, and checks the texts, the open state and the calls recorded.
 * Frames run only where an animation has to move on or a screenshot is taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "lobby/contracts/views/HostIconView.h"
#include "lobby/views/popups/LobbyTokenPopUpView.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "lobby/views/popups/MultipleRoomChangePopUpView.h"
#include "lobby/views/popups/MultipleRoomTopHudHint.h"
#include "lobby/views/popups/TutorialPopUpViews.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "lobby/views/tests/LobbyTestHosts.h"
#include "platform/di/Binders.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Application::Testing {
namespace {

namespace Templates = Views::LobbyViewTemplates;

// A pop-up built under the canvas, its context with a back-key manager.
struct PopUpFixture : LobbySceneFixture {
    // Shared with the container, so PressBack and closables here act on the very object the views
    // are given.
    std::shared_ptr<Framework::FakeClosableManagerViewModel> backKey =
        std::make_shared<Framework::FakeClosableManagerViewModel>();

    Engine::SceneObject& Root(const std::string& name) {
        return canvasObject.CreateChild<Engine::RectTransform>(name).Object();
    }
    // Call it once the views stand under the canvas. Start runs this binding after the common ones
    // and before the context starts, so injected views can already resolve the manager.
    void Begin() {
        Start([this](Di::Container& c) {
            c.Bind<Framework::IClosableManagerViewModel>().FromInstance(
                std::static_pointer_cast<Framework::IClosableManagerViewModel>(backKey));
        });
    }
};

TEST(LobbyTokenPopUpView, SubmitsTheTypedCodeEvenEmptyAndClearsItAtEachOpening) {
    PopUpFixture f;
    Views::LobbyTokenPopUpView& view = Templates::BuildLobbyTokenPopUp(f.Root("LobbyTokenPopUp"));
    f.Begin();
    std::vector<std::string> submitted;
    // Captures by reference, so submitted has to outlive the last click on the view.
    view.ValidateToken = [&](const std::string& code) { submitted.push_back(code); };

    view.Open();
    view.OnSubmitClick();
    EXPECT_EQ(submitted, std::vector<std::string>{""}) << "an empty code still counts as submitted";
    EXPECT_TRUE(view.IsClosed());

    // Text left over before opening: without it an empty field after Open would prove nothing.
    view._inputCode->SetText("1234");
    view.Open();
    EXPECT_EQ(view._inputCode->Text(), "") << "each opening clears the code";
    // Typed again so that closing has a code it could wrongly submit; the count stays at the 1
    // from the empty submission.
    view._inputCode->SetText("1234");
    f.Run(0.5);
    f.Shoot("room-code-popup");
    view._closeButton->OnClick().Raise();
    EXPECT_EQ(submitted.size(), 1u) << "closed, nothing is submitted";

    view.Open();
    view._inputCode->SetText("9876");
    // ClearActions comes after Open and typing, so only the missing callback can explain why the
    // click adds no second entry.
    view.ClearActions();
    view.OnSubmitClick();
    EXPECT_EQ(submitted.size(), 1u) << "the callback went with the actions";
}

TEST(TutorialWelcomePopupView, OpensWithTheTutorialConfirmJoinsCloseSkipsAndTheBackKeyIsIgnored) {
    struct Case {
        bool confirm;
        std::vector<std::string> tutorial;
        std::vector<std::string> audio;
    };
    // Confirm expects JoinTutorial and one voice line. Close expects its two tutorial calls in
    // exactly this order and no voice.
    for (const Case& c : {Case{true, {"JoinTutorial"}, {"PlaySingleVoice(FtueFirstLetsJoin)"}},
                          Case{false, {"SetCurrentState 5", "SkipTutorial"}, {}}}) {
        // A new fixture for each case, so neither the calls nor the open state of the first reach
        // the second.
        PopUpFixture f;
        Views::TutorialWelcomePopupView& view = Templates::BuildTutorialWelcomePopUp(f.Root("Welcome"));
        f.Begin();
        f.tutorial->onTutorialTriggered.Raise();
        EXPECT_FALSE(view.IsClosed());
        f.backKey->PressBack();
        EXPECT_FALSE(view.IsClosed()) << "the back key does not close it";
        EXPECT_TRUE(f.backKey->closables.empty());
        if (c.confirm) {
            f.Run(0.5);
            f.Shoot("welcome-popup");
        }
        // Drops the sounds recorded while opening, so that only those of the click are compared.
        // The tutorial's calls are not cleared: the comparison below also shows that opening and
        // the back key recorded none.
        f.audio->calls.clear();
        (c.confirm ? view._confirmButton : view._closeButton)->OnClick().Raise();
        EXPECT_EQ(f.tutorial->calls, c.tutorial);
        std::vector<std::string> voices;
        for (const std::string& call : f.audio->calls) {
            // rfind with position 0 can match only at the start, so this is a prefix test. Other
            // sounds the click may play are left out of the comparison.
            if (call.rfind("PlaySingleVoice", 0) == 0) {
                voices.push_back(call);
            }
        }
        EXPECT_EQ(voices, c.audio);
    }
}

TEST(TutorialPopUps, TheJoinAndPatternsPopUpsIgnoreTheBackKey) {
    PopUpFixture f;
    auto& join = f.Root("Join").AddComponent<Views::TutorialJoinPopupView>();
    auto& patterns = f.Root("Patterns").AddComponent<Views::WinningPatternsPopupView>();
    f.Root("Join").AddComponent<Engine::Animator>();
    f.Begin();
    // Asks each view outright to register as closable; the manager's list must stay empty all the
    // same.
    join.SetActiveAsClosable(true);
    patterns.SetActiveAsClosable(true);
    EXPECT_TRUE(f.backKey->closables.empty());
}

TEST(MultipleRoomChangePopUpView, TellsTheTwoCasesWithTheHostOrOffAir) {
    auto mia = std::make_shared<TestHost>("host-mia", "Mia", std::vector<std::string>{"Bingo since 2019"});
    struct Case {
        bool canReturn;
        std::shared_ptr<IHostViewModel> host;
        const char* title;
        const char* text;
        const char* shot;
    };
    // The flag and the host change together: a return button with a host on air, or neither of
    // them with the offline sign instead.
    for (const Case& c : {
             Case{true, mia, "",
                  "This room will be closed soon. We welcome you to join Main Room and continue playing bingo!",
                  "room-change-closing-soon"},
             Case{false, nullptr, "Join Main Room?",
                  "<b>Night</b> Owls was closed and you automatically joined Main Room. Enjoy the game!",
                  "room-change-closed"},
         }) {
        PopUpFixture f;
        Views::MultipleRoomChangePopUpView& view = Templates::BuildMultipleRoomChangePopUp(f.Root("RoomChange"));
        f.Begin();
        // The room's name carries tags of its own. The closed case expects them unchanged in
        // PlainText, so a name is shown as typed and not read as markup.
        view.SetData(c.canReturn, c.host, "<b>Night</b> Owls");
        view.Open();
        EXPECT_EQ(view._title->Text(), c.title);
        EXPECT_EQ(view._description->PlainText(), c.text);
        EXPECT_EQ(view._return->Object().ActiveSelf(), c.canReturn);
        EXPECT_EQ(view._host->Object().ActiveSelf(), c.host != nullptr);
        EXPECT_EQ(view._offline->ActiveSelf(), c.host == nullptr);
        // Mia has a single meta string, so the second label must be empty rather than keep a
        // template's text.
        if (c.host != nullptr) {
            EXPECT_EQ(view._host->_name->Text(), "Mia");
            EXPECT_EQ(view._host->_firstMetaString->Text(), "Bingo since 2019");
            EXPECT_EQ(view._host->_secondMetaString->Text(), "");
        }
        f.Run(0.5);
        f.Shoot(c.shot);
        f.application->SetState(Framework::ApplicationState::Game);
        EXPECT_TRUE(view.IsClosed()) << "any change of the application's state closes it";
    }
}

TEST(MultipleRoomTopHudHint, NamesTheRoomBeingPlayedWhenItShows) {
    PopUpFixture f;
    Views::MultipleRoomTopHudHint& hint = Templates::BuildRoomClosingHint(f.canvasObject, 250);
    // The model has to be there before its name is set through the arrow.
    f.application->currentRoomGame = Framework::ShowGameModel{};
    f.application->currentRoomGame->GameName = "Lucky Lounge";
    f.Begin();
    EXPECT_FALSE(hint._animator->GetBool("show"));
    // The text and the animator's flag are checked before another frame runs, so the hint must
    // answer within Raise itself.
    f.show->roomCloseSoon.Raise();
    EXPECT_TRUE(hint._animator->GetBool("show"));
    EXPECT_EQ(hint._hintText->PlainText(), "Lucky Lounge closes after this round.\nNext up: Main Room!");
    f.Run(0.6);
    f.Shoot("room-closing-hint");
    const auto& slot = hint.Object().TransformAs<Engine::RectTransform>();
    const auto& band = hint.Object().Find("IMG_Hint")->TransformAs<Engine::RectTransform>();
    EXPECT_NEAR(band.AnchoredPosition().y, 0, 1e-3f) << "in its slot under the bar";
    f.show->hintRoomCloseHide.Raise();
    EXPECT_FALSE(hint._animator->GetBool("show"));
    f.Run(0.5);
    // Hidden means moved up by at least the slot's own height. The band stays active, so the mask
    // checked next is what keeps it from showing above the slot.
    EXPECT_GE(band.AnchoredPosition().y, slot.SizeDelta().y) << "above the slot, which clips it out of sight";
    EXPECT_NE(slot.Object().GetComponent<Engine::RectMask2D>(), nullptr);

    // Renamed while the hint is hidden: the name has to be read anew at each showing.
    f.application->currentRoomGame->GameName = "Night Owls";
    f.show->roomCloseSoon.Raise();
    EXPECT_EQ(hint._hintText->PlainText(), "Night Owls closes after this round.\nNext up: Main Room!")
        << "the room of this showing, not of the last hide";
    // With no current room the name counts as empty, and the sentence begins with the space that
    // followed it.
    f.application->currentRoomGame.reset();
    f.show->roomCloseSoon.Raise();
    EXPECT_EQ(hint._hintText->PlainText(), " closes after this round.\nNext up: Main Room!");
}

}  // namespace
}  // namespace Tovak::Application::Testing
