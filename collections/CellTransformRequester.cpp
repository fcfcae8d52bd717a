/*
 * Hands out the last cards it was given and finds their cells through one registered lookup.
 * Registering again replaces the lookup, and an owner's end empties just the one registered with
 * it.
 */
#include "collections/CellTransformRequester.h"

#include <utility>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application {

void CellTransformRequester::AddMethod(CellLookup getCell, Core::LivenessToken owner) {
    getCellTransform_ = std::make_shared<CellLookup>(std::move(getCell));
    // The weak pointer expires once a newer lookup takes the place, so an older owner ending late
    // leaves the newer one alone.
    Rx::Disposable::Create([registered = std::weak_ptr<CellLookup>(getCellTransform_)] {
        if (const std::shared_ptr<CellLookup> lookup = registered.lock()) {
            *lookup = nullptr;
        }
    }).AddTo(owner);
}

void CellTransformRequester::AddCards(const CardList& cards) {
    cards_ = cards;
    Framework::Log::Debug(Core::Format("#collections AddCards {0}", static_cast<int>(cards_.size())));
}

Engine::Transform* CellTransformRequester::GetCell(int card, int cellIndex) const {
    return getCellTransform_ != nullptr && *getCellTransform_ ? (*getCellTransform_)(card, cellIndex)
                                                              : nullptr;
}

}  // namespace Tovak::Application
