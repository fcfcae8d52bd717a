#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class MomentsCard;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// A card's star rating: the first `count` stars show, lit when the card is owned.
class MomentsCardStars final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    std::vector<Engine::Ref<Engine::Image>> _stars;
    Engine::Color _activeColor = Engine::Color::FromBytes(0xFF, 0xD5, 0x4F);
    Engine::Color _inactiveColor = Engine::Color::FromBytes(0x6B, 0x5E, 0x8C);
    int _starsCount = 0;

    using Level = Di::Level<MomentsCardStars>;
    using References = Engine::References<&MomentsCardStars::_stars>;

    void SetData(bool isActive, int starsCount);
};

// One moments card: its picture (a view template loaded by the card's address) in a frame of its rarity,
// its name, stars, copy count and new-card marker. Set up for the set pop-up, the pack opening or the card
// history. A picture that cannot be found or loaded still reports OnLoadCompleted.
class MomentsCardView final : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Label> _name;
    // The card's place in its set, "#<n>": the card's own, so it shows whether or not its picture loads.
    Engine::Ref<Engine::Label> _number;
    Engine::Ref<Engine::Label> _collectedLabel;
    Engine::Ref<Engine::SceneObject> _newMarker;
    // By rarity value: common, gold, ace.
    std::vector<Engine::Ref<Engine::SceneObject>> _emptyFrames;
    std::vector<Engine::Ref<Engine::SceneObject>> _rarityFrames;
    Engine::Ref<MomentsCardStars> _stars;
    Engine::Ref<MomentsCardStars> _starsAce;
    Engine::Ref<Engine::SceneObject> _nameBanner;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Transform> _cardViewTransform;
    using Level = Di::Level<MomentsCardView, Framework::ADisposableView>;
    using References = Engine::References<&MomentsCardView::frame, &MomentsCardView::_name,
                                          &MomentsCardView::_number, &MomentsCardView::_collectedLabel,
                                          &MomentsCardView::_newMarker, &MomentsCardView::_stars,
                                          &MomentsCardView::_starsAce, &MomentsCardView::_nameBanner,
                                          &MomentsCardView::_button, &MomentsCardView::_cardViewTransform,
                                          &MomentsCardView::_emptyFrames, &MomentsCardView::_rarityFrames>;

    Core::Event<>& OnLoadCompleted() { return onLoadCompleted_.Get(); }
    Core::Event<Engine::Transform&>& OnClicked() { return onClicked_.Get(); }

    void SetupAlbumView(const Api::MomentsCard& cardData, bool setCompletedView);
    void SetupRewardView(const Api::MomentsCard& cardData);
    void SetupHistoryView(const Api::MomentsCard& cardData);
    void SetSetId(const std::string& setId) { setId_ = setId; }
    void PlayShowAnim();
    void PlayHideAnim();

    const Api::MomentsCard* Card() const { return _cardData.get(); }
    bool IsActive() const { return _isActive; }
    const std::string& SetId() const { return setId_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Setup(const Api::MomentsCard& cardData, bool isUnlockedCard);
    void LoadPicture();

    std::shared_ptr<Api::MomentsCard> _cardData;
    bool _isActive = false;
    std::string setId_;
    Engine::NotCopied<Rx::SerialDisposable> _disposableOnDestroy;
    Engine::NotCopied<Core::Event<>> onLoadCompleted_;
    Engine::NotCopied<Core::Event<Engine::Transform&>> onClicked_;
    // Counts the loads, so that a picture arriving for an earlier setup is dropped.
    int loads_ = 0;
};

}  // namespace Tovak::Application::Views
