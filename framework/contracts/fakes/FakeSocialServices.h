/*
 * Fakes for sign-in, attribution and crash reporting that answer from public fields and log calls
 * in vectors. A test fills the fields, runs the code under test, then reads the vectors. Google's
 * SignIn leaves `loggedIn` alone, while signing out clears it in both sign-in fakes, so a test
 * that needs a logged-in state sets the flag itself.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGoogleSignInService.h"

namespace Tovak::Framework {

// Scripted answers in public fields; calls recorded by name.
class FakeFacebookService final : public IFacebookService, public IFacebookViewModel {
public:
    bool IsFacebookAvailableOnAPlatform() const override { return true; }
    bool HasFriendsPermission() const override { return hasFriendsPermission; }
    bool IsForceFacebookLogInScheduled() const override { return forceLogInScheduled; }
    void SetIsForceFacebookLogInScheduled(bool scheduled) override { forceLogInScheduled = scheduled; }
    // Only the flag is cleared: UserId still gives the old id, while UserProfileUrl turns empty
    // because it checks `loggedIn`.
    void LogOut() override {
        calls.emplace_back("LogOut");
        loggedIn = false;
    }
    // The path is recorded and does not affect the answer. With the default `imageResult` the
    // stream yields a null texture, so callers must cope with null.
    Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) override {
        imagePaths.push_back(std::move(graphPath));
        return imageResult;
    }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string UserId() const override { return userId; }
    std::string UserProfileUrl() const override {
        return loggedIn ? "facebook://" + userId + "/picture?type=large" : std::string();
    }
    // The id goes into the log alone: asking for id "7" records "GetUserName 7" and yields
    // `userName`, whatever the id.
    Rx::Observable<std::string> GetUserName(std::string id) override {
        calls.push_back("GetUserName " + id);
        return Rx::Observable<>::Return(userName);
    }

    bool loggedIn = false;
    bool hasFriendsPermission = true;
    bool forceLogInScheduled = false;
    std::string userId;
    std::string userName;
    std::vector<std::string> calls;
    std::vector<std::string> imagePaths;
    Rx::Observable<std::shared_ptr<Engine::Texture>> imageResult =
        Rx::Observable<>::Return(std::shared_ptr<Engine::Texture>());
};

class FakeGoogleSignInService final : public IGoogleSignInService {
public:
    // Constant, unlike its neighbours: the id is empty even while `loggedIn` is set.
    std::string UserId() const override { return {}; }
    std::string DisplayName() const override { return displayName; }
    std::string Email() const override { return email; }
    std::string ImageUrl() const override { return imageUrl; }
    std::string IdToken() const override { return idToken; }
    bool IsLoggedIn() const override { return loggedIn; }
    // Silent and ordinary attempts are logged as different texts. A failing sign-in is scripted by
    // putting an erroring stream in `signInResult`.
    Rx::Observable<Rx::Unit> SignIn(bool silent) override {
        calls.emplace_back(silent ? "SignIn silent" : "SignIn");
        return signInResult;
    }
    void SignOut() override {
        calls.emplace_back("SignOut");
        loggedIn = false;
    }

    bool loggedIn = false;
    std::string displayName;
    std::string email;
    std::string imageUrl;
    std::string idToken;
    std::vector<std::string> calls;
    Rx::Observable<Rx::Unit> signInResult = Rx::Observable<>::ReturnUnit();
};

class FakeAppsFlyerService final : public IAppsFlyerService {
public:
    std::string BingoHallId() const override { return bingoHallId; }
    std::string InviterId() const override { return inviterId; }
    // Hands the link out once: with `deepLink` set to "a", the first call gives "a" and empties
    // the field, the second gives nullopt. Set the field again for another link.
    std::optional<std::string> GetDeepLinkData() override { return std::exchange(deepLink, std::nullopt); }
    void SetUserId(std::string playerId) override { userIds.push_back(std::move(playerId)); }

    std::string bingoHallId;
    std::string inviterId;
    std::optional<std::string> deepLink;
    std::vector<std::string> userIds;
};

class FakeCrashlyticsService final : public ICrashlyticsService {
public:
    void SetGameMode(std::string mode) override { gameModes.push_back(std::move(mode)); }
    void SetPlayerId(std::string playerId) override { playerIds.push_back(std::move(playerId)); }
    // Both parts share one string, so id "p1" and name "Guest" become "p1 Guest".
    void SetScopeUser(std::string playerId, std::string userName) override {
        scopeUsers.push_back(std::move(playerId) + " " + std::move(userName));
    }

    std::vector<std::string> gameModes;
    std::vector<std::string> playerIds;
    // "id name" per call.
    std::vector<std::string> scopeUsers;
};

}  // namespace Tovak::Framework
