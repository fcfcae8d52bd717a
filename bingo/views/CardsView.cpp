/*
 * Runs the round's card panel: reads the layout once at start, follows the round and service
 * events, and answers lookups of cards and cells. Init must come before OnStart, because the start
 * code already asks the round and the services. The positions saved by CaptureLayout are shared
 * with the paging and lucky-rocket code, which moves the group or the single cards and later
 * returns them to those places. A collected item is first hidden on its card, then sent flying
 * from its cell through the camera's screen point.
 */
#include "bingo/views/CardsView.h"

#include <algorithm>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "protocol/common/CardFeatures.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

constexpr float TokenFlightDuration = 0.6f;
constexpr float TokenSpawnDelay = 0.1f;

Engine::Vector2 Flat(Engine::Vector3 point) {
    return {point.x, point.y};
}

}  // namespace

CardsView::CardsView(const CardsView& other) = default;
CardsView::~CardsView() = default;

void CardsView::Init(std::shared_ptr<ICardViewRound> round, std::shared_ptr<ICardsPanelServices> services,
                     std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokens) {
    round_ = std::move(round);
    services_ = std::move(services);
    flyingTokens_ = std::move(flyingTokens);
    if (!_isBuddy) {
        // The services may call this lookup after the panel is gone, so it holds a checked
        // reference rather than a bare pointer and then answers null.
        Engine::Ref<CardsView> self(this);
        services_->AddCellTransformMethod(
            [self](int cardIndex, int cellIndex) -> Engine::Transform* {
                return self ? self->GetCardCellTransform(cardIndex, cellIndex) : nullptr;
            },
            Token());
    }
}

bool CardsView::SpeedBingo() const {
    return round_->GameType() == Api::game_type_speed_bingo;
}

// Must run while the cards still stand where the template put them, since these places become the
// rest positions. In speed bingo, or with no first card, it stops early: the group stays null and
// the default positions stay empty, and the code that uses them checks for that.
void CardsView::CaptureLayout() {
    if (const Engine::World* world = Object().World()) {
        // A swipe must travel more than a sixth of the width and start no higher than half the
        // height: on a 1080 x 1920 screen, 180 and 960 pixels.
        _positionDeltaToSwipe = world->ScreenWidth() / 6;
        _maxYCoordinate = world->ScreenHeight() / 2;
    }
    if (SpeedBingo() || _cardViews.empty() || !_cardViews.front()) {
        return;
    }
    Engine::Transform& first = _cardViews.front()->GetTransform();
    _initialLeftCardPosition = Flat(first.LocalPosition());
    _singleCardPosition = {0, _initialLeftCardPosition.y};
    if (!_isBuddy) {
        for (const Engine::Ref<CardView>& view : _cardViews) {
            // A missing view still adds an entry, so that index n here stays the place of card n
            // in _cardViews.
            _defaultCardPositions.push_back(view ? Flat(view->GetTransform().LocalPosition())
                                                 : Engine::Vector2{});
        }
    }
    _cardsGroup = first.Parent();
    if (_cardsGroup) {
        // The shift is in the cards' own units; the group moves in its parent's.
        _cardsLeftPosition = _cardsGroup->LocalPosition();
        // The right pair comes into view when the group moves left. With a group scale of 0.5 the
        // move is 11.7 * 0.5 = 5.85 in the parent's units.
        _cardsRightPosition = {_cardsLeftPosition.x - CardsShift * _cardsGroup->LocalScale().x,
                               _cardsLeftPosition.y, _cardsLeftPosition.z};
    }
}

