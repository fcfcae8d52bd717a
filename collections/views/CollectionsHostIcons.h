#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/CollectionEntry.h"
#include "collections/contracts/ICollectionsHostService.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Engine {
class Image;
class Label;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// One animal of the hot round on the host's screen: its picture, its name and, from the second animal on
// or for a buddy's, its caption ("double", "buddy's").
class CollectionHostIconView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Label> _textCaption;
    Engine::Ref<Engine::Label> _textName;

    using Level = Di::Level<CollectionHostIconView>;
    using References =
        Engine::References<&CollectionHostIconView::_icon, &CollectionHostIconView::_textCaption,
                           &CollectionHostIconView::_textName>;

    void SetData(const CollectionPrizeItem& item, std::shared_ptr<Engine::Sprite> icon, int index);
};

// The strip of the hot round's animals on the host's screen: one icon per animal from the host service's
// first ball (copies of the first icon as needed), each with its collection's card picture or the general
// placeholder, all hidden at the round's end.
class CollectionsHostIconHolder : public Framework::ADisposableView {
public:
    std::vector<Engine::Ref<CollectionHostIconView>> _views;

    void Init(std::shared_ptr<ICollectionsHostService> collectionsHostService,
              std::shared_ptr<ICollectionsService> collectionsService);
    using Level = Di::Level<CollectionsHostIconHolder, Framework::ADisposableView>;
    using Injection = Di::Method<&CollectionsHostIconHolder::Init>;
    using References = Engine::References<&CollectionsHostIconHolder::_views>;

    void InitializeIcon(const std::vector<CollectionPrizeItem>& items);
    void HideIcon() { SetIconsActive(false); }
    void SetIconsActive(bool active);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    using Art = std::shared_ptr<const CollectionSpriteCollectionItemData>;

    void Fill(const std::vector<CollectionPrizeItem>& items, const std::map<std::string, Art>& art);

    std::shared_ptr<ICollectionsHostService> _collectionsHostService;
    std::shared_ptr<ICollectionsService> _collectionsService;
    Engine::NotCopied<Rx::CompositeDisposable> _loading;
};

}  // namespace Tovak::Application::Views
