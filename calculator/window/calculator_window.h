#pragma once

#include "calculator/window/up_down_control.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QListWidget;

namespace Ui {
class TForm2;
}

namespace tarvik {

class CalculatorController;
class ResultAnnouncement;
struct Display;

// The calculator window: each handler passes its event to the calculator, and the window shows
// what the calculator tells it.
class TForm2 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm2(CalculatorController& controller, QWidget* parent = nullptr);
    ~TForm2() override;

    void Button1Click();
    void Edit1Change();
    void SpinEdit1Change();
    void CheckBox1Click();
    void Button8Click();
    void UpDown1Click(UpDownControl::Arrow arrow);
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void Button6Click();
    void Button7Click();
    void ButtonAClick();
    void ButtonBClick();
    void ButtonCClick();
    void Button5Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // Puts the shown result on the clipboard as text that can be typed back.
    void CopyResult();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormClose();
    void InsertListItem(const QListWidget* list);
    void RememberInputSelection();
    // Every field and setting as the calculator holds them.
    void ShowState(const Display& display);
    // The input line's focus, caret and window; the result to announce.
    void ShowEffects(const Display& display);

    std::unique_ptr<Ui::TForm2> ui;
    CalculatorController& controller_;
    ResultAnnouncement* announcement_; // a child of the window
    QList<QPointer<QWidget>> minimizedWithProgram_;
    bool inputLosingFocus_ = false;
    bool showing_ = false; // the input line's own reports wait while a display is put up
};

} // namespace tarvik
