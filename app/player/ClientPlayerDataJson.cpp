/*
 * Turns a player record into JSON text and back through one shared list of keys. VisitRecord and
 * VisitGame pair each key with its field; Write runs Writer over that list to fill an object, and
 * Read runs Reader over it to fill a record, so both directions use the same names. Played games
 * nest: the overload for the list calls VisitGame with a visitor bound to the single entry.
 * Malformed text or a value of an unrelated type leaves Read as a JSON exception.
 */
#include "app/player/ClientPlayerDataJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"

namespace Tovak::Application {

using Framework::ClientGameData;
using Framework::ClientPlayerData;
using Json = nlohmann::ordered_json;

namespace {

// A tick is 100 nanoseconds, so 15,000,000 ticks past the epoch give 1.5. The date's kind is not
// part of the number, which is why DateOf has to be told it.
double SecondsOf(Core::DateTime date) {
    return static_cast<double>(date.Ticks() - Core::DateTime::UnixEpochTicks) / 1e7;
}

Core::DateTime DateOf(double seconds, Core::DateTimeKind kind) {
    if (const auto date = Core::DateTime::TryFromUnixTimeSeconds(seconds)) {
        return date->WithKind(kind);
    }
    Framework::Log::Error(Core::Format("Invalid timestamp: {0}", seconds));
    return Core::DateTime::MaxValue().WithKind(kind);
}

// Reads a field from its value, or from the type's zero value when the key is missing (a null).
template <class T>
void ReadValue(const Json& json, T& field) {
    // An explicit null in the text reads the same way as a missing key. A value of an unrelated
    // type, such as a string for a number, makes get throw instead.
    field = json.is_null() ? T{} : json.get<T>();
}

// The visiting order becomes the key order in the text, because ordered_json keeps insertion
// order. Renaming a key makes records stored under the old name read that field as zero.
template <class Visitor>
void VisitGame(ClientGameData& game, Visitor&& visit) {
    visit("PopUpId", game.PopUpId);
    visit("HostId", game.HostId);
    visit("RoomId", game.RoomId);
    visit("Count", game.Count);
    visit("IsRated", game.IsRated);
    visit("_lastShown", game.LastShown);
}

// The record is a mutable reference because Reader assigns through the same list that Writer reads
// from. A field added here is both stored and loaded.
template <class Visitor>
void VisitRecord(ClientPlayerData& record, Visitor&& visit) {
    visit("DayOneTimeStamp", record.DayOneTimeStamp);
    visit("RetentionDaySent", record.RetentionDaySent);
    visit("JoinedTheGame", record.JoinedTheGame);
    visit("RoundsPlayedBeforeLogInPrompt", record.RoundsPlayedBeforeLogInPrompt);
    visit("IsLogInPromptShown", record.IsLogInPromptShown);
    visit("IsWelcomePopupShown", record.IsWelcomePopupShown);
    visit("IsInviteePopupShown", record.IsInviteePopupShown);
    visit("AreNotificationsInitialized", record.AreNotificationsInitialized);
    visit("AreNotificationsRegistered", record.AreNotificationsRegistered);
    visit("InstallLocalNotificationSent", record.InstallLocalNotificationSent);
    visit("DailyBonusLocalNotificationDaySent", record.DailyBonusLocalNotificationDaySent);
    visit("DailyBonusLocalNotificationCountSent", record.DailyBonusLocalNotificationCountSent);
    visit("DailyBonusLocalNotificationScheduleTimeStamp",
          record.DailyBonusLocalNotificationScheduleTimeStamp);
    visit("BingoRoundsPlayed", record.BingoRoundsPlayed);
    visit("MinigameRoundsPlayed", record.MinigameRoundsPlayed);
    visit("CardPackagesBought", record.CardPackagesBought);
    visit("IsInstallNotificationClaimed", record.IsInstallNotificationClaimed);
    visit("IsFirstTimeLoading", record.IsFirstTimeLoading);
    visit("IsFirstTimeRewarding", record.IsFirstTimeRewarding);
    visit("IsFirstTimeSecondCardWinning", record.IsFirstTimeSecondCardWinning);
    visit("IsFirstTimeLateRoundJoining", record.IsFirstTimeLateRoundJoining);
    visit("IsCards34Seen", record.IsCards34Seen);
    visit("IsGiftsHidden", record.IsGiftsHidden);
    visit("IsEmailSharePopupShown", record.IsEmailSharePopupShown);
    visit("InviterId", record.InviterId);
    visit("IsUniquePlayer", record.IsUniquePlayer);
    visit("IsReferralPopupShown", record.IsReferralPopupShown);
    visit("IsFirstRealMoneyPurchaseMade", record.IsFirstRealMoneyPurchaseMade);
    visit("CrmRateShowTimes", record.CrmRateShowTimes);
    visit("CrmRateShowPopUpId", record.CrmRateShowPopUpId);
    visit("_crmRateShowLastShown", record.CrmRateShowLastShown);
    visit("PlayedGames", record.PlayedGames);
}

// Overload choice sorts the fields: a date or the list of games picks its own non-template
// overload, everything else the template.
struct Writer {
    Json& json;

    template <class T>
    void operator()(const char* key, const T& field) const {
        json[key] = field;
    }
    void operator()(const char* key, const Core::DateTime& field) const { json[key] = SecondsOf(field); }
    // The list is mutable because VisitGame takes a mutable entry. No games are written as an
    // empty array, not as a missing key.
    void operator()(const char* key, std::vector<ClientGameData>& games) const {
        Json list = Json::array();
        for (ClientGameData& game : games) {
            Json entry = Json::object();
            VisitGame(game, Writer{entry});
            list.push_back(std::move(entry));
        }
        json[key] = std::move(list);
    }
};

struct Reader {
    const Json& json;

    const Json& At(const char* key) const {
        // One shared null stands in for missing keys, so a reference can be returned in both
        // cases.
        static const Json missing;
        const auto found = json.find(key);
        return found == json.end() ? missing : *found;
    }
    template <class T>
    void operator()(const char* key, T& field) const {
        ReadValue(At(key), field);
    }
    void operator()(const char* key, Core::DateTime& field) const {
        const Json& value = At(key);
        // The rate-show date is a wall-clock date; the entries' times are UTC.
        const bool wallClock = std::string_view(key) == "_crmRateShowLastShown";
        // A missing or null date becomes 0 seconds, that is 1970-01-01 00:00.
        field = DateOf(value.is_null() ? 0.0 : value.get<double>(),
                       wallClock ? Core::DateTimeKind::Unspecified : Core::DateTimeKind::Utc);
    }
    void operator()(const char* key, std::vector<ClientGameData>& games) const {
        games.clear();
        const Json& value = At(key);
        if (value.is_null()) {
            return;
        }
        for (const Json& entry : value) {
            ClientGameData game;
            VisitGame(game, Reader{entry});
            games.push_back(std::move(game));
        }
    }
};

}  // namespace

std::string ClientPlayerDataJson::Write(const ClientPlayerData& record) {
    ClientPlayerData copy = record;
    Json json = Json::object();
    VisitRecord(copy, Writer{json});
    return json.dump();
}

ClientPlayerData ClientPlayerDataJson::Read(std::string_view text) {
    const Json json = Json::parse(text);
    // Without this check an array or a number would pass: find reports no key in it, and the
    // result would be a record of zero values instead of an error.
    if (!json.is_object()) {
        throw Json::type_error::create(302, "the player record is not an object", &json);
    }
    ClientPlayerData record;
    VisitRecord(record, Reader{json});
    return record;
}

}  // namespace Tovak::Application
