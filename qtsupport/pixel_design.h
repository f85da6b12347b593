#pragma once

#include <QString>

class QWidget;

namespace tarvik {

// A form description gives font sizes in points only and has no row height for a list, while our
// forms are designed in pixels. Controls carry the pixel values as dynamic properties, applied
// here once after the form is set up: "fontPixelSize" (the control's font, otherwise as it is)
// and "rowPixelHeight" (every row of a list). Style sheets would do the same, but restyle every
// control they touch and slow the start by several milliseconds.
void ApplyPixelDesign(QWidget* form);

// The forms are designed in Arial; Linux has its metric twin.
inline QString DesignFontFamily() {
#ifdef _WIN32
    return QStringLiteral("Arial");
#else
    return QStringLiteral("Liberation Sans");
#endif
}

} // namespace tarvik
