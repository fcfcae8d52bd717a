/*
 * Turns a logging configuration in XML into a Repository::Configuration and applies it once the
 * whole text has been accepted. A Reader walks the parsed document in three passes: levels, then
 * appenders, then the root and the loggers, because thresholds look up levels and references look
 * up appenders. Refusals found while walking the elements go through Fail, which throws with the
 * element's name and line. The passes write into a configuration that belongs to the call, so a
 * throw leaves the repository as it was, and the appenders already collected are closed on the way
 * out.
 */
#include "platform/logging/XmlConfigurator.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "platform/logging/AppenderRegistry.h"
#include "platform/logging/GlobalContext.h"

namespace Tovak::Logging {

namespace {

// Reads one text into one configuration. It keeps a view and a reference, so both the text and the
// configuration must outlive it; Read below uses it as a temporary within a single statement.
class Reader {
public:
    Reader(std::string_view xml, Repository::Configuration& configuration)
        : xml_(xml), configuration_(configuration) {}

    void Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(xml_.data(), xml_.size());
        if (!parsed) {
            throw ConfigurationException(fmt::format("Logging configuration: malformed XML at line {}: {}",
                                                     LineAt(static_cast<std::size_t>(parsed.offset)),
                                                     parsed.description()));
        }
        const pugi::xml_node top = document.document_element();
        if (std::string_view(top.name()) != "logging") {
            Fail(top, "the top element must be <logging>");
        }
        // Levels first, so that appenders and loggers can name them wherever they stand.
        for (const pugi::xml_node& node : top.children("level")) {
            ReadLevel(node);
        }
        // An appender joins the configuration only after its own element is read in full, so the
        // next pass can refer to appenders that stand later in the text.
        for (const pugi::xml_node& node : top.children("appender")) {
            ReadAppender(node);
        }
        for (const pugi::xml_node& node : top.children()) {
            const std::string_view name = node.name();
            // Text between the elements is skipped; levels and appenders were handled by the
            // passes above and must not end up as unknown elements.
            if (node.type() != pugi::node_element || name == "level" || name == "appender") {
                continue;
            }
            if (name == "root") {
                // A second <root> would replace the threshold and the appenders of the first,
                // while repeated <logger> elements are all added to the list.
                configuration_.rootThreshold = ReadThreshold(node, "level");
                configuration_.rootAppenders = ReadReferences(node);
            } else if (name == "logger") {
                const std::string loggerName = Required(node, "name");
                configuration_.loggers.push_back(
                    {loggerName, ReadThreshold(node, "level"), ReadReferences(node)});
            } else {
                Fail(node, "unknown element");
            }
        }
    }

private:
    // Being noreturn lets callers go on without a return after a failed check, for example when
    // they dereference a pointer they have just tested.
    [[noreturn]] void Fail(const pugi::xml_node& node, std::string_view reason) const {
        throw ConfigurationException(fmt::format("Logging configuration: <{}> at line {}: {}", node.name(),
                                                 LineAt(static_cast<std::size_t>(node.offset_debug())),
                                                 reason));
    }

