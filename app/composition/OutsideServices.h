#pragma once

#include <memory>

namespace Tovak::Ads {
class IRewardedAdsSdk;
}  // namespace Tovak::Ads

namespace Tovak::Analytics {
class IAnalyticsSdk;
class IDependencyCheck;
}  // namespace Tovak::Analytics

namespace Tovak::Attribution {
class IAttributionSdk;
}  // namespace Tovak::Attribution

namespace Tovak::Crash {
class ICrashReporter;
class IErrorReporter;
}  // namespace Tovak::Crash

namespace Tovak::Engine {
class Device;
}  // namespace Tovak::Engine

namespace Tovak::Native {
class IAdvertisingId;
class IClipboard;
class INativeShare;
class IPermissions;
class IUrlOpener;
}  // namespace Tovak::Native

namespace Tovak::Notifications {
class ILocalNotifications;
}  // namespace Tovak::Notifications

namespace Tovak::Purchasing {
class IPurchasingSdk;
}  // namespace Tovak::Purchasing

namespace Tovak::Push {
class IPushMessaging;
}  // namespace Tovak::Push

namespace Tovak::SignIn {
class IFacebookSdk;
class IGoogleSignInSdk;
}  // namespace Tovak::SignIn

namespace Tovak::Video {
class IVideoSdk;
}  // namespace Tovak::Video

namespace Tovak::WebShop {
class IWebShopSdk;
}  // namespace Tovak::WebShop

namespace Tovak::Application {

class IEngineOnlineServices;

// The outside SDK layers the services stand on: the local implementations in the programs, their fakes in
// tests. The app-wide composition binds each one given; the overlay's services find them there.
struct OutsideServices {
    std::shared_ptr<Engine::Device> device;
    std::shared_ptr<Native::IUrlOpener> urlOpener;
    std::shared_ptr<Native::IAdvertisingId> advertisingId;
    std::shared_ptr<Native::INativeShare> nativeShare;
    std::shared_ptr<Native::IClipboard> clipboard;
    std::shared_ptr<Native::IPermissions> permissions;
    std::shared_ptr<Crash::ICrashReporter> crashReporter;
    std::shared_ptr<Crash::IErrorReporter> errorReporter;
    std::shared_ptr<Analytics::IDependencyCheck> dependencyCheck;
    std::shared_ptr<Analytics::IAnalyticsSdk> analyticsSdk;
    std::shared_ptr<IEngineOnlineServices> engineOnlineServices;
    std::shared_ptr<SignIn::IFacebookSdk> facebookSdk;
    std::shared_ptr<SignIn::IGoogleSignInSdk> googleSignInSdk;
    std::shared_ptr<Attribution::IAttributionSdk> attributionSdk;
    std::shared_ptr<Push::IPushMessaging> pushMessaging;
    std::shared_ptr<Notifications::ILocalNotifications> localNotifications;
    std::shared_ptr<Ads::IRewardedAdsSdk> rewardedAds;
    std::shared_ptr<Video::IVideoSdk> videoSdk;
    std::shared_ptr<Purchasing::IPurchasingSdk> purchasing;
    // None: the composition makes the local web shop over its own HTTPS poster and the URL opener.
    std::shared_ptr<WebShop::IWebShopSdk> webShop;
};

}  // namespace Tovak::Application
