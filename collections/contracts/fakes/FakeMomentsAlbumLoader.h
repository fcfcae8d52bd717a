#pragma once

#include "collections/contracts/IMomentsAlbumLoader.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeMomentsAlbumLoader final : public IMomentsAlbumLoader {};

}  // namespace Tovak::Application
