#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/logging/Repository.h"

namespace Tovak::Logging {

// A configuration that was refused; the message names the element and its line.
class ConfigurationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Configures a repository from an XML text. The text is checked whole before anything changes: a
// malformed text, an unknown element, level, appender type, option or appender reference throws
// ConfigurationException naming the element and its line, and the repository stays as it was.
//
//   <logging>
//     <!-- Adds a level to the repository's map, or gives a known name a new value. -->
//     <level name="ANALYTICS" value="51000"/>
//     <!-- An appender of a registered type (AppenderRegistry), with an optional threshold (a level
//          name, ALL by default), an optional layout (PatternLayout, "%message" by default) and its own
//          options. In an option's value, ${key} is replaced by the global context property's text. -->
//     <appender name="console" type="GameConsoleAppender" threshold="DEBUG">
//       <layout type="PatternLayout" pattern="[%level] %message"/>
//       <option name="IgnoreConsoleFormatting" value="false"/>
//     </appender>
//     <!-- The root logger, used by every logger not named below; and named loggers. Each has an
//          optional threshold level and the appenders it writes to, by name. -->
//     <root level="INFO"><appender-ref ref="console"/></root>
//     <logger name="default" level="DEBUG"><appender-ref ref="console"/></logger>
//   </logging>
class XmlConfigurator {
public:
    static void Configure(Repository& repository, std::string_view xml);
    // The configuration the text gives over the levels, not yet applied.
    static Repository::Configuration Read(const LevelMap& levels, std::string_view xml);
};

}  // namespace Tovak::Logging
