#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/engine/ISymbolViewPool.h"

namespace Tovak::Api {
class SlotRoomCollectionItem;
}  // namespace Tovak::Api

namespace Tovak::Di {
class ISceneTemplate;
class Instantiator;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Animation;
class AnimationClip;
class AudioClip;
class SceneTemplate;
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IAudioService;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

class SlotSymbolPetAnimation;

// One symbol on a reel: its idle, win and appear clips on its animation player, its win sound and the badge
// of a collection item the server placed on its cell. Its instances come from the pool of its symbol.
class SymbolView final : public Engine::Component, public ISlotSymbolView {
public:
    // The instances of one symbol, copied from its template under the pool root and reused once returned.
    class Pool final : public ISymbolViewPool {
    public:
        Pool(std::shared_ptr<Di::ISceneTemplate> symbolTemplate, int symbolIndex, std::string code,
             Engine::Transform* poolRoot, const Di::Instantiator* instantiator);
        ~Pool() override;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;

        std::shared_ptr<ISlotSymbolView> Spawn() override;
        void Despawn(const std::shared_ptr<ISlotSymbolView>& symbol) override;
        void Resize(int poolSize) override;

        int IdleCount() const { return static_cast<int>(_idle.size()); }
        // Every instance made and not destroyed, idle or spawned.
        int MadeCount() const { return _made; }

    private:
        std::shared_ptr<SymbolView> Create();
        static void Reset(SymbolView& view);

        std::shared_ptr<Di::ISceneTemplate> _template;
        int _index;
        std::string _code;
        Engine::Ref<Engine::Transform> _root;
        const Di::Instantiator* _instantiator;
        std::vector<std::shared_ptr<SymbolView>> _idle;
        int _made = 0;
    };

    void Init(Di::Optional<Framework::IAudioService> audioService);
    using Level = Di::Level<SymbolView>;
    using Injection = Di::Method<&SymbolView::Init>;

    // Set in the template.
    Engine::Ref<Engine::Animation> _animation;
    std::shared_ptr<const Engine::AnimationClip> _idleClip;
    std::shared_ptr<const Engine::AnimationClip> _winClip;
    std::shared_ptr<const Engine::AnimationClip> _appearClip;
    std::shared_ptr<Engine::AudioClip> _animationSound;
    Engine::Ref<Engine::Transform> _collectionItemContainer;
    // The badge copied onto a cell that carries a collection item; none shows no badge.
    std::shared_ptr<Engine::SceneTemplate> _petTemplate;
    using References = Engine::References<&SymbolView::_animation, &SymbolView::_collectionItemContainer>;

    // ISlotSymbolView
    int Index() const override { return _index; }
    // Throws std::logic_error for a despawned view.
    Engine::Vector3 GetWorldPosition() const override;
    Rx::Observable<Rx::Unit> PlayWinAnim(bool muteSound) override;
    Rx::Observable<Rx::Unit> PlayAppearAnim(bool looped) override;
    Rx::Observable<Rx::Unit> StopAppearAnim() override;
    bool HasCollectionItem() const override { return _petIcon != nullptr; }
    void PlayCollectionCollectAnim() override;
    void PlayCollectionSkipAnim() override;

    bool IsDespawned() const { return _isDespawned; }
    void SetSymbolViewActive(bool active);
    void PlayIdleAnim();
    // Emits once a frame after the clip's length; at once for a clip that is absent or not on the player;
    // never for a looped one.
    Rx::Observable<Rx::Unit> PlayAnim(const std::shared_ptr<const Engine::AnimationClip>& clip, bool looped);
    Rx::Observable<Rx::Unit> StopAnim(const std::shared_ptr<const Engine::AnimationClip>& clip);
    // With an item: attaches a badge unless one is attached already. Without: destroys the attached badge.
    void SetCollectionItem(bool hasItem, const std::shared_ptr<const Api::SlotRoomCollectionItem>& item);
    void ResetCollectionItem();
    SlotSymbolPetAnimation* PetIcon() const { return _petIcon.Get(); }
    // Takes the other view's world position and local scale.
    void AdjustToSymbol(const SymbolView& other);

protected:
    // Registers each clip its animation player does not know yet, under the clip's name.
    void OnCreate() override;

private:
    void SetCellPetIcon();
    // Starts the clip's state from its beginning at normal speed; false when the player has no such state.
    bool StartClip(const std::shared_ptr<const Engine::AnimationClip>& clip, bool looped);

    int _index = -1;
    bool _isDespawned = false;
    Engine::Ref<SlotSymbolPetAnimation> _petIcon;
    std::shared_ptr<Framework::IAudioService> _audioService;
};

// Makes the symbols' pools from their templates; the scene's installer binds it for the room's game.
class SymbolViewPoolFactory final : public ISymbolViewPoolFactory {
public:
    // Without an instantiator the copies are made without injection (tests and pictures).
    explicit SymbolViewPoolFactory(std::shared_ptr<Di::Instantiator> instantiator = nullptr)
        : _instantiator(std::move(instantiator)) {}
    using Dependencies = Di::Dependencies<Di::Instantiator>;

    std::unique_ptr<ISymbolViewPool> CreatePool(const ISymbolSettings& setting, int symbolIndex,
                                                Engine::Transform* poolRoot) override;
    void Destroy(const std::shared_ptr<ISlotSymbolView>& symbol) override;

private:
    std::shared_ptr<Di::Instantiator> _instantiator;
};

}  // namespace Tovak::SlotClient
