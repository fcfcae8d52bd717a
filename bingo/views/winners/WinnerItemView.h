#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/views/winners/WinnerBadgeView.h"
#include "bingo/views/winners/WinnerLabelView.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// One winner of the winner pop-up: the place label, the reward badge, the avatar in its frame and the
// mark of the player's own entry.
class WinnerItemView : public Engine::Component {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;
    // Starts a load that answers the callback; the answered handle stops it.
    using ImageLoader = std::function<Rx::Disposable(SpriteCallback)>;

    Engine::Ref<WinnerBadgeView> _rewardBadge;
    Engine::Ref<Framework::ProfileAvatarView> _faceImage;
    Engine::Ref<Engine::SceneObject> _currentPlayer;
    // Label i for place i + 1.
    std::vector<Engine::Ref<WinnerLabelView>> _places;
    Engine::Ref<WinnerLabelView> _commonPlace;
    using Level = Di::Level<WinnerItemView>;
    using References = Engine::References<&WinnerItemView::_rewardBadge, &WinnerItemView::_faceImage,
                                          &WinnerItemView::_currentPlayer, &WinnerItemView::_places,
                                          &WinnerItemView::_commonPlace>;

    WinnerLabelView* CurrentLabel() const { return _currentLabel.Get(); }

    // Shows the label of the place (places start at 1) or the common one past the last.
    void SetCurrentLabel(int place);
    void SetFrame(Api::ItemId frame, int unlockableFrame);
    // Stops a running load and starts the loader's (none keeps none).
    void SetTexture(ImageLoader loader);
    void SetData(const std::string& name, int place, int amount, bool isCurrentPlayer);
    // The item the prize is paid in, shown by its icon on the reward badge.
    void SetPrizeItem(Api::ItemId item);
    // Stops a running load.
    void StopLoading();

protected:
    void OnDestroy() override;

private:
    Engine::Ref<WinnerLabelView> _currentLabel;
    Engine::NotCopied<std::optional<Rx::Disposable>> _imageLoading;
};

}  // namespace Tovak::BingoClient
