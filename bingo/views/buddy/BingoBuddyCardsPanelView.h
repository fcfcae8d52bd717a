/*
 * Holds the scene references, services and event connections of the buddy's cards panel, together
 * with the table that picks the scale of its mini-card grid. The template builder fills in the
 * references and the table, the services arrive through Init, and presses reach the view through
 * the three pointer overrides. The enlarged cards, their background and their grid hang under one
 * object, so a single switch of that object shows or hides them together.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IGameViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/views/ABingoView.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/views/CollectionBubbleMessageView.h"
#include "framework/mapping/AConditionMapping.h"
#include "framework/ui/BubbleMessageView.h"
#include "platform/core/Event.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

// The mini-card grid's scale by the number of buddy cards: the first entry whose condition holds.
struct MiniCardsEntry : Framework::AConditionEntry<int> {
    // The condition and its operand go to the base entry and the result stays here: Equals, 2 and
    // a scale of 1.2 read as "exactly two cards are drawn at 1.2".
    MiniCardsEntry(Framework::Condition condition, int value, Engine::Vector3 scale)
        : AConditionEntry(condition, value), Scale(scale) {}
    Engine::Vector3 Scale;
};
struct MiniCardsMapping : Framework::AConditionMapping<int, MiniCardsEntry> {
    // An empty mapping lets the view be constructed before the builder assigns the real entries.
    MiniCardsMapping() = default;
    // The order of the vector matters when conditions overlap, since the earlier entry wins.
    explicit MiniCardsMapping(std::vector<MiniCardsEntry> entries) : AConditionMapping(std::move(entries)) {}
};

// The buddy's cards as mini cards while the round runs; pressed, it shows them enlarged, the background
// fitted to their grid a frame after the first showing since the last update. A buddy card's bingo shows
// the bingo bubble, and an animal caught on one the catch bubble.
class BingoBuddyCardsPanelView : public ABingoView,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IPointerUpHandler,
                                 public Engine::IPointerExitHandler {
public:
    static constexpr float BackgroundMargin = 1.256f;

    // The builder leaves this object inactive, so the enlarged cards stay hidden until it is
    // switched on.
    Engine::Ref<Engine::SceneObject> _panelCards;
    // A sibling of the grid under _panelCards, built at 7.4 by 4 units behind a grid of 6.6 by 3.
    Engine::Ref<Engine::SpriteRenderer> _backgroundCards;
    Engine::Ref<Engine::RectTransform> _gridCards;
    Engine::Ref<Engine::RectTransform> _gridMiniCards;
    // With the builder's entries one card gives 1.4, two give 1.2 and three or more give 1; a
    // count of 0 matches no entry.
    MiniCardsMapping _mapMiniCards;
    Engine::Ref<Framework::BubbleMessageView> _bubbleBingo;
    Engine::Ref<Application::CollectionBubbleMessageView> _bubbleYouGot;
    using Level = Di::Level<BingoBuddyCardsPanelView, ABingoView>;
    using References =
        Engine::References<&BingoBuddyCardsPanelView::_panelCards,
                           &BingoBuddyCardsPanelView::_backgroundCards, &BingoBuddyCardsPanelView::_gridCards,
                           &BingoBuddyCardsPanelView::_gridMiniCards, &BingoBuddyCardsPanelView::_bubbleBingo,
                           &BingoBuddyCardsPanelView::_bubbleYouGot>;

    // The lucky daub service is declared optional, so _luckyDaub can stay null and has to be
    // tested before use.
    void Init(std::shared_ptr<Application::ICollectionsService> collections,
              std::shared_ptr<IGameViewModel> gameViewModel, Di::Optional<ILuckyDaubService> luckyDaub) {
        _collections = std::move(collections);
        _gameViewModel = std::move(gameViewModel);
        _luckyDaub = std::move(luckyDaub);
    }
    using Injection = Di::Method<&BingoBuddyCardsPanelView::Init>;

    void SetCardsActive(bool active);
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateState();
    bool IsLuckyDaubRunning() const;
    void OnItemDaubed(const std::string& collectionItemId);

    bool _validateCards = false;
    std::shared_ptr<Application::ICollectionsService> _collections;
    std::shared_ptr<IGameViewModel> _gameViewModel;
    std::shared_ptr<ILuckyDaubService> _luckyDaub;
    // NotCopied keeps the connections out of a copied view, as they belong to the instance that
    // made them.
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
};

}  // namespace Tovak::BingoClient::Views::BingoBuddy
