// The inbox pop-up, its tiles and the top bar's inbox button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "social/contracts/testing/FakeInboxService.h"
#include "social/views/inbox/InboxHudView.h"
#include "social/views/inbox/InboxTemplates.h"
#include "social/views/inbox/InboxTile.h"
#include "social/views/inbox/InboxTileCountdown.h"
#include "social/views/inbox/InboxView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
namespace InboxTemplates = Views::InboxTemplates;

// The tiles tell the kinds apart as the wire numbers them.
static_assert(static_cast<int>(InboxMessageType::HostCameo) == Api::player_message_host_cameo &&
              static_cast<int>(InboxMessageType::Maintenance) == Api::player_message_maintenance);

// A message as the inbox lists it, its action counted.
struct TestMessage final : IInboxMessage {
    // For a host's cameo, `texture` carries the host's id instead of a sprite name: the cameo
    // messages below pass "h1", the id the TestHost is built with.
    std::string id, texture, title, text, button;
    // The defaults describe a plain unread message with no level to reach, no expiry and an action
    // that closes the pop-up. A test changes the fields before listing the message, because an
    // open view has its tile ready as soon as the message is added.
    InboxMessageType type = InboxMessageType::Direct;
    bool read = false, closeInbox = true, addToBegin = false;
    int level = 0;
    std::optional<Core::DateTime> expireAt;
    int clicks = 0;

    const std::string& MessageId() const override { return id; }
    InboxMessageType MessageType() const override { return type; }
    bool Read() const override { return read; }
    bool DeleteAfterRead() const override { return false; }
    bool CloseInboxAfterAction() const override { return closeInbox; }
    bool AddToBegin() const override { return addToBegin; }
    const std::string& TextureName() const override { return texture; }
    const std::string& Title() const override { return title; }
    const std::string& Message() const override { return text; }
    const std::string& ButtonName() const override { return button; }
    // True for the one caption the cameo messages use, so a test needs no separate flag for it.
    bool ButtonSprite() const override { return button == "Watch"; }
    int LevelRequired() const override { return level; }
    std::optional<Core::DateTime> ExpireAt() const override { return expireAt; }
    // The interface asks for a const method, yet the press has to be counted. Casting the const
    // away is allowed because Add makes the messages as non-const objects. The returned function
    // holds a bare pointer, so the message must outlive it.
    std::function<void()> OnClick() const override {
        auto* self = const_cast<TestMessage*>(this);
        return [self] { ++self->clicks; };
    }
};

// A host whose picture loads at once, counting the references taken and given back.
class TestHost final : public IHostViewModel, public Framework::IImageHandle {
public:
    explicit TestHost(std::string id) : id_(std::move(id)) {}
    const std::string& Id() const override { return id_; }
    std::optional<std::string> Name() const override { return std::string("Ivy"); }
    std::optional<std::vector<std::string>> MetaStrings() const override { return std::nullopt; }
    std::shared_ptr<Framework::IImageHandle> IconHandle() const override { return ImageHandle(); }
    // Each call counts as one reference taken, and IconHandle comes through here too. The handle
    // shares ownership with `self` but points at the image side of this object, so a view holding
    // it keeps the host alive. With `self` unset the handle would still point here but own
    // nothing.
    std::shared_ptr<Framework::IImageHandle> ImageHandle() const override {
        ++taken;
        return std::shared_ptr<Framework::IImageHandle>(self.lock(), const_cast<TestHost*>(this));
    }
    bool IsAvatarLoading() const override { return false; }
    Core::Event<>& Updated() override { return updated_; }
    const std::string& Uri() const override { return uri_; }
    bool IsLoaded() const override { return true; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    // The same sprite object is given on each call, so a test can compare pointers to tell whether
    // a tile shows this picture.
    std::shared_ptr<Engine::Sprite> Sprite() override { return picture; }
    std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
    Rx::Observable<Rx::Unit> Load() override { return Rx::Observable<>::ReturnUnit(); }
    void Release() override { ++released; }

    // Set by the test right after make_shared, before a view can ask for a handle. It is weak
    // because a shared pointer to itself would keep the host from being freed.
    std::weak_ptr<TestHost> self;
    std::shared_ptr<Engine::Sprite> picture = Engine::DrawnSprites::Ball(7);
    // Mutable because ImageHandle is const and still has to count.
    mutable int taken = 0;
    int released = 0;

private:
    std::string id_;
    std::string uri_ = "https://pictures.test/ivy.png";
    Core::Event<> updated_;
};

// Puts fakes behind the services the inbox views ask the container for. The test keeps the
// concrete pointers, so what it changes on a fake is what the view sees.
struct InboxFixture : SocialViewsFixture {
    std::shared_ptr<FakeInboxService> inbox = std::make_shared<FakeInboxService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakePostTutorialService> tutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeShowViewModel> show = std::make_shared<FakeShowViewModel>();

