// The host's winners list and the bingos-left counter of the main screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/vandrel-host/views/chat/HostChatTemplates.h"
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "apps/vandrel-host/views/info/HostBingoCallsLeftView.h"
#include "apps/vandrel-host/views/info/HostInfoTemplates.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnersView.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/di/Context.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/CardPackage.pb.h"
#include "room/views/tests/ChatViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

namespace Info = Views::HostInfoTemplates;
namespace HostChat = Views::HostChatTemplates;
namespace Kit = Framework::ViewKit;

// Feeds bingo calls one at a time into a fake round and checks the winners list, the player panel
// its rows open and the bingos-left counter. The helper here builds one call and derives the
// picture's address from the player id, so a test can tell whose picture was requested. The
// fixture places the list and the panel on one canvas and hands the round to the list by injection
// from a context. Adding a winner also steps the driver, so the rows are up to date when a test
// reads them.
std::shared_ptr<const Api::BingoCall> Call(const std::string& playerId, const std::string& name, int place,
                                           int level) {
    auto call = std::make_shared<Api::BingoCall>();
    call->set_player_id(playerId);
    call->set_display_name(name);
    call->set_place(place);
    call->set_player_level(level);
    call->set_profile_picture("https://pictures.example/" + playerId + ".png");
    return call;
}

// The winners list over the fake round, injected from a context, with the player panel it opens.
struct HostWinnersFixture : Application::Testing::ChatViewsFixture {
    // Declared before the context, so the round outlives the container that hands it out.
    std::shared_ptr<BingoClient::FakeBingoViewModel> round =
        std::make_shared<BingoClient::FakeBingoViewModel>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("HostWinners");
    Views::HostAppWinnersView* view = nullptr;
    Views::HostPlayerInfoView* info = nullptr;

