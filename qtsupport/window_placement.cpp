#include "qtsupport/window_placement.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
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

namespace {

bool FrameKnown(const QWidget* window) {
    return window->frameGeometry() != window->geometry();
}

void PlaceFrame(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect frame = window->frameGeometry();
    const QPoint place = PlaceInside(frame, screen->availableGeometry());
    if (place == frame.topLeft()) {
        return;
    }
    // Once the frame is known QWidget::move places it; before, it would place the client area.
    window->move(place);
}

// Looks for the frame a window manager puts round a new window, for a while, and places the
// window by it once it is there. Gives up on a platform without frames.
class FramePlacement : public QObject {
  public:
    explicit FramePlacement(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("FramePlacement"));
        connect(&timer_, &QTimer::timeout, this, &FramePlacement::Look);
        timer_.start(LookEveryMs);
    }

  private:
    void Look() {
        if (FrameKnown(window_)) {
            PlaceFrame(window_);
        } else if (++looks_ < MaxLooks) {
            return;
        }
        timer_.stop();
        deleteLater();
    }

    static constexpr int LookEveryMs = 20;
    static constexpr int MaxLooks = 500; // ten seconds, for a slow start on a busy machine
    QWidget* window_;
    QTimer timer_;
    int looks_ = 0;
};

} // namespace

void KeepOnScreen(QWidget* window) {
    PlaceFrame(window);
    if (!FrameKnown(window) && window->findChild<QObject*>(QStringLiteral("FramePlacement"),
                                                           Qt::FindDirectChildrenOnly) == nullptr) {
        new FramePlacement(window);
    }
}

bool ScrollSidewaysToFit(QWidget* window, const QScreen* screen) {
    constexpr int FrameAllowance = 16; // the frame's borders, not known before the show
    if (screen == nullptr) {
        return false;
    }
    const int available = screen->availableGeometry().width() - FrameAllowance;
    if (window->width() <= available) {
        return false;
    }
    const QSize designed = window->size();
    const bool fixed = window->minimumSize() == window->maximumSize();
    // Made inside the window first, so that the controls keep their tab order.
    auto* content = new QWidget(window);
    content->setObjectName(QStringLiteral("Content"));
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != content) {
            child->setParent(content);
        }
    }
    content->setFixedSize(designed);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("ContentScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    const int height = designed.height() + scroll->horizontalScrollBar()->sizeHint().height();
    scroll->setGeometry(0, 0, available, height);
    if (fixed) {
        window->setFixedSize(available, height);
    } else {
        window->resize(available, height);
    }
    return true;
}

} // namespace tarvik
