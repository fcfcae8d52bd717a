#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/logging/LoggingEvent.h"

namespace Tovak::Logging {

// Turns an event into the text an appender writes.
class ILayout {
public:
    virtual ~ILayout() = default;
    virtual std::string Format(const LoggingEvent& event) const = 0;
};

// A layout made from a pattern: literal text with conversions.
//   %message  the message's own text form        %level     the level's name
//   %logger   the logger's name                  %date      the time, "yyyy-MM-ddTHH:mm:ss.fffZ"
//   %exception  the exception's message, empty without one
//   %property{key}  the global context property, read now; empty when unset
//   %newline  a line feed                        %%         a percent sign
// The default pattern is "%message". Throws std::invalid_argument for an unknown conversion.
class PatternLayout final : public ILayout {
public:
    explicit PatternLayout(std::string_view pattern = "%message");
    std::string Format(const LoggingEvent& event) const override;

private:
    enum class Part { Literal, Message, Level, Logger, Date, Exception, Property };
    struct Piece {
        Part part;
        std::string text;
    };
    std::vector<Piece> pieces_;
};

}  // namespace Tovak::Logging