    InboxFixture() {
        // Level 10 lies between the two levels the messages ask for: the default 0 is open to this
        // player, while a message for level 20 is locked.
        inventory->level.SetValue(10);
        Di::Container& c = context->Container();
        c.Bind<IInboxService>().FromInstance(std::static_pointer_cast<IInboxService>(inbox));
        c.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        c.Bind<IPostTutorialService>().FromInstance(std::static_pointer_cast<IPostTutorialService>(tutorial));
        c.Bind<IShowViewModel>().FromInstance(std::static_pointer_cast<IShowViewModel>(show));
    }
    // This body runs before the members and the base fixture are destroyed, so the list empties
    // while the context and the driver still stand for whoever is listening to it.
    ~InboxFixture() { inbox->messages.Clear(); }

    // Builds a message without listing it, which leaves the caller room to set its type, level or
    // expiry before List hands it to the inbox.
    std::shared_ptr<TestMessage> Add(std::string id, std::string text, std::string button,
                                     std::string texture = "Popup_Inbox_Icon_Generic") {
        auto message = std::make_shared<TestMessage>();
        message->id = std::move(id);
        message->text = std::move(text);
        message->button = std::move(button);
        message->texture = std::move(texture);
        return message;
    }
    void List(const std::shared_ptr<TestMessage>& message) { inbox->messages.Add(message); }

