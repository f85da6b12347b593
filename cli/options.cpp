#include "options.h"

#include <charconv>

namespace tarvik {

namespace {

std::optional<int> ParseDigits(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 6 || value > 16) {
        return std::nullopt;
    }
    return value;
}

} // namespace

OptionsOrError ParseEvalOptions(const std::vector<std::string>& arguments) {
    EvalOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            options.expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--units") {
            options.settings.UseUnits = true;
        } else if (argument == "--degrees") {
            options.settings.angleMode = AngleMode::Degrees;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--digits" || argument.starts_with("--digits=")) {
            std::string value;
            if (argument == "--digits") {
                if (i + 1 == arguments.size()) {
                    return {std::nullopt, "--digits needs a number from 6 to 16"};
                }
                value = arguments[++i];
            } else {
                value = argument.substr(9);
            }
            const auto digits = ParseDigits(value);
            if (!digits) {
                return {std::nullopt, "--digits takes a number from 6 to 16, not '" + value + "'"};
            }
            options.digits = *digits;
        } else {
            return {std::nullopt, "unknown option '" + argument +
                                      "' (put -- before an expression that begins with '-')"};
        }
    }
    return {options, {}};
}

} // namespace tarvik
