#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class SlotRoomBonusRoundFriend;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class ProfileAvatarSpriteRendererView;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// A friend who joined the player's bonus round: avatar, name, score, and the pick numbers at which the friend
// daubs a cell for the player.
class OrchardBonusScratchFriendView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Framework::ProfileAvatarSpriteRendererView> _avatarView;
    Engine::Ref<Engine::AText> _score;
    // The name's full size and the width it may take.
    float _nameSize = 3.2f;
    float _nameWidth = 2.7f;
    using Level = Di::Level<OrchardBonusScratchFriendView>;
    using References = Engine::References<&OrchardBonusScratchFriendView::_avatarView,
                                          &OrchardBonusScratchFriendView::_score>;

    Framework::ProfileAvatarSpriteRendererView* Avatar() const { return _avatarView.Get(); }
    const std::vector<int>& AdditionalDaubIndexes() const { return _additionalDaubIndexes; }

    // Shows the slot with the friend's name (shown as written, never as markup), score and daub picks.
    void SetData(const Api::SlotRoomBonusRoundFriend& data);
    // "Score: {0}".
    void SetScore(int score);

private:
    std::vector<int> _additionalDaubIndexes;
};

}  // namespace Tovak::SlotClient