    HostWinnersFixture() {
        Views::HostInfoView::Settings::UsePreferences(nullptr);
        // Fixes the threshold for the tests. Of the winners they add, Eve with level 4 and Tom
        // with 3 lie below it, while the default level of 20 lies above.
        Views::HostInfoView::Settings::SetLowLevelPlayer(5);
        // Bound under the interface, hence the cast. The binding has to exist before the list is
        // injected further down.
        context->Container().Bind<BingoClient::IBingoViewModel>().FromInstance(
            std::static_pointer_cast<BingoClient::IBingoViewModel>(round));
        context->Start();
        Engine::RectTransform& place = Kit::PlaceFromTop(canvas, "HostWinners", {0, 200},
                                                         {Info::WinnersListWidth, Info::WinnersListHeight});
        view = &Info::BuildHostAppWinnersView(place.Object());
        Engine::RectTransform& panelPlace = Kit::PlaceFromTop(
            canvas, "PlayerInfo", {0, 560}, {HostChat::PlayerPanelWidth, HostChat::PlayerPanelHeight});
        info = &HostChat::BuildHostPlayerInfoView(panelPlace.Object());
        // Only the list is injected from the context; the panel gets its collaborators by hand,
        // and two of them stay empty.
        info->Init(std::shared_ptr<Application::IChatViewModel>(chat), {},
                   std::shared_ptr<Framework::IImageViewModel>(images), {});
        // Tells the list which panel its rows open. It is set before the injection and the first
        // step, so the list never runs without it.
        view->_playerInfoView = info;
        context->Container().InjectSceneObject(place.Object());
        f.driver.Step();
        f.driver.Step();
        // Closes the panel last, so that a panel found open in a test was opened by a tap on a
        // row.
        info->Hide();
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early.
    ~HostWinnersFixture() { Views::HostInfoView::Settings::UsePreferences(nullptr); }

    // The step after each call lets the list take in one winner before the next arrives.
    void Won(const std::string& playerId, const std::string& name, int place, int level = 20) {
        round->bingoCalls.Add(Call(playerId, name, place, level));
        f.driver.Step();
    }
    // Places count from 1 and the rows from 0, so Row(2) reads index 1. The lookup is checked: a
    // place without a row throws instead of reading past the end.
    Views::HostAppWinnerItemView& Row(int place) {
        return *view->_winnersItemViews.at(static_cast<std::size_t>(place - 1));
    }
};

TEST(HostWinnersListTest, APlayersRowOpensThePanelWithoutModerationAndABotsRowIgnoresTaps) {
    HostWinnersFixture s;
    s.Won("bot", "Lucky", 1);
    // The name carries markup on purpose, for the check of the panel's plain text below.
    s.Won("p-eve", "<color=red>Eve</color>", 2, 4);
    // The title is fixed text and not a count: only two winners have been added so far.
    EXPECT_EQ(s.view->_textWinners->Text(), "Top 25 Winners");
    EXPECT_EQ(s.Row(1)._bgPlaces[0]._placeBingoText->Text(), "1st BINGO") << "each row keeps its own place";
    EXPECT_EQ(s.Row(2)._bgPlaces[0]._placeBingoText->Text(), "2nd BINGO");
    EXPECT_TRUE(s.Row(2)._bgPlaces[1].panel->ActiveSelf());

    // The bot's row is tapped first, while the panel is still closed. After Eve's tap the panel
    // would be open anyway, and an ignored tap could not be told from a working one.
    s.Row(1)._button->OnClick().Raise();
    s.f.driver.Step();
    EXPECT_FALSE(s.info->IsOpen()) << "a bot's row ignores taps";

    s.Row(2)._button->OnClick().Raise();
    s.f.driver.Step();
    ASSERT_TRUE(s.info->IsOpen());
    EXPECT_EQ(s.info->OpenedPlayerId(), "p-eve");
    // The tags have to turn up as plain characters. Had the panel treated the name as markup, they
    // would be missing from the plain text.
    EXPECT_NE(s.info->_playerName->PlainText().find("<color=red>Eve</color>"), std::string::npos)
        << s.info->_playerName->PlainText();
    for (const auto* button : {&s.info->_muteButton, &s.info->_silentMuteButton, &s.info->_clearButton,
                               &s.info->_copyMessageButton}) {
        EXPECT_FALSE((*button)->Object().ActiveSelf()) << "a winner's panel offers no moderation";
    }
    // Calling back() on an empty vector is undefined, so the test stops here if no picture was
    // requested. The newest request must be for the player whose panel was opened last.
    ASSERT_FALSE(s.images->handles.empty());
    EXPECT_EQ(s.images->handles.back()->Uri(), "https://pictures.example/p-eve.png");
}

TEST(HostWinnersListTest, TheCounterWritesItsLabelAndCountIntoTheScreenTexts) {
    HostWinnersFixture s;
    Engine::RectTransform& place =
        Kit::PlaceFromTop(s.canvas, "BingosLeft", {0, 40}, {Info::BingosLeftWidth, Info::BingosLeftHeight});
    Views::HostBingoCallsLeftView& counter = Info::BuildHostBingoCallsLeftView(place.Object());
    s.f.driver.Step();
    // The label changes with the count: 20 gives "BINGOS" and 0, at the end, gives "BINGO". The
    // number is written to a text of its own.
    counter.Show(20);
    EXPECT_EQ(counter._bingosLeftLabelUGUI->Text(), "BINGOS\nLEFT");
    counter.UpdateBingoCallsLeft(12);
    EXPECT_EQ(counter._bingosLeftTextUGUI->Text(), "12");
    counter.UpdateBingoCallsLeft(0);
    EXPECT_EQ(counter._bingosLeftTextUGUI->Text(), "0");
    EXPECT_EQ(counter._bingosLeftLabelUGUI->Text(), "BINGO\nLEFT");
}

TEST(HostWinnersListTest, ScreenshotOfTheWinnersList) {
    HostWinnersFixture s;
    s.Won("p-ola", "Ola", 1, 31);
    s.Won("p-tom", "Tom", 2, 3);
    s.Won("bot", "Lucky", 3, 12);
    // A long name, to show in the picture how a row copes with it.
    s.Won("p-long", "Bartholomew Montgomery-Fitzgerald", 4, 12);
    // Uses the place as the level too, so these 17 rows start exactly at the threshold of 5 and
    // rise to 21. With the four before and the one after, the list holds 22 winners.
    for (int place = 5; place <= 21; ++place) {
        s.Won("p-" + std::to_string(place), "Player " + std::to_string(place), place, place);
    }
    s.Won("p-eve", "<color=red>Eve</color>", 22, 9);
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    s.Shoot("host-winners-list");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
