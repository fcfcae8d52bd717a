#pragma once

#include "app/contracts/Features.h"

namespace Tovak::Application {

// The collections as a feature of the game: CollectionsService under ICollectionsService and the
// CellTransformRequester beside it, in the session.
Feature CollectionsFeature();

}  // namespace Tovak::Application
