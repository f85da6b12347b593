#pragma once

namespace tarvik {

// The names PI, AA and BB stand for their values only where nothing joins them to a longer
// word or number: "2PI", "PIE", "AAA" and "2.AA" are not the names.
constexpr bool JoinsName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
}

} // namespace tarvik