void CardsView::OnStart() {
    // UpdateCards places the first card from the captured positions, so they are read before the
    // base class starts.
    CaptureLayout();
    ASimpleCardsView::OnStart();
    Engine::Ref<CardsView> self(this);
    // These two handlers hold a plain this, unlike the subscriptions below, so OnDestroy has to
    // disconnect them. They are connected before the speed-bingo return, because tokens fly in
    // that mode too.
    serviceConnections_->push_back(
        services_->EventItemCollected().Connect([this](const std::string& cardId, int cellIndex) {
            ShowItemCollectionEventProgress(cardId, cellIndex);
        }));
    serviceConnections_->push_back(services_->GoldenBallPrizeClaimed().Connect(
        [this](const std::string& cardId, int cellIndex, int amount) {
            ShowGoldenBallClaimed(cardId, cellIndex, amount);
        }));
    if (SpeedBingo()) {
        return;
    }
    if (!_isBuddy) {
        services_->LuckyDaubRoutineInProgress()
            .Subscribe([self](bool active) {
                if (self) {
                    self->SetLuckyRocketActive(active);
                }
            })
            .AddTo(DisposeOnDestroy());
    }
    if (_cardsGroup) {
        _cardsGroup->SetLocalPosition(_cardsLeftPosition);
    }
    // The flag and the group's position must change together: the hint code uses the flag to
    // decide which pair is hidden.
    _cardsOnLeftPosition = true;
    SetCardEdgeAnimationActive(false);
    if (_rightArrowEgg) {
        _rightArrowEgg->SetEgg(Api::ItemId::None);
    }
    round_->CardsReset()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->OnCardsReset();
            }
        })
        .AddTo(DisposeOnDestroy());
    // The call names the base class to pass by the override here. The override would also snap the
    // cards to their places, scan all called balls again and send the egg analytics once more with
    // each ball.
    round_->BallAdded()
        .Subscribe([self](int ball) {
            if (self) {
                // A running round shows only its own cards: the last round's, left after the reset of the
                // list, would stay unmarked and take taps for cards the round does not have.
                self->ASimpleCardsView::UpdateCards();
                self->CheckIfHintIsNecessary(ball, 0);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void CardsView::OnDestroy() {
    for (Core::EventConnection& connection : *serviceConnections_) {
        connection.Disconnect();
    }
    _autoHintDelayDisposable->Dispose();
    _slidingHintDisposable->Dispose();
    ADisposableView::OnDestroy();
}

// A group already resting at the left place is left alone. Otherwise the running slide is killed
// first, so that two tweens do not pull the group to different places.
void CardsView::OnCardsReset() {
    SetCardEdgeAnimationActive(false);
    if (_cardsGroup && _cardsGroup->LocalPosition() != _cardsLeftPosition) {
        Tween::Kill(*_cardsGroup);
        Tween::DOLocalMove(*_cardsGroup, _cardsLeftPosition, CardsReturnDuration);
        _cardsOnLeftPosition = true;
    }
}

void CardsView::UpdateCards() {
    ASimpleCardsView::UpdateCards();
    // During the lucky-rocket routine the work stops here, as ResetLuckyRocket would kill the
    // moves under way and snap the cards back.
    if (services_->IsLuckyDaubRoutineInProgress()) {
        return;
    }
    ResetLuckyRocket();
    CheckEveryBallForHint(0);
    const std::vector<std::shared_ptr<ICardViewModel>> cards = round_->GetCards(_isBuddy);
    ShowEggs(cards);
    // This follows ResetLuckyRocket, which puts the first card at its place in the pair; a lone
    // card is then centred at x = 0, at the same height. With more cards it returns to the left
    // place.
    if (!SpeedBingo() && !_cardViews.empty() && _cardViews.front()) {
        const Engine::Vector2 place = cards.size() == 1 ? _singleCardPosition : _initialLeftCardPosition;
        _cardViews.front()->GetTransform().SetLocalPosition({place.x, place.y, 0});
    }
}

// Positions 2 and up are the right pair, so eggs at 0 and 1 alone do not raise the arrow. Once
// raised, it also keeps ball hints away, since CheckIfHintIsNecessary does nothing while either
// edge shows.
void CardsView::ShowEggs(const std::vector<std::shared_ptr<ICardViewModel>>& cards) {
    Api::ItemId highest = Api::ItemId::None;
    bool eggOnRightPair = false;
    for (std::size_t position = 0; position < cards.size(); ++position) {
        const Api::ItemId egg = cards[position]->CardFeatures().egg_reward();
        if (egg == Api::ItemId::None) {
            continue;
        }
        highest = std::max(highest, egg);
        eggOnRightPair = eggOnRightPair || position >= 2;
    }
    if (cards.size() > 2 && eggOnRightPair && !SpeedBingo()) {
        if (_rightCardEdgeAnimation) {
            _rightCardEdgeAnimation->SetActive(true);
        }
        if (_rightArrowEgg) {
            _rightArrowEgg->SetEgg(highest);
        }
    }
    // One event goes out for each card with an egg, in speed bingo too, and again on each full
    // update outside the lucky-rocket routine.
    for (const std::shared_ptr<ICardViewModel>& card : cards) {
        const Api::ItemId egg = card->CardFeatures().egg_reward();
        if (egg != Api::ItemId::None) {
            services_->SendAnalytics("collection_egg_appeared",
                                     {{"egg_rarity", std::to_string(static_cast<int>(egg))}});
        }
    }
}

// The index counts the panel's views, not the round's cards. An empty slot is logged and answered
// with null just like an index out of range.
CardView* CardsView::CardAt(int cardIndex, const char* caller) const {
    if (cardIndex >= 0 && static_cast<std::size_t>(cardIndex) < _cardViews.size() &&
        _cardViews[static_cast<std::size_t>(cardIndex)]) {
        return _cardViews[static_cast<std::size_t>(cardIndex)].Get();
    }
    Framework::Log::Error(Core::Format("[CardsView] {0}(): card {1} is outside the panel of {2} cards",
                                       caller, cardIndex, static_cast<int>(_cardViews.size())));
    return nullptr;
}

CardView* CardsView::CardWithId(const std::string& cardId) const {
    for (const Engine::Ref<CardView>& view : _cardViews) {
        // A view may have no card bound yet, so the model is tested before the id is read. A miss
        // is not logged, unlike in CardAt.
        if (view && view->CardViewModel() && view->CardId() == cardId) {
            return view.Get();
        }
    }
    return nullptr;
}

Engine::Vector3 CardsView::GetCardCellWorldPosition(int cardIndex, int cellIndex) {
    CardView* card = CardAt(cardIndex, "GetCardCellWorldPosition");
    // Without a card the result is the zero vector, which a caller cannot tell from a real
    // position; GetCardCellTransform gives null instead.
    return card != nullptr ? card->GetCardCellWorldPosition(cellIndex) : Engine::Vector3{};
}

Engine::Transform* CardsView::GetCardCellTransform(int cardIndex, int cellIndex) {
    CardView* card = CardAt(cardIndex, "GetCardCellTransform");
    return card != nullptr ? card->GetCardCellTransform(cellIndex) : nullptr;
}

void CardsView::SetCellSpritesOrder(int cardIndex, const std::vector<int>& cells) {
    if (CardView* card = CardAt(cardIndex, "SetCellSpritesOrder")) {
        for (int cell : cells) {
            card->SetCellSpritesOrder(cell);
        }
    }
}

void CardsView::ResetCellsSpritesOrder(int cardIndex) {
    if (CardView* card = CardAt(cardIndex, "ResetCellsSpritesOrder")) {
        card->ResetCellsSpritesOrder();
    }
}

Rx::Observable<Rx::Unit> CardsView::AnimateItemClaim(int cardIndex, int cellIndex) {
    CardView* card = CardAt(cardIndex, "AnimateItemClaim");
    // An empty observable completes at once without a value, so a caller waiting for the end of
    // the animation is not held up.
    return card != nullptr ? card->AnimateItemClaim(cellIndex) : Rx::Observable<>::Empty();
}

void CardsView::ShowItemCollectionEventProgress(const std::string& cardId, int cellIndex) {
    const Api::ItemId item = services_->ActiveEventCollectable();
    CardView* card = item == Api::ItemId::None ? nullptr : CardWithId(cardId);
    if (card == nullptr) {
        return;
    }
    // The item is hidden even when the card is inactive; only the flight needs a card that is on
    // show.
    card->HideItemCollection();
    if (card->Object().ActiveInHierarchy()) {
        SendFlyingToken(item, services_->CardsMultiplier(), *card, cellIndex);
    }
}

void CardsView::ShowGoldenBallClaimed(const std::string& cardId, int cellIndex, int amount) {
    CardView* card = CardWithId(cardId);
    if (card == nullptr) {
        return;
    }
    card->HideGoldenBall();
    if (card->Object().ActiveInHierarchy()) {
        SendFlyingToken(Api::ItemId::GoldenBallTokens, amount, *card, cellIndex);
    }
}

// A negative cell index means the card's quest spot instead of a cell. Without a source or a
// camera there is no start point, so nothing flies.
void CardsView::SendFlyingToken(Api::ItemId item, int amount, CardView& card, int cellIndex) {
    Engine::Transform* source = cellIndex < 0 ? card.BingoQuestRoot() : card.GetCardCellTransform(cellIndex);
    if (source == nullptr || !_camera) {
        return;
    }
    const Engine::Vector2 screenPoint = Flat(_camera->WorldToScreenPoint(source->Position()));
    flyingTokens_
        ->SendItemTokenVolley(item, screenPoint, amount, 0, TokenFlightDuration, TokenSpawnDelay, 0, 0, 0)
        .Subscribe()
        .AddTo(DisposeOnDestroy());
}

}  // namespace Tovak::BingoClient
