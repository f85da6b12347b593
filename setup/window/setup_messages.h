#pragma once

#include <QApplication>

#include <string>

namespace tarvik::setup {

// The setup program's messages (texts in the local encoding, as paths are): an information box.
void Tell(const std::string& text);

// Reports an exception that leaves an event handler and lets the program go on.
class SetupApplication : public QApplication {
  public:
    SetupApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarvik::setup
