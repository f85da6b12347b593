#pragma once

#include <QApplication>

#include <string>

namespace tarvik::setup {

// Text in UTF-8, or bytes of another encoding (as in a path), readable in any case.
QString DisplayText(const std::string& text);

// The setup program's messages: an information box.
void Tell(const std::string& text);

// Reports an exception that leaves an event handler and lets the program go on.
class SetupApplication : public QApplication {
  public:
    SetupApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarvik::setup
