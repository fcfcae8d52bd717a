#pragma once

#include <memory>

namespace Tovak::Api {
class CellPrize;
}  // namespace Tovak::Api

namespace Tovak::Application {

// A cell prize of a card that carries a collection item, with whether the card is the bingo buddy's.
struct CollectionCellPrize {
    std::shared_ptr<const Api::CellPrize> Prize;
    bool IsBuddy = false;
};

}  // namespace Tovak::Application
