#pragma once

#include <memory>
#include <vector>

#include "bingo/views/winners/IWinnerList.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::BingoClient {

// The round's first winners as larger entries in a grid, up to its maximum; the winners view then goes on
// with the list. The entries are made through the container, so that their injections run.
class TopWinners : public Framework::ADisposableView, public IWinnerList {
public:
    int _maxTopWinners = 3;
    Engine::Ref<Engine::SceneObject> _grid;
    std::shared_ptr<Engine::SceneTemplate> _topWinnerTemplate;
    using Level = Di::Level<TopWinners, Framework::ADisposableView>;
    using References = Engine::References<&TopWinners::_grid>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator) { _instantiator = std::move(instantiator); }
    using Injection = Di::Method<&TopWinners::Init>;

    bool HasSpace() const { return static_cast<int>(_winners->size()) < _maxTopWinners; }
    int Count() const { return static_cast<int>(_winners->size()); }

    void AddItem(const Api::BingoCall& call) override;
    void Clear() override;

private:
    Engine::NotCopied<std::vector<Engine::Ref<Engine::SceneObject>>> _winners;
    std::shared_ptr<Di::Instantiator> _instantiator;
};

}  // namespace Tovak::BingoClient
