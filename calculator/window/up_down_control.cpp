/*
 * Puts the two arrow buttons in a margin-free vertical layout and sends both their clicks and the
 * Up and Down keys through Step, which moves the position and then emits clicked with the arrow.
 * The buttons never take the focus; the control itself takes it by Tab, so its arrow keys reach
 * keyPressEvent.
 */
#include "calculator/window/up_down_control.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setObjectName(QStringLiteral("upArrow"));
    down_->setObjectName(QStringLiteral("downArrow"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(tr("Up"));
    down_->setAccessibleName(tr("Down"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(Arrow::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(Arrow::Down); });
}

// Each new bound re-clamps the current position, so the position stays inside the range whatever
// order the bounds are set in.
void UpDownControl::setMinimum(int value) {
    minimum_ = value;
    setPosition(position_);
}

void UpDownControl::setMaximum(int value) {
    maximum_ = value;
    setPosition(position_);
}

void UpDownControl::setPosition(int value) {
    // The upper bound is never taken below the minimum, so a maximum set under the minimum pins
    // the position there: minimum 5, maximum 2, any value gives 5.
    position_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
}

void UpDownControl::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        Step(event->key() == Qt::Key_Up ? Arrow::Up : Arrow::Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpDownControl::Step(Arrow arrow) {
    setPosition(position_ + (arrow == Arrow::Up ? 1 : -1));
    emit clicked(arrow);
}

} // namespace tarvik
