#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvik::testing {

// Rows of a tab-separated case table; blank lines and lines starting with "#" are skipped.
// Every row is padded to at least `columns` fields so trailing empty fields may be left off.
inline std::vector<std::vector<std::string>> ReadTsv(const std::string& path, std::size_t columns) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot open case table " + path);
    }
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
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
        rows.push_back(std::move(fields));
    }
    return rows;
}

} // namespace tarvik::testing
