#pragma once

#include "utils/ReflectUtil.h"
#include "utils/Util.h"
#include "utils/ValueConverter.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Clip;
}

// The support library's switchable trace, all class-wide. A line is a header, then the values as text
// joined with ",". The header is "[hours:minutes:seconds:milliseconds]" of the local time with
// showTime, then "[channel]" when a channel is given. The line goes to the collected log with
// enabledLog, to the text box when one is set, to the page's console with enabledBrowserConsole when
// the app runs in a web page, and to the debug output with DEBUG, there only for the listed channels
// when channels are set and the line has one. With every switch off, as the app leaves them, nothing
// shows.
class Debug {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    static std::optional<std::vector<std::string>> channels;
    static std::shared_ptr<engine::Clip> debugTextField;
    static std::optional<std::string> logUrl;
    static bool DEBUG;
    static bool LOCAL;
    static std::string log;
    static bool enabledLog;
    static bool enabledBrowserConsole;
    static bool showTime;
    // By default it throws a std::runtime_error carrying the message, when the message is not empty.
    static ErrorHandler errorHandler;

    // An empty channel is none.
    template <typename... Values> static void trace(const std::string& channel, const Values&... values) {
        write(channel, {ValueConverter::toText(nlohmann::json(values))...});
    }
    template <typename... Values> static void traceAll(const Values&... values) { trace("", values...); }
    // "[" and the record's values "]", as getObjectValues writes them.
    template <DescribedRecord Record>
    static void traceObject(const std::string& channel, const Record& record,
                            const std::vector<std::string>& keys = {}) {
        trace(channel, "[" + getObjectValues(record, keys) + "]");
    }
    // The record's class name, then " key=value" for each key given, or for every property.
    template <DescribedRecord Record>
    static std::string getObjectValues(const Record& record, const std::vector<std::string>& keys = {}) {
        const TypeDescription& type = ReflectUtil::getDescribeType<Record>();
        std::string text = type.className;
        const auto add = [&](const std::string& key) {
            text += " " + key + "=" + ValueConverter::toText(nlohmann::json(record.get(key)));
        };
        if (keys.empty()) {
            for (const TypeDescription::Property& property : type.properties) {
                add(property.name);
            }
        }
        for (const std::string& key : keys) {
            add(key);
        }
        return text;
    }
    // With DEBUG and the browser console in a page, the message goes to the console as an error; then
    // errorHandler has it. With logUrl set, the collected log is posted there as the form field "log",
    // without waiting for an answer, and emptied.
    static void error(const std::string& message);
    // An error when the value is not none and of none of the types.
    static void restriction(const nlohmann::json& value, const std::vector<Util::Type>& types);
    // Both hold in a web page, which is loaded from the network; an installed app is neither.
    static bool isNetWork();
    static bool isBrower();

    // Every setting back to its default.
    static void restoreDefaults();

private:
    static void write(const std::string& channel, const std::vector<std::string>& values);
    static std::string header(const std::string& channel);
    static bool passes(const std::string& channel);
};
