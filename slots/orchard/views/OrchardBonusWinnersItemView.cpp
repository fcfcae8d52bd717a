/*
 * Fills one row of the winners board; the score and the avatar are checked apart, so a row that
 * lacks one still shows the other.
 */
#include "slots/orchard/views/OrchardBonusWinnersItemView.h"

#include "framework/avatars/ProfileAvatarSpriteRendererView.h"
#include "framework/formatting/NumberFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/RichText.h"
#include "slots/orchard/views/NameFit.h"

namespace Tovak::SlotClient {

void OrchardBonusWinnersItemView::SetData(const std::string& displayName, int level, int score) {
    Object().SetActive(true);
    if (_scoreText) {
        _scoreText->SetText(Framework::FormatN0(static_cast<double>(score)));
    }
    if (Framework::ProfileAvatarSpriteRendererView* avatar = _avatarView.Get()) {
        avatar->SetName(Engine::RichText::Escape(displayName));
        if (avatar->_name) {
            // Comes after SetName, so that the fit is made for the new name and not for the row's
            // previous one.
            FitName(*avatar->_name, _nameSize, _nameWidth);
        }
        avatar->SetLevel(level);
    }
}

}  // namespace Tovak::SlotClient
