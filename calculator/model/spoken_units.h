#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// The units of a result as a listener understands them, from their text form: "{M/(SEC)}" is
// "M per SEC", "{KG*M^2/(SEC^2)}" "KG times M squared per SEC squared", "{NULL}" nothing.
std::string SpokenUnits(std::string_view unitsText);

} // namespace tarvik
