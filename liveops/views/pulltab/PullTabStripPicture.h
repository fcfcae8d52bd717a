#pragma once

#include <memory>
#include <vector>

#include "liveops/views/pulltab/PullTabBoneController.h"
#include "platform/engine/math/Color.h"

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Views {

// The paper strip over a row, drawn as a chain of segment sprites: the first at the strip's left edge, where
// it holds, each next one the child of the one before and further right. The 2D renderer has no skinning:
// each segment shows the chain's bend angle (on y) so far as the strip seen from above, foreshortened and
// shaded, so the strip peels back from its free right end and uncovers the symbols as the drag goes left.
class PullTabStripPicture {
public:
    // The strip fills the row's rectangle, in `segments` equal parts.
    PullTabStripPicture(Engine::RectTransform& row, int segments, Engine::Color color);
    ~PullTabStripPicture();

    // The bones in chain order, for the strip's PullTabConfig.
    std::vector<IPullTabBone*> Bones() const;
    void SetVisible(bool visible);

private:
    class Segment;

    std::vector<std::unique_ptr<Segment>> segments_;
};

}  // namespace Tovak::Views
