#pragma once

#include <memory>

#include "app/contracts/Features.h"

namespace Tovak::Application {
class CollectionSpriteCollectionsData;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// The collections' views as a feature of the game: the album, the reward and the look-up pop-ups at their
// addresses, the hot round's start show at its address for the round screen, and the top bar's collection bar
// on the overlay scene, handed to the overlay's context as its ICollectionTopHudView.
Feature CollectionsViewsFeature();
// The general art with the animal figures every collection view places (CollectionFigureTemplates) added
// to what `base` made; for CollectionsFeature's base art.
std::shared_ptr<CollectionSpriteCollectionsData> WithCollectionFigures(
    std::shared_ptr<CollectionSpriteCollectionsData> base);

}  // namespace Tovak::Application::Views