    // Each call builds a new pop-up from a new template, so opening twice gives two separate views
    // over the same inbox. The frame stepped after Open lets the view settle before the test reads
    // it.
    Views::InboxView& Open() {
        auto& view = Instantiate<Views::InboxView>(InboxTemplates::BuildInboxPopUp());
        view.Open();
        f.driver.Step();
        return view;
    }
    // Counted from the driver's clock, not the machine's, so the time left does not depend on how
    // fast the test runs.
    Core::DateTime In(Core::TimeSpan span) { return f.driver.Clock().UtcNow() + span; }
};

// Expects one of the two tile kinds. A big tile is told by its title, with a prefix that makes a
// tile of the wrong kind fail a comparison of captions.
std::string Caption(Views::AInboxTileView* tile) {
    auto* small = dynamic_cast<Views::InboxTile*>(tile);
    return small != nullptr ? small->_buttonText->Text()
                            : "(big) " + dynamic_cast<Views::InboxTileBig*>(tile)->_title->Text();
}

TEST(InboxView, TheTilesFollowTheListAndThePlaceholderShowsWhenItIsEmpty) {
    InboxFixture x;
    Views::InboxView& view = x.Open();
    EXPECT_TRUE(view._noMessage->ActiveSelf());
    x.Run(1);
    x.Shoot("inbox-empty");

    auto first = x.Add("r1", "Your giveaway reward: 2,500 Bingo Coins", "COLLECT");
    x.List(first);
    EXPECT_FALSE(view._noMessage->ActiveSelf());
    auto top = x.Add("d1", "A message for you", "Read", "Popup_Inbox_Icon_Anouncement");
    // Set before listing, since the tile's place is decided when the message is added: this one is
    // listed second and must come out first.
    top->addToBegin = true;
    x.List(top);
    // Read with no frame stepped since the last addition, so the view has to follow the list at
    // once.
    std::vector<std::string> captions;
    for (Views::AInboxTileView* tile : view.Tiles()) {
        captions.push_back(Caption(tile));
    }
    EXPECT_THAT(captions, ElementsAre("Read", "COLLECT"));
    x.Run(1);
    x.Shoot("inbox-wheel-prize");

    x.inbox->messages.Remove(top);
    x.inbox->messages.Remove(first);
    // The removals are checked after a frame, unlike the additions above.
    x.f.driver.Step();
    EXPECT_TRUE(view.Tiles().empty());
    EXPECT_TRUE(view._noMessage->ActiveSelf());
}

// The messages are listed in a fixed order with none marked to go first, so tiles[0] to tiles[5]
// are reward, locked, news, cameo, giveaway and read. The indexes below depend on that order.
TEST(InboxView, EachKindOfMessageGetsItsTileAndALockedOneTakesNoPress) {
    InboxFixture x;
    auto reward = x.Add("r1", "You finished 12th in the GOLD league. Here is your reward!", "COLLECT",
                        "Popup_Inbox_Icon_Leagues");
    auto locked = x.Add("r2", "You won 2 Eggs! Here is your reward!", "COLLECT");
    locked->level = 20;
    auto news = x.Add("n1", "The Garden Room opens tonight with a free card for everyone.", "",
                      "Popup_Inbox_Icon_Anouncement");
    news->title = "New room open";
    news->type = InboxMessageType::News;
    // 53 hours are 2 days and 5 hours, which gives "2d 5h". The 10 minutes are dropped from the
    // text and keep the hours from falling to 4 while the test runs.
    news->expireAt = x.In(Core::TimeSpan::FromHours(53) + Core::TimeSpan::FromMinutes(10));
    auto cameo = x.Add("c1", "Ivy recorded a message just for you!", "Watch", "h1");
    cameo->type = InboxMessageType::HostCameo;
    auto giveaway = x.Add("g1", "You won a Corvel Bingo T-shirt! Contact us to claim it.", "Contact us",
                          "Popup_Inbox_Icon_Tshirtpng");
    // Under a day the text turns to hours and minutes, "0h 45m". The 20 spare seconds keep the
    // minutes at 45 through the frames run before the check.
    giveaway->expireAt = x.In(Core::TimeSpan::FromMinutes(45) + Core::TimeSpan::FromSeconds(20));
    auto read =
        x.Add("d1", "Hi Rosa! Great to see you at the tables.", "Read", "Popup_Inbox_Icon_Anouncement");
    read->read = true;
    for (const auto& message : {reward, locked, news, cameo, giveaway, read}) {
        x.List(message);
    }
    // Opened after the list is filled, so this covers the tiles built on opening; the test above
    // covers those added to an open pop-up.
    Views::InboxView& view = x.Open();
    const std::vector<Views::AInboxTileView*> tiles = view.Tiles();
    ASSERT_EQ(tiles.size(), 6U);
    x.Run(1);
    x.Shoot("inbox");

    auto* lockedTile = dynamic_cast<Views::InboxTile*>(tiles[1]);
    ASSERT_NE(lockedTile, nullptr);
    EXPECT_TRUE(lockedTile->_lockObject->ActiveSelf());
    EXPECT_EQ(lockedTile->_buttonUnlockText->Text(), "LEVEL 20");
    // The message would close the inbox after its action, as TestMessage does by default. The
    // pop-up staying open therefore shows that the press was stopped before the closing as well as
    // before the action.
    lockedTile->Press();
    EXPECT_EQ(locked->clicks, 0);
    EXPECT_FALSE(view.IsClosed());

    auto* big = dynamic_cast<Views::InboxTileBig*>(tiles[2]);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->_title->Text(), "New room open");
    EXPECT_EQ(big->_buttonTimer->Text(), "Ends in: 2d 5h");
    EXPECT_EQ(dynamic_cast<Views::InboxTile*>(tiles[4])->_buttonTimer->Text(), "Ends in: 0h 45m");
    EXPECT_TRUE(tiles[3]->_hostIcon->ActiveSelf());
    // The mark follows the message's read flag: the reward is unread and carries it, the last
    // message was listed as read and does not.
    EXPECT_TRUE(tiles[0]->_isNew->ActiveSelf());
    EXPECT_FALSE(tiles[5]->_isNew->ActiveSelf());
    // The coin shows in its own colours (a tint would turn it brown); white glyphs (the star, the mail, the
    // heart) keep the layout's tint.
    EXPECT_EQ(tiles[1]->_image->Color(), Engine::Color::White());
    // Tile 1 has the default picture of Add; these three have the leagues, announcement and
    // T-shirt ones.
    for (std::size_t tile : {0U, 2U, 4U}) {
        EXPECT_NE(tiles[tile]->_image->Color(), Engine::Color::White()) << tile;
    }
}

