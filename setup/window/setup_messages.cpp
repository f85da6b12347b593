/*
 * Every setup message is passed through DisplayText and shown as an information box.
 */
#include "setup/window/setup_messages.h"

#include "qtsupport/message_box.h"

namespace tarvik::setup {

void Tell(const std::string& text) {
    ShowMessage(DisplayText(text), QMessageBox::Information);
}

} // namespace tarvik::setup
