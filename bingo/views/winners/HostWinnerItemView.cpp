/*
 * Fills the rows of winners lists from a bingo call. The base row sets place, name, colour and
 * avatar; TopWinnerView runs that first and then adds its badge and level. Rows can be reused, so
 * most values are written anew for each call.
 */
#include "bingo/views/winners/HostWinnerItemView.h"

#include <algorithm>
#include <string>

#include "framework/ui/FittedName.h"
#include "framework/utils/Utils.h"
#include "protocol/common/BingoCall.pb.h"

namespace Tovak::BingoClient {

void Views::HostWinner::HostWinnerItemView::SetData(const Api::BingoCall& call, int lowLevelPlayer) {
    // Without a valid place the text keeps what it showed before.
    if (call.place() > 0 && _placeText) {
        _placeText->SetText(std::to_string(call.place()));
    }
    if (_nameText) {
        SetName(Framework::FittedName(*_nameText, call.display_name(), _nameWidth));
    }
    SetNameColor(Framework::Utils::GetPlayerNameColor(call.player_id(), call.player_level(), lowLevelPlayer));
    if (Framework::Utils::IsPlayerBot(call.player_id())) {
        // The layout's own picture and frame, whatever player the row showed before it was reused.
        SetIcon(std::shared_ptr<Engine::Sprite>());
        SetFrame(std::shared_ptr<Engine::Sprite>(), Engine::Color::White());
        ClearTemplate();
        // Bots stop here, so the call's own picture and frame are not applied to them.
        return;
    }
    SetIcon(call.profile_picture());
    SetFrame(call.frame(), call.unlockable_frame());
}

void TopWinnerView::SetData(const Api::BingoCall& call, int lowLevelPlayer) {
    HostWinnerItemView::SetData(call, lowLevelPlayer);
    SetPlace(call.place());
    SetLevel(call.player_level());
}

void TopWinnerView::SetPlace(int place) {
    // This check also protects the subtraction below, where place 0 would wrap around to a huge
    // index.
    if (place <= 0 || _placeImages.empty()) {
        return;
    }
    // With three badges, place 2 gives index 1, and place 5 is held to 3 and gives index 2, the
    // last badge.
    const std::size_t shown = std::min(static_cast<std::size_t>(place), _placeImages.size()) - 1;
    for (std::size_t index = 0; index < _placeImages.size(); ++index) {
        if (_placeImages[index]) {
            _placeImages[index]->SetActive(index == shown);
        }
    }
}

void TopWinnerView::SetLevel(int level) {
    if (_levelText) {
        _levelText->SetText(std::to_string(level));
    }
}

}  // namespace Tovak::BingoClient
