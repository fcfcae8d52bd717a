/*
 * Pins down how the mocks of the player, profile, menu and leaderboard services answer without a
 * server. A call may return a fixed or stored value, give a stream, throw NotSupportedException or
 * leave a debug line in the log. Streams go through Drain, whose pair is (1, true) for those that
 * answer at once and (0, false) for those that stay silent. The log capture is created before the
 * mocks are used, so the expected lines are the complete record of a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "mocks/NotSupportedException.h"
#include "mocks/scenes/hud/MockLeaderboardService.h"
#include "mocks/scenes/hud/MockMenuViewModel.h"
#include "mocks/scenes/hud/MockOverlayService.h"
#include "mocks/scenes/player/MockPlayerProfileService.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "mocks/tests/StreamDrain.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

using Testing::Drain;

TEST(MockPlayerServiceTest, KeepsOnlyThePackagesBoughtAndRefusesWhatWouldChangeThePlayer) {
    Application::Testing::AppLogCapture log;
    MockPlayerService player;
    player.Initialize();
    player.SetCardPackagesBought(3);
    EXPECT_EQ(player.CardPackagesBought(), 3);
    player.HideGifts(true);
    // Hiding the gifts is accepted without an error but not stored, unlike the number of packages
    // above.
    EXPECT_FALSE(player.IsGiftsHidden());
    EXPECT_TRUE(player.Name().empty());
    EXPECT_EQ(player.ProfileFrame(), Api::None);
    EXPECT_EQ(player.RefCode().Value(), "");
    EXPECT_EQ(Drain(player.PlayerUpdated()), std::make_pair(0, false));
    EXPECT_EQ(Drain(player.WaitForAddressablesLoaded()), std::make_pair(1, true));

    // The answers do not depend on the question: level 7 brings an item of level 2, and no league
    // brings one of the master league.
    const auto byLevel = player.GetItemsUnlockedByLevel(7);
    const auto byLeague = player.GetItemsUnlockedByLeague(Api::league_none);
    // The sizes are asserted first because the checks below index the first element.
    ASSERT_EQ(byLevel.size(), 1U);
    ASSERT_EQ(byLeague.size(), 1U);
    EXPECT_EQ(byLevel[0].item(), Api::PlayerFrameBlue);
    EXPECT_EQ(byLevel[0].level(), 2);
    EXPECT_TRUE(byLevel[0].is_locked());
    EXPECT_EQ(byLeague[0].league(), Api::league_master);

    // Each name is both the label of a failure and the text expected in the exception, so it must
    // match the member called beside it.
    const std::vector<std::pair<const char*, std::function<void()>>> refusals{
        {"LoadClientPlayerData", [&] { player.LoadClientPlayerData(); }},
        {"UpdateName", [&] { player.UpdateName("Nell"); }},
        {"UpdateProfileImage", [&] { (void)player.UpdateProfileImage("profile://3"); }},
        {"FirstTimeLateRoundJoin", [&] { player.FirstTimeLateRoundJoin(false, 3); }},
        {"SetLogInPromptShown", [&] { player.SetLogInPromptShown(); }},
    };
    for (const auto& [name, call] : refusals) {
        try {
            call();
            // Reached only when the call returned normally, which means that it did not refuse.
            ADD_FAILURE() << name << " did not refuse";
        } catch (const NotSupportedException& refusal) {
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix. For UpdateName the message has to begin with "MockPlayerService.UpdateName".
            EXPECT_EQ(std::string(refusal.what()).rfind(std::string("MockPlayerService.") + name, 0), 0U)
                << refusal.what();
        }
    }
    player.RateShowAppeared("Test-1", "1", "Marla");
    // The whole log is compared, so this also shows that none of the calls above wrote a captured
    // line.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DEBUG|MockPlayerService.RateShowAppeared"});
    player.Dispose();
}

TEST(MockPlayerProfileServiceTest, AcceptsProfilesAtOnceAndNeverAnswersTheNamePurchase) {
    MockPlayerProfileService profile;
    EXPECT_EQ(Drain(profile.ValidateName("Nell")), std::make_pair(1, true));
    EXPECT_EQ(Drain(profile.UpdateProfile("Nell", "profile://3", Api::PlayerFrameBlue, Api::None)),
              std::make_pair(1, true));
    bool bought = false;
    // The purchase takes a callback in place of returning a stream, and the flag shows that it has
    // not been called by the time the method returns.
    profile.BuyNameChange([&](bool, auto) { bought = true; });
    EXPECT_FALSE(bought);
    EXPECT_TRUE(profile.GetNameChangePrice().empty());
    EXPECT_THROW((void)profile.GeneratePlayerName(), NotSupportedException);
}

TEST(MenuMocksTest, OnlyTheLobbysMenuReadsASignInAsLinkedAndEveryCommandLogsUnderItsMock) {
    Application::Testing::AppLogCapture log;
    MockOverlayService lobbyMenu;
    MockMenuViewModel gameMenu;
    // The same member answers differently in the two menus: the lobby's gives one value, the
    // game's gives none.
    EXPECT_EQ(Drain(lobbyMenu.LogInProviderLinked()), std::make_pair(1, true));
    EXPECT_EQ(Drain(gameMenu.LogInProviderLinked()), std::make_pair(0, false));
    EXPECT_EQ(Drain(gameMenu.MenuStateChanged()), std::make_pair(0, false));
    lobbyMenu.BackToLobby();
    gameMenu.ToggleMusic(false);
    lobbyMenu.ShowTopHud(true);
    // Both menus write to one log, so the list checks the order across them as well as the class
    // name each puts before its command.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"DEBUG|MockOverlayService.BackToLobby",
                                                     "DEBUG|MockMenuViewModel.ToggleMusic",
                                                     "DEBUG|MockOverlayService.ShowTopHud"}));

    MockLeaderboardService leagues;
    EXPECT_FALSE(leagues.IsLocked() || leagues.IsNeedToShowTutorial());
    int answers = 0;
    // The subscription is dropped in the same statement, so only an answer given during Subscribe
    // could be counted.
    leagues.GetLeaderboard(Api::league_none).Subscribe([&](const auto&) { ++answers; }).Dispose();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace Tovak::Mock
