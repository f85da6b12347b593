#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvik::testing {

// One row of a case table, with its line number in the file.
struct TsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

// Rows of a tab-separated case table; blank lines and lines starting with "#" are skipped.
// Every row is padded to at least `columns` fields so trailing empty fields may be left off.
inline std::vector<TsvRow> ReadTsv(const std::string& path, std::size_t columns) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot open case table " + path);
    }
    std::vector<TsvRow> rows;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(line.substr(start));
        fields.resize(std::max(fields.size(), columns));
        rows.push_back({number, std::move(fields)});
    }
    return rows;
}

} // namespace tarvik::testing
