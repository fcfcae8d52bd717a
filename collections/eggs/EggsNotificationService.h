#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/AService.h"
#include "framework/contracts/LocalNotification.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class Egg;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IKeyValueStorage;
class ILocalNotificationService;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IEggsViewModel;

// The device's notification that the egg in progress is ready: scheduled once per egg when the eggs
// service first announces it (the egg before it cancelled first), cancelled when that egg is opened. The
// id scheduled last is kept in the preferences, so that a new session cancels it and no other feature's
// notification. Main thread only.
class EggsNotificationService final : public Framework::AService {
public:
    static constexpr const char* NotificationIdKey = "EggsNotificationId";
    static constexpr const char* Body = "Hey! Your egg is ready, open it and get your reward now!";

    using Interfaces = Di::Interfaces<>;
    using Dependencies =
        Di::Dependencies<IEggsViewModel, Framework::ILocalNotificationService, Framework::IKeyValueStorage>;

    EggsNotificationService(std::shared_ptr<IEggsViewModel> eggsViewModel,
                            std::shared_ptr<Framework::ILocalNotificationService> localNotificationService,
                            std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage);
    ~EggsNotificationService() override;

    void Initialize() override;
    void Dispose() override;

    void OnEggOpeningStarted(const Api::Egg& egg);
    void OnEggOpened(const std::string& eggId);

    // "Your common egg is ready!", "Your silver egg is ready!", "Your GOLD EGG is ready!", else
    // "Your egg is ready!".
    static std::string Title(const Api::Egg& egg);

    const std::optional<Framework::LocalNotification>& LastNotification() const { return lastNotification_; }

private:
    void CancelLast();

    std::shared_ptr<IEggsViewModel> eggsViewModel_;
    std::shared_ptr<Framework::ILocalNotificationService> localNotificationService_;
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage_;
    std::optional<Framework::LocalNotification> lastNotification_;
    std::string lastEggId_;
    Core::EventConnection onEggOpeningStarted_;
    Core::EventConnection onEggOpened_;
};

}  // namespace Tovak::Application
