// A derived view with an injection method of its own that forgets to name its base would skip the base's
// injection; it does not compile. Built with VANDREL_PROBE_CONTROL, the view declares its level and compiles.
#include <memory>

#include "platform/di/Container.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Engine {

struct IAudio {
    virtual ~IAudio() = default;
};

class BaseView : public Component {
public:
    using Level = Di::Level<BaseView>;
    void Init(std::shared_ptr<IAudio> audio) { audio_ = std::move(audio); }
    using Injection = Di::Method<&BaseView::Init>;

private:
    std::shared_ptr<IAudio> audio_;
};

class PopUpView : public BaseView {
public:
#ifdef VANDREL_PROBE_CONTROL
    using Level = Di::Level<PopUpView, BaseView>;
#endif
    void Init(std::shared_ptr<IAudio> audio) {
        audio_ = std::move(audio);
    }
    using Injection = Di::Method<&PopUpView::Init>;

private:
    std::shared_ptr<IAudio> audio_;
};

void Probe(Di::Container& container) {
    container.Bind<PopUpView>().AsSingle();
}

}  // namespace Tovak::Engine
