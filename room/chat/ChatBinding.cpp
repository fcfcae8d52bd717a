/*
 * Registers the chat service with the container through a factory that resolves its dependencies,
 * builds it and injects the pop-ups. The one instance stands behind each bound interface, so the
 * views and the scene's start and end act on the same chat.
 */
#include "room/chat/ChatBinding.h"

#include <memory>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IApplicationApiService.h"
#include "net/IChatApiService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "room/chat/ChatService.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

void BindChatService(Di::Container& container, int chatMessagesSaveLimit) {
    // The save limit is captured by value because the factory may run after this function has
    // returned.
    container.Bind<ChatService, IChatService, IChatViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([chatMessagesSaveLimit](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            ChatServiceDependencies services{from.Resolve<Net::IChatApiService>(),
                                             from.Resolve<IShowApiService>(),
                                             from.Resolve<Net::IApplicationApiService>(),
                                             from.Resolve<Framework::IApplicationService>(),
                                             from.Resolve<Framework::IInventoryViewModel>(),
                                             from.TryResolve<IWaitingFlowsService>(),
                                             from.Resolve<Framework::IKeyValueStorage>(),
                                             from.Resolve<Engine::PreferencesStore>()};
            // Shared ownership is required: Initialize gets a pointer to itself through
            // weak_from_this, which yields nothing for an object not held by a shared_ptr.
            auto service = std::make_shared<ChatService>(std::move(services), chatMessagesSaveLimit);
            // Done before the service is handed out, so the pop-ups are in place when Initialize
            // connects the mute event. Without them a null is injected, and OnChatMute then skips
            // its pop-up.
            service->Inject(from.TryResolve<Framework::IGenericPopUpViewModel>());
            return service;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Tovak::Application
