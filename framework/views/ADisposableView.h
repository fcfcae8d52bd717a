#pragma once

#include <memory>

#include "framework/contracts/IAudioService.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace Tovak::Framework {

// The base of the game's views: a dispose list made in the start step and a cancellation source made with
// the view, both ended by the destroy step (the source cancelled first, so awaiting work sees the
// cancellation before its subscriptions are cut), and the audio service for button and appearance sounds.
// A subclass that overrides OnStart or OnDestroy calls the base's.
class ADisposableView : public Engine::Component {
public:
    void Init(Di::Optional<IAudioService> audioService) { AudioService = std::move(audioService); }
    using Level = Di::Level<ADisposableView>;
    using Injection = Di::Method<&ADisposableView::Init>;

    // Null when none is bound.
    std::shared_ptr<IAudioService> AudioService;

    // What the view subscribed to; disposed in order of addition at the destroy step. Throws
    // std::logic_error before the start step has made it.
    Rx::CompositeDisposable& DisposeOnDestroy();
    bool HasDisposeOnDestroy() const { return disposeOnDestroy_ != nullptr; }
    // Cancelled at the destroy step; throws std::logic_error once the source is gone.
    Tasks::CancellationToken CancelOnDestroy() const;

protected:
    ADisposableView();
    // A copy starts with its own source and no dispose list.
    ADisposableView(const ADisposableView& other);
    ~ADisposableView() override;

    void OnStart() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Tasks::CancellationTokenSource> destroySource_;
    std::unique_ptr<Rx::CompositeDisposable> disposeOnDestroy_;
};

}  // namespace Tovak::Framework
