#include "message_box.h"

#include <QApplication>

namespace tarvik {

namespace {

MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

} // namespace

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
