#pragma once

// A fresh calculator window, model and unit conversion window for each test, on the offscreen
// platform, with every message captured instead of shown.
#include "calculator/controller/calculator_controller.h"
#include "calculator/window/calculator_window.h"
#include "conversion/window/conversion_window.h"
#include "qtsupport/message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

class WindowFixture : public QObject {
  protected:
    std::unique_ptr<tarvik::CalculatorController> controller;
    const tarvik::CalculatorModel* model = nullptr;
    std::unique_ptr<tarvik::TForm2> form2;
    std::unique_ptr<tarvik::TForm3> form3;
    QStringList messages;

    void SetUp() {
        messages.clear();
        tarvik::InstallMessageSink([this](const QString& text) { messages.append(text); });
        controller = std::make_unique<tarvik::CalculatorController>();
        model = &controller->Model();
        form2 = std::make_unique<tarvik::TForm2>(*controller);
        form3 = std::make_unique<tarvik::TForm3>(*controller);
        form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(form2.get()));
        form2->activateWindow();
    }

    void TearDown() {
        form3.reset();
        form2.reset();
        controller.reset();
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

    // One insertion from a list of either window: the input line's text and caret (and selection)
    // before, the row clicked, and the text and caret after. A caret of -1 is the line's end.
    struct Insertion {
        QListWidget* list;
        int row;
        QString before;
        int caret;
        int selected;
        QString after;
        int caretAfter;
    };

    // Every insertion leaves the calculator active, the caret after the inserted text with nothing
    // selected, and the marker blank.
    void CheckInsertions(const std::vector<Insertion>& insertions) {
        for (const Insertion& step : insertions) {
            QLineEdit* edit = Edit("Edit1");
            edit->setText(step.before);
            if (step.selected > 0) {
                edit->setSelection(step.caret, step.selected);
            } else if (step.caret < 0) {
                edit->end(false);
            } else {
                edit->setCursorPosition(step.caret);
            }
            ClickRow(step.list, step.row);
            QCOMPARE(edit->text(), step.after);
            QTRY_VERIFY(form2->isActiveWindow());
            QVERIFY2(CaretAt(step.caretAfter < 0 ? edit->text().size() : step.caretAfter),
                     qPrintable(step.after));
            QCOMPARE(Text("Label16"), QStringLiteral(" "));
        }
    }
};
