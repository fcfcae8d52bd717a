#include "bingo/views/HiddenUnderCardsPlaceCover.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

void HiddenUnderCardsPlaceCover::Init(Di::Optional<SlotClient::ICardsPlaceCover> cover) {
    cover_ = std::move(cover);
    changes_->reset();
    if (!cover_) {
        return;
    }
    changes_->emplace(
        cover_->CoveredChanged().Connect([this](bool covered) { Object().SetActive(!covered); }));
    Object().SetActive(!cover_->IsCovered());
}

}  // namespace Tovak::BingoClient
