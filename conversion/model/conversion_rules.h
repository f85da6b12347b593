#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// Headings (first character '-') title the entries below them; they and the empty entry insert
// nothing.
bool InsertsNothing(std::string_view entry);

// With inverse set a ratio that multiplies ("*100{cm/m}") divides instead, and back when it is
// cleared; only the first character changes, and only when it is '*' or '/'.
std::string InverseEntry(std::string_view entry, bool inverse);

// Heights from the screen height and the window's top, computed once at creation: the lists end
// 2 pixels above the bottom of the client area. A negative height counts as 0.
int ConversionClientHeight(int screenHeight, int windowTop);
int ConversionListHeight(int screenHeight, int windowTop, int listTop);

} // namespace tarvik
