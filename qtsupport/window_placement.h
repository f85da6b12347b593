#pragma once

#include <QRect>

class QScreen;
class QWidget;

namespace tarvik {

// Where a window of this frame goes on a screen with this available area: where it was designed
// when it fits there, otherwise moved the least distance that brings it inside (its top-left
// corner kept on the screen when it is larger than the area).
QPoint PlaceInside(const QRect& frame, const QRect& available);

// Places a window that is being shown by PlaceInside on its own screen, by its frame: its
// designed place is taken as the frame's, so that the title bar is never above the screen; and
// once more when the window manager has put its frame round it (the frame's size is not known
// before). Call from its showEvent.
void KeepOnScreen(QWidget* window);

// A window wider than the screen's available width takes that width and scrolls its content
// sideways, so that every control can still be reached. Call before the window is shown. True
// when it did; its content is then the widget "Content" in the scroll area "ContentScroll".
bool ScrollSidewaysToFit(QWidget* window, const QScreen* screen);

} // namespace tarvik
