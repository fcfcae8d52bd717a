/*
 * Binds the session's friend invite, inbox, player message and referral code services. Each
 * binding lists the service's contracts, its concrete type and the initialise and dispose
 * interfaces, and AsSingle puts one shared instance behind them all. The factories gather the
 * dependencies from the requesting container and pass them to the constructor, as a struct where
 * there are many and as plain arguments where there are few.
 */
#include "social/SocialSessionInstaller.h"

#include <memory>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/IShareService.h"
#include "app/contracts/ISupportService.h"
#include "app/contracts/popups/IShellPopUps.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageService.h"
#include "framework/storage/IFileStorage.h"
#include "net/IApplicationApiService.h"
#include "platform/di/Container.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/native/IClipboard.h"
#include "social/codes/ReferralCodeService.h"
#include "social/contracts/popups/ISocialPopUps.h"
#include "social/friends/FriendInviteService.h"
#include "social/inbox/InboxService.h"
#include "social/inbox/PlayerMessageService.h"

namespace Tovak::Application {

void SocialSessionInstaller::InstallBindings(Di::Container& container) {
    // The invite service and its view model are the same object, so state changed through one
    // contract is seen through the other.
    container
        .Bind<IFriendInviteService, IFriendInviteViewModel, FriendInviteService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // The container is taken from the request, so the factory captures no reference to the
            // installer's parameter.
            Di::Container& from = *request.container;
            FriendInviteService::Dependencies d;
            d.SocialPopUps = from.Resolve<ISocialPopUps>();
            d.ShellPopUps = from.Resolve<IShellPopUps>();
            // TryResolve marks an optional dependency: the service is still made when no image
            // service is bound. The same holds for the clipboard below.
            d.Images = from.TryResolve<Framework::IImageService>();
            d.Api = from.Resolve<Net::IApplicationApiService>();
            d.Files = from.Resolve<Framework::IFileStorage>();
            d.LoadingScreen = from.Resolve<Framework::ITransparentLoadingScreenViewModel>();
            d.Rewards = from.Resolve<IRewardViewModel>();
            d.Facebook = from.Resolve<Framework::IFacebookService>();
            d.Attribution = from.Resolve<Framework::IAppsFlyerService>();
            d.PlayerView = from.Resolve<IPlayerViewModel>();
            d.Player = from.Resolve<Framework::IPlayerService>();
            d.Share = from.Resolve<IShareService>();
            d.GenericPopUps = from.Resolve<Framework::IGenericPopUpViewModel>();
            d.Clipboard = from.TryResolve<Native::IClipboard>();
            // With no data paths bound, DataFolder keeps the default that Dependencies gives it.
            if (const std::shared_ptr<Engine::DataPaths> paths = from.TryResolve<Engine::DataPaths>()) {
                d.DataFolder = paths->PersistentDataPath();
            }
            // Platform likewise keeps its default when no application object is bound.
            if (const std::shared_ptr<Engine::Application> application =
                    from.TryResolve<Engine::Application>()) {
                d.Platform = application->Kind();
            }
            // The factory constructs the object itself, so Inject is called to supply what the
            // service takes by injection on top of the struct. It runs before the return, so the
            // requester receives the service already injected.
            auto service = std::make_shared<FriendInviteService>(std::move(d));
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    // The struct carries all that this factory supplies. No Inject call follows here, so a
    // dependency added to InboxService has to be added to the struct and filled below.
    container.Bind<IInboxService, InboxService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            InboxService::Dependencies d;
            d.PopUps = from.Resolve<ISocialPopUps>();
            d.Api = from.Resolve<Net::IApplicationApiService>();
            d.Player = from.Resolve<Framework::IPlayerService>();
            d.PlayerView = from.Resolve<IPlayerViewModel>();
            d.Support = from.Resolve<ISupportService>();
            return std::make_shared<InboxService>(std::move(d));
        })
        .AsSingle();
    // Leaving out IInitializable or IDisposable here would hide the service from code that looks
    // up those interfaces to start or end the session's objects.
    container.Bind<IPlayerMessageService, PlayerMessageService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<PlayerMessageService>(from.Resolve<Net::IApplicationApiService>(),
                                                          from.Resolve<Framework::IPlayerService>(),
                                                          from.Resolve<ISocialPopUps>());
        })
        .AsSingle();
    container.Bind<IReferralCodeService, ReferralCodeService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The image service is requested with Resolve here, so it is a required dependency,
            // while the friend invite service above treats it as optional.
            return std::make_shared<ReferralCodeService>(from.Resolve<Net::IApplicationApiService>(),
                                                         from.Resolve<Framework::IGenericPopUpViewModel>(),
                                                         from.Resolve<Framework::IImageService>());
        })
        .AsSingle();
}

}  // namespace Tovak::Application
