/*
 * Writes crash reports from inside a fatal-signal handler, using static buffers filled beforehand.
 * Install stores the folder, sets the alternate stack and registers Handle, saving what it
 * replaces; Publish swaps in the text that reports carry; Uninstall restores the saved state. On a
 * signal, Handle lets the first caller run WriteReport, then sets the default action and raises
 * the signal again, so the process still dies of it.
 */
#include "platform/crash/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace Tovak::Crash::CrashHandler {

namespace {

constexpr std::array<int, 5> Signals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t ContextSize = 8192;
constexpr std::size_t FolderSize = 1024;
constexpr std::size_t AlternateStackSize = 64 * 1024;

// Everything the handler reads is static: nothing is allocated or freed once a signal has come.
alignas(16) char alternateStack[AlternateStackSize];
stack_t previousStack;
struct sigaction previousActions[Signals.size()];
char folder[FolderSize];
// Two buffers: the main thread renders into the one not in use, then publishes it.
char contexts[2][ContextSize];
std::size_t contextSizes[2];
std::atomic<int> currentContext{0};
std::atomic<bool> installed{false};
std::atomic_flag handling = ATOMIC_FLAG_INIT;

// A small writer into a fixed buffer, for the handler (no formatting library is async-signal-safe).
struct Text {
    char* data;
    std::size_t capacity;
    std::size_t size = 0;

    // Both Add methods stop one short of the capacity to leave room for the terminator: a 128-byte
    // buffer holds at most 127 characters, and longer text is cut.
    void Add(const char* text) {
        while (*text != '\0' && size + 1 < capacity) {
            data[size++] = *text++;
        }
        data[size] = '\0';
    }
    void Add(unsigned long long value) {
        // Digits come out last first, so they are copied backwards: 305 is collected as 5, 0, 3.
        // The do loop gives 0 its one digit.
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0 && size + 1 < capacity) {
            data[size++] = digits[--count];
        }
        data[size] = '\0';
    }
};

void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take part of the data or be interrupted, so the loop resumes where it stopped;
        // other errors give up the rest.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        case SIGFPE:
            return "SIGFPE";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

void WriteReport(int signal) {
    // The longest name fits: 1023 for the folder, 7 for "/crash-", two numbers of up to 20 digits,
    // a dash and ".txt" make 1075 characters, below 1088.
    char path[FolderSize + 64];
    Text name{path, sizeof path};
    name.Add(folder);
    name.Add("/crash-");
    name.Add(static_cast<unsigned long long>(::time(nullptr)));
    name.Add("-");
    name.Add(static_cast<unsigned long long>(::getpid()));
    name.Add(".txt");
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return;
    }
    char header[128];
    Text line{header, sizeof header};
    line.Add("signal: ");
    line.Add(static_cast<unsigned long long>(signal));
    line.Add(" (");
    line.Add(SignalName(signal));
    line.Add(")\n");
    WriteAll(fd, header, line.size);
    // Pairs with the release store in Publish: once the new index is seen, so are that buffer's
    // text and size.
    const int current = currentContext.load(std::memory_order_acquire);
    WriteAll(fd, contexts[current], contextSizes[current]);
    static const char backtraceTitle[] = "backtrace:\n";
    WriteAll(fd, backtraceTitle, sizeof backtraceTitle - 1);
    void* frames[64];
    const int count = ::backtrace(frames, static_cast<int>(std::size(frames)));
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);

    static const char told[] = "Crash report written to ";
    WriteAll(STDERR_FILENO, told, sizeof told - 1);
    WriteAll(STDERR_FILENO, path, name.size);
    WriteAll(STDERR_FILENO, "\n", 1);
}

void Handle(int signal, siginfo_t*, void*) {
    // A second fatal signal (from inside the report, or another thread) only takes the default action.
    if (!handling.test_and_set()) {
        WriteReport(signal);
    }
    // The default action runs once the handler returns (the signal is blocked until then); an abort()
    // raises again by itself.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

}  // namespace

bool Install(const std::string& reportFolder) {
    // Length is tested first, so a refused folder leaves installed unset; 1023 characters still
    // fit with the terminator. The exchange lets one of two simultaneous callers through.
    if (reportFolder.size() + 1 > FolderSize || installed.exchange(true)) {
        return false;
    }
    std::memcpy(folder, reportFolder.c_str(), reportFolder.size() + 1);
    ::mkdir(folder, 0700);
    // backtrace loads its unwinder on first use, which allocates: done now, never inside the handler.
    void* warm[4];
    ::backtrace(warm, static_cast<int>(std::size(warm)));

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, &previousStack);
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        struct sigaction action {};
        action.sa_sigaction = &Handle;
        // Without SA_ONSTACK the handler would run on the thread's own stack, which has no room
        // left after an overflow.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        ::sigaction(Signals[i], &action, &previousActions[i]);
    }
    return true;
}

void Uninstall() {
    if (!installed.load()) {
        return;
    }
    // The handlers go back before the stack they run on. installed is cleared last, so no new
    // Install overwrites the saved state meanwhile. sigaltstack acts on the calling thread: call
    // this from the one that ran Install.
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        ::sigaction(Signals[i], &previousActions[i], nullptr);
    }
    ::sigaltstack(&previousStack, nullptr);
    installed.store(false);
}

void Publish(std::string_view context) {
    // Calls must not overlap, as two at once would fill the same buffer.
    const int next = 1 - currentContext.load(std::memory_order_relaxed);
    const std::size_t size = std::min(context.size(), ContextSize);
    std::memcpy(contexts[next], context.data(), size);
    contextSizes[next] = size;
    // Stored last: a signal that comes before this still finds the previous text.
    currentContext.store(next, std::memory_order_release);
}

}  // namespace Tovak::Crash::CrashHandler
