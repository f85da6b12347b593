/*
 * Shows the message of any std::exception thrown while an event is delivered, in a box with the
 * chosen icon, then reports the event as handled so the program keeps running.
 */
#include "qtsupport/guarded_application.h"

#include "qtsupport/message_box.h"

#include <exception>

namespace tarvik {

GuardedApplication::GuardedApplication(int& argc, char** argv, const QString& name,
                                       QMessageBox::Icon icon)
    : QApplication(argc, argv), icon_(icon) {
    setApplicationName(name);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowMessage(DisplayText(error.what()), icon_);
        return true;
    }
}

} // namespace tarvik
