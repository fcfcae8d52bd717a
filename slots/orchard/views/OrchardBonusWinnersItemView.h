#pragma once

#include <string>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class ProfileAvatarSpriteRendererView;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// One row of the bonus round's winners board: the player's avatar with name and level, and the score.
class OrchardBonusWinnersItemView final : public Engine::Component {
public:
    // Set in the template.
    Engine::Ref<Framework::ProfileAvatarSpriteRendererView> _avatarView;
    Engine::Ref<Engine::AText> _scoreText;
    // The name's full size and the width it may take before the score.
    float _nameSize = 3.6f;
    float _nameWidth = 3.9f;
    using Level = Di::Level<OrchardBonusWinnersItemView>;
    using References = Engine::References<&OrchardBonusWinnersItemView::_avatarView,
                                          &OrchardBonusWinnersItemView::_scoreText>;

    Framework::ProfileAvatarSpriteRendererView* Avatar() const { return _avatarView.Get(); }
    // Shows the row; the name is shown as written, never as markup; the score with thousands separators.
    void SetData(const std::string& displayName, int level, int score);
};

}  // namespace Tovak::SlotClient
