/*
 * Builds a made-up call from one random draw and passes it through the same method that takes a
 * ready-made call. That method adds nothing when the list reference gives no view.
 */
#include "mocks/scenes/testviews/WinnerListTester.h"

#include "bingo/views/winners/WinnerListView.h"
#include "platform/core/Random.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::Mock {

namespace {

constexpr int DrawBound = 500;

}  // namespace

void WinnerListTester::ShowRandomWinner(int place) {
    Core::Random& draws = random != nullptr ? *random : Core::Random::Shared();
    const int r = draws.Next(DrawBound);
    Api::BingoCall call;
    call.set_display_name("Random-" + std::to_string(r));
    call.set_profile_picture("profile://1");
    call.set_place(place);
    call.set_player_id("bot");
    // Integer division: a draw of 257 gives level 25, and draws below 10 give level 0.
    call.set_player_level(r / 10);
    call.set_frame(Api::PlayerFrameWhite);
    ShowWinner(call);
}

void WinnerListTester::ShowWinner(const Api::BingoCall& call) {
    if (BingoClient::WinnerListView* list = _winnerList.Get()) {
        list->AddItem(call);
    }
}

}  // namespace Tovak::Mock
