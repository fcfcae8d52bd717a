#pragma once

#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/engine/assets/AssetHandle.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// Tries the addressable assets by hand on one address: the engine's direct load and its handle, the
// framework's stream load, its callback load with and without a cancellation token, releases and the
// sequence's disposal. Every step prints its lines to the console. It holds at most one handle, one object
// and one subscription, and gives each back before a new load takes its place (and when it is destroyed).
class AssetLoadTestView final : public Framework::ADisposableView {
public:
    std::string _address;

    void LoadAsyncOp();
    void ReleaseAsyncOp();
    void LoadObject();
    void ReleaseObject();
    void ClearCache();
    void DisposeSequence();
    void LoadWithCancellationToken();
    void LoadWithNullCancellationToken();
    void CancelToken();
    void LoadCancelTest();

    // What it holds, for a look from outside.
    const Engine::AssetHandle<Engine::SceneTemplate>& AsyncOp() const { return *_asyncOp; }
    const std::shared_ptr<Engine::SceneTemplate>& HeldObject() const { return *_go; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void LoadWithToken(Tasks::CancellationToken token);
    void ReleaseHeldHandle();
    void ReleaseHeldObject();

    Engine::NotCopied<Engine::AssetHandle<Engine::SceneTemplate>> _asyncOp;
    Engine::NotCopied<std::shared_ptr<Engine::SceneTemplate>> _go;
    Engine::NotCopied<Rx::Disposable> _disposable;
    Engine::NotCopied<std::unique_ptr<Tasks::CancellationTokenSource>> _cancellationTokenSource;
    Engine::NotCopied<Rx::Disposable> initialization_;
};

}  // namespace Tovak::Mock
