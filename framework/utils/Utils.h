#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/AnalyticsData.h"
#include "platform/core/Liveness.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class RewardItem;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Native {
class IUrlOpener;
}  // namespace Tovak::Native

namespace Tovak::Engine {
class Application;
class AText;
class Button;
class Component;
class DataPaths;
class Device;
class RectTransform;
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class SpriteRendererButton;
}  // namespace Tovak::Framework

namespace Tovak::Framework {

// The static utilities the client's features share.
class Utils {
public:
    Utils() = delete;

    // Players, chat and levels.
    static constexpr std::string_view BotPlayerId = "bot";
    // "bot" or empty.
    static bool IsPlayerBot(std::string_view playerId);
    // Red for a bot; white above the low level; yellow (255, 235, 4) otherwise.
    static Engine::Color GetPlayerNameColor(std::string_view playerId, int level, int lowLevel);
    static Engine::Color GetPlayerNameColor(int level, int lowLevel);
    // The VIP level (1 to 10) of a lifetime value in US cents, from the dollar thresholds in single
    // precision.
    static int VipLevelFromValue(std::uint32_t cents);

    // Analytics and rewards.
    // The 14 payout keys, always all present in their order, each the sum of its item's amounts.
    static AnalyticsData ComposePayoutAnalytics(const std::vector<Api::RewardItem>& items);
    // The items with every booster merged into one item of the highest booster id, added at the end.
    static std::vector<Api::RewardItem> ComposeMomentsPackRewardItems(
        const std::vector<Api::RewardItem>& items);

    // Texts.
    // "48h": the auto-daub hours of an amount of the item (whole numbers without decimals).
    static std::string FormatAutoDaubReward(Api::ItemId item, double amount);
    // "00:00" when nothing is left, "1d:2h" from 24 hours up, "23:59:59" below.
    static std::string FormatAutoDaub(Core::TimeSpan remaining);
    static std::string ReplaceTagIfAny(std::string_view text, std::string_view tag, std::string_view value);
    // Only a-z, A-Z and 0-9 kept; a result longer than 10 characters is cut to 7 followed by "...".
    static std::string ValidateUsername(std::string_view name);
    static bool IsValidEmail(std::string_view text);

    // Account deletion: a new mail to the support desk with an empty subject and the body below.
    // False when the opener could not take the mail; once it did, `opened` says later, on the main thread
    // and while the owner lives, whether a mail program opened it (as IUrlOpener::OpenUrlAndReport).
    static bool DeleteAccount(Native::IUrlOpener& opener, std::string_view supportAddress,
                              std::string_view playerId, const Engine::Device& device, Core::LivenessToken owner,
                              std::function<void(bool opened)> opened);
    // The request text with the player id, the current UTC time, the device and the full version,
    // percent-encoded for a URL query (spaces as "%20").
    static std::string GetDeleteAccountMailBody(std::string_view playerId, const Engine::Device& device);

    // Device and platform.
    static std::string InternetReachability(const Engine::Device& device);
    static bool IsInternetReachable(const Engine::Device& device);
    // Sends the app to the back, then ends it.
    static void ExitApplication(Engine::Application& application);
    // Makes "<persistent data>/<folder>" when it is missing; throws Engine::IoException when it cannot.
    static void PrepareFolder(const Engine::DataPaths& paths, std::string_view folder);

    // UI safety operations: a missing component is left alone.
    static std::optional<std::string> GetLabelText(Engine::Ref<Engine::AText> label);
    // The value, or the default when the value is empty; an empty result hides the label's object.
    static void SetLabelText(Engine::Ref<Engine::AText> label, std::string_view value,
                             std::string_view defaultValue = {});
    static void SetInteractable(Engine::Ref<Engine::Button> button, bool interactable);
    static void SetInteractable(Engine::Ref<SpriteRendererButton> button, bool interactable);
    // The button's clicks; a stream that never emits for a missing button.
    static Rx::Observable<Rx::Unit> OnClickAsObservableSafe(Engine::Ref<Engine::Button> button);
    static Rx::Observable<Rx::Unit> OnClickAsObservableSafe(Engine::Ref<SpriteRendererButton> button);
    static void SetSceneObjectActive(Engine::Ref<Engine::Component> component, bool active);
    // x = position x + anchored x, y = screen height - position y - anchored y, the size scaled by the
    // world scale.
    static Engine::Rect RectTransformToScreenSpace(const Engine::RectTransform& element, int screenHeight);
    static Engine::Rect CheckTextureOnMinSize(const Engine::Texture& texture, Engine::Rect rect);
    static Engine::Rect CheckTextureOnMinSize(int textureWidth, int textureHeight, Engine::Rect rect);
    // index + step, wrapped once below zero and by the total at or above it (a total of 0 wraps nothing).
    static int CycleIndex(int total, int index, int step);
    // The start, the midpoint moved by the height across the start-end line, and the end.
    static std::vector<Engine::Vector3> GetArcPath(Engine::Vector3 start, Engine::Vector3 end, float height);
};

}  // namespace Tovak::Framework
