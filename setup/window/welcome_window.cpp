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
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm0::FormActivate() {
    ui->Label3->setText(installation_.ProgramInMainFolder()
                            ? QStringLiteral("You have already chosen a main directory for "
                                             "Tarvik when it was uncompressed")
                            : QStringLiteral("Reinstall --- files are already in place."));
}

void TForm0::Button1Click() {
    if (installation_.ProgramInMainFolder()) {
        const StepOutcome moved = installation_.MoveProgramIntoPgm();
        switch (moved.result) {
        case StepResult::Failed:
            Tell(moved.message);
            Tell("File missing or other problem");
            close();
            return;
        case StepResult::PartlyDone: // the user may mend it and try again
            Tell(moved.message);
            return;
        case StepResult::Done:
            break;
        }
        form1_.exec();
    }
    Tell("Finished");
    close();
}

void TForm0::Button2Click() {
    close();
}

} // namespace tarvik::setup
