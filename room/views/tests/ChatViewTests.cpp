/*
 * Checks the room's chat panel: its list of lines, the input with its cooldown and locks, the
 * sliding and the unlock steps. ChatViewsFixture puts the view over fakes; a test changes the fake
 * chat's messages or raises its signals, and reads the result from the rows, the input or the
 * calls the fakes recorded. State such as a ban, a level lock or the cooldown's length is set
 * before Open, so the view finds it as it starts. Run moves game time, on which the slides, pins,
 * hints and cooldown depend.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/avatars/testing/AvatarPictureChecks.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Scrollbar.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/views/ChatNameplateItemView.h"
#include "room/contracts/views/LockedContentView.h"
#include "room/views/chat/ChatInputLimit.h"
#include "room/views/tests/ChatViewsFixture.h"
#include "room/views/tests/FeatureUnlocksOn.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// The room's seeded talk: a verified host, nameplates, a long name, a name typed as markup, newcomers.
std::vector<ChatMessagePtr> History() {
    auto ivy = Line("h1", "host-ivy", "Ivy", "Welcome to the hall, everyone!", 42);
    std::const_pointer_cast<Api::ChatMessage>(ivy)->set_verified_account(true);
    auto mara = Line("h2", "p-mara", "Mara", "Two more for a line...", 17);
    std::const_pointer_cast<Api::ChatMessage>(mara)->set_nameplate(Api::PlayerNameplateBlue);
    auto ola = Line("h3", "p-ola", "Ola", "Bingo soon, I can feel it", 25);
    std::const_pointer_cast<Api::ChatMessage>(ola)->set_nameplate(Api::PlayerNameplateRainbow);
    // The order counts: the first test reads rows by index, with Ivy at 0, Mara at 1, the long
    // name at 4 and the markup name at 5, and takes Lucky out at 2.
    return {ivy,
            mara,
            Line("h4", "bot", "Lucky", "Good luck all!"),
            ola,
            Line("h5", "p-long", "Bartholomew Montgomery-Fitzgerald the Third", "Hello from far away", 6),
            Line("h6", "p-eve", "<color=red>Eve</color>", "<b>hi</b> there", 9)};
}

// Adds the lines one by one, so the view hears of each as it would of a line just said.
void Fill(FakeChatViewModel& chat, const std::vector<ChatMessagePtr>& lines) {
    for (const ChatMessagePtr& line : lines) {
        chat.messages.Add(line);
    }
}

TEST(ChatViewTest, ThePanelMirrorsTheLinesNewestAtTheBottomWithPlayerTextAsTyped) {
    ChatViewsFixture s;
    s.Open();
    Fill(*s.chat, History());
    EXPECT_THAT(s.Listed(), ElementsAre("Ivy", "Mara", "Lucky", "Ola", "Bartholomew Montgomery-Fitzgerald the Third",
                                        "<color=red>Eve</color>"));

    auto& ivy = s.Row(0);
    EXPECT_TRUE(ivy._playerVerifiedView->ActiveSelf());
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(ivy.MessageText->Text().rfind("    <b>Ivy:</b> ", 0), 0u) << "the verified badge's indent first";
    auto& mara = s.Row(1);
    EXPECT_FALSE(mara._playerVerifiedView->ActiveSelf());
    EXPECT_EQ(mara.MessageText->Text(), "<b>Mara:</b> Two more for a line...");

    auto& eve = s.Row(5);
    // Name and text are escaped apart from each other and the bold is put around the name
    // afterwards, so the row's own tags are the only working ones.
    EXPECT_EQ(eve.MessageText->Text(), "<b>" + Engine::RichText::Escape("<color=red>Eve</color>") + ":</b> " +
                                           Engine::RichText::Escape("<b>hi</b> there"));
    EXPECT_EQ(Engine::RichText::StripTags(eve.MessageText->Text()), "<color=red>Eve</color>: <b>hi</b> there")
        << "shown as typed, never as markup";
    auto& longName = s.Row(4);
    // Listed gave this name in full above, while the row's text holds the ellipsis: the cut is for
    // showing only and leaves the message as it was.
    EXPECT_NE(longName.NameText->Text().find("\u2026"), std::string::npos) << "a long name is cut to its line";

    // Index 2 is Lucky; the lines around it must close up in the same order.
    s.chat->messages.RemoveAt(2);
    EXPECT_THAT(s.Listed(), ElementsAre("Ivy", "Mara", "Ola", "Bartholomew Montgomery-Fitzgerald the Third",
                                        "<color=red>Eve</color>"));
    s.chat->messages.Clear();
    EXPECT_TRUE(s.Listed().empty()) << "a reset (the history's arrival) empties the list";
}

TEST(ChatViewTest, ARowShowsItsOwnNameplateOnly) {
    ChatViewsFixture s;
    s.Open();
    // Capturing starts before the rows are filled, since the message about the unknown plate is
    // logged as its row is set up.
    Framework::LogCapture console;
    auto known = Line("1", "p-1", "Ann", "hi");
    std::const_pointer_cast<Api::ChatMessage>(known)->set_nameplate(Api::PlayerNameplateBlue);
    auto unknown = Line("2", "p-2", "Bob", "hi");
    // The row has no plate for this one, so it shows none and logs the id instead of failing.
    std::const_pointer_cast<Api::ChatMessage>(unknown)->set_nameplate(Api::PlayerNameplateBingoClub);
    Fill(*s.chat, {known, Line("3", "p-3", "Cleo", "hi"), unknown});
    // Collects all active plates rather than looking for the expected one, so a second plate left
    // on would show up in the list too.
    auto shown = [&](int index) {
        std::vector<int> ids;
        for (const auto& [id, plate] : s.Row(index)._nameplates) {
            if (plate->Object().ActiveSelf()) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    EXPECT_THAT(shown(0), ElementsAre(static_cast<int>(Api::PlayerNameplateBlue)));
    EXPECT_TRUE(shown(1).empty()) << "nameplate 0 shows none";
    EXPECT_TRUE(shown(2).empty());
    EXPECT_TRUE(console.Contains("Unsupported Chat Nameplate Id: 1113, ignored"));
}

// A join line shows the server's text alone, not as a line said by the one who joined; a reused row shows
// the next sender's name again.
TEST(ChatViewTest, AJoinLineShowsItsTextAloneWithoutASender) {
    ChatViewsFixture s;
    s.Open();
    auto join = Line("1", "p-1", "Guest 1", "Guest 1 joined the room");
    std::const_pointer_cast<Api::ChatMessage>(join)->set_message_type(Api::player_joined_message);
    Fill(*s.chat, {join, Line("2", "p-2", "Ann", "hi")});
    EXPECT_EQ(s.Row(0).MessageText->Text(), "Guest 1 joined the room");
    EXPECT_EQ(s.Row(0).NameText->Text(), "");
    EXPECT_EQ(s.Row(1).MessageText->Text(), "<b>Ann:</b> hi");
    // The same two positions now get the other kind of line: talk where the join was, and the join
    // where talk was. What one kind leaves behind in a row would show in the other.
    s.chat->messages.Clear();
    Fill(*s.chat, {Line("3", "p-3", "Bob", "go"), join});
    EXPECT_EQ(s.Row(0).MessageText->Text(), "<b>Bob:</b> go");
    EXPECT_EQ(s.Row(1).MessageText->Text(), "Guest 1 joined the room");
    s.Shoot("chat-join-line");
}

// A nameplate of the picker shows its lock through its overlay; one without an overlay (a row's) ignores it.
TEST(ChatViewTest, ANameplateHandsItsLockToItsOverlay) {
    // A nameplate is built by hand here, so the plain room fixture with its canvas is enough.
    RoomViewsFixture s;
    Engine::RectTransform& plate = Kit::PlaceFromTop(s.canvas, "Nameplate", {0, 200}, {300, 80});
    auto& nameplate = plate.Object().AddComponent<Views::ChatNameplateItemView>();
    Engine::RectTransform& lock = Kit::Inset(plate.Object(), "GRP_Locked", 0);
    auto& overlay = lock.Object().AddComponent<LockedContentView>();
    overlay._levelText = &Kit::AddLabel(lock, "", 30, Kit::Palette::Gold);
    nameplate._locked = &overlay;
    Api::UnlockableContentItem locked;
    locked.set_item(Api::PlayerNameplateBlue);
    locked.set_is_locked(true);
    locked.set_level(12);
    nameplate.SetLocked(&locked);
    EXPECT_TRUE(lock.Object().ActiveSelf());
    EXPECT_EQ(overlay._levelText->Text(), "LVL 12");
    // Null stands for nothing to lock, and hides the overlay that the locked item has just shown.
    nameplate.SetLocked(nullptr);
    EXPECT_FALSE(lock.Object().ActiveSelf());

    auto& bare = Kit::PlaceFromTop(s.canvas, "Bare", {0, 300}, {300, 80}).Object().AddComponent<Views::ChatNameplateItemView>();
    // Nothing is expected after this call: the test passes if a missing overlay is tolerated.
    bare.SetLocked(&locked);
}

TEST(ChatViewTest, APriorityLineStaysAtTheNewestEndForItsSeconds) {
    for (const bool firstSibling : {true, false}) {
        SCOPED_TRACE(firstSibling ? "newest first" : "newest last");
        ChatViewsFixture s;
        s.Open();
        // Set before the first line is added, since it decides at which end the newest lines
        // enter.
        s.view->_setAsFirstSibling = firstSibling;
        s.chat->messages.Add(Line("0", "p-0", "Old", "before"));
        auto pinned = Line("p", "host-ivy", "Pinned", "get your cards!");
        std::const_pointer_cast<Api::ChatMessage>(pinned)->set_message_delay(10);
        s.chat->messages.Add(pinned);
        // A, B and C come 2, 4 and 6 s after the pinned line, all within its 10 s, so they must
        // line up behind it.
        for (const char* name : {"A", "B", "C"}) {
            s.Run(2);
            s.chat->messages.Add(Line(name, "p-" + std::string(name), name, "hi"));
        }
        if (firstSibling) {
            EXPECT_THAT(s.Listed(), ElementsAre("Pinned", "C", "B", "A", "Old"));
        } else {
            EXPECT_THAT(s.Listed(), ElementsAre("Old", "A", "B", "C", "Pinned"));
        }
        // That makes 11 s since the pin, so D takes the newest end and the pinned line no longer
        // holds it.
        s.Run(5);
        s.chat->messages.Add(Line("D", "p-D", "D", "later"));
        EXPECT_EQ(firstSibling ? s.Listed().front() : s.Listed().back(), "D") << "after 10 s the newest end again";
    }
}

TEST(ChatViewTest, APinnedTimeOverAnEmptyListPutsTheLineAtTheNewestEnd) {
    ChatViewsFixture s;
    s.Open();
    auto pinned = Line("p", "host-ivy", "Pinned", "get your cards!");
    std::const_pointer_cast<Api::ChatMessage>(pinned)->set_message_delay(10);
    s.chat->messages.Add(pinned);
    // The list is emptied while the 10 s still run. The next line then has no pinned line to be
    // placed beside, and must go in as the first one.
    s.chat->messages.Clear();
    s.chat->messages.Add(Line("A", "p-A", "A", "hi"));
    EXPECT_THAT(s.Listed(), ElementsAre("A"));
}

TEST(ChatViewTest, TheCooldownCountsDownInWholeSecondsOfGameTime) {
    struct Case {
        float delay;
        std::vector<std::string> captions;
    };
    // The caption counts down from the delay itself in steps of one, so a delay of 2.5 keeps its
    // half down to 0.5 and is not rounded.
    for (const Case& c : {Case{3, {"Input unlocks in 3", "Input unlocks in 2", "Input unlocks in 1"}},
                          Case{2.5f, {"Input unlocks in 2.5", "Input unlocks in 1.5", "Input unlocks in 0.5"}}}) {
        SCOPED_TRACE(c.delay);
        ChatViewsFixture s;
        s.chat->config = {"7", c.delay};
        s.Open();
        Engine::InputField& input = *s.view->_messageText;
        input.SetText("Hello room");
        s.view->SendMessage("");
        // What goes out is the input's text, and the input is emptied once it is sent.
        EXPECT_THAT(s.chat->sent, ElementsAre("Hello room"));
        EXPECT_EQ(input.Text(), "");
        std::vector<std::string> captions;
        // The captions are read at 0, 1 and 2 s; the first pass splits its second into 0.1 and 0.9
        // to try a send in between.
        for (int second = 0; second < 3; ++second) {
            EXPECT_FALSE(input.Interactable());
            EXPECT_FALSE(input.TextViewport()->Object().ActiveSelf());
            captions.push_back(s.view->_userMessageAlert->Text());
            if (second == 0) {
                s.Run(0.1);
                if (c.delay == 3) {
                    s.Shoot("chat-cooldown");
                }
                s.view->SendMessage("again");
                EXPECT_EQ(s.chat->sent.size(), 1u) << "a send during the cooldown is ignored";
                s.Run(0.9);
            } else {
                s.Run(1);
            }
        }
        // Just past 3 s, when both delays have run out and the input must be back.
        s.Run(0.05);
        EXPECT_EQ(captions, c.captions);
        EXPECT_TRUE(input.Interactable());
        EXPECT_FALSE(s.view->_userMessageAlert->Object().ActiveSelf());
    }
}

// A line goes on Return only. A tap elsewhere (a card's cell) takes the focus from the input and ends its
// edit: the half-typed line stays in the input, unsent.
TEST(ChatViewTest, ALineGoesOnReturnAndATapElsewhereLeavesItTyped) {
    ChatViewsFixture s;
    // Pointer and keys reach the input and the button through the event system, so the scene needs
    // one for this test.
    s.f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::RectTransform& cellBox = Kit::PlaceFromTop(s.canvas, "Cell", {300, 300}, {200, 200});
    auto& cell = cellBox.Object().AddComponent<Engine::Button>();
    cell.SetTargetGraphic(&cellBox.Object().AddComponent<Engine::Image>());
    int daubs = 0;
    Core::EventConnection daubed = cell.OnClick().Connect([&daubs] { ++daubs; });
    s.Open();
    Engine::Input& keys = s.f.world.Input();
    // Press and release fall in separate steps, so a frame sees the pointer down before it sees it
    // up.
    auto tap = [&](Engine::Vector2 at) {
        keys.PressPointer(at);
        s.f.driver.Step();
        keys.ReleasePointer(at);
        s.f.driver.Step();
    };
    const Engine::Vector2 input{360, 110};
    const Engine::Vector2 onTheCell{840, 1520};

    tap(input);
    keys.TypeText("half a li");
    s.f.driver.Step();
    EXPECT_EQ(s.view->_messageText->Text(), "half a li");
    tap(onTheCell);
    // The count proves that the tap reached the cell; without it, an unsent line could just mean a
    // tap that hit nothing.
    EXPECT_EQ(daubs, 1);
    EXPECT_TRUE(s.chat->sent.empty()) << "the focus left the input: nothing goes";
    EXPECT_EQ(s.view->_messageText->Text(), "half a li");

    // The input has to be tapped again, as the tap on the cell took its focus and Return acts on
    // the focused field.
    tap(input);
    keys.PressKey(Engine::Key::Return);
    s.f.driver.Step();
    keys.ReleaseKey(Engine::Key::Return);
    s.f.driver.Step();
    EXPECT_THAT(s.chat->sent, ElementsAre("half a li"));
    EXPECT_EQ(s.view->_messageText->Text(), "");
}

TEST(ChatViewTest, BlankTextSendsNothingAndStartsNoCooldown) {
    ChatViewsFixture s;
    s.Open();
    // Text of spaces alone is dropped before the cooldown begins, unlike a banned player's text,
    // which starts it.
    s.view->SendMessage("   ");
    EXPECT_TRUE(s.chat->sent.empty());
    EXPECT_FALSE(s.view->IsCoolingDown());
}

TEST(ChatViewTest, ABannedPlayerSeesTheBanWithTheTimeLeftAndKeepsTheText) {
    ChatViewsFixture s;
    s.chat->banned = true;
    s.chat->banFinishDate = "05:09";
    s.Open();
    s.view->_messageText->SetText("let me talk");
    s.view->SendMessage("");
    EXPECT_TRUE(s.chat->sent.empty());
    // One pop-up is expected, and only the time is looked for in it, so its wording may change
    // freely.
    EXPECT_THAT(s.popUps->shown, ElementsAre(::testing::HasSubstr("05:09")));
    // A line sent in the normal way empties the input; here nothing went out, so the player must
    // not lose what was typed.
    EXPECT_EQ(s.view->_messageText->Text(), "let me talk");
    EXPECT_TRUE(s.view->IsCoolingDown()) << "the cooldown runs all the same";
}

TEST(ChatViewTest, BelowTheUnlockLevelTheInputIsLockedUntilTheChatUnlocks) {
    ChatViewsFixture s;
    s.chat->levelLocked = true;
    s.Open();
    Fill(*s.chat, History());
    Engine::InputField& input = *s.view->_messageText;
    EXPECT_EQ(s.view->_placeholderText->Text(), "Reach Level 5 to Unlock!");
    EXPECT_EQ(s.view->_placeholderText->FontSize(), 42);
    EXPECT_TRUE(input.ReadOnly());
    // Raised by hand in place of a touch on the input: a locked input can still be selected, and
    // answers with the hint.
    input.OnSelected().Raise(input.Text());
    EXPECT_TRUE(s.view->_infoLockLevel->ActiveSelf());
    EXPECT_EQ(s.view->_infoLockLevelText->Text(), "Reach player level 5 to unlock chat messaging");
    // With the 1.2 s further down this comes to 1.4 s, just past the hint's 1.3 s.
    s.Run(0.2);
    s.Shoot("chat-level-lock");
    s.Run(1.2);
    EXPECT_FALSE(s.view->_infoLockLevel->ActiveSelf()) << "the hint goes after 1.3 s";

    s.chat->chatIsUnlocked.Raise();
    EXPECT_EQ(s.view->_placeholderText->Text(), "Type message...");
    // The smaller size belongs to the longer lock text; unlocking must bring back both the text
    // and its size.
    EXPECT_EQ(s.view->_placeholderText->FontSize(), 52);
    EXPECT_FALSE(input.ReadOnly());
}

TEST(ChatViewTest, ThePanelSlidesOutToTheLeftAndBackByItsPivot) {
    ChatViewsFixture s;
    s.Open();
    auto& rect = s.view->Object().TransformAs<Engine::RectTransform>();
    s.chat->chatStateChanged.Raise(false);
    // Half way through the slide the pivot must lie between its ends, which shows that the panel
    // moves and does not jump.
    s.Run(0.25);
    EXPECT_GT(rect.Pivot().x, 0.1f);
    EXPECT_LT(rect.Pivot().x, 0.9f);
    s.Run(0.3);
    // Pivot x is 1 when the panel is out of sight and 0 when it is in place. The two runs make
    // 0.55 s, by which the slide is over.
    EXPECT_FLOAT_EQ(rect.Pivot().x, 1);
    EXPECT_FALSE(s.view->IsOnInitialPosition());
    s.view->_toggleChatView->SetIsOn(false);
    s.chat->chatStateChanged.Raise(true);
    s.Run(0.55);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0);

    s.luckyDaub->isLuckyDaubRoutineInProgress.SetValue(true);
    s.Run(0.55);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 1) << "hidden during the lucky daub";
    // The end of the lucky daub is no request to open the chat, so the panel stays out until the
    // chat's state changes.
    s.luckyDaub->isLuckyDaubRoutineInProgress.SetValue(false);
    s.Run(0.55);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 1) << "its end does not bring the panel back";
}

TEST(ChatViewTest, ADisabledChatLeavesItsListAlone) {
    ChatViewsFixture s;
    s.Open();
    s.chat->messages.Add(Line("1", "p-1", "Ann", "hi"));
    // From here on the messages and the list part ways: the add, the removal and the clearing
    // change the first only, and Ann stays listed though no message is left.
    s.view->_chatDisabled = true;
    s.chat->messages.Add(Line("2", "p-2", "Bob", "hi"));
    s.chat->messages.RemoveAt(0);
    s.chat->messages.Clear();
    EXPECT_THAT(s.Listed(), ElementsAre("Ann"));
}

TEST(ChatViewTest, AnInsertAtTwoOrMoreFollowsTheNewestEndOnly) {
    // `index` is where the new line goes in, `atNewestEnd` where the view stands before that, and
    // `follows` whether the view moves to the new line.
    struct Case {
        std::string name;
        int index;
        bool atNewestEnd;
        bool follows;
    };
    const std::vector<Case> cases = {
        {"at 0", 0, true, false},
        {"at 1", 1, true, false},
        {"at 5, the view at the newest end", 5, true, true},
        {"at 5, the view half way up", 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatViewsFixture s;
        s.Open();
        // Thirty lines overfill the view, which the bar's size below 1 confirms; without that
        // there would be nothing to scroll.
        for (int i = 0; i < 30; ++i) {
            s.chat->messages.Add(Line(std::to_string(i), "p", "P" + std::to_string(i), "line " + std::to_string(i)));
        }
        s.Run(0.1);
        auto& list = s.List();
        list.ScrollTo(c.atNewestEnd ? 29 : 14, 0.5f, 0.5f);
        s.Run(0.1);
        Engine::Scrollbar& bar = *list.GetScrollRect()->VerticalScrollbar();
        EXPECT_LT(bar.Size(), 1);
        // A bar value near 0 is the newest end, the bottom of the list.
        EXPECT_EQ(bar.Value() < 0.05f, c.atNewestEnd);
        const int watched = c.atNewestEnd ? 29 : 14;
        // Where a row in sight starts, measured from the view's edge: its start in the content
        // less the offset scrolled. Comparing this before and after tells whether the rows moved
        // on screen.
        const float before = list.ItemStart(watched) - list.ContentOffset();
        // Put into the list directly, as the chat's messages are only ever added at the end in
        // this test.
        list.AddItemAt(c.index, Line("new", "p", "New", "inserted"));
        const float itemMiddle = list.ItemStart(c.index) + list.ItemSize(c.index) / 2 - list.ContentOffset();
        if (c.follows) {
            EXPECT_NEAR(itemMiddle, list.ViewportSize() / 2, 1) << "the new row's middle at the view's middle";
        } else {
            // The insert above pushed the watched row one index on, from 29 to 30 or from 14 to
            // 15, so it is looked up there.
            EXPECT_NEAR(list.ItemStart(watched + 1) - list.ContentOffset(), before, 1) << "the rows in sight stay";
        }
    }
}

TEST(ChatViewTest, AReusedRowShowsTheDefaultFaceUntilItsSendersPictureLoads) {
    ChatViewsFixture s;
    s.Open();
    auto withPicture = [](const std::string& id, const std::string& uri) {
        auto line = Line(id, "p-" + id, "P" + id, "hello");
        std::const_pointer_cast<Api::ChatMessage>(line)->set_profile_image(uri);
        return line;
    };
    s.chat->messages.Add(withPicture("1", "https://pictures/1.png"));
    auto& row = s.Row(0);
    Engine::Image& face = *row._avatar->_avatarImage;
    // Taken before the first picture is finished, while the row still shows the default.
    const auto defaultFace = face.Sprite();
    ASSERT_EQ(s.images->handles.size(), 1u);
    auto first = Engine::DrawnSprites::Find("Icons/Heart");
    s.images->handles[0]->Finish(first);
    EXPECT_EQ(face.Sprite(), first);

    // The row now shows another sender, whose picture is still loading.
    s.chat->messages.Clear();
    s.chat->messages.Add(withPicture("2", "https://pictures/2.png"));
    auto& reused = s.Row(0);
    // Checks that the row was in fact reused; a freshly made row would show the default face
    // anyway and prove nothing.
    EXPECT_EQ(&reused, &row) << "the same row, reused";
    EXPECT_EQ(reused._avatar->_avatarImage->Sprite(), defaultFace) << "never the last sender's face";
    // The first picture's handle is given back once when the row moves on, so pictures of senders
    // gone from the list are not held.
    EXPECT_EQ(s.images->handles[0]->releases, 1);
    ASSERT_EQ(s.images->handles.size(), 2u);
    auto second = Engine::DrawnSprites::Find("Icons/Star");
    s.images->handles[1]->Finish(second);
    EXPECT_EQ(reused._avatar->_avatarImage->Sprite(), second);
}

TEST(ChatViewTest, TheSendersPictureShowsUntintedAndFillsItsFrame) {
    ChatViewsFixture s;
    s.Open();
    auto line = Line("1", "p-1", "P1", "hello");
    std::const_pointer_cast<Api::ChatMessage>(line)->set_profile_image("https://pictures/1.png");
    s.chat->messages.Add(line);
    auto& row = s.Row(0);
    // Stops the test here if no picture was requested, before the handle is used by index.
    ASSERT_EQ(s.images->handles.size(), 1u);
    s.images->handles[0]->Finish(Engine::DrawnSprites::Find("Icons/Star"));
    Framework::Testing::ExpectPictureUntintedFillingItsFrame(*row._avatar);
}

TEST(ChatViewTest, ScreenshotOfThePanelWithItsHistory) {
    ChatViewsFixture s;
    s.Open();
    Fill(*s.chat, History());
    auto pinned = Line("p", "host-ivy", "Ivy", "Next round starts soon: get your cards!", 42);
    std::const_pointer_cast<Api::ChatMessage>(pinned)->set_verified_account(true);
    std::const_pointer_cast<Api::ChatMessage>(pinned)->set_message_delay(10);
    s.chat->messages.Add(pinned);
    auto tom = Line("n1", "p-tom", "Tom", "first time here!", 3);
    std::const_pointer_cast<Api::ChatMessage>(tom)->set_profile_image("https://pictures/tom.png");
    // Tom comes after the pinned line but within its 10 s, so Ivy must still be last in the list
    // below.
    s.chat->messages.Add(tom);
    s.Run(0.2);
    ASSERT_FALSE(s.images->handles.empty());
    // The picture is drawn on the spot, so the screenshot needs no file or download.
    s.images->handles.back()->Finish(Engine::DrawnSprites::Draw(
        {"Test/OrangeStar", Engine::SpriteShape::Icon, 256, 256, 0, 0, 0, "\u2605", Engine::Color::White(),
         Engine::Color::FromBytes(0xF5, 0x8A, 0x1F)}));
    s.Run(0.1);
    EXPECT_EQ(s.Listed().back(), "Ivy") << "the pinned line stays at the newest end";
    s.view->_messageText->SetText("Good luck everyone");
    s.Run(0.1);
    s.Shoot("chat-panel");
}

// A long line stays on one line inside the input, clipped, and the count shows as it nears the limit and
// stops it there.
TEST(ChatViewTest, ALongLineStaysInItsFieldAndTheLimitShowsAsItNears) {
    ChatViewsFixture s;
    s.Open();
    Fill(*s.chat, History());
    Engine::InputField& input = *s.view->_messageText;
    auto* limit = input.Object().GetComponent<Views::ChatInputLimit>();
    ASSERT_NE(limit, nullptr);
    Engine::AText& count = *limit->_counter;
    // These are 75 characters, well short of the 200 at which the input stops.
    const std::string words = "What a round that was, so close on the last card with one number to go and ";
    input.SetText(words);
    s.Run(0.1);
    EXPECT_FALSE(count.Object().ActiveSelf()) << "far from the limit";
    EXPECT_EQ(input.TextComponent()->LineCount(), 1u);

    // Three times 75 makes 225, cut to 185: near enough to the limit for the count to show, and
    // still under it.
    std::string line = words + words + words;
    line.resize(185);
    input.SetText(line);
    s.Run(0.1);
    ASSERT_TRUE(count.Object().ActiveSelf());
    EXPECT_EQ(count.Text(), "185/200");
    // Twice 185 is 370, so the input must cut the text to 200 by itself.
    input.SetText(line + line);
    input.MoveTextEnd();
    s.Run(0.1);
    EXPECT_EQ(input.Text().size(), 200u);
    EXPECT_EQ(count.Text(), "200/200");
    EXPECT_EQ(input.TextComponent()->LineCount(), 1u) << "one line, not wrapped over the messages";
    s.Shoot("chat-long-line");
}

// A line that fits the field shows whole from its first letter: the count's room at the right is taken only
// while the count shows, and the caret stays in view as that room is taken.
TEST(ChatViewTest, AShortLineShowsWholeAndTheCountTakesItsRoomOnlyWhileShown) {
    ChatViewsFixture s;
    s.Open();
    Engine::InputField& input = *s.view->_messageText;
    auto* limit = input.Object().GetComponent<Views::ChatInputLimit>();
    ASSERT_NE(limit, nullptr);
    Engine::AText& text = *input.TextComponent();
    auto& textRect = text.Object().TransformAs<Engine::RectTransform>();
    const float area = input.TextViewport()->Rect().width;
    // A line wider than the field less the count's room, narrower than the field.
    std::string line = "Hello from p1";
    // Grows the line until one more " go" would pass the field's width less half the count's room.
    // That leaves it too wide for the field with the count and narrow enough for the field without
    // it, which the two asserts confirm for the font in use.
    while (text.PreferredValues(line + " go", 0).x < area - Views::ChatInputLimit::CountRoom / 2) {
        line += " go";
    }
    ASSERT_GT(text.PreferredValues(line, 0).x, area - Views::ChatInputLimit::CountRoom);
    ASSERT_LT(text.PreferredValues(line, 0).x, area);
    input.SetText(line);
    input.MoveTextEnd();
    s.Run(0.1);
    EXPECT_FALSE(limit->_counter->Object().ActiveSelf());
    // With the count hidden, the line's clip has the whole width of the field.
    EXPECT_FLOAT_EQ(limit->_line->Rect().width, area);
    EXPECT_EQ(textRect.AnchoredPosition().x, 0) << "the first letter stays in view";

    std::string longLine;
    while (longLine.size() < 190) {
        longLine += line + " ";
    }
    // Cut to 190 of the 200 characters, so the count shows.
    longLine.resize(190);
    input.SetText(longLine);
    input.MoveTextEnd();
    s.Run(0.1);
    ASSERT_TRUE(limit->_counter->Object().ActiveSelf());
    const float clip = limit->_line->Rect().width;
    EXPECT_FLOAT_EQ(clip, area - Views::ChatInputLimit::CountRoom);
    // The text is moved left by its negative position, so its width plus that position is where
    // its end, and the caret, stands within the clip.
    EXPECT_NEAR(text.PreferredValues(longLine, 0).x + textRect.AnchoredPosition().x, clip, 1)
        << "the caret at the clip's right edge, clear of the count";
    // Going back to the short line must undo both: the count gives up its room and the text
    // returns to its first letter.
    input.SetText(line);
    s.Run(0.1);
    EXPECT_FALSE(limit->_counter->Object().ActiveSelf());
    EXPECT_EQ(textRect.AnchoredPosition().x, 0);
    s.Shoot("chat-short-line");
}

TEST(ChatViewTest, TheChatsUnlockStepsLeadFromTheFirstLineToTheHistory) {
    ChatViewsFixture s;
    // Made before Open, so the view starts with the unlock steps in force.
    FeatureUnlocksOn unlocksOn;
    // The step is active before Open, so the view begins the guide as it starts, without waiting
    // for a change.
    s.unlocks->steps[Framework::FeaturesUnlockSteps::ChatEnterMessage] = FeatureUnlockStepStates::Active;
    s.Open();
    auto& rect = s.view->Object().TransformAs<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.Pivot().x, 1) << "out of sight until the history step";
    EXPECT_TRUE(s.view->_messageText->Object().ActiveSelf());
    EXPECT_TRUE(s.view->_stepShowMessageGraphics->ActiveSelf());
    EXPECT_THAT(*s.unlocks->calls, ElementsAre("AnimationStart"));
    // The other hands are put away while the guide runs, and the last step brings them back.
    EXPECT_THAT(*s.postTutorial->calls, ElementsAre("SetHandsActive(false, 0)"));

    s.view->_stepShowMessageButton->OnClick().Raise();
    // One tap moves two steps, 20 and then 21; the order of the calls is checked along with the
    // calls.
    EXPECT_THAT(*s.unlocks->calls, ElementsAre("AnimationStart", "SetStepState(20, 2)", "SetStepState(21, 2)"));
    EXPECT_FALSE(s.view->_stepShowMessageGraphics->ActiveSelf());
    EXPECT_TRUE(s.view->_stepShowHistoryGraphics->ActiveSelf());
    s.Run(0.55);
    EXPECT_FLOAT_EQ(rect.Pivot().x, 0);

    // The hint gives way to the swiping hand first; only the button behind that hand ends the
    // guide.
    s.view->_stepShowHistoryHintButton->OnClickAction().Raise();
    EXPECT_FALSE(s.view->_stepShowHistoryGraphics->ActiveSelf());
    EXPECT_TRUE(s.view->_stepShowHistoryHandGraphics->ActiveSelf());
    EXPECT_TRUE(s.view->_stepShowHistoryHandAnimator->GetBool("swipe"));
    s.view->_stepShowHistoryButton->OnClickAction().Raise();
    EXPECT_FALSE(s.view->_stepShowHistoryHandGraphics->ActiveSelf());
    EXPECT_EQ(s.unlocks->calls->back(), "AnimationFinish");
    EXPECT_EQ(s.postTutorial->calls->back(), "SetHandsActive(true, 0)");
}

TEST(ChatViewTest, AViewGoneMidUnlockFinishesTheAnimationItBegan) {
    ChatViewsFixture s;
    FeatureUnlocksOn unlocksOn;
    s.Open();
    EXPECT_FALSE(s.view->_messageText->Object().ActiveSelf()) << "the input waits for its step";
    // Here the step becomes active after Open, so the guide starts from the signal and not from
    // the state found at the start.
    s.unlocks->onChangeToActive.Raise(Framework::FeaturesUnlockSteps::ChatEnterMessage);
    EXPECT_THAT(*s.unlocks->calls, ElementsAre("AnimationStart"));
    s.view->Object().Destroy();
    // The step lets the destruction run its course before the calls are read. A start without its
    // finish would leave the unlocks waiting for an animation whose view is gone.
    s.f.driver.Step();
    EXPECT_THAT(*s.unlocks->calls, ElementsAre("AnimationStart", "AnimationFinish"));
}

}  // namespace
}  // namespace Tovak::Application::Testing
