/*
 * Turns command-line arguments into EvalOptions, or into a one-line error for the first bad
 * argument. Arguments are read left to right; anything that does not look like an option, and
 * everything after "--", is kept as an expression. The three options that take a value accept it
 * joined with "=" or as the next argument. A later flag overrides an earlier one of the same kind.
 */
#include "cli/options.h"

#include <charconv>

namespace tarvik {

namespace {

std::optional<int> ParseDigits(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Fails on an empty text, on trailing characters such as "7x", on a value too large for int
    // and on any number outside 6..16.
    if (error != std::errc{} || end != text.data() + text.size() || value < 6 || value > 16) {
        return std::nullopt;
    }
    return value;
}

struct ValueOption {
    std::string name;                 // empty: not an option that takes a value
    std::optional<std::string> value; // given in the same argument, --digits=7
};

ValueOption SplitValueOption(const std::string& argument) {
    // An exact name match leaves value empty, so the caller takes the next argument. "--digits=7"
    // yields "7", while "--digits=" yields an empty value that ParseDigits rejects.
    for (const std::string name : {"--digits", "--aa", "--bb"}) {
        if (argument == name) {
            return {name, std::nullopt};
        }
        if (argument.starts_with(name + "=")) {
            return {name, argument.substr(name.size() + 1)};
        }
    }
    return {};
}

} // namespace

OptionsOrError ParseEvalOptions(const std::vector<std::string>& arguments) {
    EvalOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is an expression. A negative number such as "-3" starts with '-' and reaches
        // the option branches, which is why the unknown-option message suggests "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            options.expressions.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--units" || argument == "--no-units") {
            // With "--no-units --units" the last one wins and units stay on.
            options.settings.UseUnits = argument == "--units";
        } else if (argument == "--degrees") {
            options.settings.angleMode = AngleMode::Degrees;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (const auto [name, value] = SplitValueOption(argument); !name.empty()) {
            std::string text;
            if (value) {
                text = *value;
            } else if (i + 1 < arguments.size()) {
                // Takes the following argument even when it begins with '-', so "--aa --units"
                // sets aaText to "--units".
                text = arguments[++i];
            } else {
                return {std::nullopt, name + " needs a value"};
            }
            if (name == "--aa") {
                options.aaText = text;
            } else if (name == "--bb") {
                options.bbText = text;
            } else if (const auto digits = ParseDigits(text)) {
                options.digits = *digits;
            } else {
                return {std::nullopt, "--digits takes a number from 6 to 16, not '" + text + "'"};
            }
        } else {
            return {std::nullopt, "unknown option '" + argument +
                                      "' (put -- before an expression that begins with '-')"};
        }
    }
    return {options, {}};
}

} // namespace tarvik
