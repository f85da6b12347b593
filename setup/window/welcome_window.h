#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TForm0;
}

namespace tarvik::setup {

class Installation;
class TForm1;
struct FlowStep;

// The welcome window, the setup program's main window.
class TForm0 : public QWidget {
    Q_OBJECT

  public:
    TForm0(const Installation& installation, TForm1& form1, QWidget* parent = nullptr);
    ~TForm0() override;

    void Button1Click();
    void Button2Click();

  protected:
    bool event(QEvent* event) override;

  private:
    void FormActivate();
    // Shows a step's messages and goes where it says.
    void Follow(const FlowStep& step);

    std::unique_ptr<Ui::TForm0> ui;
    const Installation& installation_;
    TForm1& form1_;
};

} // namespace tarvik::setup
