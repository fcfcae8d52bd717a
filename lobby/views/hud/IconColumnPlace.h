#pragma once

#include "framework/assets/AddressableViews.h"

namespace Tovak::Application::Views {

// A place in the top bar's icon column ("GRP_IconsHolder") for another feature's holder, loaded by address:
// the place itself takes no room in the column's stack, and the holder it loads stands in the column right
// after it, so the places keep their order and a holder that hides itself leaves no gap.
class IconColumnPlace : public Framework::AddressableObjectView {
public:
    using Level = Di::Level<IconColumnPlace, Framework::AddressableObjectView>;

    // A place under the column, after its present children.
    static IconColumnPlace& Add(Engine::SceneObject& column, const char* name, const char* address);

protected:
    void AssetLoaded(Engine::SceneObject& instance) override;
};

}  // namespace Tovak::Application::Views
