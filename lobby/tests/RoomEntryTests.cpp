/*
 * Exercises entering a room through the lobby service's PlayGame, by position or by game id. An
 * entry first passes the tutorial, connection and known-room checks, then blocks play, refreshes
 * the list of games, looks the room up again, asks for a code if it has one, and navigates. The
 * RoomEntry fixture settles the lobby and empties the records, so a test sees only what its own
 * entry caused. An empty plays therefore means the entry was turned away early, a single false
 * that it went on to the room, and false then true that it was given up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lobby/tests/LobbyFixture.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application::Testing {
namespace {

// Compared as a whole with the recorded pop-ups, so kind, title, text and the trailing separator
// must all match.
constexpr const char* WrongCode = "Info: WRONG CODE, Please enter valid room code, ";

// A returning player in the lobby, play allowed, with rooms "a" (live host "host-a") and "b".
struct RoomEntry : LobbyFixture {
    // There are two lists: show->rooms is what the lobby displays, showApi->showGames is what a
    // refresh delivers. Both begin with "a", so position 0 means the same room in either until a
    // test changes the fetched one.
    RoomEntry() {
        showApi->showGames = {Room("a"), Room("b")};
        ShowRoomViewModel a;
        a.GameId = "a";
        a.LiveHost = "host-a";
        ShowRoomViewModel b;
        b.GameId = "b";
        show->rooms = {a, b};
        player->record->BingoRoundsPlayed = 1;
        StartAndSettle();
        // The start has run the reward sequence and left entries of its own. They are cleared only
        // after settling, otherwise exact comparisons such as a journal holding just
        // "GetListOfGamesStrict" would fail.
        plays.clear();
        journal->clear();
        transparent->waitingCalls.clear();
    }
    // The room-code pop-up submits the code, or closes without one.
    void TypeCode(std::optional<std::string> code) {
        // Deferred, so the code is submitted when the pop-up's reply is subscribed to and not when
        // the test calls TypeCode. The submit comes before the unit is returned, so the code has
        // arrived by the time the pop-up reports that it is done. The code is captured by value
        // because the parameter is gone by then.
        popUps.lobby->lobbyTokenReply = Rx::Observable<>::Defer([this, code] {
            if (code.has_value()) {
                popUps.lobby->lobbyTokenSubmit(*code);
            }
            return Rx::Observable<>::ReturnUnit();
        });
    }
    bool Entered(const std::string& gameId) const {
        return std::find(navigator->calls.begin(), navigator->calls.end(), "PlayGame " + gameId) !=
               navigator->calls.end();
    }
};

TEST(LobbyRoomEntry, RoomWithoutTokenEntersWithAFreshListAndTheLiveHost) {
    RoomEntry f;
    ASSERT_TRUE(f.Registered());
    f.service->PlayGame(0);
    // Exact equality: one refresh and no other journalled call.
    EXPECT_EQ(*f.journal, std::vector<std::string>{"GetListOfGamesStrict"});
    EXPECT_TRUE(f.Entered("a"));
    EXPECT_TRUE(f.popUps.record->shown.empty());
    EXPECT_EQ(f.hostLoading->liveHost, "host-a");
    // The two indicators end differently: the transparent one is switched off again, while the
    // host loading stays on as the room takes over.
    EXPECT_TRUE(f.hostLoading->calls.back());
    EXPECT_EQ(f.transparent->waitingCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(f.plays, std::vector<bool>{false});
    EXPECT_FALSE(f.Registered()) << "the lobby stops being the back key's closable";
    EXPECT_TRUE(f.log.HasLineContaining("loading_start"));
}

// An absent typed value means the pop-up was closed, an empty one that an empty code was
// submitted. The two outcomes are separate fields because closing neither enters the room nor
// shows the wrong-code message.
struct CodeCase {
    const char* name;
    const char* roomCode;
    std::optional<std::string> typed;
    bool enters;
    bool wrongCodeShown;
};

class LobbyRoomCode : public testing::TestWithParam<CodeCase> {};

TEST_P(LobbyRoomCode, OnlyTheExactCodeEnters) {
    const CodeCase& c = GetParam();
    RoomEntry f;
    // Only the fetched list gets the code; the displayed room keeps the state from the
    // constructor. The question for the code therefore has to come from the refreshed entry.
    f.showApi->showGames = {RoomEntry::Room("a", c.roomCode)};
    f.TypeCode(c.typed);
    f.service->PlayGame(std::string("a"));

    EXPECT_EQ(f.popUps.record->shown.front(), "LobbyToken");
    EXPECT_EQ(f.Entered("a"), c.enters);
    const bool wrongShown = std::find(f.genericPopUps->shown.begin(), f.genericPopUps->shown.end(), WrongCode) !=
                            f.genericPopUps->shown.end();
    EXPECT_EQ(wrongShown, c.wrongCodeShown);
    // A refused or missing code gives play back to the player, while an entry leaves it blocked.
    EXPECT_EQ(f.plays, (c.enters ? std::vector<bool>{false} : std::vector<bool>{false, true}));
    for (const std::string& line : f.log.Lines()) {
        // An empty text is found at position 0 of every line, so searching for it would fail on
        // any log; the closed case has no text to search for.
        if (c.typed.has_value() && !c.typed->empty()) {
            EXPECT_EQ(line.find(*c.typed), std::string::npos) << "the typed code is never logged: " << line;
        }
        EXPECT_EQ(line.find(TokenLobbyService::GetHash(c.roomCode)), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, LobbyRoomCode,
                         testing::Values(CodeCase{"Right", "1234", "1234", true, false},
                                         CodeCase{"TrailingSpace", "1234", "1234 ", false, true},
                                         CodeCase{"Empty", "1234", "", false, true},
                                         CodeCase{"OtherCase", "abcd", "ABCD", false, true},
                                         CodeCase{"ClosedWithoutCode", "1234", std::nullopt, false, false}),
                         [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// The tutorial check comes before everything else: the list is not refreshed and play is not
// blocked, whichever room was tapped.
TEST(LobbyRoomEntry, UnfinishedTutorialStartsTheTutorialRoundInstead) {
    RoomEntry f;
    f.tutorial->isTutorialFinished = false;
    f.service->PlayGame(1);
    EXPECT_TRUE(f.journal->empty());
    EXPECT_EQ(f.navigator->calls, std::vector<std::string>{"PlayTutorial"});
    EXPECT_EQ(f.tutorial->calls.back(), "PlayTutorial");
    EXPECT_TRUE(f.plays.empty());
}

// The connection is checked before play is blocked, so there is nothing to undo: the player stays
// in the lobby and the back key still closes it.
TEST(LobbyRoomEntry, NoInternetShowsItsPopUpAndChangesNothing) {
    RoomEntry f;
    f.online = false;
    f.service->PlayGame(0);
    EXPECT_EQ(f.genericPopUps->errorIds, std::vector<Framework::GenericErrorPopupId>{
                                             Framework::GenericErrorPopupId::NoInternet});
    EXPECT_TRUE(f.journal->empty());
    EXPECT_TRUE(f.plays.empty());
    EXPECT_TRUE(f.Registered());
}

TEST(LobbyRoomEntry, UnknownIdDoesNothing) {
    RoomEntry f;
    f.service->PlayGame(std::string("zzz"));
    // The lobby shows two rooms, so the valid positions are 0 and 1, and 7 lies past the end.
    f.service->PlayGame(7);
    EXPECT_TRUE(f.journal->empty());
    EXPECT_TRUE(f.plays.empty());
    EXPECT_TRUE(f.transparent->waitingCalls.empty());
    EXPECT_TRUE(f.Registered());
}

// The tapped room is found again by its game id in the fresh list.
TEST(LobbyRoomEntry, ListReorderedByTheRefreshStillEntersTheTappedRoom) {
    RoomEntry f;
    // The order changes during the refresh, after the tap was resolved. Position 0 is "b" in the
    // new list, so entering "a" shows that the position is not used a second time.
    f.showApi->fetchReply = Rx::Observable<>::Defer([&f] {
        f.showApi->showGames = {RoomEntry::Room("b"), RoomEntry::Room("a")};
        return Rx::Observable<>::ReturnUnit();
    });
    f.service->PlayGame(0);
    EXPECT_TRUE(f.Entered("a"));
    EXPECT_FALSE(f.Entered("b"));
}

// The arranging step is a plain function pointer, so the lambdas in the table cannot capture; they
// receive the fixture, already settled, as their argument.
struct EntryFailure {
    const char* name;
    void (*arrange)(RoomEntry&);
};

class LobbyRoomEntryFailure : public testing::TestWithParam<EntryFailure> {};

// Both failures must leave the lobby usable. Only the last value of each record counts here, since
// the indicators may have been switched on before the failure.
TEST_P(LobbyRoomEntryFailure, IsLoggedIndicatorsGoOffAndPlayIsAllowed) {
    RoomEntry f;
    GetParam().arrange(f);
    f.service->PlayGame(0);
    EXPECT_TRUE(f.log.HasLineContaining("ERROR|Room entry failed"));
    EXPECT_FALSE(f.Entered("a"));
    EXPECT_FALSE(f.transparent->waitingCalls.back());
    EXPECT_FALSE(f.hostLoading->calls.back());
    EXPECT_EQ(f.plays.back(), true);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LobbyRoomEntryFailure,
    testing::Values(EntryFailure{"RoomGone",
                                 [](RoomEntry& f) {
                                     // Here the refresh itself succeeds and the lookup by id
                                     // fails, as "a" is no longer in the list.
                                     f.showApi->fetchReply = Rx::Observable<>::Defer([&f] {
                                         f.showApi->showGames = {RoomEntry::Room("b")};
                                         return Rx::Observable<>::ReturnUnit();
                                     });
                                 }},
                    EntryFailure{"RefreshFailing",
                                 [](RoomEntry& f) {
                                     // Here the refresh ends in an error, so there is no fresh
                                     // list to look in.
                                     f.showApi->fetchReply =
                                         Rx::Observable<>::Throw(std::runtime_error("games down"));
                                 }}),
    [](const testing::TestParamInfo<EntryFailure>& info) { return info.param.name; });

// The entry is not the lobby's: unloaded while the code pop-up is open, it still enters the room, and raises
// nothing on the gone service.
TEST(LobbyRoomEntry, LobbyUnloadedMidEntryLetsTheEntryFinishWithoutTouchingIt) {
    RoomEntry f;
    f.showApi->showGames = {RoomEntry::Room("a", "1234")};
    // Holds the code pop-up open until the test emits, which leaves room to unload the lobby in
    // between.
    Rx::Subject<Rx::Unit> popUp;
    f.popUps.lobby->lobbyTokenReply = popUp.AsObservable();
    f.service->PlayGame(0);
    ASSERT_EQ(f.plays, std::vector<bool>{false});
    f.Stop();
    // Follows the order of a real pop-up: the code is submitted first, then the pop-up reports
    // that it is done and the entry goes on.
    f.popUps.lobby->lobbyTokenSubmit("1234");
    popUp.OnNext(Rx::Unit{});
    EXPECT_TRUE(f.Entered("a"));
    EXPECT_TRUE(f.hostLoading->calls.back());
}

}  // namespace
}  // namespace Tovak::Application::Testing
