#include "setup/window/finishing_window.h"

#include "setup/core/installation.h"
#include "setup/platform/desktop_shortcut.h"
#include "setup/window/setup_messages.h"
#include "ui_finishing_window.h"

namespace tarvik::setup {

TForm1::TForm1(const Installation& installation, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm1>()), installation_(installation) {
    ui->setupUi(this);
    move(200, 108); // a form description places only the controls, not the window
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    shell_.emplace();
}

// Loaded when the window opens; a message box closing must not load (and report) it again.
void TForm1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui->Button1->setFocus();
    FormActivate();
}

void TForm1::FormActivate() {
    const TextOutcome readMe = installation_.ReadMe();
    if (!readMe.step.Done()) {
        Tell(readMe.step.message);
        return;
    }
    ui->Memo1->setPlainText(QString::fromUtf8(readMe.text.c_str()));
}

void TForm1::Button1Click() {
    Tell(installation_.CreateIcon().message);
    accept();
}

void TForm1::Button2Click() {
    reject();
}

void TForm1::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TForm1::FormClose() {
    shell_.reset();
}

} // namespace tarvik::setup
