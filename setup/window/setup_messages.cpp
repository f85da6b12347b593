#include "setup_messages.h"

#include <QMessageBox>

#include <exception>

namespace tarvik::setup {

namespace {
std::function<void(const QString&)> messageSink;
} // namespace

void Tell(const std::string& text) {
    const QString message = QString::fromLocal8Bit(text.c_str());
    if (messageSink) {
        messageSink(message);
    } else {
        QMessageBox::information(QApplication::activeWindow(), QStringLiteral("setup"), message);
    }
}

std::function<void(const QString&)> ReplaceMessageSink(std::function<void(const QString&)> sink) {
    std::swap(sink, messageSink);
    return sink;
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
