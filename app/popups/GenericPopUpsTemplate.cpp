/*
 * Assembles a canvas that carries the pop-up service, and makes working copies of it. The template
 * is built first, with its views already in the service; each copy then gets its dependencies from
 * the container before it is handed out.
 */
#include "app/popups/GenericPopUpsTemplate.h"

#include "app/contracts/ISupportService.h"
#include "app/popups/GenericPopUpService.h"
#include "app/popups/GenericPopUpViews.h"
#include "framework/images/IImageService.h"
#include "platform/di/Container.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::Application {

namespace {

// Above the scenes' canvases and the loading screens, so that a failure is always seen.
constexpr int GenericPopUpsSortingOrder = 100;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildGenericPopUpsTemplate() {
    auto popUps = Engine::SceneTemplate::Create<Engine::RectTransform>("GenericPopUps");
    Engine::SceneObject& root = popUps->Root();
    root.AddComponent<Engine::Canvas>().SetSortingOrder(GenericPopUpsSortingOrder);
    root.AddComponent<Engine::CanvasScaler>();
    auto& service = root.AddComponent<GenericPopUpService>();
    // Pop-ups are placed under the canvas itself, so they share its sorting order.
    service._popUpsContainer = &root;
    BuildGenericPopUpViews(service);
    return popUps;
}

std::shared_ptr<GenericPopUpService> MakeGenericPopUps(Engine::SceneObject& parent,
                                                       Di::Container& container) {
    // Built on the first call and kept for the rest of the run; later calls only copy it.
    static const std::shared_ptr<Engine::SceneTemplate> source = BuildGenericPopUpsTemplate();
    Engine::SceneObject& copy = Engine::Instantiate(source->Root(), parent);
    auto* service = copy.GetComponent<GenericPopUpService>();
    // The derived Init hides the base one, so the base call must be qualified. Both are needed.
    service->APopUpService::Init(std::make_shared<Di::Instantiator>(container), {});
    service->Init(container.Resolve<Framework::IImageService>(), container.Resolve<ISupportService>(),
                  container.Resolve<Native::IUrlOpener>(), container.Resolve<Engine::Device>());
    // The empty deleter leaves ownership with the scene object: holding this pointer does not keep
    // the service alive.
    return std::shared_ptr<GenericPopUpService>(service, [](GenericPopUpService*) {});
}

}  // namespace Tovak::Application
