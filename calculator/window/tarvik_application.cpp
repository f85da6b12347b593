#include "tarvik_application.h"

#include "message_box.h"
#include "pixel_design.h"

#include <QFont>
#include <QIcon>

namespace tarvik {

TarvikApplication::TarvikApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tarvik25"));
    setWindowIcon(QIcon(QStringLiteral(":/tarvik/icon.png")));
    // The calculator window's close ends the program, whatever else is still shown.
    setQuitOnLastWindowClosed(false);
    // The windows' own font: Arial (on Linux its metric twin Liberation Sans), 11 pixels. Set here
    // rather than as a style sheet on each window, which would restyle every control and slow the
    // start.
    QFont font(DesignFontFamily());
    font.setPixelSize(11);
    setFont(font);
}

bool TarvikApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportUnhandled(error);
        return true;
    }
}

void TarvikApplication::ReportUnhandled(const std::exception& error) {
    ShowMessage(QString::fromLatin1(error.what()));
}

} // namespace tarvik
