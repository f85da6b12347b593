#include "setup_messages.h"

#include "message_box.h"

#include <exception>

namespace tarvik::setup {

void Tell(const std::string& text) {
    ShowMessage(QString::fromLocal8Bit(text.c_str()), QMessageBox::Information);
}

SetupApplication::SetupApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("setup"));
}

bool SetupApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Tell(error.what());
        return true;
    }
}

} // namespace tarvik::setup
