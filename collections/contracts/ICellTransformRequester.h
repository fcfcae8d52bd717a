#pragma once

namespace Tovak::Collections {

// Where a card cell is on screen, for flights into it.
class ICellTransformRequester {
public:
    virtual ~ICellTransformRequester() = default;
};

}  // namespace Tovak::Collections
