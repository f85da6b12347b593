#include "setup_messages.h"

#include "message_box.h"

namespace tarvik::setup {

void Tell(const std::string& text) {
    ShowMessage(DisplayText(text), QMessageBox::Information);
}

} // namespace tarvik::setup
