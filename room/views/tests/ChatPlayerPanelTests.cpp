/*
 * Checks the panel that opens over the chat when a line is tapped, and the two mute pop-ups. A
 * test taps a line through PanelFixture, then answers the fakes' recorded requests by hand
 * (statusQueries, updates, image handles), so it decides when and in what order the answers come.
 * Run moves the time on for the dots and the panel's closing. The last test builds the pop-ups
 * themselves, without the panel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/views/BackKeyCloser.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RichText.h"
#include "room/views/chat/ChatMutePopupView.h"
#include "room/views/tests/ChatViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// Opens the chat in its constructor, so the view and the panel are there before the first tap; the
// flag picks the moderator's panel, which closes sooner and asks for another mute.
struct PanelFixture : ChatViewsFixture {
    explicit PanelFixture(bool moderatorMode = false) { Open(moderatorMode); }

    // A tap on the line's row.
    void Tap(const ChatMessagePtr& line) { view->_chatList->ItemClicked().Raise(line); }
    std::string InviteText() const { return panel->_inviteButtonText->Text(); }
    bool InviteOn() const { return panel->_inviteButton->Interactable(); }
    bool MuteOn() const { return panel->_muteButton->Interactable(); }
};

ChatMessagePtr Dora() {
    return Line("1", "p-dora", "Dora", "hello", 17);
}

TEST(ChatPlayerPanelTest, TheOwnLineShowsInviteWithBothButtonsOffAndTheAdminsOpensNothing) {
    PanelFixture s;
    // The admin's line is tapped while the panel is still closed, so a closed panel afterwards
    // means that the tap opened nothing.
    s.Tap(Line("a", "admin", "Admin", "rules"));
    EXPECT_FALSE(s.panel->IsOpen());
    s.Tap(Line("m", "player-1", "Me", "hi", 10));
    EXPECT_TRUE(s.panel->IsOpen());
    EXPECT_EQ(s.panel->_playerName->Text(), "Me");
    EXPECT_EQ(s.panel->_playerLevel->Text(), "10");
    EXPECT_EQ(s.InviteText(), "Invite");
    EXPECT_FALSE(s.InviteOn());
    EXPECT_FALSE(s.MuteOn());
    // No friendship is asked for on the player's own line, so the caption stands without waiting
    // for an answer.
    EXPECT_TRUE(s.friends->calls->empty());
}

// The back key closes the open panel, as its close button does, and not the room under it; once the panel
// is closed the key reaches the room again.
TEST(ChatPlayerPanelTest, TheBackKeyClosesTheOpenPanelBeforeTheRoomUnderIt) {
    struct Room final : Framework::IClosable {
        void Close() override { ++closed; }
        int closed = 0;
    };
    PanelFixture s;
    auto closables = std::make_shared<Framework::FakeClosableManagerViewModel>();
    auto room = std::make_shared<Room>();
    // The room registers before the panel opens and so lies under it for the back key.
    closables->RegisterClosable(room);
    auto* closer = s.panel->Object().GetComponent<Framework::BackKeyCloser>();
    ASSERT_NE(closer, nullptr);
    closer->Init(std::shared_ptr<Framework::IClosableManagerViewModel>(closables));
    s.Tap(Dora());
    s.f.driver.Step();
    ASSERT_TRUE(s.panel->IsOpen());

    closables->PressBack();
    s.f.driver.Step();
    EXPECT_FALSE(s.panel->IsOpen());
    EXPECT_EQ(room->closed, 0);
    closables->PressBack();
    EXPECT_EQ(room->closed, 1);

    s.Tap(Dora());
    // Half a second past the closing time. The next back key must then reach the room: a close by
    // time gives up the key just as a close by hand does.
    s.Run(Views::ChatMutePlayerView::CloseSeconds + 0.5);
    EXPECT_FALSE(s.panel->IsOpen()) << "closed by its time";
    closables->PressBack();
    EXPECT_EQ(room->closed, 2);
}

TEST(ChatPlayerPanelTest, TheInviteFollowsTheFriendshipAndABotIsAskedForByItsKey) {
    struct Case {
        Api::FriendshipStatus status;
        std::string text;
        bool inviteOn;
    };
    // Only an absent friendship leaves something to send, so it alone turns the button on; the
    // mute button is on before the answer in all three cases.
    for (const Case& c : {Case{Api::absent, "Invite", true}, Case{Api::pending, "Invite sent", false},
                          Case{Api::accepted, "Friends", false}}) {
        SCOPED_TRACE(c.text);
        PanelFixture s;
        s.Tap(Line("b", "bot", "Lucky", "hi"));
        // The bot's key joins the line's id and name, "bot" and "Lucky"; the id alone would not
        // tell this bot from another.
        EXPECT_THAT(*s.friends->calls, ElementsAre("GetFriendshipStatus(botLucky)"));
        EXPECT_TRUE(s.MuteOn());
        // The waits end just past the half seconds: one dot at 0.55 s, two at 1.05 s.
        s.Run(0.55);
        EXPECT_EQ(s.InviteText(), ".") << "the dots while waiting";
        s.Run(0.5);
        EXPECT_EQ(s.InviteText(), "..");
        s.friends->statusQueries[0].OnNext(c.status);
        EXPECT_EQ(s.InviteText(), c.text);
        EXPECT_EQ(s.InviteOn(), c.inviteOn);
        // Long enough for more dots, so a caption still being animated would be overwritten here.
        s.Run(1);
        EXPECT_EQ(s.InviteText(), c.text) << "the dots stopped";
    }
}

TEST(ChatPlayerPanelTest, ASecondOpeningTakesOverAndTheFirstAnswerIsDropped) {
    PanelFixture s;
    s.Tap(Dora());
    // The second opening comes 4 s after the first. The 5 s run below ends 9 s after the first and
    // 5 s after the second, so a closing time left over from the first would have shut the panel
    // by then.
    s.Run(4);
    s.Tap(Line("2", "p-dan", "Dan", "yo", 33));
    EXPECT_EQ(s.panel->_playerName->Text(), "Dan");
    EXPECT_EQ(s.panel->_playerLevel->Text(), "33");
    // The late answer says accepted and the awaited one absent, so the caption tells which of them
    // was used.
    s.friends->statusQueries[0].OnNext(Api::accepted);
    EXPECT_NE(s.InviteText(), "Friends") << "the first opening's answer comes too late";
    s.friends->statusQueries[1].OnNext(Api::absent);
    EXPECT_EQ(s.InviteText(), "Invite");
    s.Run(5);
    EXPECT_TRUE(s.panel->IsOpen()) << "the close time started again";
    s.Run(1.1);
    EXPECT_FALSE(s.panel->IsOpen()) << "6 s after the second opening";
}

TEST(ChatPlayerPanelTest, TheModeratorPanelClosesAfterThreeSecondsAndATapClosesAtOnce) {
    PanelFixture s(true);
    s.Tap(Dora());
    // The checks stand on both sides of the three seconds, at 2.9 s and 3.1 s.
    s.Run(2.9);
    EXPECT_TRUE(s.panel->IsOpen());
    s.Run(0.2);
    EXPECT_FALSE(s.panel->IsOpen());
    s.Tap(Dora());
    Engine::PointerEventData tap(nullptr);
    s.panel->OnPointerClick(tap);
    EXPECT_FALSE(s.panel->IsOpen());
}

TEST(ChatPlayerPanelTest, AnInviteTheServerDidNotTakeCanBeSentAgain) {
    PanelFixture s;
    s.Tap(Dora());
    s.friends->statusQueries[0].OnNext(Api::absent);
    s.panel->AddFriend();
    EXPECT_THAT(*s.friends->calls, ElementsAre("GetFriendshipStatus(p-dora)", "UpdateFriendshipStatus(p-dora, 5)"));
    // The button goes off as soon as the request is sent, before its answer, so a second tap
    // cannot send it twice.
    EXPECT_FALSE(s.InviteOn());
    // A refusal brings back the caption and the button; the second AddFriend then makes a request
    // of its own, updates[1].
    s.friends->updates[0].OnNext(false);
    EXPECT_EQ(s.InviteText(), "Invite");
    EXPECT_TRUE(s.InviteOn());
    s.panel->AddFriend();
    s.friends->updates[1].OnNext(true);
    EXPECT_EQ(s.InviteText(), "Invite sent");
    EXPECT_FALSE(s.panel->_inviteButtonIcon->Object().ActiveSelf());
}

TEST(ChatPlayerPanelTest, TheMuteButtonAsksForThePersonalOrTheModeratorMute) {
    {
        PanelFixture s;
        s.Tap(Dora());
        s.panel->ShowMutePopup();
        EXPECT_FALSE(s.panel->IsOpen());
        EXPECT_THAT(s.overlay->record->shown, ElementsAre("PersonalMute"));
        // The panel is closed by now, so the confirm action must have kept the player's id for
        // itself.
        s.overlay->muteConfirm();
        EXPECT_THAT(s.chat->calls, ElementsAre("PersonallyMutePlayer(p-dora)"));
    }
    {
        PanelFixture s(true);
        s.Tap(Dora());
        s.panel->ShowMutePopup();
        EXPECT_THAT(s.overlay->record->shown, ElementsAre("Mute"));
        s.overlay->muteConfirm();
        // Both buttons ask for the same mute; the last argument, true for the silent one, is what
        // tells them apart.
        s.overlay->muteSilently();
        EXPECT_THAT(s.chat->calls, ElementsAre("MutePlayer(p-dora, false)", "MutePlayer(p-dora, true)"));
    }
}

TEST(ChatPlayerPanelTest, ThePanelShowsTheDefaultFaceUntilTheNewSendersPictureLoads) {
    PanelFixture s;
    // Read before the first tap, while no sender's picture has been set.
    const auto defaultFace = s.panel->_playerImage->Sprite();
    auto withPicture = [](const std::string& id) {
        auto line = Line(id, "p-" + id, "P" + id, "hello");
        // The pointer is to a const message; the cast changes the line just made, before the panel
        // sees it.
        std::const_pointer_cast<Api::ChatMessage>(line)->set_profile_image("https://pictures/" + id + ".png");
        return line;
    };
    s.Tap(withPicture("1"));
    s.images->handles[0]->Finish(Engine::DrawnSprites::Find("Icons/Heart"));
    EXPECT_EQ(s.panel->_playerImage->Sprite(), Engine::DrawnSprites::Find("Icons/Heart"));
    s.Tap(withPicture("2"));
    EXPECT_EQ(s.panel->_playerImage->Sprite(), defaultFace) << "not the last sender's face";
    EXPECT_EQ(s.images->handles[0]->releases, 1);
    // Runs past the closing time with the second picture never finished, so a request still open
    // must be released as well.
    s.Run(7);
    EXPECT_EQ(s.images->handles[1]->releases, 1) << "released when the panel closes";
}

TEST(ChatPlayerPanelTest, ScreenshotOfThePanel) {
    PanelFixture s;
    s.Tap(Line("1", "p-long", "Bartholomew Montgomery-Fitzgerald the Third", "hello", 27));
    // With the status answered the picture shows the invite caption, not the waiting dots.
    s.friends->statusQueries[0].OnNext(Api::absent);
    s.Run(0.1);
    EXPECT_NE(s.panel->_playerName->Text().find("\u2026"), std::string::npos) << "the name is cut to its box";
    s.Shoot("chat-player-panel");
}

// The two mute pop-ups as the overlay opens them, with the question it writes.
TEST(ChatMutePopUpTest, TheSilentButtonRunsItsActionAndClosesAndBothLookRight) {
    for (const bool moderator : {true, false}) {
        SCOPED_TRACE(moderator ? "moderator" : "personal");
        ChatViewsFixture s;
        Engine::AssetCatalog catalog;
        // The catalog is only asked whether it holds the address; the pop-up below is made
        // straight from BuildTemplate.
        Views::ChatMutePopupView::AddTemplates(catalog);
        const char* address =
            moderator ? Views::ChatMutePopupView::ZuvTemplateAddress : Views::ChatMutePopupView::PersonalTemplateAddress;
        EXPECT_TRUE(catalog.Contains(address));
        std::shared_ptr<Engine::SceneTemplate> popUpTemplate = Views::ChatMutePopupView::BuildTemplate(moderator);
        auto& popUp = *Engine::Instantiate(popUpTemplate->Root(), s.canvas).GetComponent<Views::ChatMutePopupView>();
        // Only the player's name is escaped, so the bold around it works as markup while the
        // name's own tags show as typed.
        popUp.Text->SetDescription("You are about to mute player <b>" +
                                   Engine::RichText::Escape("<color=red>Eve</color>") + "</b>. Are you sure?");
        int silent = 0;
        popUp.SetData([&] { ++silent; });
        popUp.Open();
        s.Run(0.4);
        s.Shoot(moderator ? "chat-mute-popup-moderator" : "chat-mute-popup-personal");
        // The personal pop-up has no silent button, though SetData hands it the action all the
        // same; the reference must be tested before use.
        EXPECT_EQ(popUp._silentMute.Get() != nullptr, moderator);
        if (moderator) {
            popUp._silentMute->OnClick().Raise();
            EXPECT_EQ(silent, 1);
            EXPECT_TRUE(popUp.IsClosed());
        }
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
