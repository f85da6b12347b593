#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <string_view>

namespace tarvik {

// Every message of a program goes through here: a modal box with an OK button, titled with the
// application's name, or, while a test has installed a sink, that sink (so no test ever waits on
// a box).
void ShowMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// Text in UTF-8, or bytes of another encoding (as in a path), readable in any case.
QString DisplayText(std::string_view text);

using MessageSink = std::function<void(const QString&)>;
// Returns the sink that was installed before; an empty sink restores the modal box.
MessageSink InstallMessageSink(MessageSink sink);

} // namespace tarvik
