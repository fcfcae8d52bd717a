/*
 * Fills one friend's slot from the server's message and makes the slot visible. The daub picks are
 * copied, so they stay readable after the message is gone, and the score can be rewritten alone.
 */
#include "slots/orchard/views/OrchardBonusScratchFriendView.h"

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/SlotRoomBonusRoundFriend.pb.h"
#include "slots/orchard/views/NameFit.h"

namespace Tovak::SlotClient {

void OrchardBonusScratchFriendView::SetData(const Api::SlotRoomBonusRoundFriend& data) {
    Object().SetActive(true);
    _additionalDaubIndexes.assign(data.additional_daub_indexes().begin(),
                                  data.additional_daub_indexes().end());
    SetScore(data.score());
    if (Framework::ProfileAvatarSpriteRendererView* avatar = _avatarView.Get()) {
        avatar->SetName(Engine::RichText::Escape(data.base_player_info().display_name()));
        // The text is set before the label goes to FitName, which gets the full size again at each
        // SetData, whatever the previous name was.
        if (avatar->_name) {
            FitName(*avatar->_name, _nameSize, _nameWidth);
        }
    }
}

void OrchardBonusScratchFriendView::SetScore(int score) {
    if (_score) {
        _score->SetText(Core::Format("Score: {0}", score));
    }
}

}  // namespace Tovak::SlotClient