    std::size_t LineAt(std::size_t offset) const {
        offset = std::min(offset, xml_.size());
        return 1 + static_cast<std::size_t>(
                       std::count(xml_.begin(), xml_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }

    std::string Required(const pugi::xml_node& node, const char* attribute) const {
        const pugi::xml_attribute value = node.attribute(attribute);
        // An attribute that is present but empty counts as missing.
        if (!value || std::string_view(value.value()).empty()) {
            Fail(node, fmt::format("the attribute \"{}\" is missing", attribute));
        }
        return value.value();
    }

    void ReadLevel(const pugi::xml_node& node) {
        const std::string name = Required(node, "name");
        const std::string text = Required(node, "value");
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not belong to the number, so the end
        // must be checked too: "51000" is consumed whole, while "51000x" stops at the x and is
        // refused. A number beyond 32 bits comes back as an error.
        if (error != std::errc() || end != text.data() + text.size()) {
            Fail(node, fmt::format("the level value \"{}\" is not a 32-bit integer", text));
        }
        configuration_.levels.Add({name, value});
    }

    // No attribute means no threshold of its own, which is different from a name that the levels
    // do not hold: that one fails. The lookup sees the levels of the text as well as those the
    // configuration started with.
    std::optional<Level> ReadThreshold(const pugi::xml_node& node, const char* attribute) const {
        const pugi::xml_attribute value = node.attribute(attribute);
        if (!value) {
            return std::nullopt;
        }
        std::optional<Level> level = configuration_.levels.Find(value.value());
        if (!level) {
            Fail(node, fmt::format("unknown level \"{}\"", value.value()));
        }
        return level;
    }

    // Replaces each ${key} in one pass from left to right. For "${App.persistentDataPath}/log.txt"
    // the opening is at 0 and the brace at 24, so the key is the 22 characters from 2; the scan
    // goes on at 25 and appends "/log.txt". A property that is not set adds nothing, and inserted
    // text is not searched for further keys.
    std::string Substitute(const pugi::xml_node& node, std::string_view value) const {
        std::string result;
        std::size_t i = 0;
        while (i < value.size()) {
            const std::size_t open = value.find("${", i);
            if (open == std::string_view::npos) {
                result += value.substr(i);
                break;
            }
            const std::size_t close = value.find('}', open);
            if (close == std::string_view::npos) {
                Fail(node, fmt::format("an unclosed ${{ in \"{}\"", value));
            }
            result += value.substr(i, open - i);
            if (auto property = GlobalContext::Get(value.substr(open + 2, close - open - 2))) {
                result += PropertyText(*property);
            }
            i = close + 1;
        }
        return result;
    }

    void ReadAppender(const pugi::xml_node& node) {
        const std::string name = Required(node, "name");
        const std::string type = Required(node, "type");
        // Loggers refer to appenders by name, and the lookup takes the first match, so a second
        // one of the same name could not be reached.
        if (std::any_of(configuration_.appenders.begin(), configuration_.appenders.end(),
                        [&](const auto& appender) { return appender->Name() == name; })) {
            Fail(node, fmt::format("a second appender named \"{}\"", name));
        }
        std::shared_ptr<Appender> appender = AppenderRegistry::Create(type);
        if (!appender) {
            Fail(node, fmt::format("unknown appender type \"{}\"", type));
        }
        appender->SetName(name);
        if (auto threshold = ReadThreshold(node, "threshold")) {
            appender->SetThreshold(*threshold);
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            const std::string_view childName = child.name();
            if (childName == "layout") {
                const pugi::xml_attribute layoutType = child.attribute("type");
                // The type may be left out; when it is given, PatternLayout is the one name
                // accepted.
                if (layoutType && std::string_view(layoutType.value()) != "PatternLayout") {
                    Fail(child, fmt::format("unknown layout type \"{}\"", layoutType.value()));
                }
                // A pattern the layout refuses arrives as std::invalid_argument, which knows
                // nothing of the XML; it is passed on with the element and line added.
                try {
                    appender->SetLayout(std::make_shared<PatternLayout>(child.attribute("pattern").value()));
                } catch (const std::invalid_argument& error) {
                    Fail(child, error.what());
                }
            } else if (childName == "option") {
                const std::string optionName = Required(child, "name");
                const std::string value = Substitute(child, child.attribute("value").value());
                bool known = false;
                // An option can be refused in two ways: SetOption returns false for a name it does
                // not know and throws std::invalid_argument for a value it cannot use.
                try {
                    known = appender->SetOption(optionName, value);
                } catch (const std::invalid_argument& error) {
                    Fail(child, error.what());
                }
                if (!known) {
                    Fail(child,
                         fmt::format("the appender type \"{}\" has no option \"{}\"", type, optionName));
                }
            } else {
                Fail(child, "unknown element");
            }
        }
        // Comes after the name, threshold, layout and options are set, so that the appender is
        // activated with its complete settings.
        appender->ActivateOptions();
        configuration_.appenders.push_back(std::move(appender));
    }

    // The result shares the appenders with the configuration, so two loggers that name the same
    // one write to the same object. A reference given twice puts the appender in the list twice.
    std::vector<std::shared_ptr<Appender>> ReadReferences(const pugi::xml_node& node) const {
        std::vector<std::shared_ptr<Appender>> appenders;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) != "appender-ref") {
                Fail(child, "unknown element");
            }
            const std::string ref = Required(child, "ref");
            auto found = std::find_if(configuration_.appenders.begin(), configuration_.appenders.end(),
                                      [&](const auto& appender) { return appender->Name() == ref; });
            if (found == configuration_.appenders.end()) {
                Fail(child, fmt::format("no appender named \"{}\"", ref));
            }
            appenders.push_back(*found);
        }
        return appenders;
    }

    std::string_view xml_;
    Repository::Configuration& configuration_;
};

}  // namespace

// Read runs to its end before Apply is called, so a text that throws does not reach the
// repository.
void XmlConfigurator::Configure(Repository& repository, std::string_view xml) {
    repository.Apply(Read(repository.Levels(), xml));
}

Repository::Configuration XmlConfigurator::Read(const LevelMap& levels, std::string_view xml) {
    Repository::Configuration configuration;
    // Levels from the text are added to this copy, not to the map that was passed in.
    configuration.levels = levels;
    try {
        Reader(xml, configuration).Read();
    } catch (...) {
        // These appenders were activated but will not be handed to a repository, so nobody else
        // would close them. The bare throw below keeps the exception's type and message.
        for (const auto& appender : configuration.appenders) {
            appender->Close();
        }
        throw;
    }
    return configuration;
}

}  // namespace Tovak::Logging
