#pragma once

#include "setup/platform/desktop_shortcut.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}

namespace tarvik::setup {

class Installation;

// The finishing window: the read-me text and "Create Icon"; shown modally after the move.
class TForm1 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm1(const Installation& installation, QWidget* parent = nullptr);
    ~TForm1() override;

    void Button1Click();
    void Button2Click();
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormActivate();
    void FormClose();

    std::unique_ptr<Ui::TForm1> ui;
    const Installation& installation_;
    std::optional<ShellSession> shell_; // from the window's creation to its close
};

} // namespace tarvik::setup
