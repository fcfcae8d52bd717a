#pragma once

#include <functional>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class LineRenderer;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

// One drawn pay line: a polyline across the reels with an ornament at each end.
class SlotLineView final : public Framework::ADisposableView {
public:
    // The idle lines of a lines view: a spawned line is activated, a returned one deactivated; at most
    // maxSize idle lines are kept, and a new one is made one at a time when none is idle.
    class Pool final {
    public:
        Pool(std::function<SlotLineView*()> make, int maxSize) : _make(std::move(make)), _maxSize(maxSize) {}

        // Null when the maker made none.
        SlotLineView* Spawn();
        void Despawn(SlotLineView& line);

        int IdleCount() const { return static_cast<int>(_idle.size()); }
        int MadeCount() const { return _made; }

    private:
        std::function<SlotLineView*()> _make;
        int _maxSize;
        std::vector<Engine::Ref<SlotLineView>> _idle;
        int _made = 0;
    };

    // Set in the template.
    Engine::Ref<Engine::LineRenderer> _line;
    Engine::Ref<Engine::Transform> _head;
    Engine::Ref<Engine::Transform> _tail;

    using Level = Di::Level<SlotLineView, Framework::ADisposableView>;
    using References = Engine::References<&SlotLineView::_line, &SlotLineView::_head, &SlotLineView::_tail>;

    // The world positions, in the line object's space, drawn in the colour at both ends; the ornaments on the
    // first and the last.
    void SetData(const std::vector<Engine::Vector3>& positions, Engine::Color color);
};

}  // namespace Tovak::SlotClient
