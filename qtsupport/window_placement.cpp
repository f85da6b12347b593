#include "qtsupport/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tarvik {

namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
    const int end = start + length;
    const int areaEnd = areaStart + areaLength;
    if (end > areaEnd) {
        start -= end - areaEnd;
    }
    return std::max(start, areaStart);
}

} // namespace

QPoint PlaceInside(const QRect& frame, const QRect& available) {
    return {PlaceAlong(frame.x(), frame.width(), available.x(), available.width()),
            PlaceAlong(frame.y(), frame.height(), available.y(), available.height())};
}

void KeepOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) {
        const QPoint place = PlaceInside(window->frameGeometry(), screen->availableGeometry());
        if (place != window->frameGeometry().topLeft()) {
            window->move(place);
        }
    }
}

} // namespace tarvik
