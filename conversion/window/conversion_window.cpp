#include "conversion_window.h"

#include "ui_conversion_window.h"

namespace tarvik {

TForm3::TForm3(InsertText insertAtCaret, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm3>()),
      insertAtCaret_(std::move(insertAtCaret)) {
    ui->setupUi(this);
}

TForm3::~TForm3() = default;

} // namespace tarvik
