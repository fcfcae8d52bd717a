#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/CollectionEntry.h"
#include "collections/contracts/ICollectionsHostService.h"
#include "collections/views/CollectionView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/tasks/Task.h"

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
    // The name's size; a longer name is set smaller to stay inside its box.
    static constexpr float NameFontSize = 40;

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
// placeholder, all hidden at the round's end. The art is the base's, kept while the round's animals show.
class CollectionsHostIconHolder : public CollectionView {
public:
    std::vector<Engine::Ref<CollectionHostIconView>> _views;

    void Init(std::shared_ptr<ICollectionsHostService> collectionsHostService) {
        _collectionsHostService = std::move(collectionsHostService);
    }
    using Level = Di::Level<CollectionsHostIconHolder, CollectionView>;
    using Injection = Di::Method<&CollectionsHostIconHolder::Init>;
    using References = Engine::References<&CollectionsHostIconHolder::_views>;

    // Shows the round's animals once their art has loaded; a later call or the round's end before then
    // leaves these untold.
    Tasks::Task<> InitializeIcon(std::vector<CollectionPrizeItem> items);
    // Every icon shown after the delay, unless the view has gone by then.
    void ShowIcon(double delaySeconds);
    void HideIcon();
    void SetIconsActive(bool active);

protected:
    void OnStart() override;

private:
    Tasks::Task<> ShowIconAfter(double delaySeconds);
    void Fill(const std::vector<CollectionPrizeItem>& items);

    std::shared_ptr<ICollectionsHostService> _collectionsHostService;
    // Counts the rounds told or ended, so that a load that ends after a newer one shows nothing.
    Engine::NotCopied<int> _generation;
};

}  // namespace Tovak::Application::Views
