#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <string>

namespace tarvik::setup {

// The setup program's messages: a modal box, or while a test has installed a sink, that sink.
void Tell(const std::string& text);
std::function<void(const QString&)> ReplaceMessageSink(std::function<void(const QString&)> sink);

// Reports an exception that leaves an event handler and lets the program go on.
class SetupApplication : public QApplication {
  public:
    SetupApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarvik::setup
