#pragma once

#include <memory>
#include <string>

namespace Tovak::Api {
enum CollectionItemRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class CollectionSpriteCollectionsData;
}  // namespace Tovak::Application

namespace Tovak::Application::Views::CollectionFigureTemplates {

// An animal figure (CollectionItemView at its root) `size` units square: a disc ringed in the rarity's
// colour holding the undiscovered marker ("?", a star for a secret animal), the silhouette or the picture,
// the caught count on a badge at its lower right when `withCount`, and a flash for each catch.
std::shared_ptr<Engine::SceneTemplate> Build(std::string name, Api::CollectionItemRarity rarity, float size,
                                             bool withCount);
// The completed set's placeholder picture (CollectionCompleteView at its root): a row of ticked discs in the
// set's rarity under a rosette with the rarity's glow.
std::shared_ptr<Engine::SceneTemplate> BuildUnknownCompleteCollection();
// Puts the figures of every rarity into the general art: the general ones (200 units, counted), the start
// animation's large ones (320) and the top bar's (120, counted), the completed set's placeholder and the
// set layouts of 5, 10 and 12 places.
void AddTo(CollectionSpriteCollectionsData& art);

}  // namespace Tovak::Application::Views::CollectionFigureTemplates