// Measures the laid out tile instead of comparing with fixed heights, so a change of font or
// spacing passes as long as the text fits, the countdown stands below it and the tile ends near
// its content.
TEST(InboxView, ANewsTilesHeightFollowsItsTextAndCountdown) {
    InboxFixture x;
    struct Case {
        const char* id;
        std::string text;
        bool expires;
    };
    // Each case adds one thing to the case before: first the countdown under the same text, then a
    // longer text. The comparisons at the end rely on this order.
    const Case cases[] = {
        {"short", "Every room is back.", false},
        {"short, expiring", "Every room is back.", true},
        {"long",
         "The Garden Room opens tonight with a free card for everyone who joins before midnight, and a "
         "second card for those who bring a friend along to the tables.",
         true}};
    for (const Case& c : cases) {
        auto news = x.Add(c.id, c.text, "", "Popup_Inbox_Icon_Anouncement");
        news->title = "News";
        news->type = InboxMessageType::News;
        if (c.expires) {
            news->expireAt = x.In(Core::TimeSpan::FromHours(5));
        }
        x.List(news);
    }
    Views::InboxView& view = x.Open();
    x.Run(1);
    std::vector<float> heights;
    for (Views::AInboxTileView* tile : view.Tiles()) {
        auto* big = dynamic_cast<Views::InboxTileBig*>(tile);
        ASSERT_NE(big, nullptr);
        const auto& rect = big->Object().TransformAs<Engine::RectTransform>();
        const auto& text = big->_text->Object().TransformAs<Engine::RectTransform>();
        // Positions are taken as running down from the tile's top, where y is negative below it. A
        // text at y -60 that is 40 high ends 60 + 40 = 100 under the top.
        const float textBottom = -text.AnchoredPosition().y + text.SizeDelta().y;
        // One unit of slack allows for rounding in the measured height.
        EXPECT_GE(text.SizeDelta().y, big->_text->PreferredHeight() - 1) << "the text fits its box";
        float contentBottom = textBottom;
        // Without an expiry the countdown is inactive and must not count as content, so the text's
        // end stands as the lowest point.
        if (big->_buttonExpireAt->ActiveSelf()) {
            const auto& countdown = big->_buttonExpireAt->TransformAs<Engine::RectTransform>();
            EXPECT_GE(-countdown.AnchoredPosition().y, textBottom) << "the countdown under the text";
            contentBottom = -countdown.AnchoredPosition().y + countdown.SizeDelta().y;
        }
        EXPECT_LE(contentBottom, rect.SizeDelta().y);
        // A tile may be 200 high however little it holds; beyond that it may pass its content by
        // 30. Content ending at 120 allows 200, content ending at 230 allows 260.
        EXPECT_LE(rect.SizeDelta().y, std::max(200.0f, contentBottom + 30))
            << "no large empty part under the content, past the icon's height";
        heights.push_back(rect.SizeDelta().y);
    }
    ASSERT_EQ(heights.size(), 3U);
    // Strictly less, so even a short text must give its tile more height once a countdown stands
    // under it.
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[2]);
    x.Shoot("inbox-news");
}

TEST(InboxView, AHostsMessageShowsTheHostsPictureOnceTheShowKnowsTheHost) {
    InboxFixture x;
    auto host = std::make_shared<TestHost>("h1");
    // Needed before the show hands the host out, because the handles take their ownership from it.
    host->self = host;
    auto cameo = x.Add("c1", "Ivy recorded a message just for you!", "Watch", "h1");
    cameo->type = InboxMessageType::HostCameo;
    x.List(cameo);
    Views::InboxView& view = x.Open();
    Views::AInboxTileView* tile = view.Tiles().at(0);
    EXPECT_TRUE(tile->_hostIcon->ActiveSelf());
    // The host is not in the show yet, so the icon's frame is up but holds some other sprite.
    EXPECT_NE(tile->_hostImage->Sprite(), host->picture);

    // The list is replaced first and the event raised after it, since a tile looks its host up
    // when the event arrives.
    x.show->hosts = std::vector<std::shared_ptr<IHostViewModel>>{host};
    x.show->showUpdated.Raise();
    EXPECT_EQ(tile->_hostImage->Sprite(), host->picture);
    // Destroying is followed by a frame so that the removal is finished before the references are
    // counted.
    view.Object().Destroy();
    x.f.driver.Step();
    // The pop-up is gone: its picture given back, and the show's next update reaches nothing of it.
    EXPECT_EQ(host->released, host->taken);
    // A tile still listening would take the picture again here and leave the two counts apart.
    x.show->showUpdated.Raise();
    EXPECT_EQ(host->released, host->taken);
}

