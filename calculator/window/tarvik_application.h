#pragma once

#include <QApplication>

#include <exception>

namespace tarvik {

// The application's default error handler: an exception that leaves an event handler ends that
// command only; its message is shown modally and the program goes on.
class TarvikApplication : public QApplication {
  public:
    TarvikApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error that ended a command. Commands call it where they can, so that no
    // exception has to cross Qt's event delivery (which is not exception-safe and leaks).
    static void ReportUnhandled(const std::exception& error);
};

} // namespace tarvik
