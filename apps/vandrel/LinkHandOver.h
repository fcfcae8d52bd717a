#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Apps {

// How a link of the app's own scheme reaches a program that already runs: the system starts the program
// again with the link (a browser coming back from the web shop does), and that second start hands the link
// over a local socket in the data folder to the running one, which takes it as an activation. Only a
// process of the same user is heard (the socket is the user's alone and the peer's user is checked); each
// link is at most MaxLinkBytes. Main thread only; nothing blocks but the short local hand-over itself.
class LinkHandOver {
public:
    static constexpr const char* SocketName = "links.socket";
    static constexpr std::size_t MaxLinkBytes = 4096;

    // Whether a program running on the data folder took the link.
    static bool HandTo(const std::filesystem::path& dataDir, std::string_view link);
    // Listens on the data folder's socket (a socket left by a program that ended is replaced); none when
    // another program listens there or the socket cannot be made (the reason on the console).
    static std::unique_ptr<LinkHandOver> Listen(const std::filesystem::path& dataDir);

    ~LinkHandOver();
    LinkHandOver(const LinkHandOver&) = delete;
    LinkHandOver& operator=(const LinkHandOver&) = delete;

    // The links handed over completely since the last call, in order; never waits.
    std::vector<std::string> Take();

private:
    struct Incoming {
        int fd = -1;
        std::string text;
    };

    LinkHandOver(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    // Reads what the connection has; true when it is done with (ended, refused or too long).
    bool Read(Incoming& incoming, std::vector<std::string>& links);

    int fd_ = -1;
    std::filesystem::path path_;
    std::vector<Incoming> incoming_;
};

}  // namespace Tovak::Apps
