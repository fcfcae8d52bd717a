#pragma once

#include <functional>
#include <memory>
#include <vector>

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

    // Replaces the cards it answers for.
    virtual void AddCards(const std::vector<std::shared_ptr<BingoClient::ICardViewModel>>& cards) = 0;
    virtual void AddMethod(CellLookup getCell) = 0;
};

}  // namespace Tovak::Application
