#include "list_choice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>

namespace tarvik {

namespace {

// A double-click is one choice: its clicks and the double-click itself choose the entry once.
class ListChoice : public QObject {
  public:
    ListChoice(QListWidget* list, std::function<void()> command)
        : QObject(list), command_(std::move(command)) {
        connect(list, &QListWidget::itemClicked, this, &ListChoice::Choose);
        connect(list, &QListWidget::itemDoubleClicked, this, &ListChoice::Choose);
        list->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            command_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Choose(const QListWidgetItem* item) {
        if (item == lastItem_ && sinceLast_.isValid() &&
            sinceLast_.elapsed() < QApplication::doubleClickInterval()) {
            return;
        }
        lastItem_ = item;
        sinceLast_.start();
        command_();
    }

    std::function<void()> command_;
    const QListWidgetItem* lastItem_ = nullptr;
    QElapsedTimer sinceLast_;
};

} // namespace

void OnListChoice(QListWidget* list, std::function<void()> command) {
    new ListChoice(list, std::move(command));
}

} // namespace tarvik
