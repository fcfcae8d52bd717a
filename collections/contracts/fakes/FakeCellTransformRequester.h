#pragma once

#include "collections/contracts/ICellTransformRequester.h"

namespace Tovak::Collections {

// The null object bound until the feature lands.
class FakeCellTransformRequester final : public ICellTransformRequester {};

}  // namespace Tovak::Collections
