// The history arrows and the commands that edit the input line, on the real calculator window.
#include "calculator/window/tarvik_application.h"
#include "calculator/window/up_down_control.h"
#include "test_platform.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

using namespace tarvik;

// Qt Test calls init before each test function and cleanup after it, so SetUp and TearDown wrap
// every test below.
class EditingHistoryTest : public WindowFixture {
    Q_OBJECT

    void Arrow(UpDownControl::Arrow arrow) {
        // Clicks the real up or down button of UpDown1 with the mouse, as a user steps the
        // history.
        auto* upDown = Find<UpDownControl>("UpDown1");
        QTest::mouseClick(arrow == UpDownControl::Arrow::Up ? upDown->upButton()
                                                            : upDown->downButton(),
                          Qt::LeftButton);
    }
    void Up() { Arrow(UpDownControl::Arrow::Up); }
    void Down() { Arrow(UpDownControl::Arrow::Down); }
    // Joins seven texts with " | ": the input line, result, units, the two variables, Label15 and
    // the marker Label16. An empty field leaves two spaces between separators, so " |  |  |  |  |
    // 0 | " means every field is empty, Label15 shows 0 and there is no marker.
    QString Shown() {
        return Edit("Edit1")->text() + " | " + Edit("Edit2")->text() + " | " +
               Edit("Edit3")->text() + " | " + Edit("EditA")->text() + " | " +
               Edit("EditB")->text() + " | " + Text("Label15") + " | " + Text("Label16");
    }
    void ClickItem(const char* list, int row) { ClickRow(Find<QListWidget>(list), row); }

  private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // On an empty history Up and Down change nothing and Label15 stays at 0.
    void stepsBackAndForthThroughResults() {
        Up();
        Down();
        QCOMPARE(Shown(), QStringLiteral(" |  |  |  |  | 0 | "));

        // Use Units is switched on, so the aa*3 entry is recorded with the units {M} from EditA's
        // 2{m}.
        Find<QCheckBox>("CheckBox1")->click();
        Type("EditA", QStringLiteral("2{m}"));
        CalculateText(QStringLiteral("aa*3"));
        Edit("EditA")->clear();
        Type("EditB", QStringLiteral("bb"));
        CalculateText(QStringLiteral("1/3"));
        CalculateText(QStringLiteral("2*-3"));
        CalculateText(QStringLiteral("pi"));
        // Exactly one message was raised over these four calculations.
        QCOMPARE(messages.size(), 1);

        // The first Up lands on 1/3, not on 2*-3, so that calculation left no entry. The restored
        // entry brings back its upper-cased input, its result, its units and EditB as it was then,
        // with Label15 at -1 and the marker "=".
        Up();
        QCOMPARE(Shown(), QStringLiteral("1/3 | 0.333333333333 | {NULL} |  | bb | -1 | ="));
        Up();
        QCOMPARE(Shown(), QStringLiteral("AA*3 | 6 | {M} | 2{m} |  | -2 | ="));
        // aa*3 is the oldest entry, so a third Up stays at -2.
        Up();
        QCOMPARE(Text("Label15"), QStringLiteral("-2"));
        Down();
        Down();
        QCOMPARE(Shown(), QStringLiteral("PI | 3.14159265359 | {NULL} |  | bb | 0 | ="));
        // Down at the newest entry stays at 0.
        Down();
        QCOMPARE(Text("Label15"), QStringLiteral("0"));
    }

    // Up and Down keys in Edit1 move through the history like the arrow buttons, and the control's
    // position follows.
    void theArrowKeysInTheInputLineStepTheHistoryAsItsArrowsDo() {
        CalculateText(QStringLiteral("1/3"));
        CalculateText(QStringLiteral("2/3"));
        QVERIFY(Edit("Edit1")->hasFocus());
        QTest::keyClick(Edit("Edit1"), Qt::Key_Up);
        QCOMPARE(Shown(), QStringLiteral("1/3 | 0.333333333333 |  |  |  | -1 | ="));
        QTest::keyClick(Edit("Edit1"), Qt::Key_Up);
        QCOMPARE(Text("Label15"), QStringLiteral("-1")); // no older entry
        QTest::keyClick(Edit("Edit1"), Qt::Key_Down);
        QCOMPARE(Shown(), QStringLiteral("2/3 | 0.666666666667 |  |  |  | 0 | ="));
        QCOMPARE(Find<UpDownControl>("UpDown1")->position(), 0);
    }

