#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Liveness.h"

namespace Tovak::BingoClient {
class ICardViewModel;
}  // namespace Tovak::BingoClient

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// How the collections side finds the cells of the cards on screen.
class ICellTransformRequester {
public:
    using CellLookup = std::function<Engine::Transform*(int cardIndex, int cellIndex)>;

    virtual ~ICellTransformRequester() = default;

    using CardList = std::vector<std::shared_ptr<BingoClient::ICardViewModel>>;

    // Replaces the lookup of the cells on screen (the main cards view's); the lookup is dropped when its
    // owner dies, unless another has replaced it by then.
    virtual void AddMethod(CellLookup getCell, Core::LivenessToken owner) = 0;
    // Replaces the cards it answers for.
    virtual void AddCards(const CardList& cards) = 0;
    virtual const CardList& Cards() const = 0;
    // The cell of the card with that index; null while no lookup is registered.
    virtual Engine::Transform* GetCell(int card, int cellIndex) const = 0;
};

}  // namespace Tovak::Application
