#include "qtsupport/window_placement.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// Puts the window's frame there: before the window manager has framed it, the manager is asked
// to put the frame (not the client area) at that place, so that the title bar shows. The widget
// is moved too, or its show would put its window back where the widget was.
void MoveFrameTo(QWidget* window, QPoint place) {
    window->move(place);
    if (QWindow* handle = window->windowHandle()) {
        handle->setFramePosition(place);
    }
}

// Where the window's frame belongs on its screen; its current place on no screen.
QPoint FramePlace(const QWidget* window) {
    const QScreen* screen = window->screen();
    const QRect frame = window->frameGeometry();
    return screen == nullptr ? frame.topLeft() : PlaceInside(frame, screen->availableGeometry());
}

// True when it had to move the window.
bool PlaceFrame(QWidget* window) {
    const QPoint place = FramePlace(window);
    if (place == window->frameGeometry().topLeft()) {
        return false;
    }
    MoveFrameTo(window, place);
    return true;
}

// Watches a new window for a while once its manager has framed it, and places it again by the
// frame's real size; only by a frame read alike twice in a row, since a busy manager and Qt may
// briefly disagree about it. Gives up on a platform without frames. Stays with the window when
// done, as the sign that it has been placed once.
class FramePlacement : public QObject {
  public:
    explicit FramePlacement(QWidget* window) : QObject(window), window_(window) {
        setObjectName(PlacementName);
        connect(&timer_, &QTimer::timeout, this, &FramePlacement::Look);
        timer_.start(LookEveryMs);
    }

    static constexpr QLatin1StringView PlacementName{"FramePlacement"};

  private:
    void Look() {
        const QRect frame = FrameKnown(window_) ? window_->frameGeometry() : QRect();
        if (!frame.isNull() && frame == lastFrame_) {
            looksInPlace_ = PlaceFrame(window_) ? 0 : looksInPlace_ + 1;
        }
        lastFrame_ = frame;
        if (looksInPlace_ >= SettledLooks || ++looks_ >= MaxLooks) {
            timer_.stop();
        }
    }

    static constexpr int LookEveryMs = 20;
    static constexpr int SettledLooks = 25; // half a second in place
    static constexpr int MaxLooks = 500;    // ten seconds, for a slow start on a busy machine
    QWidget* window_;
    QTimer timer_;
    QRect lastFrame_;
    int looks_ = 0;
    int looksInPlace_ = 0;
};

} // namespace

void KeepOnScreen(QWidget* window) {
    if (window->findChild<QObject*>(FramePlacement::PlacementName, Qt::FindDirectChildrenOnly) !=
        nullptr) {
        PlaceFrame(window);
        return;
    }
    // The first show, not framed yet: the designed place is the frame's. Only the first, since a
    // frame Qt never learns of would otherwise move the window down by its title bar each time.
    MoveFrameTo(window, FramePlace(window));
    new FramePlacement(window);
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
