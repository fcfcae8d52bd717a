#include "collections/CellTransformRequester.h"

#include <utility>

#include "platform/core/CompositeFormat.h"
#include "platform/core/Console.h"

namespace Tovak::Application {

void CellTransformRequester::AddMethod(CellLookup getCell) {
    getCellTransform_ = std::move(getCell);
}

void CellTransformRequester::AddCards(const CardList& cards) {
    cards_ = cards;
    Core::Console::Debug(Core::Format("#collections AddCards {0}", static_cast<int>(cards_.size())));
}

Engine::Transform* CellTransformRequester::GetCell(int card, int cellIndex) const {
    return getCellTransform_ ? getCellTransform_(card, cellIndex) : nullptr;
}

}  // namespace Tovak::Application
