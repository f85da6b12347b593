#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;

namespace Ui {
class TForm3;
}

namespace tarvik {

class CalculatorModel;
struct ConversionList;
struct Display;

// The unit conversion window: six lists whose entries go into the calculator's input line.
// Closing it only hides it; the calculator window owns its life.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    // Puts what the calculator returned on the calculator window: an insertion lands there.
    using ShowDisplay = std::function<void(const Display& display)>;

    TForm3(CalculatorModel& model, ShowDisplay showInCalculator, QWidget* parent = nullptr);
    ~TForm3() override;

    // The lists' ratios turned round or back as the display says.
    void Show(const Display& display);

    void FormCreate();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();
    void ListBox5Click();
    void ListBox6Click();
    void CheckBox1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QListWidget* ListFor(const ConversionList& list) const;
    void InsertEntry(const QListWidget* widget, int tailLimit);
    // Shows what a command of this window returned here and on the calculator window.
    void Present(const Display& display);

    std::unique_ptr<Ui::TForm3> ui;
    CalculatorModel& model_;
    ShowDisplay showInCalculator_;
    bool inverse_ = false; // as last shown
};

} // namespace tarvik
