#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;
class QScreen;

namespace Ui {
class TForm3;
}

namespace tarvik {

struct ConversionList;

// The unit conversion window: six lists whose entries go into the calculator's input line.
// Closing it only hides it; the calculator window owns its life.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    // Puts a text into the calculator's input line at its caret, keeping at most the given
    // number of characters after the caret.
    using InsertText = std::function<void(const QString& text, int tailLimit)>;

    explicit TForm3(InsertText insertAtCaret, QWidget* parent = nullptr);
    ~TForm3() override;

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
    void FitWidth(const QScreen* screen);
    void InsertEntry(const QListWidget* widget, int tailLimit);

    std::unique_ptr<Ui::TForm3> ui;
    InsertText insertAtCaret_;
};

} // namespace tarvik
