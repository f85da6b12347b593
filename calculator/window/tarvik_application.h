#pragma once

#include <QApplication>

namespace tarvik {

// The application's default error handler: an exception that leaves an event handler ends that
// command only; its message is shown modally and the program goes on.
class TarvikApplication : public QApplication {
  public:
    TarvikApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarvik
