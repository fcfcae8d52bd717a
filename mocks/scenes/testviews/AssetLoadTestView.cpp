/*
 * Loads the asset at one address by three routes and keeps the result until a new load, a release
 * or the view's end. The direct load keeps a handle, while the stream load and the token loads
 * share one held object. The direct and the stream load also share one subscription, so starting
 * either silences the other; token loads run outside it and are stopped through their token. The
 * token source is made in OnCreate, so a token load or a cancel needs that to have run.
 */
#include "mocks/scenes/testviews/AssetLoadTestView.h"

#include <exception>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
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
    // Subscriptions end before anything is given back; otherwise the stream load could still store
    // an object after the release.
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
    Framework::Log::Info("Start loading asyncOp");
    // The handle of the last direct load goes back before a new one takes its place.
    ReleaseHeldHandle();
    Engine::AssetHandle<Engine::SceneTemplate> handle =
        AssetLoadingHelper::Assets().LoadAssetAsync<Engine::SceneTemplate>(_address);
    handle.Completed([](const Engine::AssetHandle<Engine::SceneTemplate>& done) {
        Framework::Log::Info("Completed " + done.DebugName());
    });
    *_asyncOp = handle;
    Framework::Log::Info("Waiting for asyncOp=" + handle.DebugName());
    // Ends the listener of the previous load, including a stream load still under way. The new
    // listener captures the handle's name as text, so it keeps no copy of the handle itself.
    _disposable->Dispose();
    *_disposable = handle.ToObservable().ObserveOnMainThread().Subscribe(
        [name = handle.DebugName()](const std::shared_ptr<Engine::SceneTemplate>&) {
            Framework::Log::Info("Loading done, asyncOp=" + name);
        },
        [](std::exception_ptr error) { Framework::Log::Error(error); }, [] {});
}

void AssetLoadTestView::ReleaseAsyncOp() {
    Framework::Log::Info("Releasing operation");
    ReleaseHeldHandle();
}

void AssetLoadTestView::LoadObject() {
    Framework::Log::Info("Start loading GO");
    ReleaseHeldObject();
    _disposable->Dispose();
    *_disposable = AssetLoadingHelper::LoadSceneObject(_address).Subscribe(
        [this](const std::shared_ptr<Engine::SceneTemplate>& loaded) {
            Framework::Log::Info("Loading GO done");
            // Released again although LoadObject did so at its start: a token load may have stored
            // an object while this one was running.
            ReleaseHeldObject();
            *_go = loaded;
        },
        [](std::exception_ptr error) { Framework::Log::Error(error); },
        [] { Framework::Log::Info("Sequence finished"); });
}

void AssetLoadTestView::ReleaseObject() {
    // Makes a repeated release do nothing, not even log.
    if (*_go == nullptr) {
        return;
    }
    Framework::Log::Info("ReleaseObject " + Named(*_go));
    ReleaseHeldObject();
}

void AssetLoadTestView::ClearCache() {
    // The engine downloads nothing, so no download cache is kept to clear.
    Framework::Log::Info("Cache cleared");
}

void AssetLoadTestView::DisposeSequence() {
    Framework::Log::Info("DisposeSequence");
    // Stops only the reporting of the direct load or the stream load; what is already held stays
    // held, and token loads go on.
    _disposable->Dispose();
}

void AssetLoadTestView::LoadWithCancellationToken() {
    LoadWithToken((*_cancellationTokenSource)->Token());
}

void AssetLoadTestView::LoadWithNullCancellationToken() {
    // CancelToken cannot reach this load, as it carries no token of the view's source.
    LoadWithToken(Tasks::CancellationToken::None());
}

void AssetLoadTestView::LoadWithToken(Tasks::CancellationToken token) {
    Framework::Log::Info("Start loading assets");
    // The load can finish after the view is gone, so the callback holds a reference it can test,
    // and its own copy of the address, rather than a bare this.
    const Engine::Ref<AssetLoadTestView> self(this);
    AssetLoadingHelper::LoadSceneObjectAsync(
        _address,
        [self, address = _address](std::shared_ptr<Engine::SceneTemplate> loaded) {
            Framework::Log::Info("Loaded successfully " + address + " " + Named(loaded));
            if (AssetLoadTestView* view = self.Get()) {
                view->ReleaseHeldObject();
                *view->_go = std::move(loaded);
            } else {
                // With no view left to hold the object, it goes back here, or nobody would release
                // it.
                AssetLoadingHelper::ReleaseSceneObject(loaded);
            }
        },
        nullptr, std::move(token));
}

void AssetLoadTestView::CancelToken() {
    // Loads under way keep the token they were given and see the cancel. The new source is for
    // later loads, since a cancelled one stays cancelled.
    Framework::Log::Info("Cancel token");
    (*_cancellationTokenSource)->Cancel();
    (*_cancellationTokenSource)->Dispose();
    *_cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>();
}

void AssetLoadTestView::LoadCancelTest() {
    // The load must take its token first; after the cancel it would get one from the new source
    // and run to its end.
    LoadWithCancellationToken();
    CancelToken();
}

void AssetLoadTestView::ReleaseHeldHandle() {
    // An empty handle is skipped, and the held one is emptied afterwards, so calling this twice
    // releases once.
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
