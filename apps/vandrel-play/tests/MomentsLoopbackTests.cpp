// The moments end to end over the local back end: a returning player's welcome pack after its intro, and a
// won round's pack opened after the round reward's pop-up, the cards of each then counted in the album.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/RoomArea.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsPackRewardPopUpView.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
using PackPopUp = Application::Views::MomentsPackRewardPopUpView;

// The pack opened and dealt, then sent away; the ids of its cards.
std::vector<std::string> OpenThePack(Testing::RoundLoopbackClient& client, const std::string& tail) {
    // Returns an empty list when no pack is open, which then fails the caller's check on the
    // number of cards. EXPECT is used throughout because a fatal ASSERT cannot return from a
    // function that yields a value.
    std::vector<std::string> ids;
    PackPopUp* pack = client.OpenPopUp<PackPopUp>();
    EXPECT_NE(pack, nullptr) << tail;
    if (pack == nullptr) {
        return ids;
    }
    // The confirm button showing is the sign that the cards are dealt. ActiveInHierarchy also
    // needs the button's parents to be active, so a button inside a hidden group does not count.
    EXPECT_TRUE(client.RunUntil(
        [pack] { return pack->_confirmButton && pack->_confirmButton->Object().ActiveInHierarchy(); }, 600))
        << tail;
    // The ids are read before the click below, while the pop-up and its card views still exist.
    // Views without a card are skipped, and a repeated id is kept, so the list's length is the
    // number of cards dealt.
    for (Application::Views::MomentsCardView* card : pack->Cards()) {
        if (card->Card() != nullptr) {
            ids.push_back(card->Card()->card_id());
        }
    }
    pack->_confirmButton->OnClick().Raise();
    // Waits until the pop-up is gone, so the caller goes on with the pack closed.
    EXPECT_TRUE(client.RunUntil([&client] { return client.OpenPopUp<PackPopUp>() == nullptr; }, 600)) << tail;
    return ids;
}

// The collected counter of the first card with this id, in whichever set it lies. A card missing
// from the album gives 0, the same as one listed but not collected, so a check for at least 1
// fails in both cases.
int Copies(const Api::MomentsAlbumResponse& album, const std::string& cardId) {
    for (const Api::MomentsSet& set : album.sets()) {
        for (const Api::MomentsCard& card : set.cards()) {
            if (card.card_id() == cardId) {
                return card.collected_counter();
            }
        }
    }
    return 0;
}

// The player's state is set up on the backend before the client starts, so the first lobby already
// sees a returning player with the moments on.
TEST(MomentsLoopbackTests, AReturningPlayersLobbyShowsTheWelcomePacksIntroThenThePack) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    backend.Area<Backend::MomentsArea>().SetStatus(true, false, 0);
    // A player with rounds played before: only then does the lobby run its pop-ups, the welcome pack's among
    // them (a first lobby leaves it for a later one).
    backend.State().player.roundsPlayed = 3;
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto tail = [&log] { return Testing::RoundLoopbackClient::Tail(log); };
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();

    // The welcome pack, when the lobby shows it (behind the lobby's earlier pop-ups, closed as a player
    // closes them): its intro, then the pack.
    using Intro = Application::MomentsIntroPopUpView;
    // The condition does work as well as test: each time it is polled without finding the intro or
    // the pack, it closes at most one other pop-up and reports false, so the run goes on to the
    // next.
    ASSERT_TRUE(client.RunUntil(
        [&] {
            // The pack ends the wait too, so a pack that came without its intro fails at once on
            // the intro check below instead of running to the limit.
            if (client.OpenPopUp<Intro>() != nullptr || client.OpenPopUp<PackPopUp>() != nullptr) {
                return true;
            }
            for (Framework::GenericPopUpView* other : client.OpenPopUps()) {
                // A pop-up without a close button is dismissed by its confirm button. Either may
                // be missing or not yet showing, in which case the next pop-up is tried.
                Engine::Button* close =
                    other->_closeButton ? other->_closeButton.Get() : other->_confirmButton.Get();
                if (close != nullptr && close->Object().ActiveInHierarchy()) {
                    close->OnClick().Raise();
                    // One click a poll: closing a pop-up can change which are open, so the list is
                    // asked for afresh next time.
                    break;
                }
            }
            return false;
        },
        1200))
        << tail();
    Intro* intro = client.OpenPopUp<Intro>();
    ASSERT_NE(intro, nullptr) << "the welcome pack comes after its intro";
    intro->_confirmButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<PackPopUp>() != nullptr; }, 600)) << tail();
    const std::vector<std::string> cards = OpenThePack(client, tail());
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(Backend::MomentsArea::WelcomePackCards));
    // Read from the backend after the pack is closed, so the check is on what the backend has
    // recorded, not on what the client displays.
    const Api::MomentsAlbumResponse album = backend.Area<Backend::MomentsArea>().Album();
    for (const std::string& card : cards) {
        // At least 1, not exactly 1: a pack holding the same card twice passes as well.
        EXPECT_GE(Copies(album, card), 1) << card;
    }
}

// The round is scheduled before the client starts, then won, then finished by the backend. The
// reward's pop-up must be confirmed before the pack is awaited.
TEST(MomentsLoopbackTests, ARoundRewardsPackOpensAfterItsPopUpAndItsCardsAreInTheAlbum) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    backend.Area<Backend::MomentsArea>().SetStatus(true, false, 0);
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto in = [&client](double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    };
    const auto tail = [&log] { return Testing::RoundLoopbackClient::Tail(log); };
    backend.Room().ScheduleRound(in(60));
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();

    // An ASSERT failing inside the helper returns only from the helper; this wrapper stops the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(client.PlayAndWinARound()) << tail();
    // The clock is read again here, so the 70 seconds count from the finish: with the clock at 90
    // s it gives 160 s, whatever time the first round was scheduled for.
    backend.Room().FinishRound({{"Guest 1", 1, 1200}, {"Bob", 2, 600}}, in(70));
    using RoundPopUp = Application::Views::RoundRewardPopupView;
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<RoundPopUp>() != nullptr; }, 1200)) << tail();
    // Checked at the moment the reward's pop-up is first seen and before it is confirmed, which is
    // when a pack opened too early would show.
    EXPECT_EQ(client.OpenPopUp<PackPopUp>(), nullptr) << "the pack waits for the round reward's pop-up";
    RoundPopUp& reward = *client.OpenPopUp<RoundPopUp>();
    // The button may not be active as soon as the pop-up opens, so the click waits for it.
    ASSERT_TRUE(client.RunUntil([&] { return reward._confirmButton->Object().ActiveSelf(); }, 300)) << tail();
    reward._confirmButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<PackPopUp>() != nullptr; }, 1200)) << tail();
    const std::vector<std::string> cards = OpenThePack(client, tail());
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(Backend::MomentsArea::RoundPackCards));
    const Api::MomentsAlbumResponse album = backend.Area<Backend::MomentsArea>().Album();
    for (const std::string& card : cards) {
        EXPECT_GE(Copies(album, card), 1) << card;
    }
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
