/*
 * The welcome window shows the installation's welcome text whenever it becomes active. It turns
 * the installation's flow steps into messages and screens, opening the read-me window modally and
 * closing when the flow ends.
 */
#include "setup/window/welcome_window.h"

#include "setup/core/installation.h"
#include "setup/window/finishing_window.h"
#include "setup/window/setup_messages.h"
#include "ui_welcome_window.h"

#include <QEvent>

namespace tarvik::setup {

TForm0::TForm0(const Installation& installation, TForm1& form1, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm0>()), installation_(installation),
      form1_(form1) {
    ui->setupUi(this);
    move(200, 108); // a form description places only the controls, not the window
    connect(ui->Button1, &QPushButton::clicked, this, &TForm0::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm0::Button2Click);
}

TForm0::~TForm0() = default;

bool TForm0::event(QEvent* event) {
    // Activation happens again, for example after a message box closes, so the welcome text is
    // read afresh each time.
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm0::FormActivate() {
    ui->Label3->setText(QString::fromUtf8(installation_.WelcomeText().c_str()));
}

void TForm0::Button1Click() {
    Follow(installation_.Continue());
}

void TForm0::Follow(const FlowStep& step) {
    for (const std::string& message : step.messages) {
        Tell(message);
    }
    switch (step.next) {
    case NextScreen::Welcome:
        return;
    case NextScreen::ReadMe:
        form1_.exec();
        // exec blocks until the read-me window closes; only then does the step after the read-me
        // run, handled the same way.
        Follow(Installation::AfterReadMe());
        return;
    case NextScreen::End:
        close();
        return;
    }
}

void TForm0::Button2Click() {
    close();
}

} // namespace tarvik::setup
