#pragma once

#include <span>
#include <string_view>

namespace tarvik {

// One list of the unit conversion window: ready-made pieces of expression text.
struct ConversionList {
    std::string_view objectName;
    int tailLimit; // characters after the caret that an insertion keeps
    std::span<const std::string_view> entries;
    bool invertible = false; // "Inverse" turns its ratios round
    bool fitsScreen = true;  // its height follows the screen
};

// The six lists in the order ListBox1 to ListBox6.
std::span<const ConversionList> ConversionLists();

} // namespace tarvik
