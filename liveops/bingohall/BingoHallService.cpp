/*
 * Carries the hall's promotion from its configuration through the server requests to the pop-ups.
 * The enabled flag gates the track, code and pop-up calls: while it is off they give one unit and
 * send nothing. Replies are copied into members before a fetch gives its unit, so the pop-up steps
 * chained behind a fetch read the stored copy. Callbacks that use the service after a wait hold a
 * liveness token and test it first. Initialize has to come before the rest, as it seeds the flag
 * and the count.
 */
#include "liveops/bingohall/BingoHallService.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/api/ApiServerError.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "net/IBingoHallApiService.h"
#include "platform/core/ExceptionText.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/BingoHallCodeActivationResponse.pb.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallLinkResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BingoHallConfig.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {
namespace {

using Framework::Log;

// Asked for anew at each use, because LinkBingoHall can replace or remove the configuration during
// the session. Null means that there is none, and each caller has its own fallback for that.
const Api::BingoHallConfig* HallConfig() {
    return Framework::Config::BingoHallConfig();
}

// Serves both the Catch steps of the pop-up chains and, as the error handler, the subscriptions
// made by Run.
void LogFailure(const std::exception_ptr& error) {
    Log::Error(fmt::format("EX: {0}", Core::ExceptionMessage(error)));
}

}  // namespace

BingoHallService::BingoHallService(
    std::shared_ptr<Net::IBingoHallApiService> bingoHallApiService,
    std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel,
    std::shared_ptr<Framework::IAppsFlyerService> appsFlyerService,
    std::shared_ptr<IRewardViewModel> rewardViewModel, std::shared_ptr<Framework::IImageService> imageService,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen)
    : bingoHallApiService_(std::move(bingoHallApiService)),
      overlayPopUpViewModel_(std::move(overlayPopUpViewModel)),
      appsFlyerService_(std::move(appsFlyerService)),
      rewardViewModel_(std::move(rewardViewModel)),
      imageService_(std::move(imageService)),
      transparentLoadingScreen_(std::move(transparentLoadingScreen)) {}

BingoHallService::~BingoHallService() {
    // The destructor's body runs before the members are destroyed, so a reply that comes in later
    // finds its token dead and leaves them alone.
    alive_.Kill();
}

void BingoHallService::Initialize() {
    AService::Initialize();
    const Api::BingoHallConfig* config = HallConfig();
    enabled_.SetValue(config != nullptr && config->enabled());
    DisposeWithService->Add(enabled_.AsDisposable());
    if (enabled_.Value()) {
        RegisterIcon();
    }
    // Set directly, so the starting count raises no event. It is taken even when the hall is off:
    // with 1 at log-in, a later link reply that also says 1 stays silent.
    unclaimedRewards_ = config != nullptr ? config->unclaimed_rewards() : 0;
}

// --- The hall's configuration ------------------------------------------------------------------------------

bool BingoHallService::IsAgent() const {
    const Api::BingoHallConfig* config = HallConfig();
    return config != nullptr && config->is_agent();
}

std::string BingoHallService::Name() const {
    const Api::BingoHallConfig* config = HallConfig();
    return config != nullptr ? config->name() : std::string();
}

std::optional<std::string> BingoHallService::LogoUrl() const {
    const Api::BingoHallConfig* config = HallConfig();
    // No value means no configuration; a configuration whose address is empty still gives a value,
    // the empty string.
    return config != nullptr ? std::optional<std::string>(config->logo_url()) : std::nullopt;
}

std::optional<std::string> BingoHallService::IconUrl() const {
    const Api::BingoHallConfig* config = HallConfig();
    return config != nullptr ? std::optional<std::string>(config->icon_url()) : std::nullopt;
}

void BingoHallService::RegisterIcon() {
    const std::optional<std::string> url = IconUrl();
    // Both forms of a missing address end here: no configuration, and a configuration with an
    // empty one.
    if (!url || url->empty()) {
        return;
    }
    // A refused address costs the icon and nothing more. Uncaught, the exception would break off
    // Initialize, or the link's chain before it fetches the rewards.
    try {
        // The callback holds the image service and not this object, so it needs no liveness token;
        // the request itself is tied to the service's disposal.
        DisposeWithService->Add(imageService_->RequestSprite(
            *url, [images = imageService_](std::shared_ptr<Engine::Sprite> sprite) {
                // Without a picture the item keeps whatever icon it had.
                if (sprite != nullptr) {
                    images->SetItemIcon(Api::PullTabUnclaimed, std::move(sprite));
                }
            }));
    } catch (const std::invalid_argument& refused) {
        Log::Error(
            fmt::format("BingoHallService: the hall's icon '{0}' is refused: {1}", *url, refused.what()));
    }
}

