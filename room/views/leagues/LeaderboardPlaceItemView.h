#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/RewardView.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/images/IImageHandle.h"
#include "framework/images/IImageViewModel.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"
#include "room/views/leagues/LeaderboardPlaceGraphics.h"

namespace Tovak::Api {
class LeaderboardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {
class IPlayerViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// One player's row of a league: place (coloured and decorated by its range), name (escaped, cut to its box),
// picture, league points and the place's reward. The row holds its picture's handle until it gets another
// or is destroyed.
class LeaderboardPlaceItemView : public Engine::Component {
public:
    Engine::Ref<Engine::Label> _place;
    std::vector<LeaderboardPlaceGraphics> _placeGraphics;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Framework::ProfileAvatarView> _avatar;
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::Label> _score;
    Engine::Ref<RewardView> _reward;
    using Level = Di::Level<LeaderboardPlaceItemView>;
    using References = Engine::References<&LeaderboardPlaceItemView::_place, &LeaderboardPlaceItemView::_placeGraphics,
                                          &LeaderboardPlaceItemView::_name,
                                          &LeaderboardPlaceItemView::_avatar, &LeaderboardPlaceItemView::_loading,
                                          &LeaderboardPlaceItemView::_score, &LeaderboardPlaceItemView::_reward>;

    // Rows handed out go last under the parent they were made under; a row given back returns there.
    class Pool : public Di::MemoryPool<LeaderboardPlaceItemView()> {
    protected:
        void OnSpawned(LeaderboardPlaceItemView& row) override;
        void OnDespawned(LeaderboardPlaceItemView& row) override;
    };

    void SetData(const Api::LeaderboardItem& item);
    // Takes the handle over (releasing the one held before) and shows its picture once loaded.
    void SetFaceImage(std::shared_ptr<Framework::IImageHandle> handle);
    const std::shared_ptr<Framework::IImageHandle>& FaceImageHandle() const { return _faceImageHandle; }
    // Starts the item's picture: the one at its address, or, for the player's own item that carries none
    // (no picture saved yet), at once the player's own picture (the top bar's), else the no-picture face.
    void ShowFaceOf(const Api::LeaderboardItem& item, Framework::IImageViewModel* images,
                    const IPlayerViewModel* player);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Pool;

    std::shared_ptr<Framework::IImageHandle> _faceImageHandle;
    Engine::NotCopied<Rx::SerialDisposable> _faceImageLoading;
    Engine::Color _ownPlaceColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _poolParent;
};

// The row that stands for places left out.
class LeaderboardEmptyPlaceItemView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    class Pool : public Di::MemoryPool<LeaderboardEmptyPlaceItemView()> {
    protected:
        void OnSpawned(LeaderboardEmptyPlaceItemView& row) override;
        void OnDespawned(LeaderboardEmptyPlaceItemView& row) override;
    };

private:
    friend class Pool;
    Engine::Ref<Engine::SceneObject> _poolParent;
};

}  // namespace Tovak::Application::Views
