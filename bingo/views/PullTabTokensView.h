#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::BingoClient {

// The pull-tab tickets the offered package brings: the ticket icon while the pull-tab party runs, lit
// with its count when the package brings any, greyed without.
class PullTabTokensView final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::SceneObject> _textParent;
    Engine::Ref<Engine::AText> _countText;
    Engine::Ref<Engine::SpriteRenderer> _iconImage;
    Engine::Color _inactiveColor = Engine::Color(0.55f, 0.5f, 0.65f, 1);
    using Level = Di::Level<PullTabTokensView>;
    using References = Engine::References<&PullTabTokensView::_textParent, &PullTabTokensView::_countText,
                                          &PullTabTokensView::_iconImage>;

    void Set(int amount, bool serviceActive);
};

}  // namespace Tovak::BingoClient
