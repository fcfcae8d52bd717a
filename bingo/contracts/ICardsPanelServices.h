#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Observable.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

// What the cards panel needs of the services around the round: the lucky-daub routine, the collections'
// swipe lock and cell lookup, the live event's collected items and golden-ball claims, the card-price
// multiplier and analytics. The bingo scene's installer adapts them from their subsystems. Main thread only.
class ICardsPanelServices {
public:
    using CellTransformLookup = std::function<Engine::Transform*(int cardIndex, int cellIndex)>;

    virtual ~ICardsPanelServices() = default;

    // The routine's flag at subscription, then at each change.
    virtual Rx::Observable<bool> LuckyDaubRoutineInProgress() = 0;
    virtual bool IsLuckyDaubRoutineInProgress() const = 0;
    // The collections side holds the cards still while a collection lands.
    virtual bool IsSwipeLocked() const = 0;
    // How the collections side finds a card's cell; the lookup is removed when its owner (the panel) dies.
    virtual void AddCellTransformMethod(CellTransformLookup lookup, Core::LivenessToken owner) = 0;
    // A card id and a cell index.
    virtual Core::Event<const std::string&, int>& EventItemCollected() = 0;
    // A card id, a cell index and the tokens won.
    virtual Core::Event<const std::string&, int, int>& GoldenBallPrizeClaimed() = 0;
    // The collectable item of the first active collecting event; None without one.
    virtual Api::ItemId ActiveEventCollectable() const = 0;
    // The current card-price multiplier.
    virtual int CardsMultiplier() const = 0;
    virtual void SendAnalytics(const std::string& eventName,
                               const std::map<std::string, std::string>& values) = 0;
};

}  // namespace Tovak::BingoClient
