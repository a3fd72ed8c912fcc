#pragma once

#include <string>

// Percent-encoding of a value placed inside a link's query: every byte of its UTF-8 text except the
// unreserved letters, digits and "-", "_", ".", "~", so "&", "#", "=" or a blank in a value cannot
// change the query around it.
class UriComponent {
public:
    static std::string encode(const std::string& text);
};
