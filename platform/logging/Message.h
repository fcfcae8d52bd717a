#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

namespace Tovak::Logging {

// How a message object shows in a log line: its own text form, nothing more. Found in this order: a text
// (anything convertible to std::string_view), a free LogText(value) found by argument-dependent lookup,
// a ToString() member, a free ToString(value), and last {fmt}'s formatter.
template <class T>
concept HasLogText = requires(const T& value) {
    { LogText(value) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringMember = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringFunction = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template <class T>
concept Loggable = std::convertible_to<const T&, std::string_view> || HasLogText<T> || HasToStringMember<T> ||
    HasToStringFunction<T> || fmt::is_formattable<T>::value;

template <Loggable T>
std::string RenderLogText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (HasLogText<T>) {
        return std::string(LogText(value));
    } else if constexpr (HasToStringMember<T>) {
        return std::string(value.ToString());
    } else if constexpr (HasToStringFunction<T>) {
        return std::string(ToString(value));
    } else {
        return fmt::format("{}", value);
    }
}

// The message of a logging event: any object, kept as the object so that appenders can read it (an
// analytics event's fields), and rendered to text only when a layout asks. Copies share the object.
class Message {
public:
    Message() : Message(std::string()) {}
    Message(const char* text) : Message(std::string(text ? text : "")) {}
    Message(std::string_view text) : Message(std::string(text)) {}

    template <class T>
    requires(!std::same_as<std::decay_t<T>, Message> && Loggable<std::decay_t<T>>) Message(T&& value) {
        using Object = std::decay_t<T>;
        auto object = std::make_shared<const Object>(std::forward<T>(value));
        object_ = object;
        type_ = &typeid(Object);
        render_ = [](const void* held) { return RenderLogText(*static_cast<const Object*>(held)); };
    }

    // The object when it is a T; null otherwise.
    template <class T>
    const T* As() const {
        return *type_ == typeid(T) ? static_cast<const T*>(object_.get()) : nullptr;
    }
    const std::type_info& Type() const { return *type_; }

    std::string Render() const { return render_(object_.get()); }

private:
    std::shared_ptr<const void> object_;
    const std::type_info* type_ = nullptr;
    std::string (*render_)(const void*) = nullptr;
};

}  // namespace Tovak::Logging
