#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tarvik {

// The calculator works on single-byte text; widgets hold QStrings. Latin-1 maps the two one to
// one (a character outside Latin-1 becomes "?").
inline std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

inline QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tarvik
