/*
 * Registers the economy pop-ups' scene templates in an asset catalog, pairing each address with a
 * function that builds the template. Pop-ups with a builder of their own are added singly or
 * through a table of function pointers, while the bonus rewards share one builder fed from rows of
 * text. The congratulation, daily and CRM groups add their own entries to the same catalog.
 */
#include "economy/views/EconomyTemplates.h"

#include <string>
#include <utility>

#include "bingo/contracts/BingoPopUpAddresses.h"
#include "economy/views/congrats/CongratsTemplates.h"
#include "economy/views/crm/CrmPopUpTemplates.h"
#include "economy/views/daily/DailyTemplates.h"
#include "economy/views/popups/FeatureRewardPopUpTemplates.h"
#include "economy/views/rewards/BonusRewardPopUpTemplates.h"
#include "economy/views/round/RoundRewardPopUpTemplate.h"
#include "economy/views/store/StorePopupViewHolder.h"
#include "economy/views/store/StoreTemplates.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Views::EconomyTemplates {
namespace {

// One bonus reward pop-up: the address it is registered under and the four arguments for the
// shared builder. The pointers refer to string literals, so a copied row stays valid for the whole
// run.
struct BonusRow {
    std::string_view address;
    const char* name;
    const char* title;
    const char* description;
    bool icon;
};

// The openers set their own texts where the reward carries them.
constexpr BonusRow BonusRows[] = {
    {LogInRewardPopUp, "LogInRewardPopUp", "SIGN-IN REWARD", "Thanks for signing in!", true},
    {FriendInviterRewardPopUp, "FriendInviterRewardPopUp", "FRIEND REWARD", "Thanks for inviting your friends!", false},
    {FriendInviteeRewardPopUp, "FriendInviteeRewardPopUp", "WELCOME GIFT", "invited you! Here's a gift to start with.",
     false},
    {SoftUpdateRewardPopUp, "SoftUpdateRewardPopUp", "THANKS FOR UPDATING", "Enjoy the new version with a gift!",
     false},
    // Deep-link, generic (the prize wheel's among them) and slot-bonus rewards: the payout alone.
    {DeepLinkRewardPopUp, "DeepLinkRewardPopUp", "A GIFT FOR YOU", "Here's your reward!", false},
};

}  // namespace

void Add(Engine::AssetCatalog& catalog, std::shared_ptr<Framework::GiftCollection> gifts) {
    catalog.Add<Engine::SceneTemplate>(std::string(RoundRewardPopUp), [] { return RoundRewardPopUpTemplate::Build(); });
    catalog.Add<Engine::SceneTemplate>(std::string(StorePopupViewHolder::StorePopUpAddress),
                                       [] { return StoreTemplates::BuildStorePopUp(); });
    using Build = std::shared_ptr<Engine::SceneTemplate> (*)();
    // Kept out of the table below because it needs the gifts, and a lambda with a capture cannot
    // become a plain function pointer. Capturing the shared pointer by value keeps the collection
    // alive as long as the catalog holds this builder.
    catalog.Add<Engine::SceneTemplate>(std::string(LevelUpPopUp),
                                       [gifts] { return FeatureRewardPopUpTemplates::BuildLevelUpPopUp(gifts); });
    const std::pair<std::string_view, Build> features[] = {
        {GenericRewardPopUp, &FeatureRewardPopUpTemplates::BuildGenericRewardPopUp},
        {WheelRewardPopUp, &FeatureRewardPopUpTemplates::BuildWheelRewardPopUp},
        {WelcomeBonusPopUp, &FeatureRewardPopUpTemplates::BuildWelcomeBonusPopUp},
        {StudioGameRewardPopUp, &FeatureRewardPopUpTemplates::BuildStudioGameRewardPopUp},
        {NotEnoughFundsPopUp, &FeatureRewardPopUpTemplates::BuildNotEnoughFundsPopUp},
    };
    for (const auto& [address, build] : features) {
        // Copies the function pointer into the lambda, since the table is a local array that is
        // gone once Add returns.
        catalog.Add<Engine::SceneTemplate>(std::string(address), [build] { return build(); });
    }
    // The round's log-in prompt, which the round screen's pop-ups show.
    catalog.Add<Engine::SceneTemplate>(BingoClient::BingoPopUpAddresses::LogInPromptPopUp,
                                       [] { return FeatureRewardPopUpTemplates::BuildLogInPromptPopUp(); });
    // The purchase congratulations, the starter-pack advert and the web-shop reward.
    CongratsTemplates::Add(catalog);
    DailyTemplates::Add(catalog);
    for (const BonusRow& row : BonusRows) {
        // The row is captured by value because the loop's reference ends with each pass. The first
        // row, for example, calls Build with LogInRewardPopUp, SIGN-IN REWARD, its thanks text and
        // true for the icon.
        catalog.Add<Engine::SceneTemplate>(std::string(row.address), [row] {
            return BonusRewardPopUpTemplates::Build(row.name, row.title, row.description, row.icon);
        });
    }
    CrmPopUpTemplates::Add(catalog);
}

}  // namespace Tovak::Application::Views::EconomyTemplates
