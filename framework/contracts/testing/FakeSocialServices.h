/*
 * Test doubles for the Facebook, Google sign-in, AppsFlyer and Crashlytics contracts: getters
 * answer from public fields that a test sets, and actions leave a trace in public lists or
 * counters. Facebook's activation, log-in, refresh, profile and permission steps go through one
 * private helper that delays the trace until subscription, while its other recorded calls are
 * noted as soon as they are made. Google's sign-in hands back a scripted stream without changing
 * the log-in state. The AppsFlyer events are public fields, so a test can raise what the code
 * under test listens to.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGoogleSignInService.h"

namespace Tovak::Framework {

// Scripted answers in public fields; calls recorded by name. A successful log-in (or refresh) logs in.
class FakeFacebookService final : public IFacebookService, public IFacebookViewModel {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    bool IsFacebookAvailableOnAPlatform() const override { return true; }
    bool IsForceFacebookLogInScheduled() const override { return forceLogInScheduled; }
    void SetForceFacebookLogInScheduled(bool scheduled) override { forceLogInScheduled = scheduled; }
    bool HasFriendsPermission() const override { return friendsPermission; }
    // Logged out gives none even when accessToken is set. Logged in with the field left empty
    // gives a present but empty string, so a test that needs a real token has to set both fields.
    std::optional<std::string> AccessToken() const override {
        return loggedIn ? std::optional<std::string>(accessToken) : std::nullopt;
    }
    // The id is hidden while logged out, whereas DeviceUserId, Name and EmailAddress return their
    // fields in either state.
    std::string UserId() const override { return loggedIn ? userId : std::string(); }
    std::string DeviceUserId() const override { return deviceUserId; }
    std::string Name() const override { return name; }
    std::optional<std::string> EmailAddress() const override { return emailAddress; }
    Rx::Observable<Rx::Unit> ActivateFacebook() override {
        return Record("ActivateFacebook", activateResult);
    }
    // loggedIn turns true when logInResult yields, not when this is called. A script that fails or
    // completes without a value leaves the state as it was.
    Rx::Observable<Rx::Unit> LogInWithReadPermissions() override {
        return Record("LogInWithReadPermissions", logInResult, true);
    }
    Rx::Observable<Rx::Unit> RefreshCurrentAccessToken() override {
        return Record("RefreshCurrentAccessToken", refreshResult, true);
    }
    // Takes effect at once, with no stream to subscribe to. The token and user id fields stay set,
    // so a later log-in shows the same account again.
    void LogOut() override {
        calls.emplace_back("LogOut");
        loggedIn = false;
    }
    Rx::Observable<Rx::Unit> UpdateMyProfile() override { return Record("UpdateMyProfile", profileResult); }
    Rx::Observable<Rx::Unit> CheckPermissions() override {
        return Record("CheckPermissions", permissionsResult);
    }
    // The path is noted at the call, even if the returned stream is never subscribed to. The
    // default script yields a null texture, so callers reach their no-image path unless a test
    // sets imageResult.
    Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) override {
        imagePaths.push_back(std::move(graphPath));
        return imageResult;
    }
    // The message is dropped and the link alone is recorded. shareOpens is read at the call, so
    // changing it afterwards does not alter a stream already returned.
    Rx::Observable<bool> ShareLink(std::string /*message*/, std::string link) override {
        calls.push_back("ShareLink " + link);
        return Rx::Observable<>::Return(shareOpens);
    }
    std::string UserProfileUrl() const override {
        return loggedIn ? "facebook://" + userId + "/picture?type=large" : std::string();
    }
    // The same userName answers for whichever id is asked; the id can be checked in calls.
    Rx::Observable<std::string> GetUserName(std::string id) override {
        calls.push_back("GetUserName " + id);
        return Rx::Observable<>::Return(userName);
    }

    bool loggedIn = false;
    bool forceLogInScheduled = false;
    bool friendsPermission = false;
    // What ShareLink reports: whether a program took the share.
    bool shareOpens = true;
    std::string accessToken;
    std::string userId;
    std::string deviceUserId;
    std::string name;
    std::optional<std::string> emailAddress;
    std::string userName;
    // Deferred steps are added when subscribed and the rest when called, so the order here is the
    // order in which things ran, not the order in which a chain was built.
    std::vector<std::string> calls;
    std::vector<std::string> imagePaths;
    Rx::Observable<Rx::Unit> activateResult = Rx::Observable<>::ReturnUnit();
    Rx::Observable<Rx::Unit> logInResult = Rx::Observable<>::ReturnUnit();
    Rx::Observable<Rx::Unit> refreshResult = Rx::Observable<>::ReturnUnit();
    Rx::Observable<Rx::Unit> profileResult = Rx::Observable<>::ReturnUnit();
    Rx::Observable<Rx::Unit> permissionsResult = Rx::Observable<>::ReturnUnit();
    Rx::Observable<std::shared_ptr<Engine::Texture>> imageResult =
        Rx::Observable<>::Return(std::shared_ptr<Engine::Texture>());

