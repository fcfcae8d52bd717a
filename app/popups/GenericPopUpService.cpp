/*
 * Turns each request into a template and a fill callback, and passes both to Show, which hands
 * them to the base service. The fill later receives the created view and sets its texts, icon, end
 * time or button callbacks. A pop-up may wait in the queue long after the request has returned, so
 * fills capture what they need by value, and callbacks that come back to the service check a
 * liveness token first. Init has to come before the requests, because they copy or use the
 * services it stores. The maintenance flag is shared between requests and keeps a second
 * maintenance pop-up from opening.
 */
#include "app/popups/GenericPopUpService.h"

#include <exception>
#include <utility>

#include "app/contracts/ISupportService.h"
#include "app/popups/CannedErrorPopUps.h"
#include "app/popups/NoMailProgramPopUp.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/utils/Utils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/device/Device.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::Application {

using Framework::AnalyticsDataKeys;
using Framework::GenericPopUpView;

// Runs after the base class's own Init, which takes different arguments. Requests copy these
// pointers when they are made, so one made before this call would carry null into its button
// callbacks.
void GenericPopUpService::Init(std::shared_ptr<Framework::IImageService> imageService,
                               std::shared_ptr<ISupportService> supportService,
                               std::shared_ptr<Native::IUrlOpener> urlOpener,
                               std::shared_ptr<Engine::Device> device) {
    _imageService = std::move(imageService);
    _supportService = std::move(supportService);
    urlOpener_ = std::move(urlOpener);
    device_ = std::move(device);
}

Rx::Observable<Rx::Unit> GenericPopUpService::Show(const std::shared_ptr<Engine::SceneTemplate>& view,
                                                   Fill fill, bool showImmediately) {
    return ShowPopUpFromTemplate<GenericPopUpView>(view, std::move(fill), showImmediately);
}

// A failed lookup costs the icon, not the pop-up: a std::exception is logged and becomes null,
// while other exception types pass through.
std::shared_ptr<Engine::Sprite> GenericPopUpService::SystemIconOrNone(Framework::SystemIcon icon) const {
    try {
        return _imageService->GetSystemIcon(icon);
    } catch (const std::exception& error) {
        Framework::Log::Warn(std::string("Pop-up shown without its icon: ") + error.what());
        return nullptr;
    }
}

// The callback holds its own shared pointer to the support service, so it still works if this
// service has gone by the time the button is pressed.
std::function<void()> GenericPopUpService::OpenSupportAction() const {
    std::shared_ptr<ISupportService> support = _supportService;
    return [support] { support->OpenSupport(); };
}

