#include "bingo/views/HiddenUnderCardsPlaceCover.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::BingoClient {

namespace {

// Far enough below its place that no part of a group in the cards' place stays on the screen.
constexpr float OutOfSightDrop = 100;

}  // namespace

void HiddenUnderCardsPlaceCover::Init(Di::Optional<SlotClient::ICardsPlaceCover> cover) {
    cover_ = std::move(cover);
    changes_->reset();
    if (!cover_) {
        return;
    }
    changes_->emplace(cover_->CoveredChanged().Connect([this](bool covered) { Cover(covered); }));
    Cover(cover_->IsCovered());
}

void HiddenUnderCardsPlaceCover::Cover(bool covered) {
    if (!_keepActive) {
        Object().SetActive(!covered);
        return;
    }
    Engine::Transform& transform = Object().Transform();
    if (covered && !place_) {
        place_ = transform.LocalPosition();
        transform.SetLocalPosition({place_->x, place_->y - OutOfSightDrop, place_->z});
    } else if (!covered && place_) {
        transform.SetLocalPosition(*place_);
        place_.reset();
    }
}

}  // namespace Tovak::BingoClient
