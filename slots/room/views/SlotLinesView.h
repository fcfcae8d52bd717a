#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/engine/views/ISlotLinesView.h"
#include "slots/room/views/SlotLineView.h"

namespace Tovak::Engine {
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class SlotReelView;

// The winning pay lines over the reels, one coloured line per winning outcome, from a pool of lines. A line
// starts at the left border at its first cell's height, runs through the centre of each of its cells and
// ends at the right border at its last cell's height.
class SlotLinesView final : public Engine::Component, public ISlotLinesView {
public:
    // Makes the pool's lines: copies of the template under the lines view, through the container when one
    // is given, at position zero with no rotation.
    struct SlotLineInstanceFactory {
        const Di::Instantiator* Instantiator = nullptr;
        std::shared_ptr<Engine::SceneTemplate> Prefab;
        Engine::Transform* UnderTransform = nullptr;

        SlotLineView* Create() const;
    };

    // Set in the template.
    std::shared_ptr<Engine::SceneTemplate> _lineViewPrefab;
    std::vector<Engine::Color> _colors;
    Engine::Ref<Engine::Transform> _leftBorder;
    Engine::Ref<Engine::Transform> _rightBorder;
    std::vector<Engine::Ref<SlotReelView>> _reels;

    using Level = Di::Level<SlotLinesView>;
    using References =
        Engine::References<&SlotLinesView::_leftBorder, &SlotLinesView::_rightBorder, &SlotLinesView::_reels>;

    // ISlotLinesView
    void Init(const Di::Instantiator* instantiator, int linesCount) override;
    // The lines of the Regular outcomes, in order.
    void SpawnLines(const std::vector<std::shared_ptr<const ISlotOutcome>>& outcomes) override;
    // Nothing for a missing or empty payline, and nothing (logged) for a cell off the reels.
    void SpawnLine(int lineIndex, const std::optional<std::vector<SlotCell>>& payline) override;
    void DespawnLines() override;

    // What tests and pictures read.
    const std::vector<Engine::Ref<SlotLineView>>& Lines() const { return _lines; }
    const SlotLineView::Pool* LinePool() const { return _linePool->get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Color ColorOf(int lineIndex) const;

    std::vector<Engine::Ref<SlotLineView>> _lines;
    Engine::NotCopied<std::unique_ptr<SlotLineView::Pool>> _linePool;
};

}  // namespace Tovak::SlotClient
