/*
 * Records what code under test asks of its symbol pools, with no template or scene object needed.
 * The factory hands its own call list to the pools it makes, so creation, spawns, returns and
 * resizes appear in one sequence. Spawned views are bare components carrying just the symbol's
 * hash and the spawned mark.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Transform.h"
#include "slots/solo/ISymbolViewPool.h"
#include "slots/solo/SymbolView.h"

namespace Tovak::Slots::Testing {

using Calls = std::shared_ptr<std::vector<std::string>>;

// A pool that makes views as the real one would name and mark them, recording "Spawn(code)",
// "Despawn(code)" and "Resize(code, n)".
class FakePool final : public ISymbolViewPool {
public:
    FakePool(std::string code, int hash, Calls calls)
        : code(std::move(code)), hash(hash), calls(std::move(calls)) {}

    SymbolView* Spawn() override {
        calls->push_back("Spawn(" + code + ")");
        // Every spawn makes a new view and a returned one is not reused. The pool owns them
        // through unique_ptr, so pointers handed out earlier stay valid when the vector grows.
        views.push_back(std::make_unique<SymbolView>());
        views.back()->SetSymbolHash(hash);
        views.back()->SetDespawned(false);
        return views.back().get();
    }
    void Despawn(SymbolView& view) override {
        calls->push_back("Despawn(" + code + ")");
        view.SetDespawned(true);
    }
    void Resize(int poolSize) override {
        // Recorded only; no view is made or dropped.
        calls->push_back("Resize(" + code + ", " + std::to_string(poolSize) + ")");
    }

    std::string code;
    int hash;
    Calls calls;
    std::vector<std::unique_ptr<SymbolView>> views;
};

// Records "CreatePool(code, hash, root name)" and "Destroy(hash)".
class FakePoolFactory final : public ISymbolViewPoolFactory {
public:
    std::unique_ptr<ISymbolViewPool> CreatePool(const std::shared_ptr<Di::ISceneTemplate>& /*prefab*/,
                                                int hash, const std::string& code,
                                                Engine::Transform* root) override {
        // A null root is written as a dash, as in "CreatePool(A, 0, -)".
        calls->push_back("CreatePool(" + code + ", " + std::to_string(hash) + ", " +
                         (root != nullptr ? root->Object().Name() : std::string("-")) + ")");
        return std::make_unique<FakePool>(code, hash, calls);
    }
    void Destroy(SymbolView& view) override {
        calls->push_back("Destroy(" + std::to_string(view.SymbolHash()) + ")");
    }

    Calls calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Slots::Testing
