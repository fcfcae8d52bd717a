#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/images/IImageViewModel.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Views {

// The hall's logo at the top of every bingo-hall pop-up; its picture request ends with the view.
class BingoHallHeaderView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::RawImage> _logoImage;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
        imageViewModel_ = std::move(imageViewModel);
    }
    using Level = Di::Level<BingoHallHeaderView>;
    using Injection = Di::Method<&BingoHallHeaderView::Init>;
    using References = Engine::References<&BingoHallHeaderView::_logoImage>;

    // Shows the logo when it arrives; none empties the image at once.
    void SetData(const std::optional<std::string>& logoUrl);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    Engine::NotCopied<Rx::SerialDisposable> request_;
};

}  // namespace Tovak::Views
