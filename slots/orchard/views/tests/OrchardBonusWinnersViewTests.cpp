/*
 * Raises leaderboard events on the fake model and checks what the winners board shows, how it
 * closes and when the player is sent on to the main room. The fixture builds the board under the
 * shared root and initialises it with the fake audio, model and chat, so effects outside the view
 * are read from recorded calls. Closing is tested by button and by timeout, each with the room
 * closing and not closing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "slots/orchard/views/OrchardBonusRoundTemplates.h"
#include "slots/orchard/views/OrchardBonusWinnersItemView.h"
#include "slots/orchard/views/OrchardBonusWinnersView.h"
#include "slots/orchard/views/tests/OrchardBonusRoundFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::BonusRoundFixture;
using Players = ISlotViewModel::List<Api::SlotRoomBonusRoundTopPlayer>;

// The display name and level go into the nested extended player info, while position and score sit
// on the player itself.
std::shared_ptr<const Api::SlotRoomBonusRoundTopPlayer> Player(const std::string& name, int position,
                                                               int score, int level) {
    auto player = std::make_shared<Api::SlotRoomBonusRoundTopPlayer>();
    player->mutable_extended_player_info()->set_display_name(name);
    player->mutable_extended_player_info()->set_level(level);
    player->set_position(position);
    player->set_score(score);
    return player;
}

struct WinnersFixture : BonusRoundFixture {
    WinnersFixture() {
        winners = &OrchardBonusRoundTemplates::Winners(*root);
        winners->Init(Di::Optional<Framework::IAudioService>(audio));
        // The board has to be bound to the model before a test raises the leaderboard event, so
        // this is done in the constructor.
        winners->InitWinners(model, {}, Di::Optional<Application::IChatService>(chat));
        Step();
    }
    OrchardBonusWinnersItemView& Row(int i) { return *winners->_items[static_cast<std::size_t>(i)]; }
    int State() const { return winners->_animator->GetInteger("state"); }

    OrchardBonusWinnersView* winners = nullptr;
};

TEST(OrchardBonusWinnersViewTest, TheBoardListsThePlayersByPositionAndHidesTheRestOfItsRows) {
    WinnersFixture f;
    // The second-placed player is listed first on purpose: Mira must still land in row 0, which
    // shows that rows follow the position and not the order received.
    f.model->bonusRoundLeaderboardReceived.Raise(
        Players{Player("<color=red>Eve</color>", 2, 980, 12), Player("Mira", 1, 12500, 31)});
    EXPECT_EQ(f.State(), 1);
    EXPECT_EQ(f.chat->calls, std::vector<std::string>{"HideChatPanel"});
    EXPECT_EQ(f.Row(0).Avatar()->_name->PlainText(), "Mira");
    EXPECT_EQ(f.Row(0)._scoreText->Text(), "12,500");
    EXPECT_EQ(f.Row(0).Avatar()->_level->Text(), "31");
    // Player names are shown as written, never as markup.
    EXPECT_EQ(f.Row(1).Avatar()->_name->PlainText(), "<color=red>Eve</color>");
    // Two players fill rows 0 and 1, and rows 2 to 4 must be inactive.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.Row(i).Object().ActiveSelf(), i < 2) << i;
    }
    f.Run(0.5);
    f.Shoot("bonus-winners");
}

TEST(OrchardBonusWinnersViewTest, EveryCloseOfTheBoardGoesOnToTheMainRoomWhileTheRoomCloses) {
    struct Case {
        bool byButton;
        bool closing;
    };
    // All four pairings run on a fresh fixture, so neither timers nor recorded calls carry over
    // between them.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        WinnersFixture f;
        f.model->isRoomClosing = c.closing;
        f.model->bonusRoundLeaderboardReceived.Raise(Players{Player("Mira", 1, 12500, 31)});
        if (c.byButton) {
            f.Run(1);
            f.winners->_closeButton->Press();
            EXPECT_EQ(f.State(), 0);
        } else {
            // Left alone, the board closes about 3 s after the event: still open at 2.9 s, closed
            // at 3.1 s.
            f.Run(2.9);
            EXPECT_EQ(f.State(), 1);
            f.Run(0.2);
            EXPECT_EQ(f.State(), 0);
        }
        EXPECT_EQ(f.chat->calls.back(), "ShowChatPanel");
        // The join follows the close by about one second, so there is none after 0.9 s and one
        // after 1.1 s, provided the room is closing.
        f.Run(0.9);
        EXPECT_EQ(f.Count("JoinMainRoom"), 0u);
        f.Run(0.2);
        EXPECT_EQ(f.Count("JoinMainRoom"), c.closing ? 1u : 0u) << c.byButton << c.closing;
        // After a press at 1 s this wait reaches about 5.1 s, past the 3 s timeout, so a timeout
        // left running would show up as a second join.
        f.Run(3);
        EXPECT_EQ(f.Count("JoinMainRoom"), c.closing ? 1u : 0u) << c.byButton << c.closing;
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
