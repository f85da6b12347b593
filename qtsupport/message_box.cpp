#include "qtsupport/message_box.h"

#include <QApplication>
#include <QStringDecoder>

namespace tarvik {

namespace {

MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

} // namespace

QString DisplayText(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    // A folder name from a Latin-1 system is no UTF-8: its bytes are read as Latin-1 letters.
    return utf8.hasError() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                           : decoded;
}

void ShowMessage(const QString& text, QMessageBox::Icon icon) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

MessageSink InstallMessageSink(MessageSink sink) {
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace tarvik
