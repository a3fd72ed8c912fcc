/*
 * Turns the address's query into run options. The text is split at '&' and each pair at its first
 * '='; both halves are then decoded, and the name picks a setter from a table. A pair that fails
 * adds a message to problems, and parsing goes on with the next.
 */
#include "platform/web/PageOptions.h"

#include "platform/common/RunOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace platform {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Nothing when an escape is not '%' and two hexadecimal digits.
std::optional<std::string> decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            // Both digits must lie inside the text, so a closing "%4" is refused. "%41" gives 4 *
            // 16 + 1 = 65, the letter A.
            const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

// The whole text must be a decimal number that fits 64 bits: "7x" stops before the end, while "-1"
// and an overflow set ec.
bool parseSeed(const std::string& text, std::uint64_t& seed) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    // The bound is <=, so a closing separator still yields an empty last part: "a&" gives "a" and
    // "". An empty text gives one empty part, which parse() skips.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

PageOptions PageOptions::parse(const std::string& query, std::vector<std::string>& problems) {
    using Setter = std::function<bool(PageOptions&, const std::string&)>;
    const std::map<std::string, Setter> setters = {
        {"device", [](PageOptions& o, const std::string& v) { return o.device = v, !v.empty(); }},
        {"lang", [](PageOptions& o, const std::string& v) { return o.language = v, !v.empty(); }},
        {"manifest-url", [](PageOptions& o, const std::string& v) { return o.manifestUrl = v, !v.empty(); }},
        {"seed", [](PageOptions& o, const std::string& v) { return parseSeed(v, o.seed); }},
        {"http-timeout",
         [](PageOptions& o, const std::string& v) { return RunOptions::parseTimeout(v, o.httpTimeout); }},
    };
    PageOptions options;
    const std::string body = query.starts_with('?') ? query.substr(1) : query;
    for (const std::string& pair : split(body, '&')) {
        if (pair.empty()) {
            continue;
        }
        // Decoding waits until after the split, so an escaped '&' or '=' stays part of a value.
        const std::size_t equals = pair.find('=');
        const std::string rawName = pair.substr(0, equals);
        const std::string rawValue = equals == std::string::npos ? "" : pair.substr(equals + 1);
        const auto name = decoded(rawName);
        const auto value = decoded(rawValue);
        const auto setter = name ? setters.find(*name) : setters.end();
        if (setter == setters.end()) {
            problems.push_back("unknown parameter " + rawName + "; ignored");
            continue;
        }
        // Setters write before they judge: "seed=7x" leaves 7 in tried, and an empty device is
        // stored too. Dropping the copy on failure keeps what an earlier pair set; of two good
        // values for one name, the later wins.
        PageOptions tried = options;
        if (!value || !setter->second(tried, *value)) {
            problems.push_back("bad value for " + rawName + ": " + rawValue + "; ignored");
            continue;
        }
        options = tried;
    }
    return options;
}

} // namespace platform
