/*
 * Passes a link from a second start of the program to the one already running, over a Unix socket
 * in the data folder. HandTo is the sending side: it connects, writes the link and closes, and
 * that close is what marks the link's end. Listen makes the receiving side, whose Take is to be
 * called again and again: it accepts waiting connections, reads what has arrived and keeps
 * unfinished links for a later call.
 */
#include "apps/vandrel/LinkHandOver.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "framework/logging/Log.h"

namespace Tovak::Apps {

namespace {

// The path must fit sun_path with its closing zero. On Linux that field has 108 bytes, so a path
// of 107 bytes is accepted and one of 108 gives no address.
std::optional<sockaddr_un> AddressOf(const std::filesystem::path& dataDir) {
    const std::string path = (dataDir / LinkHandOver::SocketName).string();
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Returns an open descriptor that the caller must close, or -1. A missing socket file and one with
// no listener behind it both end in -1.
int Connected(const sockaddr_un& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The kernel supplies the peer's user, not the peer itself. A failed query counts as another user.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

}  // namespace

// Length is checked before connecting, because the receiver drops a longer link: 4096 bytes are
// sent, 4097 are refused here.
bool LinkHandOver::HandTo(const std::filesystem::path& dataDir, std::string_view link) {
    const std::optional<sockaddr_un> address = AddressOf(dataDir);
    if (!address.has_value() || link.size() > MaxLinkBytes) {
        return false;
    }
    const int fd = Connected(*address);
    if (fd < 0) {
        return false;
    }
    // The listener must be this user's too: a socket another user made is not handed the link.
    bool sent = SameUser(fd);
    for (std::size_t at = 0; sent && at < link.size();) {
        // One send may take part of the link: if 1000 of 1500 bytes go out, the next round starts
        // at 1000. MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE,
        // which would end the program.
        const ssize_t wrote = ::send(fd, link.data() + at, link.size() - at, MSG_NOSIGNAL);
        sent = wrote > 0;
        at += sent ? static_cast<std::size_t>(wrote) : 0;
    }
    ::close(fd);
    return sent;
}

std::unique_ptr<LinkHandOver> LinkHandOver::Listen(const std::filesystem::path& dataDir) {
    const std::optional<sockaddr_un> address = AddressOf(dataDir);
    if (!address.has_value()) {
        Framework::Log::Warn("Links cannot be handed to this program: its data folder's path is too long");
        return nullptr;
    }
    const std::filesystem::path path = address->sun_path;
    // This probe must come before the removal below, which would otherwise take the socket file
    // away from a program that still listens.
    if (const int running = Connected(*address); running >= 0) {
        ::close(running);
        Framework::Log::Warn("Another program listens for links on this data folder");
        return nullptr;
    }
    // Nobody answers there: a socket left by a program that ended.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return nullptr;
    }
    // bind creates the socket file under the current umask, so the mask is narrowed first to leave
    // group and others without access. It belongs to the whole process and is put back straight
    // after.
    const mode_t before = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    ::umask(before);
    if (!bound || ::listen(fd, 8) != 0) {
        Framework::Log::Warn(std::string("Links cannot be handed to this program: ") + std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used.
    return std::unique_ptr<LinkHandOver>(new LinkHandOver(fd, path));
}

// Links still half received are dropped. Removing the file spares the next start a leftover
// socket.
LinkHandOver::~LinkHandOver() {
    for (const Incoming& incoming : incoming_) {
        ::close(incoming.fd);
    }
    ::close(fd_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

// First empties the queue of waiting connections, then reads them all. The listening socket does
// not block, so accept4 fails when none is left and the loop ends.
std::vector<std::string> LinkHandOver::Take() {
    while (true) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            break;
        }
        if (!SameUser(fd)) {
            Framework::Log::Warn("A link from another user was refused");
            ::close(fd);
            continue;
        }
        incoming_.push_back(Incoming{fd, {}});
    }
    std::vector<std::string> links;
    std::erase_if(incoming_, [&](Incoming& incoming) {
        const bool done = Read(incoming, links);
        if (done) {
            ::close(incoming.fd);
        }
        return done;
    });
    return links;
}

// Reads until the peer closes, nothing more is waiting, or the link is too long. Text so far stays
// in incoming for the next call.
bool LinkHandOver::Read(Incoming& incoming, std::vector<std::string>& links) {
    char buffer[1024];
    while (true) {
        const ssize_t got = ::recv(incoming.fd, buffer, sizeof(buffer), 0);
        if (got == 0) {
            // A start that only looked whether a program listens sends nothing.
            if (!incoming.text.empty()) {
                links.push_back(std::move(incoming.text));
            }
            return true;
        }
        if (got < 0) {
            // Nothing to read yet, or an interrupted call, keeps the connection; any other error
            // ends it and its partial text is lost.
            return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
        }
        incoming.text.append(buffer, static_cast<std::size_t>(got));
        // Checked after each read of at most 1024 bytes, so the text never grows past 5120.
        if (incoming.text.size() > MaxLinkBytes) {
            Framework::Log::Warn("A handed-over link longer than 4096 bytes was dropped");
            return true;
        }
    }
}

}  // namespace Tovak::Apps
