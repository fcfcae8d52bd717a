#pragma once

#include <memory>

#include "collections/contracts/ICellTransformRequester.h"
#include "platform/di/Declarations.h"

namespace Tovak::Application {

// The player's current cards (the latest join's or purchase's) and the latest main cards view's lookup of
// their cells on screen, for the collections service's landing cells. Main thread only.
class CellTransformRequester final : public ICellTransformRequester {
public:
    using Interfaces = Di::Interfaces<ICellTransformRequester>;

    void AddMethod(CellLookup getCell, Core::LivenessToken owner) override;
    void AddCards(const CardList& cards) override;
    const CardList& Cards() const override { return cards_; }
    Engine::Transform* GetCell(int card, int cellIndex) const override;

private:
    // Shared with the owner's death, which empties it while it is still the registered one.
    std::shared_ptr<CellLookup> getCellTransform_;
    CardList cards_;
};

}  // namespace Tovak::Application