void BingoHallService::CountUnclaimedRewards(std::int32_t unclaimedRewards) {
    if (unclaimedRewards == unclaimedRewards_) {
        return;
    }
    // Stored before the event goes out, so a handler that reads UnclaimedRewards finds the new
    // count. Going from 1 to 3 raises one event, and another 3 raises none.
    unclaimedRewards_ = unclaimedRewards;
    unclaimedRewardsUpdated_.RaiseSafe();
}

bool BingoHallService::SwitchesOff(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    // An exception_ptr can't be looked into directly, so it is rethrown and sorted by the catch
    // clauses. The pointer stays valid, and the callers pass the same error on afterwards.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& refusal) {
        const auto& body = refusal.ApiServerError();
        return body && (body->code == Framework::ApiErrorCodes::BingoHallUnavailable ||
                        body->code == Framework::ApiErrorCodes::BingoHallProgressDisabled);
    } catch (...) {
        return false;
    }
}

void BingoHallService::SetLoadingScreenActive(bool active) const {
    transparentLoadingScreen_->SetLoadingScreenActive(active);
}

// --- The server ------------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> BingoHallService::LinkBingoHall() {
    const std::string id = appsFlyerService_->BingoHallId();
    // Without a hall id the configuration, the flag and the count stay as they are, and the
    // rewards are not fetched either.
    if (id.empty()) {
        return Rx::Observable<>::ReturnUnit();
    }
    Log::Debug("BingoHallService::LinkBingoHall('" + id + "')");
    const Core::LivenessToken alive = alive_.Token();
    return bingoHallApiService_->LinkBingoHall(id).SelectMany(
        [this, alive](const std::shared_ptr<Api::BingoHallLinkResponse>& reply) {
            if (!alive.IsAlive()) {
                // Empty completes without a value, so steps chained behind the link don't run for
                // a service that is gone.
                return Rx::Observable<>::Empty<Rx::Unit>();
            }
            const bool hasConfig = reply != nullptr && reply->has_bingo_hall_config();
            // Replaced before the count's event and the flag's change, so that a handler of either
            // which reads Name or IsAgent gets this reply's hall. A reply without a configuration
            // clears the old one.
            Framework::Config::SetBingoHallConfig(hasConfig ? &reply->bingo_hall_config() : nullptr);
            const std::int32_t count = hasConfig ? reply->bingo_hall_config().unclaimed_rewards() : 0;
            // A reply without a configuration always raises the event, even at 0.
            if (!hasConfig || count != unclaimedRewards_) {
                unclaimedRewards_ = count;
                unclaimedRewardsUpdated_.RaiseSafe();
            }
            // Read before the flag is set, since the icon is asked for only on the change from off
            // to on. A hall that was already on keeps the icon registered earlier.
            const bool wasEnabled = enabled_.Value();
            enabled_.SetValue(hasConfig && reply->bingo_hall_config().enabled());
            // A hall linked in this session shows its icon on its unclaimed prizes too.
            if (enabled_.Value() && !wasEnabled) {
                RegisterIcon();
            }
            // The link ends with the reward hub's own stream, for a reply without a configuration
            // too, and a failure there is the link's failure.
            return rewardViewModel_->FetchRewards();
        });
}

Rx::Observable<Rx::Unit> BingoHallService::FetchBingoHallProgress() {
    if (!enabled_.Value()) {
        return Rx::Observable<>::ReturnUnit();
    }
    // Shown as soon as the method is called, but hidden by the steps below, which run once the
    // stream is subscribed to. A caller therefore has to subscribe to what it gets.
    SetLoadingScreenActive(true);
    const Core::LivenessToken alive = alive_.Token();
    return bingoHallApiService_->GetBingoHallProgress()
        .Select([this, alive](const std::shared_ptr<Api::BingoHallProgressResponse>& reply) {
            if (alive.IsAlive()) {
                SetLoadingScreenActive(false);
                if (reply != nullptr) {
                    // A new object for each reply, so whoever still holds an earlier Progress
                    // keeps it unchanged. It is stored before the count's event, whose handlers
                    // then see the matching track; a null reply leaves both as they were.
                    progress_ = std::make_shared<const Api::BingoHallProgressResponse>(*reply);
                    CountUnclaimedRewards(reply->unclaimed_rewards());
                }
            }
            return Rx::Unit{};
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (alive.IsAlive()) {
                SetLoadingScreenActive(false);
                if (SwitchesOff(error)) {
                    enabled_.SetValue(false);
                }
            }
            // The error goes on to the caller after the clean-up; ShowPopUp is where it gets
            // logged and swallowed.
            return Rx::Observable<>::Throw<Rx::Unit>(error);
        });
}

