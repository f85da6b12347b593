/*
 * Small rules the conversion window applies to its list entries and to its window and list heights
 * at creation.
 */
#include "conversion/model/conversion_rules.h"

#include <algorithm>

namespace tarvik {

bool InsertsNothing(std::string_view entry) {
    return entry.empty() || entry.front() == '-';
}

std::string InverseEntry(std::string_view entry, bool inverse) {
    std::string text(entry);
    const char from = inverse ? '*' : '/';
    // Only a leading sign of the expected kind is swapped, so turning twice the same way changes
    // nothing more.
    if (!text.empty() && text.front() == from) {
        text.front() = inverse ? '/' : '*';
    }
    return text;
}

int ConversionClientHeight(int screenHeight, int windowTop) {
    // For a 1080-pixel screen and a window top of 255: 1080 - 255 - 73 = 752.
    return std::max(0, screenHeight - windowTop - 73);
}

int ConversionListHeight(int screenHeight, int windowTop, int listTop) {
    return std::max(0, screenHeight - windowTop - listTop - 75);
}

} // namespace tarvik