private:
    // The call is recorded when the step runs (subscribed), as the session chains them.
    Rx::Observable<Rx::Unit> Record(std::string call, Rx::Observable<Rx::Unit> result, bool logsIn = false) {
        // The scripted result is copied when the method is called, so a test must set it
        // beforehand. The lambda keeps its own copy of the name, so subscribing twice records two
        // calls. It also holds a bare this, so the fake must outlive the streams it returns.
        return Rx::Observable<>::Defer([this, call = std::move(call), result, logsIn] {
            calls.push_back(call);
            // The "or" lets steps that do not log in pass through without logging an existing
            // session out: true stays true with logsIn false.
            return result.Do([this, logsIn](const Rx::Unit&) { loggedIn = loggedIn || logsIn; });
        });
    }
};

class FakeGoogleSignInService final : public IGoogleSignInService {
public:
    std::string UserId() const override { return {}; }
    std::string DisplayName() const override { return displayName; }
    std::string Email() const override { return email; }
    std::string ImageUrl() const override { return imageUrl; }
    std::string IdToken() const override { return idToken; }
    bool IsLoggedIn() const override { return loggedIn; }
    bool IsAvailable() const override { return available; }
    // Recorded at the call rather than on subscription, and loggedIn is left alone: a test that
    // wants a signed-in player sets the field itself.
    Rx::Observable<Rx::Unit> SignIn(bool silent) override {
        calls.emplace_back(silent ? "SignIn silent" : "SignIn");
        return signInResult;
    }
    void SignOut() override {
        calls.emplace_back("SignOut");
        loggedIn = false;
    }

    bool loggedIn = false;
    bool available = true;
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
    ConversionStatus PlayerConversionStatus() const override { return conversionStatus; }
    // Returned by reference to the public field, so subscribers attach to the very event the test
    // raises.
    Core::Event<>& OnInviterInfoReceived() override { return inviterInfoReceived; }
    Core::Event<const std::string&>& OnInviteLinkGenerated() override { return inviteLinkGenerated; }
    Core::Event<>& OnDeepLinkReceived() override { return deepLinkReceived; }
    // Counts the request and raises nothing; the test answers it by raising inviteLinkGenerated.
    void GenerateUserInviteLink() override { ++inviteLinkRequests; }
    // Reading consumes the link: the first call returns it and empties the field, and the next
    // returns none until a test sets another.
    std::optional<std::string> GetDeepLinkData() override { return std::exchange(deepLink, std::nullopt); }
    void SetUserId(std::string playerId) override { userIds.push_back(std::move(playerId)); }

    std::string bingoHallId;
    std::string inviterId;
    ConversionStatus conversionStatus = ConversionStatus::None;
    std::optional<std::string> deepLink;
    std::vector<std::string> userIds;
    int inviteLinkRequests = 0;
    Core::Event<> inviterInfoReceived;
    Core::Event<const std::string&> inviteLinkGenerated;
    Core::Event<> deepLinkReceived;
};

class FakeCrashlyticsService final : public ICrashlyticsService {
public:
    void SetGameMode(std::string mode) override { gameModes.push_back(std::move(mode)); }
    void SetPlayerId(std::string playerId) override { playerIds.push_back(std::move(playerId)); }
    void SetScopeUser(std::string playerId, std::string userName) override {
        scopeUsers.push_back(std::move(playerId) + " " + std::move(userName));
    }

    std::vector<std::string> gameModes;
    std::vector<std::string> playerIds;
    // "id name" per call.
    std::vector<std::string> scopeUsers;
};

}  // namespace Tovak::Framework
