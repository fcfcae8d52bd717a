/*
 * Describes to the container how the room's services are made: a list of contracts, a factory and
 * AsSingle, so the contracts of one list lead to one instance. The functions resolve nothing
 * themselves; a factory runs later and takes its dependencies from the requesting container, so
 * these need not be bound before the row. Rows marked NonLazy are created with the scene, the
 * others wait for a first request. BindVideoBreak also brings in BindVideoClipCache when no clips'
 * cache is bound yet.
 */
#include "room/composition/RoomSceneRows.h"

#include <memory>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IPushNotificationService.h"
#include "net/IApplicationApiService.h"
#include "net/IChatApiService.h"
#include "net/IGiftApiService.h"
#include "net/ILiveShowViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/video/IVideoEngine.h"
#include "room/chat/ChatService.h"
#include "room/contracts/IShowApiService.h"
#include "room/follow/HostFollowService.h"
#include "room/gifts/GiftService.h"
#include "room/video/VideoBreakService.h"
#include "room/video/VideoClipCache.h"
#include "room/video/VideoService.h"

namespace Tovak::Application::RoomSceneRows {

void BindVideo(Di::Container& container) {
    // Di::IInitializable and Core::IDisposable stand in the same contract list as the view model,
    // so the instance reached through them is the one the views use.
    container.Bind<IVideoViewModel, VideoService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<VideoService>(from.Resolve<Video::IVideoSdk>(),
                                                  from.Resolve<Framework::IAudioService>(),
                                                  from.Resolve<Framework::IAudioViewModel>());
        })
        .AsSingle()
        .NonLazy();
}

void BindVideoBreak(Di::Container& container) {
    container.Bind<IVideoBreakViewModel, VideoBreakService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The breaks work on whatever IVideoViewModel the scene has bound, so a scene with
            // this row needs a video row as well.
            return std::make_shared<VideoBreakService>(from.Resolve<Net::ILiveShowViewModel>(),
                                                       from.Resolve<IVideoViewModel>(),
                                                       from.Resolve<Engine::PreferencesStore>());
        })
        .AsSingle()
        .NonLazy();
    // The check runs while binding, not when the break service is built. After
    // RoomSessionInstaller has run, the session's cache is kept; otherwise the scene gets its own
    // here. Without the check the scene would have a second VideoClipCache over the same "videos"
    // folder. A cache bound later than this row is not noticed.
    if (!container.HasBinding<IVideoClipCache>()) {
        BindVideoClipCache(container);
    }
}

void BindVideoClipCache(Di::Container& container) {
    container.Bind<IVideoClipCache>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The folder is worked out when the cache is built: a persistent data path of
            // "/data/app" gives "/data/app/videos".
            return std::make_shared<VideoClipCache>(
                from.Resolve<Framework::IHttpApiRequestService>(),
                from.Resolve<Engine::DataPaths>()->PersistentDataPath() / "videos");
        })
        .AsSingle();
}

void BindHostFollow(Di::Container& container) {
    // Not marked NonLazy, unlike the video and chat rows, so the service is built when first
    // requested.
    container.Bind<IHostFollowViewModel, HostFollowService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<HostFollowService>(from.Resolve<Net::IApplicationApiService>(),
                                                       from.Resolve<Net::ILiveShowViewModel>(),
                                                       from.Resolve<Framework::IPushNotificationService>(),
                                                       from.Resolve<Framework::IApplicationService>());
        })
        .AsSingle();
}

void BindChat(Di::Container& container) {
    container.Bind<ChatService, IChatService, IChatViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The values are matched by position, so a change in the order of
            // ChatServiceDependencies has to be repeated here. The waiting flows are looked up
            // with TryResolve because a scene may have none; the other entries are required.
            ChatServiceDependencies services{from.Resolve<Net::IChatApiService>(),
                                             from.Resolve<IShowApiService>(),
                                             from.Resolve<Net::IApplicationApiService>(),
                                             from.Resolve<Framework::IApplicationService>(),
                                             from.Resolve<Framework::IInventoryViewModel>(),
                                             from.TryResolve<IWaitingFlowsService>(),
                                             from.Resolve<Framework::IKeyValueStorage>(),
                                             from.Resolve<Engine::PreferencesStore>()};
            auto service = std::make_shared<ChatService>(std::move(services));
            // The optional pop-up view model is handed over after construction but before the
            // return, so no caller receives a service that has not been through Inject.
            service->Inject(from.TryResolve<Framework::IGenericPopUpViewModel>());
            return service;
        })
        .AsSingle()
        .NonLazy();
}

void BindGifts(Di::Container& container) {
    // The concrete GiftService is a contract beside its interfaces, so code that asks for the
    // class gets the same instance as the views.
    container.Bind<GiftService, IGiftService, IGiftViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            auto service = std::make_shared<GiftService>(from.Resolve<Net::IGiftApiService>(),
                                                         from.Resolve<Framework::IInventoryViewModel>());
            service->Inject(from.TryResolve<Framework::IGenericPopUpViewModel>());
            return service;
        })
        .AsSingle();
}

}  // namespace Tovak::Application::RoomSceneRows
