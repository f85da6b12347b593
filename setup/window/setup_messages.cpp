#include "setup_messages.h"

#include "message_box.h"

#include <QStringDecoder>

#include <exception>

namespace tarvik::setup {

QString DisplayText(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    // A folder name from a Latin-1 system is no UTF-8: its bytes are read as Latin-1 letters.
    return utf8.hasError() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                           : decoded;
}

void Tell(const std::string& text) {
    ShowMessage(DisplayText(text), QMessageBox::Information);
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
