#pragma once

// A fresh calculator window, model and unit conversion window for each test, on the offscreen
// platform, with every message captured instead of shown.
#include "calculator_model.h"
#include "calculator_window.h"
#include "conversion_window.h"
#include "message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

class WindowFixture : public QObject {
  protected:
    std::unique_ptr<tarvik::CalculatorModel> model;
    std::unique_ptr<tarvik::TForm2> form2;
    std::unique_ptr<tarvik::TForm3> form3;
    QStringList messages;

    void SetUp() {
        messages.clear();
        tarvik::InstallMessageSink([this](const QString& text) { messages.append(text); });
        model = std::make_unique<tarvik::CalculatorModel>();
        form2 = std::make_unique<tarvik::TForm2>(*model);
        form3 = std::make_unique<tarvik::TForm3>(
            *model, [this](const tarvik::Display& display) { form2->Show(display); });
        form2->AttachConversionWindow(form3.get());
        form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
        form2->activateWindow();
    }

    void TearDown() {
        form3.reset();
        form2.reset();
        model.reset();
        tarvik::InstallMessageSink({});
    }

    template <typename T> T* Find(const char* name) {
        auto* widget = form2->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no control %s", name);
        }
        return widget;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    QString Text(const char* name) { return Find<QLabel>(name)->text(); }

    void Type(const char* edit, const QString& text) {
        Edit(edit)->setFocus();
        QTest::keyClicks(Edit(edit), text);
    }
    // A mouse click on a list's row, scrolled into view first.
    static void ClickRow(QListWidget* list, int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    void Calculate() { Click("Button1"); }
    void CalculateText(const QString& text) {
        Edit("Edit1")->setText(text);
        Calculate();
    }
    bool CaretAtEndWithNothingSelected() {
        QLineEdit* edit = Edit("Edit1");
        return CaretAt(edit->text().size());
    }
    bool CaretAt(qsizetype position) {
        QLineEdit* edit = Edit("Edit1");
        return edit->hasFocus() && edit->cursorPosition() == position && !edit->hasSelectedText();
    }
};