    // Alt+U sent to form2 while EditA has the focus toggles CheckBox1 and shows or hides form3.
    // form2 keeps the active window and EditA keeps the focus. QTRY_VERIFY retries because
    // activation arrives through events.
    void altUSwitchesUseUnitsFromAnywhereAndTheKeyboardStaysPut() {
        Edit("EditA")->setFocus();
        QTest::keyClick(form2.get(), Qt::Key_U, Qt::AltModifier);
        QVERIFY(Find<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(Find<QCheckBox>("CheckBox1")->text(), QStringLiteral("Use Units"));
        QVERIFY(form3->isVisible());
        QTRY_VERIFY(form2->isActiveWindow());
        QVERIFY(Edit("EditA")->hasFocus());
        CalculateText(QStringLiteral("2{m}"));
        QCOMPARE(Edit("Edit3")->text(), QStringLiteral("{M}"));
        QTest::keyClick(form2.get(), Qt::Key_U, Qt::AltModifier);
        QVERIFY(!Find<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!form3->isVisible());
    }

    // In degrees, sin(30) gives 0.5. Restoring the entry also restores EditA's 30. Calculating it
    // records it again as the newest entry at step 0, so the next Up shows 7, which is now the
    // entry before it.
    void aRestoredEntryCalculatesToItsOwnResultAndIsRecordedAgain() {
        Find<QRadioButton>("RadioButtonDegrees")->click();
        Type("EditA", QStringLiteral("30"));
        CalculateText(QStringLiteral("@sin(aa)"));
        Edit("EditA")->clear();
        CalculateText(QStringLiteral("7"));
        Up();
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("@SIN(AA)"));
        QCOMPARE(Edit("EditA")->text(), QStringLiteral("30"));
        Calculate();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.5"));
        QCOMPARE(Text("Label15"), QStringLiteral("0"));
        QCOMPARE(Find<UpDownControl>("UpDown1")->position(), 0);
        Up();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("7"));
    }

    // While 1/3 is shown from the history, six digits reformat the latest value, 2/3, as 0.666667,
    // not the shown entry. Stepping down and up again shows 1/3 with the six digits now set.
    void theRoundingControlReformatsTheLatestValueWhileAnOldEntryIsShown() {
        CalculateText(QStringLiteral("1/3"));
        CalculateText(QStringLiteral("2/3"));
        Up();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.333333333333"));
        Find<QSpinBox>("SpinEdit1")->setValue(6);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.666667"));
        Down();
        Up();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.333333")); // the digits set now
    }

    // Units start off, so 5{m} is recorded without units. Restoring it after units are switched on
    // leaves Edit3 empty.
    void anEntryRecordedWithoutUnitsRestoresNoUnits() {
        CalculateText(QStringLiteral("5{m}"));
        Find<QCheckBox>("CheckBox1")->click();
        CalculateText(QStringLiteral("6{m}"));
        Up();
        QCOMPARE(Edit("Edit3")->text(), QString());
    }

    // In the second row ListBox2 row 2 puts * into 1+3 at position 2. The selected 3 stays, giving
    // 1+*3 with the caret at 3, just after the *.
    void listsInsertAtTheCaretWithoutReplacingASelection() {
        CheckInsertions({
            {Find<QListWidget>("ListBox3"), 5, "1+3", 2, 0, "1+@SQRT(3", 8},
            {Find<QListWidget>("ListBox2"), 2, "1+3", 2, 1, "1+*3", 3},
            {Find<QListWidget>("ListBox1"), 1, "1+*3", 0, 0, "@LOG10(1+*3", 7},
            {Find<QListWidget>("ListBox2"), 6, "@LOG10(1+*3", -1, 0, "@LOG10(1+*3)", -1},
        });
    }

    // Typing in EditC takes the focus away and Qt clears the visible selection. Button6 still
    // inserts EditC's 2{m} at the remembered start, 2, which leaves the caret at 2 + 4 = 6.
    void insertionUsesTheSelectionTheInputLineHadBeforeItLostTheFocus() {
        Type("Edit1", QStringLiteral("1+3"));
        Edit("Edit1")->setSelection(2, 1);
        Type("EditC", QStringLiteral("2{m}"));
        QVERIFY(!Edit("Edit1")->hasSelectedText()); // Qt dropped it on the screen
        Click("Button6");
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("1+2{m}3"));
        QVERIFY(CaretAt(6));

        // A text set while the line has no focus puts the insertion point at its end.
        Edit("Edit1")->setFocus();
        // This selection is dropped by the setText that follows while ListBox2 has the focus.
        Edit("Edit1")->setSelection(0, 2);
        Find<QListWidget>("ListBox2")->setFocus();
        Edit("Edit1")->setText(QStringLiteral("4*5"));
        ClickItem("ListBox2", 0);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("4*5+"));
    }

    // Space on row 4 of ListBox2 inserts ^. Return and Enter each calculate 2^3 to 8 and leave the
    // input line unchanged. Edit2 is cleared on each pass so the second key must produce the 8
    // again.
    void spaceAndDoubleClickOnAListInsertButEnterCalculates() {
        Edit("Edit1")->setText(QStringLiteral("2"));
        auto* operators = Find<QListWidget>("ListBox2");
        operators->setFocus();
        operators->setCurrentRow(4);
        QTest::keyClick(operators, Qt::Key_Space);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("2^"));
        Edit("Edit1")->setText(QStringLiteral("2^3"));
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            Edit("Edit2")->clear();
            operators->setFocus();
            QTest::keyClick(operators, key);
            QCOMPARE(Edit("Edit1")->text(), QStringLiteral("2^3"));
            QCOMPARE(Edit("Edit2")->text(), QStringLiteral("8"));
        }
        // A double-click, as a mouse delivers it, is one choice.
        operators->scrollToItem(operators->item(0));
        const QPoint plus = operators->visualItemRect(operators->item(0)).center();
        Edit("Edit1")->setText(QStringLiteral("2"));
        // A click, a double-click and a release form the event sequence of a real double-click. It
        // must insert + only once.
        QTest::mouseClick(operators->viewport(), Qt::LeftButton, {}, plus);
        QTest::mouseDClick(operators->viewport(), Qt::LeftButton, {}, plus);
        QTest::mouseRelease(operators->viewport(), Qt::LeftButton, {}, plus);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("2+"));
    }

    // The line is "12" followed by 2000 zeros, with the caret at 2. Inserting + keeps "12+" and
    // only 511 of the 2000 zeros after the caret.
    void anInsertionKeepsAtMost511CharactersAfterTheCaret() {
        Edit("Edit1")->setText(QStringLiteral("12") + QString(2000, QLatin1Char('0')));
        Edit("Edit1")->setCursorPosition(2);
        ClickItem("ListBox2", 0);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("12+") + QString(511, QLatin1Char('0')));
        QVERIFY(CaretAt(3));
    }

    // After 4 is calculated the marker is "=". Button6 inserts EditC at the end and clears the
    // marker. Button7 then inserts the empty EditT2 at position 1, which changes nothing and
    // leaves the caret there.
    void storageButtonsInsertAndEmptyTheMarker() {
        CalculateText(QStringLiteral("4"));
        Type("EditC", QStringLiteral("2{m}"));
        Edit("Edit1")->setText(QStringLiteral("3*"));
        Edit("Edit1")->end(false);
        Click("Button6");
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("3*2{m}"));
        QVERIFY(CaretAtEndWithNothingSelected());
        QCOMPARE(Text("Label16"), QString());

        Edit("Edit1")->setCursorPosition(1);
        Click("Button7");
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("3*2{m}"));
        QVERIFY(CaretAt(1));
        QCOMPARE(Text("Label16"), QString());
    }

    // 9.81{m/sec^2}*2{sec} gives 19.62 with units M/(SEC). ButtonA and ButtonC copy the result and
    // its units together, and 2*aa then carries those units on.
    void resultToCopiesTheShownTexts() {
        Find<QCheckBox>("CheckBox1")->click();
        CalculateText(QStringLiteral("9.81{m/sec^2}*2{sec}"));
        Click("ButtonA");
        QCOMPARE(Edit("EditA")->text(), QStringLiteral("19.62{M/(SEC)}"));
        Click("ButtonC");
        QCOMPARE(Edit("EditC")->text(), QStringLiteral("19.62{M/(SEC)}"));
        CalculateText(QStringLiteral("2*aa"));
        QCOMPARE(Edit("Edit3")->text(), QStringLiteral("{M/(SEC)}"));

        Find<QCheckBox>("CheckBox1")->click();
        CalculateText(QStringLiteral("1/4"));
        Click("Button5");
        QCOMPARE(Edit("EditT2")->text(), QStringLiteral("0.25"));

        // A failed calculation shows Error, and ButtonB copies that text as it is. After Button3
        // empties the result, ButtonA copies an empty text.
        CalculateText(QStringLiteral("2.3.4"));
        Click("ButtonB");
        QCOMPARE(Edit("EditB")->text(), QStringLiteral("Error"));
        Click("Button3");
        Click("ButtonA");
        QCOMPARE(Edit("EditA")->text(), QString());
    }

    // Button3 empties the result and the marker but keeps the input as typed, not upper-cased, and
    // keeps the variables. Button2 empties only the input and leaves 3 as the result.
    void clearCommandsEmptyTheirFieldsAndTheMarker() {
        Type("EditA", QStringLiteral("1"));
        Type("EditB", QStringLiteral("2"));
        Type("EditC", QStringLiteral("3"));
        Type("EditT2", QStringLiteral("4"));
        CalculateText(QStringLiteral("aa+bb"));
        Click("Button3");
        QCOMPARE(Shown(), QStringLiteral("aa+bb |  |  | 1 | 2 | 0 | "));
        CalculateText(QStringLiteral("aa+bb"));
        Click("Button2");
        QCOMPARE(Shown(), QStringLiteral(" | 3 |  | 1 | 2 | 0 | "));
        Find<QSpinBox>("SpinEdit1")->setValue(7);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("3"));

        // Button4 empties the input, the result, both variables and EditC, but keeps EditT2. The
        // history survives, since Up still shows AA+BB.
        CalculateText(QStringLiteral("aa*bb"));
        Click("Button4");
        QCOMPARE(Shown(), QStringLiteral(" |  |  |  |  | 0 | "));
        QCOMPARE(Edit("EditC")->text(), QString());
        QCOMPARE(Edit("EditT2")->text(), QStringLiteral("4"));
        Up();
        QCOMPARE(Shown(), QStringLiteral("AA+BB | 3 |  | 1 | 2 | -1 | ="));
    }
};

// The test platform is set up before the application object exists, and the test object is created
// after it, because widgets need that application.
int main(int argc, char** argv) {
    UseTestPlatform();
    TarvikApplication application(argc, argv);
    EditingHistoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "editing_history_test.moc"
