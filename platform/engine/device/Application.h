#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Event.h"
#include "platform/engine/device/ApplicationFacts.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

// The running app as the features see it: its facts, its run settings, leaving it, the links it is opened
// with, and its lifecycle, which comes from the frame loop (pause and resume, focus, quitting). A resume
// comes only after a pause, so there is none at start-up. Main thread only; it must not outlive the loop.
class Application {
public:
    // Sleep time-outs with a meaning of their own; others are seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    // The frame rate that leaves the pace to the platform.
    static constexpr int DefaultFrameRate = -1;
    // Links of this scheme open the app; the scheme is matched as written.
    static constexpr std::string_view LinkPrefix = "vandrel://";

    explicit Application(Core::FrameLoop& loop, ApplicationFacts facts = ApplicationFacts::FromBuild());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const ApplicationFacts& Facts() const { return facts_; }
    void SetFacts(ApplicationFacts facts) { facts_ = std::move(facts); }
    const std::string& Platform() const { return facts_.platform; }
    PlatformKind Kind() const { return facts_.platformKind; }
    const std::string& Version() const { return facts_.version; }
    const std::string& BuildNumber() const { return facts_.buildNumber; }
    const std::string& PackageId() const { return facts_.packageId; }

    // Settings kept for the window and the programs, which honour them; read back as set.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }
    // Whether frames go on while the window is in the background.
    bool RunInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }

    // Sends the app to the back, as a phone's activity moves its task back: the window minimises itself
    // through the handler it sets; without one nothing happens.
    void MoveToBack();
    void SetMoveToBackHandler(std::function<void()> handler) { moveToBack_ = std::move(handler); }
    // The window's size as last asked for (0 x 0 until then) and whether full screen: the window takes it
    // through the handler it sets; headless it is only recorded.
    struct WindowSize {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
    };
    void SetWindowSize(int width, int height, bool fullScreen);
    const WindowSize& RequestedWindowSize() const { return windowSize_; }
    void SetWindowSizeHandler(std::function<void(const WindowSize&)> handler) {
        windowSizer_ = std::move(handler);
    }

    // Ends the app, as a phone's activity finishes: the frame loop quits (Quitting is raised once).
    void Quit();

    // The last link of the app's own scheme that the app was opened with (at launch or later); empty
    // when none.
    const std::string& AbsoluteUrl() const { return absoluteUrl_; }
    // The link the app was started with (the command line's); no event. False, with a warning on the
    // console, for a link of another scheme or a malformed one, which is not kept.
    bool SetLaunchUrl(std::string_view url);
    // The app is opened by a link while it runs: kept as the absolute URL and raised with
    // DeepLinkActivated. Refused as SetLaunchUrl refuses.
    bool ActivateLink(std::string_view url);
    Core::Event<const std::string&>& DeepLinkActivated() { return deepLinkActivated_; }

    bool IsPaused() const;
    bool IsFocused() const;
    bool IsQuitting() const;
    // True when the app goes to the background, false when it comes back.
    Core::Event<bool>& PauseChanged() { return pauseChanged_; }
    Core::Event<bool>& FocusChanged() { return focusChanged_; }
    Core::Event<>& Quitting() { return quitting_; }

private:
    // Whether the link may be taken; logs the refusal.
    static bool Admit(std::string_view url);

    Core::FrameLoop& loop_;
    ApplicationFacts facts_;
    int targetFrameRate_ = DefaultFrameRate;
    int sleepTimeout_ = SystemSetting;
    bool runInBackground_ = false;
    std::function<void()> moveToBack_;
    WindowSize windowSize_;
    std::function<void(const WindowSize&)> windowSizer_;
    std::string absoluteUrl_;

    Core::Event<const std::string&> deepLinkActivated_;
    Core::Event<bool> pauseChanged_;
    Core::Event<bool> focusChanged_;
    Core::Event<> quitting_;
    Core::EventHandlerId onPaused_ = 0;
    Core::EventHandlerId onResumed_ = 0;
    Core::EventHandlerId onFocus_ = 0;
    Core::EventHandlerId onQuit_ = 0;
};

}  // namespace Tovak::Engine
