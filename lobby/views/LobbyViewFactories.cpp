/*
 * Binds the factories that copy the lobby's card and banner templates under their parents. A
 * binding keeps references to its two objects and looks them up only when a view is made, so
 * binding with null settings succeeds and the gap shows at Create.
 */
#include "lobby/views/LobbyViewFactories.h"

#include <memory>
#include <string>

#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/banners/LobbyBannerItemView.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/di/Binders.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerException.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {
namespace {

// Null is let through as an empty reference, since Object() needs a transform to be called on.
Engine::Ref<Engine::SceneObject> RefOf(Engine::Transform* transform) {
    return transform != nullptr ? Engine::Ref<Engine::SceneObject>(&transform->Object())
                                : Engine::Ref<Engine::SceneObject>();
}

// Makes an injected copy of the template under the parent, shown, and answers its view.
template <class View>
auto CopyMaker(Engine::Transform* source, Engine::Transform* parent) {
    // The raw pointers are turned into references once, at binding; an object destroyed after that
    // reads as null here instead of being a dangling pointer.
    return [source = RefOf(source), parent = RefOf(parent)](Di::Container& container) -> std::shared_ptr<View> {
        Engine::SceneObject* from = source.Get();
        Engine::SceneObject* under = parent.Get();
        if (from == nullptr || under == nullptr) {
            throw Di::ContainerException("The lobby's template or its parent for " + Di::TypeName<View>() +
                                         " is missing");
        }
        std::shared_ptr<View> view = container.InstantiateComponent<View>(*from, under);
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // scene.
        view->Object().SetActive(true);
        return view;
    };
}

}  // namespace

void BindViewFactories(Di::Container& container, const LobbyViewFactorySettings& settings) {
    container.BindFactory<ShowRoomView::Factory>().FromMethod(
        CopyMaker<ShowRoomView>(settings._showRoomViewTemplate, settings._showRoomsContainer));
    container.BindFactory<LobbyBannerItemView::Factory>().FromMethod(
        CopyMaker<LobbyBannerItemView>(settings._bannerItemViewTemplate, settings._bannerItemsContainer));
}

}  // namespace Tovak::Application::Views