// Runs once with a message that closes the inbox and once with one that leaves it open. The
// action, the mark and the button must come out the same in both.
TEST(InboxView, APressRunsTheActionOnceClearsTheMarkAndClosesWhenTheMessageSaysSo) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes);
        InboxFixture x;
        auto message = x.Add("r1", "Welcome, friend!", closes ? "COLLECT" : "Okay!");
        message->closeInbox = closes;
        x.List(message);
        Views::InboxView& view = x.Open();
        auto* tile = dynamic_cast<Views::InboxTile*>(view.Tiles().at(0));
        tile->Press();
        // The second press finds the button already disabled by the first and must not count. No
        // frame is stepped after the presses, so the tile can still be read when the pop-up has
        // just closed.
        tile->Press();
        EXPECT_EQ(message->clicks, 1);
        EXPECT_FALSE(tile->_isNew->ActiveSelf());
        EXPECT_FALSE(tile->_button->Interactable());
        EXPECT_EQ(view.IsClosed(), closes);
    }
}

// Closing runs the action of an announcement without a press, while a direct message waits for its
// button.
TEST(InboxView, EveryCloseReadsTheNewsStillListed) {
    InboxFixture x;
    auto news = x.Add("n1", "Every room is back.", "");
    news->title = "Maintenance done";
    news->type = InboxMessageType::Announcement;
    auto direct = x.Add("d1", "Hello", "Read");
    x.List(news);
    x.List(direct);
    x.Open().Close();
    x.Open().Close();
    // The fake's action neither removes the message nor marks it read, so each of the two closings
    // reaches it: two pop-ups, two clicks.
    EXPECT_EQ(news->clicks, 2);
    EXPECT_EQ(direct->clicks, 0);
}

// A drag that begins on a tile's body, beside its icon, scrolls the list; the tiles below come into view.
TEST(InboxView, ADragOnATilesBodyScrollsTheList) {
    InboxFixture x;
    // Pointer input reaches the widgets through an event system, so the scene needs one before the
    // drag starts.
    x.f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    // Nine tiles make the list longer than its window; a list that fits would have nowhere to
    // scroll.
    for (int i = 0; i < 9; ++i) {
        x.List(x.Add("m" + std::to_string(i), "Message " + std::to_string(i), "Read"));
    }
    Views::InboxView& view = x.Open();
    x.f.driver.Step();
    auto* content = view._container->GetComponent<Engine::RectTransform>();
    const float before = content->AnchoredPosition().y;
    // Corners 0 and 1 are the bottom left and top left, so their middle is halfway up the tile's
    // left edge. The 20 added to x brings the pointer inside the tile.
    const auto corners = view.Tiles().at(2)->Object().GetComponent<Engine::RectTransform>()->WorldCorners();
    const Engine::Vector2 from =
        Engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[1]) * 0.5f) +
        Engine::Vector2{20, 0};
    Engine::Input& input = x.f.world.Input();
    input.PressPointer(from);
    x.f.driver.Step();
    // The finger moves in eight moves of 50, with a frame after each, so the drag is seen to begin
    // and go on. A single jump would not look like a drag over several frames.
    for (int step = 1; step <= 8; ++step) {
        input.MovePointer(from + Engine::Vector2{0, 50.0f * static_cast<float>(step)});
        x.f.driver.Step();
    }
    // Released where the last move ended, 8 × 50 = 400, so letting go adds no movement.
    input.ReleasePointer(from + Engine::Vector2{0, 400});
    x.f.driver.Step();
    // Either direction counts, and 100 out of the 400 dragged leaves room for the distance before
    // a drag starts and for the list's end.
    EXPECT_GT(std::fabs(content->AnchoredPosition().y - before), 100) << "the list moved with the finger";
}

// The device counts the inbox's openings and closings in its preferences: each is reported 20 times, with
// its count, and no more.
TEST(InboxView, OpeningsAndClosingsAreReportedTwentyTimesOnADevice) {
    // The process id keeps test processes running at the same time out of each other's counts. The
    // folder is emptied first, since counts left in it would start the numbering too high.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("social-inbox-counts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // Declared before the fixture and so destroyed after it. The events hold a plain pointer
        // to this store, which has to stay valid for as long as they count with it.
        Engine::PreferencesStore counts(folder / "preferences.json");
        Framework::AnalyticsEvent::UsePreferences(&counts);
        InboxFixture x;
        // One round more than the limit: the 21st opening and closing must add no report.
        for (int i = 0; i < 21; ++i) {
            x.Open().Close();
        }
        const std::vector<std::string> sent = x.Analytics();
        // The first opening carries count 1 and the last reported closing count 20, so these two
        // lines pin both ends of the numbering. The totals below then rule out a 21st.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "inbox_open, [[location: lobby][action_count: 1]]"),
                  1);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "inbox_closed, [[location: lobby][action_count: 20]]"),
                  1);
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                                [](const std::string& line) { return line.starts_with("inbox_open, "); }),
                  20);
        EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                                [](const std::string& line) { return line.starts_with("inbox_closed, "); }),
                  20);
        // The pointer is shared by the whole process. It is cleared while the store still exists,
        // so later tests do not count into a destroyed one.
        Framework::AnalyticsEvent::UsePreferences(nullptr);
    }
    std::filesystem::remove_all(folder);
}

