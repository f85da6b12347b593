/*
 * Connects a list's click signal and a Space key filter to one command, so that mouse and keyboard
 * choose entries the same way.
 */
#include "qtsupport/list_choice.h"

#include <QKeyEvent>
#include <QListWidget>

namespace tarvik {

namespace {

class ChoiceKeys : public QObject {
  public:
    ChoiceKeys(QListWidget* list, std::function<void()> command)
        : QObject(list), command_(std::move(command)) {}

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
    std::function<void()> command_;
};

} // namespace

// A double-click's first click chooses the entry; the double-click itself adds nothing more.
void OnListChoice(QListWidget* list, std::function<void()> command) {
    QObject::connect(list, &QListWidget::itemClicked, list, [command] { command(); });
    // The filter's parent is the list, so the filter is deleted along with the list.
    list->installEventFilter(new ChoiceKeys(list, std::move(command)));
}

} // namespace tarvik
