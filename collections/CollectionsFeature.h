#pragma once

#include "app/contracts/Features.h"
#include "collections/CollectionsArt.h"

namespace Tovak::Application {

// The collections as a feature of the game: CollectionsService under ICollectionsService and the
// CellTransformRequester beside it, in the session; the collections' drawn art in the catalogue, its general
// part over the base art the round screen draws (the card cell's pet).
Feature CollectionsFeature(CollectionsArt::BaseArt baseArt);

}  // namespace Tovak::Application
