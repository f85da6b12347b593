#pragma once

#include <QApplication>
#include <QMessageBox>

namespace tarvik {

// The programs' default error handler: an exception that leaves an event handler ends that
// command only; its message is shown modally and the program goes on.
class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv, const QString& name, QMessageBox::Icon icon);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    QMessageBox::Icon icon_;
};

} // namespace tarvik
