#pragma once

#include <QWidget>

class QToolButton;

namespace tarvik {

// A pair of arrow buttons, up over down, with a position kept between a minimum and a maximum.
// Each click moves the position one step where the range allows and reports which arrow it was.
class UpDownControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

  public:
    enum class Arrow { Up, Down };
    Q_ENUM(Arrow)

    explicit UpDownControl(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    void setMinimum(int value);
    void setMaximum(int value);
    void setPosition(int value);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  signals:
    void clicked(tarvik::UpDownControl::Arrow arrow);

  private:
    void Step(Arrow arrow);

    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace tarvik
