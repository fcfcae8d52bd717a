#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/logging/Layout.h"
#include "platform/logging/Level.h"
#include "platform/logging/LoggingEvent.h"

namespace Tovak::Logging {

// Where events go. DoAppend passes an event at or above the threshold to Append, which subclasses write;
// the layout (a PatternLayout of "%message" unless set) renders the event when the appender wants text.
class Appender {
public:
    virtual ~Appender() = default;
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    void DoAppend(const LoggingEvent& event);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Level& Threshold() const { return threshold_; }
    void SetThreshold(Level threshold) { threshold_ = std::move(threshold); }
    const ILayout& Layout() const { return *layout_; }
    void SetLayout(std::shared_ptr<const ILayout> layout);

    // Sets an option from the configuration by name; false for an option the appender does not have, and
    // std::invalid_argument for a value it cannot take.
    virtual bool SetOption(std::string_view name, std::string_view value);
    // Called once the configuration has set every option.
    virtual void ActivateOptions() {}
    // Called when the repository shuts down or is reconfigured.
    virtual void Close() {}

protected:
    Appender();
    virtual void Append(const LoggingEvent& event) = 0;
    std::string Render(const LoggingEvent& event) const { return layout_->Format(event); }

private:
    std::string name_;
    Level threshold_ = Level::All();
    std::shared_ptr<const ILayout> layout_;
};

// "true" or "false" in any case; std::invalid_argument otherwise.
bool ParseBoolOption(std::string_view name, std::string_view value);

}  // namespace Tovak::Logging
