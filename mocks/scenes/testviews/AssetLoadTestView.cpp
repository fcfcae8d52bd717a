#include "mocks/scenes/testviews/AssetLoadTestView.h"

#include <exception>

#include "framework/assets/AssetLoadingHelper.h"
#include "platform/core/Console.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Mock {

using Framework::AssetLoadingHelper;

namespace {

// A loaded object as the console shows it.
std::string Named(const std::shared_ptr<Engine::SceneTemplate>& loaded) {
    return loaded != nullptr ? loaded->Root().Name() : "nothing";
}

}  // namespace

void AssetLoadTestView::OnCreate() {
    ADisposableView::OnCreate();
    *_cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    // Started and not awaited: the loads wait for it themselves.
    *initialization_ = AssetLoadingHelper::InitializeAsync().Subscribe([](const Rx::Unit&) {},
                                                                       [](std::exception_ptr) {}, [] {});
}

void AssetLoadTestView::OnDestroy() {
    initialization_->Dispose();
    _disposable->Dispose();
    ReleaseHeldHandle();
    ReleaseHeldObject();
    if (*_cancellationTokenSource != nullptr) {
        (*_cancellationTokenSource)->Dispose();
        _cancellationTokenSource->reset();
    }
    ADisposableView::OnDestroy();
}

void AssetLoadTestView::LoadAsyncOp() {
    Core::Console::Log("Start loading asyncOp");
    // The handle of the last direct load goes back before a new one takes its place.
    ReleaseHeldHandle();
    Engine::AssetHandle<Engine::SceneTemplate> handle =
        AssetLoadingHelper::Assets().LoadAssetAsync<Engine::SceneTemplate>(_address);
    handle.Completed([](const Engine::AssetHandle<Engine::SceneTemplate>& done) {
        Core::Console::Log("Completed " + done.DebugName());
    });
    *_asyncOp = handle;
    Core::Console::Log("Waiting for asyncOp=" + handle.DebugName());
    _disposable->Dispose();
    *_disposable = handle.ToObservable().ObserveOnMainThread().Subscribe(
        [name = handle.DebugName()](const std::shared_ptr<Engine::SceneTemplate>&) {
            Core::Console::Log("Loading done, asyncOp=" + name);
        },
        [](std::exception_ptr error) { Core::Console::Exception(error); }, [] {});
}

void AssetLoadTestView::ReleaseAsyncOp() {
    Core::Console::Log("Releasing operation");
    ReleaseHeldHandle();
}

void AssetLoadTestView::LoadObject() {
    Core::Console::Log("Start loading GO");
    ReleaseHeldObject();
    _disposable->Dispose();
    *_disposable = AssetLoadingHelper::LoadSceneObject(_address).Subscribe(
        [this](const std::shared_ptr<Engine::SceneTemplate>& loaded) {
            Core::Console::Log("Loading GO done");
            ReleaseHeldObject();
            *_go = loaded;
        },
        [](std::exception_ptr error) { Core::Console::Exception(error); },
        [] { Core::Console::Log("Sequence finished"); });
}

void AssetLoadTestView::ReleaseObject() {
    if (*_go == nullptr) {
        return;
    }
    Core::Console::Log("ReleaseObject " + Named(*_go));
    ReleaseHeldObject();
}

void AssetLoadTestView::ClearCache() {
    // The engine downloads nothing, so no download cache is kept to clear.
    Core::Console::Log("Cache cleared");
}

void AssetLoadTestView::DisposeSequence() {
    Core::Console::Log("DisposeSequence");
    _disposable->Dispose();
}

void AssetLoadTestView::LoadWithCancellationToken() {
    LoadWithToken((*_cancellationTokenSource)->Token());
}

void AssetLoadTestView::LoadWithNullCancellationToken() {
    LoadWithToken(Tasks::CancellationToken::None());
}

void AssetLoadTestView::LoadWithToken(Tasks::CancellationToken token) {
    Core::Console::Log("Start loading assets");
    const Engine::Ref<AssetLoadTestView> self(this);
    AssetLoadingHelper::LoadSceneObjectAsync(
        _address,
        [self, address = _address](std::shared_ptr<Engine::SceneTemplate> loaded) {
            Core::Console::Log("Loaded successfully " + address + " " + Named(loaded));
            if (AssetLoadTestView* view = self.Get()) {
                view->ReleaseHeldObject();
                *view->_go = std::move(loaded);
            } else {
                AssetLoadingHelper::ReleaseSceneObject(loaded);
            }
        },
        nullptr, std::move(token));
}

void AssetLoadTestView::CancelToken() {
    Core::Console::Log("Cancel token");
    (*_cancellationTokenSource)->Cancel();
    (*_cancellationTokenSource)->Dispose();
    *_cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>();
}

void AssetLoadTestView::LoadCancelTest() {
    LoadWithCancellationToken();
    CancelToken();
}

void AssetLoadTestView::ReleaseHeldHandle() {
    if (_asyncOp->IsValid()) {
        _asyncOp->Release();
    }
    *_asyncOp = {};
}

void AssetLoadTestView::ReleaseHeldObject() {
    AssetLoadingHelper::ReleaseSceneObject(*_go);
    _go->reset();
}

}  // namespace Tovak::Mock
