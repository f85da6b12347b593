#pragma once

#include "engine/settings.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

struct EvalOptions {
    // As the window with "Use Units" checked: a units calculator that gives 5 for 3{m}+2{sec}
    // would surprise everyone.
    EngineSettings settings{.UseUnits = true};
    int digits = 12;
    std::string aaText; // the AA and BB fields of the calculator window
    std::string bbText;
    bool help = false;
    bool version = false;
    std::vector<std::string> expressions; // none: read standard input
};

struct OptionsOrError {
    std::optional<EvalOptions> options;
    std::string error; // one line, when options is empty
};

// tarvik-eval [--units | --no-units] [--degrees] [--digits N] [--aa TEXT] [--bb TEXT] [--]
// [EXPRESSION ...]
OptionsOrError ParseEvalOptions(const std::vector<std::string>& arguments);

} // namespace tarvik