Rx::Observable<Rx::Unit> BingoHallService::FetchBingoHallCode(std::int32_t milestoneIndex) {
    if (!enabled_.Value()) {
        return Rx::Observable<>::ReturnUnit();
    }
    Log::Warn(fmt::format("FetchBingoHallCode: {0}", milestoneIndex));
    const Core::LivenessToken alive = alive_.Token();
    // The loading screen is left alone here: ShowRewardClaimPopUp puts its own around this
    // request, while a plain refresh of the code shows none.
    return bingoHallApiService_->GetBingoHallCode(milestoneIndex)
        .Select([this, alive](const std::shared_ptr<Api::BingoHallCodeResponse>& reply) {
            if (alive.IsAlive() && reply != nullptr) {
                code_ = std::make_shared<const Api::BingoHallCodeResponse>(*reply);
                CountUnclaimedRewards(reply->unclaimed_rewards());
            }
            return Rx::Unit{};
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (alive.IsAlive() && SwitchesOff(error)) {
                enabled_.SetValue(false);
            }
            return Rx::Observable<>::Throw<Rx::Unit>(error);
        });
}

Rx::Observable<bool> BingoHallService::ActiveBingoHallCode(const std::string& code) {
    // A local check that spares a pointless request; the answer for a code that is sent comes from
    // the server.
    if (!IsAgent() || code.empty()) {
        return Rx::Observable<>::Return(false);
    }
    // The step uses nothing of the service, so it has no token. Errors reach the caller as they
    // are and don't touch the flag.
    return bingoHallApiService_->ActivateBingoHallCode(code).Select(
        [](const std::shared_ptr<Api::BingoHallCodeActivationResponse>& reply) {
            return reply != nullptr && reply->is_validated();
        });
}

// --- The pop-ups -----------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> BingoHallService::ShowPopUp() {
    if (!enabled_.Value()) {
        return Rx::Observable<>::ReturnUnit();
    }
    const Core::LivenessToken alive = alive_.Token();
    return FetchBingoHallProgress()
        .SelectMany([this, alive](const Rx::Unit&) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<Rx::Unit>();
            }
            // The pop-up gets a copy, an empty one if no track reply has been stored yet.
            const Api::BingoHallProgressResponse progress =
                progress_ != nullptr ? *progress_ : Api::BingoHallProgressResponse();
            return overlayPopUpViewModel_->ShowBingoHallPopUp(progress, [this, alive] {
                if (alive.IsAlive()) {
                    // The milestone is read when the confirm fires and not when the pop-up opens,
                    // so the track can set it just before confirming. The callback has no caller
                    // to subscribe for it, hence Run.
                    Run(ShowRewardClaimPopUp(milestoneIndex_));
                }
            });
        })
        .Catch([](std::exception_ptr error) {
            // A failed track ends as an ordinary unit, so the caller learns of it from the log
            // alone. FetchBingoHallProgress has hidden the loading screen by then.
            LogFailure(error);
            return Rx::Observable<>::ReturnUnit();
        });
}

Rx::Observable<Rx::Unit> BingoHallService::ShowRewardClaimPopUp(std::int32_t milestoneIndex) {
    if (!enabled_.Value()) {
        return Rx::Observable<>::ReturnUnit();
    }
    SetLoadingScreenActive(true);
    const Core::LivenessToken alive = alive_.Token();
    return FetchBingoHallCode(milestoneIndex)
        .SelectMany([this, alive](const Rx::Unit&) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::Empty<Rx::Unit>();
            }
            // Hidden before the pop-up is asked for; the Catch below does the same when the code
            // request fails.
            SetLoadingScreenActive(false);
            const Api::BingoHallCodeResponse code = code_ != nullptr ? *code_ : Api::BingoHallCodeResponse();
            return overlayPopUpViewModel_->ShowBingoHallRewardClaimPopUp(code, [this, alive] {
                if (alive.IsAlive()) {
                    AfterClaimClosed();
                }
            });
        })
        .Catch([this, alive](std::exception_ptr error) {
            if (alive.IsAlive()) {
                SetLoadingScreenActive(false);
            }
            LogFailure(error);
            return Rx::Observable<>::ReturnUnit();
        });
}

void BingoHallService::AfterClaimClosed() {
    const Core::LivenessToken alive = alive_.Token();
    // A failure of either reward step skips the rest and is logged by Run, so the track is then
    // not shown again. Otherwise ShowPopUp fetches it anew, and its confirm can start the next
    // claim.
    Run(rewardViewModel_->FetchRewards()
            .SelectMany([rewards = rewardViewModel_](const Rx::Unit&) {
                return rewards->ShowPendingBingoHallPullTabRewards();
            })
            .SelectMany([this, alive](const Rx::Unit&) {
                return alive.IsAlive() ? ShowPopUp() : Rx::Observable<>::Empty<Rx::Unit>();
            }));
}

void BingoHallService::Run(Rx::Observable<Rx::Unit> chain) {
    // The tokens die in the destructor, so a pop-up closed after Dispose, while someone still
    // holds the service, passes its token check and is stopped here.
    if (DisposeWithService == nullptr || DisposeWithService->IsDisposed()) {
        return;
    }
    DisposeWithService->Add(chain.Subscribe([](const Rx::Unit&) {}, &LogFailure));
}

}  // namespace Tovak::Application