// Looks up the canned row, reports it if the row asks for that, then passes its texts to the
// free-text overload. The report is sent during this call, before the pop-up has had its turn to
// be shown.
Rx::Observable<Rx::Unit> GenericPopUpService::ShowErrorPopUp(Framework::GenericErrorPopupId id,
                                                             std::vector<std::string> values) {
    const CannedErrorPopUp row = FindCannedErrorPopUp(id);
    if (row.analytics) {
        Framework::AnalyticsData data{{std::string(AnalyticsDataKeys::Popup), static_cast<int>(id)}};
        // The first value, when there is one, is reported as the location; further values are not
        // used.
        if (!values.empty()) {
            data.Set(AnalyticsDataKeys::Location, values.front());
        }
        data.Set(AnalyticsDataKeys::Time, Core::FrameLoop::Main().Clock().UtcNow());
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::error_popup, data,
                                        {std::string(AnalyticsDataKeys::RoundId)});
    }
    std::string message(row.text);
    // This id alone puts a value into the text: with values {"2 hours"} the row's text gains "2
    // hours" and a line break, and with no values just the line break.
    if (id == Framework::GenericErrorPopupId::ChatServerBan) {
        message += (values.empty() ? std::string() : values.front()) + "\n";
    }
    return ShowErrorPopUp(std::move(message), SystemIconOrNone(row.icon), std::string(row.title),
                          std::string(row.button), row.supportOnConfirm);
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowErrorPopUp(std::string message,
                                                             std::shared_ptr<Engine::Sprite> icon,
                                                             std::string title, std::string okButtonText,
                                                             bool openSupportOnConfirm) {
    // The icon is settled at the request, not when the pop-up opens. A null icon is replaced by
    // the generic error icon, so a canned row whose own icon failed gets a second lookup here, and
    // null reaches the view only if that fails too.
    std::shared_ptr<Engine::Sprite> shown =
        icon != nullptr ? std::move(icon) : SystemIconOrNone(Framework::SystemIcon::GenericError);
    std::function<void()> onConfirm = openSupportOnConfirm ? OpenSupportAction() : nullptr;
    return Show(_errorPopupView, [=](GenericPopUpView& view) {
        view.Text->SetTitle(title);
        view.Text->SetDescription(message);
        // The error look has one wide confirming button, and this text labels it, so the support
        // callback set below hangs on confirm rather than on close.
        view.Text->SetCloseButtonText(okButtonText);
        view.Icon->SetIcon(shown);
        view.SetDoOnConfirm(onConfirm);
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowInfoPopUp(std::string title, std::string text,
                                                            std::optional<std::string> buttonText,
                                                            std::function<void()> beforeOpen) {
    return Show(_infoPopUpView, [=](GenericPopUpView& view) {
        view.Text->SetTitle(title);
        view.Text->SetDescription(text);
        view.Text->SetCloseButtonText(buttonText.value_or(""));
        // Runs while the view is being filled, after its texts are set, so it happens when the
        // pop-up's turn comes and not at the request. An empty callback is skipped.
        if (beforeOpen) {
            beforeOpen();
        }
    });
}

// Like the information pop-up, but the description comes from a function that is asked again every
// second. The function must be callable, as it is not checked for being empty.
Rx::Observable<Rx::Unit> GenericPopUpService::ShowCountdownInfoPopUp(std::string title,
                                                                     std::function<std::string()> text,
                                                                     std::string buttonText) {
    return Show(_infoPopUpView, [=](GenericPopUpView& view) {
        view.Text->SetTitle(title);
        // The interval first ticks after one second, so the opening text has to be set here.
        view.Text->SetDescription(text());
        view.Text->SetCloseButtonText(buttonText);
        // The refresh ends with the view.
        Framework::PopUpTextView* shownText = view.Text.Get();
        // The callback holds a raw pointer into the view, so the subscription must not outlive it;
        // the view's token ends it. Nothing stops the ticks when a countdown reaches zero, so the
        // text function must also give a fitting text after that.
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
            .Subscribe([shownText, text](std::int64_t) { shownText->SetDescription(text()); })
            .AddTo(view.Token());
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowDeleteAccount() {
    std::shared_ptr<Native::IUrlOpener> opener = urlOpener_;
    std::shared_ptr<Engine::Device> device = device_;
    // The mail's outcome can arrive after the service has been destroyed. The token travels with
    // the raw this pointer so that the callback can tell.
    const Core::LivenessToken alive = Token();
    return Show(_deleteAccountPopUpView, [this, alive, opener, device](GenericPopUpView& view) {
        view.SetDoOnConfirm([this, alive, opener, device] {
            // No mail program took the mail, at once or once xdg-open found none: the address to write to,
            // after this pop-up has closed.
            const auto notOpened = [this, alive] {
                if (!alive.IsAlive()) {
                    return;
                }
                // Nobody else receives this observable, so it is subscribed here and its failure
                // is logged. It belongs to the service's list, not the view's, because it has to
                // outlast the pop-up that is closing.
                ShowNoMailProgramPopUp(*this, DeleteAccountTitle, Framework::Config::TovakEmail)
                    .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); })
                    .AddTo(*DisposeWithService);
            };
            // Refusal is reported in two ways: a false return for one known at once, and the
            // callback with false for one found out later. Both lead to notOpened, so one attempt
            // must use just one of them, or the address pop-up would be queued twice.
            const bool handedOver = Framework::Utils::DeleteAccount(
                *opener, Framework::Config::TovakEmail, Framework::Config::PlayerId(), *device, alive,
                [notOpened](bool opened) {
                    if (!opened) {
                        notOpened();
                    }
                });
            if (!handedOver) {
                notOpened();
            }
        });
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowChoosePopUp(std::string title, std::string description,
                                                              std::function<void()> confirmAction,
                                                              std::string confirmButtonText,
                                                              std::function<void()> cancelAction,
                                                              std::string closeButtonText,
                                                              std::function<void()> beforeOpen) {
    return Show(_choosePopUpView, [=](GenericPopUpView& view) {
        view.Text->SetTitle(title);
        view.Text->SetDescription(description);
        view.Text->SetConfirmButtonText(confirmButtonText);
        view.Text->SetCloseButtonText(closeButtonText);
        view.SetDoOnClose(cancelAction);
        // The action goes straight to the view's confirm callback; it does not wait for the close
        // animation as the exit pop-up's action does.
        view.SetDoOnConfirm(confirmAction);
        if (beforeOpen) {
            beforeOpen();
        }
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowLogInFailPopUp() {
    std::function<void()> openSupport = OpenSupportAction();
    // Texts and button labels are fixed in the template, so the support callback is all that is
    // left to set.
    return Show(_logInFailPopupView,
                [openSupport](GenericPopUpView& view) { view.SetDoOnConfirm(openSupport); });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowForceUpdateRequiredPopUp() {
    std::shared_ptr<Native::IUrlOpener> opener = urlOpener_;
    return Show(_forceUpdatePopupView, [opener](GenericPopUpView& view) {
        // This look has a single wide closing button, labelled "UPDATE", so the store page is
        // opened from the close callback and not from confirm.
        view.SetDoOnClose([opener] { opener->OpenUrl(Framework::Config::ApplicationStoreUrl); });
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowMaintenancePopUp(Core::DateTime endTime,
                                                                   std::function<void()> onClose) {
    // Decided at subscription, when the pop-up is shown, so a request never subscribed holds nothing.
    return Rx::Observable<>::Defer([this, endTime, onClose]() {
        // Example: A is subscribed and sets the flag; B, subscribed while A is open, gets its unit
        // at once, shows nothing and its onClose is never called; once A closes, the flag clears
        // and C can show.
        if (_isMaintenancePopUpOpened) {
            return Rx::Observable<>::ReturnUnit();
        }
        // Set before Show, so that a second subscription is already turned away while the first
        // pop-up is still being made.
        _isMaintenancePopUpOpened = true;
        const Core::LivenessToken alive = Token();
        std::function<void()> combined = [this, alive, onClose] {
            if (onClose) {
                onClose();
            }
            // The caller's onClose may destroy the service, so liveness is tested after it and
            // before the member is touched. The flag is still set during onClose, so a maintenance
            // pop-up subscribed from inside it is not shown.
            if (alive.IsAlive()) {
                _isMaintenancePopUpOpened = false;
            }
        };
        return Show(
                   _maintenancePopUpView,
                   [combined, endTime](GenericPopUpView& view) {
                       view.SetDoOnClose(combined);
                       view.Timer->SetEndTime(endTime);
                   },
                   true)
            .DoOnError([this, alive](std::exception_ptr) {
                // A pop-up that failed to show will not be closed by the player, so the flag is
                // cleared here too; otherwise it would block later maintenance pop-ups.
                if (alive.IsAlive()) {
                    _isMaintenancePopUpOpened = false;
                }
            });
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowPlayerBannedPopUp(Core::DateTime endTime) {
    std::function<void()> openSupport = OpenSupportAction();
    return Show(_playerBannedPopUpView, [openSupport, endTime](GenericPopUpView& view) {
        // An end time is set only for the maintenance, banned and muted pop-ups, whose looks ask
        // for a timer.
        view.Timer->SetEndTime(endTime);
        view.SetDoOnConfirm(openSupport);
    });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowPlayerMutedPopUp(Core::DateTime endTime) {
    return Show(_playerMutedPopUpView,
                [endTime](GenericPopUpView& view) { view.Timer->SetEndTime(endTime); });
}

Rx::Observable<Rx::Unit> GenericPopUpService::ShowExitPopUp(std::function<void()> confirmAction,
                                                            std::optional<std::string> title,
                                                            std::optional<std::string> description) {
    // Defaults replace an absent value only: a given title with no description keeps that title
    // and takes the default question, while a given but empty text stays empty.
    const std::string shownTitle = title.value_or(std::string(DefaultExitTitle));
    const std::string shownDescription = description.value_or(std::string(DefaultExitDescription));
    return Show(_exitPopUpView, [this, confirmAction, shownTitle, shownDescription](GenericPopUpView& view) {
        view.Text->SetTitle(shownTitle);
        view.Text->SetDescription(shownDescription);
        RunAfterConfirmedClose(view, confirmAction);
    });
}

void GenericPopUpService::RunAfterConfirmedClose(GenericPopUpView& view, std::function<void()> action) {
    // Without an action nothing is subscribed, and confirming has no further effect from here.
    if (!action) {
        return;
    }
    // The wait after the close animation is the service's, so it ends with the service, not with the view,
    // which is destroyed once its close animation has finished.
    std::shared_ptr<Rx::CompositeDisposable> serviceList = DisposeWithService;
    Engine::Ref<GenericPopUpView> target = &view;
    // Only the first confirm counts, so a double press cannot run the action twice. Take comes
    // before the filter, so if that first confirm finds the view gone or already closed, a later
    // one is not tried.
    view.ConfirmedAsObservable()
        .Take(1)
        .Where([target](Rx::Unit) { return target && !target->IsClosed(); })
        .SelectMany([target](Rx::Unit) { return target->CloseAnimationFinishedAsObservable().Take(1); })
        .Subscribe([serviceList, action](Rx::Unit) {
            // If the close animation finishes in frame 120, the action runs around frame 122. This
            // inner timer needs its own owner, as the outer subscription ends with the view.
            Rx::Observable<>::TimerFrame(2)
                .Subscribe([action](std::int64_t) { action(); })
                .AddTo(*serviceList);
        })
        .AddTo(view.Token());
}

// An error pop-up with a fixed title and button and no support callback on confirm.
Rx::Observable<Rx::Unit> GenericPopUpService::ShowLocationBlocked(std::string message) {
    return ShowErrorPopUp(std::move(message), SystemIconOrNone(Framework::SystemIcon::GenericError),
                          "Location Blocked", "OK", false);
}

}  // namespace Tovak::Application