TEST(InboxTileCountdown, TheTextByTimeLeft) {
    struct Case {
        Core::TimeSpan left;
        std::string text;
    };
    const Case cases[] = {
        {Core::TimeSpan::FromHours(53) + Core::TimeSpan::FromMinutes(10), "Ends in: 2d 5h"},
        {Core::TimeSpan::FromMinutes(45), "Ends in: 0h 45m"},
        {Core::TimeSpan::FromHours(1), "Ends in: 1h 0m"},
        {Core::TimeSpan::FromSeconds(0.5), "Expired"},
    };
    for (const Case& c : cases) {
        // Starts far above the hours of each case, so the text is written and not kept. It is set
        // anew for each case so that one cannot affect the next; "-1" would come back if the old
        // text were kept.
        double hours = 2147483647;
        EXPECT_EQ(Views::InboxTileCountdown::Text(c.left, hours, "-1"), c.text);
    }
    // The days-and-hours form is rewritten only when the hours drop.
    double hours = 5.5;
    // 5.6 hours left is not below the 5.5 already shown, so the text passed in comes back
    // unchanged.
    EXPECT_EQ(Views::InboxTileCountdown::Text(Core::TimeSpan::FromHours(5.6), hours, "kept"), "kept");
}

TEST(InboxTileCountdown, ATileCountsDownOnTheClock) {
    InboxFixture x;
    auto message = x.Add("g1", "Claim your prize", "Contact us");
    // The five seconds over two minutes keep the first reading at 2 minutes after the frame that
    // Open steps.
    message->expireAt = x.In(Core::TimeSpan::FromMinutes(2) + Core::TimeSpan::FromSeconds(5));
    x.List(message);
    Views::InboxView& view = x.Open();
    auto* tile = dynamic_cast<Views::InboxTile*>(view.Tiles().at(0));
    EXPECT_EQ(tile->_buttonTimer->Text(), "Ends in: 0h 2m");
    // Jumps the clock a minute on, which leaves about 65 seconds and so "0h 1m". The run after it
    // gives the tile frames in which to refresh its text.
    x.f.driver.Clock().SetUtcNow(x.In(Core::TimeSpan::FromMinutes(1)));
    x.Run(6);
    EXPECT_EQ(tile->_buttonTimer->Text(), "Ends in: 0h 1m");
}

TEST(InboxHudView, TheBadgeCountsTheUnreadAndATapOpensTheInboxUnlessTheHudIsLocked) {
    InboxFixture x;
    namespace Kit = Framework::ViewKit;
    // The button's parts are built into a group that already has its own image, so the test
    // supplies that group before calling BuildInboxHud.
    auto group = Engine::SceneTemplate::Create<Engine::RectTransform>("GRP_Inbox");
    Kit::AddImage(group->Root().TransformAs<Engine::RectTransform>(), "UI/Button", Kit::Palette::Purple);
    InboxTemplates::BuildInboxHud(group->Root());
    Views::InboxHudView* view = &x.Instantiate<Views::InboxHudView>(group);
    x.f.driver.Step();
    EXPECT_FALSE(view->_counterContainer->ActiveSelf());
    // The badge follows the count as it changes, with no frame in between; at the starting count
    // it was hidden.
    x.inbox->newMessages.SetValue(3);
    EXPECT_TRUE(view->_counterContainer->ActiveSelf());
    EXPECT_EQ(view->_inboxCounter->Text(), "3");

    view->_iconButton->OnClick().Raise();
    EXPECT_EQ(x.inbox->popupsShown, 1);
    // The lock is set up as a running tutorial that also locks the HUD. The second tap must then
    // leave the number of pop-ups shown at 1.
    x.tutorial->isActiveNow = true;
    x.tutorial->isHudLocked = true;
    view->_iconButton->OnClick().Raise();
    EXPECT_EQ(x.inbox->popupsShown, 1);
}

}  // namespace
}  // namespace Tovak::Application::Testing
