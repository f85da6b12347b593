// Reads requests from stdin, one per line, and answers each on stdout:
//   F <digits> <decimal text>  ->  FormatGeneral of the exactly read value
//   E <R|D> <expression>       ->  "<value as hex float> <value with 16 digits>", or "Error"
// bench/accuracy.py drives it and compares with high-precision references.
#include "engine/decimal_text.h"
#include "engine/engine.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main() {
    using namespace tarvik;
    EngineSettings settings;
    auto engine = std::make_unique<Engine>();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.size() < 4) {
            std::cout << "Error\n";
            continue;
        }
        if (line[0] == 'F') {
            const auto blank = line.find(' ', 2);
            const int digits = std::stoi(line.substr(2, blank - 2));
            std::cout << FormatGeneral(DecimalToExtended(line.substr(blank + 1)), digits) << '\n';
            continue;
        }
        settings.angleMode = line[2] == 'D' ? AngleMode::Degrees : AngleMode::Radians;
        const Evaluation evaluation = engine->Evaluate(line.substr(4), settings);
        if (!Succeeded(evaluation)) {
            std::cout << "Error\n";
            continue;
        }
        const auto* computed = std::get_if<evaluation::Value>(&evaluation);
        const Extended value = computed != nullptr ? computed->value : FailureValue;
        char hex[64];
        std::snprintf(hex, sizeof hex, "%La", value);
        std::cout << hex << ' ' << FormatGeneral(value, 16) << '\n';
    }
}
