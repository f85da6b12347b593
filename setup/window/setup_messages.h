#pragma once

#include <string>

namespace tarvik::setup {

// The setup program's messages: an information box, the text read as UTF-8 or else as Latin-1.
void Tell(const std::string& text);

} // namespace tarvik::setup
