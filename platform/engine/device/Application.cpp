/*
 * Turns the frame loop's events into the app's own events and decides which links the app takes.
 * The constructor subscribes four handlers that capture this, and the destructor removes them by
 * the ids it kept, so the loop must still be alive then. Both link entry points pass through Admit
 * before anything is stored, so a refused link leaves the earlier URL in place. Pause, focus and
 * quitting state is asked of the loop at each call, not stored here.
 */
#include "platform/engine/device/Application.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Engine {

namespace {

// The text before the first ":" when it is a scheme name (a letter, then letters, digits, "+", "-", "."),
// else empty. Only the scheme of a refused link is logged: the rest may carry personal data.
std::string_view SchemeOf(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find(':'));
    // Without a ":" the find gives npos and substr takes the whole text, so equal sizes mean no
    // colon. "mailto:x" gives 6 against 8 and goes on.
    if (scheme.size() == url.size() || scheme.empty() ||
        std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) {
        return {};
    }
    const bool name = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
    });
    return name ? scheme : std::string_view();
}

}  // namespace

Application::Application(Core::FrameLoop& loop, ApplicationFacts facts)
    : loop_(loop), facts_(std::move(facts)) {
    onPaused_ = loop_.Paused().Add([this] { pauseChanged_.RaiseSafe(true); });
    onResumed_ = loop_.Resumed().Add([this] { pauseChanged_.RaiseSafe(false); });
    onFocus_ = loop_.FocusChanged().Add([this](bool focused) { focusChanged_.RaiseSafe(focused); });
    onQuit_ = loop_.Quitting().Add([this] { quitting_.RaiseSafe(); });
}

Application::~Application() {
    loop_.Paused().Remove(onPaused_);
    loop_.Resumed().Remove(onResumed_);
    loop_.FocusChanged().Remove(onFocus_);
    loop_.Quitting().Remove(onQuit_);
}

void Application::MoveToBack() {
    if (moveToBack_) {
        moveToBack_();
    }
}

void Application::SetWindowSize(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Core::Console::Warning("A window size of " + std::to_string(width) + " x " + std::to_string(height) +
                               " is not taken");
        return;
    }
    // Stored before the handler runs, so RequestedWindowSize already agrees inside it. A handler
    // set later is not called for a size recorded earlier.
    windowSize_ = WindowSize{width, height, fullScreen};
    if (windowSizer_) {
        windowSizer_(windowSize_);
    }
}

void Application::Quit() {
    loop_.Quit();
}

bool Application::SetLaunchUrl(std::string_view url) {
    if (!Admit(url)) {
        return false;
    }
    absoluteUrl_ = url;
    return true;
}

bool Application::ActivateLink(std::string_view url) {
    if (!Admit(url)) {
        return false;
    }
    // Handlers get their own copy: one of them may take the next link meanwhile.
    const std::string link(url);
    // Set before the event is raised, so a handler that reads AbsoluteUrl finds this link there.
    absoluteUrl_ = link;
    deepLinkActivated_.RaiseSafe(link);
    return true;
}

bool Application::IsPaused() const {
    return loop_.IsPaused();
}

bool Application::IsFocused() const {
    return loop_.HasFocus();
}

bool Application::IsQuitting() const {
    return loop_.IsQuitting();
}

bool Application::Admit(std::string_view url) {
    // Comes before the prefix test, so one space refuses even a link of the right scheme. Taking
    // each byte as unsigned keeps those from 0x80 up from comparing as negative, so UTF-8 text
    // passes.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) {
        Core::Console::Warning("A link with a space or a control character is refused");
        return false;
    }
    if (url.starts_with(LinkPrefix)) {
        return true;
    }
    // An empty link passes the character test and ends here, reported as having no scheme.
    const std::string_view scheme = SchemeOf(url);
    Core::Console::Warning(
        scheme.empty()
            ? "A link without a scheme is refused: the app opens only " + std::string(LinkPrefix) + " links"
            : "A link of the scheme \"" + std::string(scheme) + "\" is refused: the app opens only " +
                  std::string(LinkPrefix) + " links");
    return false;
}

}  // namespace Tovak::Engine
