/*
 * Fills one winner's entry. Show and ShowOwn both set the frame, then the picture, and end in
 * SetData with the winner's own name and level; they differ in where frame and picture come from.
 * A part whose reference is not set is skipped, so an entry may lack its avatar or a text.
 */
#include "room/views/showgames/WinnerItemView.h"

#include <utility>

#include "framework/ui/FittedName.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::Application::Views {

void WinnerItemView::SetData(const std::string& name, int level) {
    if (_nameText) {
        // Fitted against the text that will show it, so the cut follows that text's own measure.
        _nameText->SetText(Framework::FittedName(*_nameText, name, _nameWidth));
    }
    if (_levelText) {
        _levelText->SetText(std::to_string(level));
    }
}

void WinnerItemView::SetFrame(Api::ItemId frame, int unlockableFrame) {
    if (_faceImage) {
        _faceImage->SetFrame(frame, unlockableFrame);
    }
}

void WinnerItemView::SetTexture(std::shared_ptr<Engine::Sprite> sprite) {
    if (_faceImage) {
        _faceImage->SetIcon(std::move(sprite));
    }
}

void WinnerItemView::Show(const Api::RewardWinner& winner) {
    SetFrame(winner.frame(), winner.unlockable_frame());
    if (_faceImage) {
        _faceImage->SetIcon(winner.profile_picture());
    }
    SetData(winner.display_name(), winner.player_level());
}

void WinnerItemView::ShowOwn(const Api::RewardWinner& winner, const IPlayerViewModel& player) {
    SetFrame(player.ProfileFrame(), player.UnlockableProfileFrame());
    // One copy of the pointer serves both the test and the set, so they speak of the same picture.
    if (_faceImage) {
        // The address asked for (none stops a request still open), then the loaded picture over it.
        const std::shared_ptr<Engine::Sprite> picture = player.ProfileImage();
        _faceImage->SetIcon(picture != nullptr ? std::string() : player.ProfileImageUrl());
        if (picture != nullptr) {
            _faceImage->SetIcon(picture);
        }
    }
    SetData(winner.display_name(), winner.player_level());
}

}  // namespace Tovak::Application::Views
