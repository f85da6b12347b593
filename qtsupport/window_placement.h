#pragma once

#include <QRect>

class QWidget;

namespace tarvik {

// Where a window of this frame goes on a screen with this available area: where it was designed
// when it fits there, otherwise moved the least distance that brings it inside (its top-left
// corner kept on the screen when it is larger than the area).
QPoint PlaceInside(const QRect& frame, const QRect& available);

// Moves a shown window by PlaceInside on its own screen.
void KeepOnScreen(QWidget* window);

} // namespace tarvik
