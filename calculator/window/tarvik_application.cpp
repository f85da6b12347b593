#include "calculator/window/tarvik_application.h"

#include "calculator/window/result_announcement.h"
#include "qtsupport/pixel_design.h"

#include <QFont>
#include <QIcon>

namespace tarvik {

TarvikApplication::TarvikApplication(int& argc, char** argv)
    : GuardedApplication(argc, argv, QStringLiteral("Tarvik25"), QMessageBox::NoIcon) {
    setWindowIcon(QIcon(QStringLiteral(":/tarvik/icon.png")));
    ResultAnnouncement::InstallAccessibility();
    // The calculator window's close ends the program, whatever else is still shown.
    setQuitOnLastWindowClosed(false);
    // The windows' own font: Arial (on Linux its metric twin Liberation Sans), 11 pixels. Set here
    // rather than as a style sheet on each window, which would restyle every control and slow the
    // start.
    QFont font(DesignFontFamily());
    font.setPixelSize(11);
    setFont(font);
}

} // namespace tarvik
