#pragma once

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

namespace Tovak::Framework {

// Sends what the program writes to std::cout to the engine console as "STDOUT: {0}" lines. The engine
// console writes to the C stream, so its own lines never come back here.
class StdOutToGameConsole {
public:
    // The buffer installed as std::cout's: texts gather until a line feed (a text ending in one, or the
    // character itself) or an explicit flush, which writes the gathered text with its line feed, unless it
    // holds one of the device-bridge noise markers, and empties the buffer either way.
    class GameConsoleTextWriter final : public std::streambuf {
    public:
        static constexpr std::array<std::string_view, 5> DroppedMarkers{
            "[Logcat]", "AndroidLogcat", "List of devices attached", "adb:", "adb server"};

        void Flush();

    protected:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char_type* text, std::streamsize count) override;
        int sync() override;

    private:
        std::string buffer_;
    };

    // Installs a new writer as std::cout's buffer (once; a second call does nothing).
    static void Redirect();
    // Puts the earlier buffer back, flushing what was gathered.
    static void Restore();
};

}  // namespace Tovak::Framework
