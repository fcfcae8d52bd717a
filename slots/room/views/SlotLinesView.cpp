/*
 * Turns a spin's outcomes into pay lines drawn across the reels. Init() has to run first, with a
 * prefab set, because it makes the pool that SpawnLine() takes its lines from; without a pool
 * nothing is drawn. Spawned lines are remembered in _lines until DespawnLines() gives them back.
 */
#include "slots/room/views/SlotLinesView.h"

#include <string>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/room/views/SlotReelView.h"

namespace Tovak::SlotClient {

SlotLineView* SlotLinesView::SlotLineInstanceFactory::Create() const {
    if (!Prefab) {
        return nullptr;
    }
    Di::ISceneObject* parent = UnderTransform != nullptr ? &UnderTransform->Object() : nullptr;
    const std::shared_ptr<Di::ISceneObject> copy = Instantiator != nullptr
                                                       ? Instantiator->InstantiateTemplate(*Prefab, parent)
                                                       : Prefab->Instantiate(parent, {});
    Engine::SceneObject* object = Engine::SceneObject::From(copy.get());
    if (object == nullptr) {
        return nullptr;
    }
    // The copy goes to its parent's origin without rotation, whatever placement the template gave
    // it.
    object->Transform().SetLocalPosition(Engine::Vector3());
    object->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    return object->GetComponent<SlotLineView>();
}

void SlotLinesView::Init(const Di::Instantiator* instantiator, int linesCount) {
    _lines.clear();
    if (!_lineViewPrefab) {
        return;
    }
    // The maker keeps a copy of the factory with plain pointers to the instantiator and this
    // transform, so both must outlive the pool. linesCount limits the idle lines kept, not how
    // many can be drawn at once.
    SlotLineInstanceFactory factory{instantiator, _lineViewPrefab, &Object().Transform()};
    *_linePool = std::make_unique<SlotLineView::Pool>([factory] { return factory.Create(); }, linesCount);
}

void SlotLinesView::SpawnLines(const std::vector<std::shared_ptr<const ISlotOutcome>>& outcomes) {
    for (const auto& outcome : outcomes) {
        if (outcome != nullptr && outcome->SlotOutcomeType() == SlotOutcomeType::Regular) {
            SpawnLine(outcome->PaylineIndex(), outcome->Payline());
        }
    }
}

void SlotLinesView::SpawnLine(int lineIndex, const std::optional<std::vector<SlotCell>>& payline) {
    if (!payline || payline->empty() || !*_linePool || _reels.empty()) {
        return;
    }
    const int reels = static_cast<int>(_reels.size());
    // Every cell is checked before anything is spawned, so one bad cell drops the whole line
    // instead of drawing part of it. Valid rows run from 0 to VisibleRowsCount - 1.
    for (const SlotCell& cell : *payline) {
        if (cell.Reel < 0 || cell.Reel >= reels || !_reels[static_cast<std::size_t>(cell.Reel)] ||
            cell.Row < 0 || cell.Row >= VisibleRowsCount) {
            Framework::Log::Error(
                Core::Format("SlotLinesView::SpawnLine(): line {0} has the cell ({1}, {2}) off the reels",
                             lineIndex, cell.Reel, cell.Row));
            return;
        }
    }
    const SlotReelView* first = _reels.front().Get();
    const SlotReelView* last = _reels.back().Get();
    if (first == nullptr || last == nullptr) {
        return;
    }
    std::vector<Engine::Vector3> positions;
    // One point for each cell and one at each border: five cells give seven points.
    positions.reserve(payline->size() + 2);
    const Engine::Vector3 start = first->GetSymbolWorldPosition(payline->front().Row);
    const Engine::Vector3 left = _leftBorder ? _leftBorder->Position() : start;
    // The border gives x and z, the first reel the height of the first cell's row, so a line that
    // starts on that reel runs into it level. Without a border the point falls on the symbol
    // itself.
    positions.emplace_back(left.x, start.y, left.z);
    for (const SlotCell& cell : *payline) {
        positions.push_back(_reels[static_cast<std::size_t>(cell.Reel)]->GetSymbolWorldPosition(cell.Row));
    }
    const Engine::Vector3 end = last->GetSymbolWorldPosition(payline->back().Row);
    const Engine::Vector3 right = _rightBorder ? _rightBorder->Position() : end;
    positions.emplace_back(right.x, end.y, right.z);

    SlotLineView* line = (*_linePool)->Spawn();
    if (line == nullptr) {
        return;
    }
    line->SetData(positions, ColorOf(lineIndex));
    _lines.emplace_back(line);
}

void SlotLinesView::DespawnLines() {
    for (const Engine::Ref<SlotLineView>& line : _lines) {
        if (line && *_linePool) {
            (*_linePool)->Despawn(*line);
        }
    }
    // Cleared even when a line is gone or there is no pool, so a second call can't return the same
    // line again.
    _lines.clear();
}

Engine::Color SlotLinesView::ColorOf(int lineIndex) const {
    if (_colors.empty()) {
        return Engine::Color::White();
    }
    const int count = static_cast<int>(_colors.size());
    // The colours repeat, and adding count keeps a negative index in range, where % alone would
    // stay negative: with five colours, 7 gives 2 and -1 gives 4.
    return _colors[static_cast<std::size_t>((lineIndex % count + count) % count)];
}

void SlotLinesView::OnDestroy() {
    _lines.clear();
    // Dropping the pool destroys no line objects; those were made as children of this view's
    // object.
    _linePool->reset();
}

}  // namespace Tovak::SlotClient
