// The unit conversion window inserting into the real calculator window, offscreen.
#include "calculator/window/tarvik_application.h"
#include "test_platform.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

using namespace tarvik;

class ConversionWindowTest : public WindowFixture {
    Q_OBJECT

    QListWidget* List(const char* name) {
        // Looks the list up by object name on form3 at every call. qFatal ends the whole run, so a
        // renamed list fails at once rather than being used as null.
        auto* list = form3->findChild<QListWidget*>(QString::fromLatin1(name));
        if (list == nullptr) {
            qFatal("no list %s", name);
        }
        return list;
    }
    void Choose(const char* list, int row) { ClickRow(List(list), row); }
    // Collects the text of each row in order, for comparing a list before and after Inverse is
    // toggled.
    QStringList Entries(const char* list) {
        QStringList texts;
        for (int row = 0; row < List(list)->count(); ++row) {
            texts.append(List(list)->item(row)->text());
        }
        return texts;
    }
    // The click shows the conversion window. Waiting until it is exposed keeps each test from
    // touching it too early.
    void ShowConversionWindow() {
        Find<QCheckBox>("CheckBox1")->click();
        QVERIFY(QTest::qWaitForWindowExposed(form3.get()));
    }

  private slots:
    // Each test starts from a fresh fixture with the conversion window shown.
    void init() {
        SetUp();
        ShowConversionWindow();
    }
    void cleanup() { TearDown(); }

    void isDesignedAsTheUnitConversionWindow() {
        QCOMPARE(form3->windowTitle(), QStringLiteral("Unit Conversion"));
        QCOMPARE(form3->width(), 1472);
        QCOMPARE(form3->pos(), QPoint(3, 255));
        QCOMPARE(List("ListBox1")->count(), 56);
        QCOMPARE(List("ListBox4")->item(15)->text(), QStringLiteral("* 4046.856{m^2/acre}"));
        QCOMPARE(List("ListBox6")->item(0)->text(),
                 QStringLiteral("\"k\"1.380649E-23{joule/TdegK}"));
        QCOMPARE(List("ListBox3")->height(), 224);
        QCOMPARE(List("ListBox1")->font().pixelSize(), 12);
        QCOMPARE(List("ListBox1")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form3->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->text(),
                 QStringLiteral("Inverse"));
    }

    // Rows stay 14 pixels high with 12 and 20 pixel fonts, so row 3 starts at 3*14 = 42 and spans
    // the whole viewport width.
    void keepsItsDesignedRowHeightWhateverTheFont() {
        QListWidget* list = List("ListBox4");
        for (const int pixels : {12, 20}) {
            QFont font = list->font();
            font.setPixelSize(pixels);
            list->setFont(font);
            QCOMPARE(list->visualItemRect(list->item(3)),
                     QRect(0, 3 * 14, list->viewport()->width(), 14));
        }
    }

    // Heights follow the screen's full height, not its available area, below a window top of 255.
    // The window is 73 less, and lists placed 32 or 304 from its top lose another 75, never going
    // below 0. A 1080 screen gives 752, 718 and 446.
    void fitsItsHeightsToTheScreenOnce() {
        const int screen = QGuiApplication::primaryScreen()->geometry().height();
        const int available = screen - 255;
        QCOMPARE(form3->height(), std::max(0, available - 73));
        QCOMPARE(List("ListBox1")->height(), std::max(0, available - 32 - 75));
        QCOMPARE(List("ListBox5")->height(), std::max(0, available - 32 - 75));
        QCOMPARE(List("ListBox6")->height(), std::max(0, available - 304 - 75));
    }

    // Worked cases: ListBox1 row 1 on an empty line gives "{m}" with the caret at 3. The ListBox3
    // function goes between the 1 and 2 of "12", leaving the caret at 1+15 = 16. The ListBox6
    // constant goes in front of "2+3", and the caret ends after its 19 characters.
    void insertsAtTheCaretAndActivatesTheCalculator() {
        CheckInsertions({
            {List("ListBox1"), 1, "", 0, 0, "{m}", 3},
            {List("ListBox6"), 5, "2+3", 0, 0, "\"c\"299792458{m/sec}2+3", 19},
            {List("ListBox3"), 0, "12", 1, 0, "1@TdegFtoTdegC( 2", 16},
            {List("ListBox4"), 1, "3", -1, 0, "3*100{cm/m}", -1},
        });
    }

    // The entry goes in at the start of the selection, position 1, and the selected text stays, so
    // the caret ends at 1+4 = 5, just after "{cm}". QTRY_VERIFY keeps retrying until the caret
    // gets there or a timeout passes.
    void aSelectionIsNotReplaced() {
        Edit("Edit1")->setText(QStringLiteral("5{ft}"));
        Edit("Edit1")->setSelection(1, 4);
        form3->activateWindow();
        Choose("ListBox1", 2);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("5{cm}{ft}"));
        QTRY_VERIFY(CaretAt(5));
    }

    // After an insertion, only tailLimit characters after the caret are kept: 2000 zeros after the
    // "7" become 1024 for ListBox1 and 511 for ListBox5.
    void keepsTheTailLimitOfEachList() {
        const QString after(2000, QLatin1Char('0'));
        Edit("Edit1")->setText(QStringLiteral("7") + after);
        Edit("Edit1")->setCursorPosition(1);
        Choose("ListBox1", 1);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("7{m}") + QString(1024, QLatin1Char('0')));

        Edit("Edit1")->setText(QStringLiteral("7") + after);
        Edit("Edit1")->setCursorPosition(1);
        Choose("ListBox5", 15);
        QCOMPARE(Edit("Edit1")->text(),
                 QStringLiteral("7*0.001{kg/gm}") + QString(511, QLatin1Char('0')));
    }

    // Rows that insert nothing (the headings and the empty ListBox4 entry) leave the text and
    // caret as they were and give the edit no focus.
    void headingsAndTheEmptyEntryDoNothing() {
        Edit("Edit1")->setText(QStringLiteral("1+2"));
        Edit("Edit1")->setCursorPosition(1);
        List("ListBox5")->setFocus();
        for (const auto& [list, row] : {std::pair{"ListBox5", 28}, std::pair{"ListBox1", 0},
                                        std::pair{"ListBox2", 46}, std::pair{"ListBox4", 53}}) {
            Choose(list, row);
            QCOMPARE(Edit("Edit1")->text(), QStringLiteral("1+2"));
            QCOMPARE(Edit("Edit1")->cursorPosition(), 1);
            QVERIFY(!Edit("Edit1")->hasFocus());
        }
    }

    // Toggling Inverse rewrites ListBox4 and ListBox5 in place, keeps the current row and leaves
    // ListBox1 alone. The inverted texts are the ones inserted, and they survive hiding and
    // showing the window until Inverse is clicked again.
    void inverseTurnsTheRatiosRoundAndBack() {
        const QStringList designed4 = Entries("ListBox4");
        const QStringList designed5 = Entries("ListBox5");
        const QStringList labels = Entries("ListBox1");
        List("ListBox4")->setCurrentRow(2);
        auto* inverse = form3->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        QTest::mouseClick(inverse, Qt::LeftButton);
        QCOMPARE(List("ListBox4")->item(1)->text(), QStringLiteral("/100{cm/m}"));
        QCOMPARE(List("ListBox4")->item(15)->text(), QStringLiteral("/ 4046.856{m^2/acre}"));
        QCOMPARE(List("ListBox4")->item(0)->text(), QStringLiteral("---LENGTH"));
        QCOMPARE(List("ListBox5")->item(1)->text(), QStringLiteral("/4.448222{newton/lbf}"));
        QCOMPARE(List("ListBox4")->currentRow(), 2);
        QCOMPARE(Entries("ListBox1"), labels);

        Edit("Edit1")->setText(QStringLiteral("120"));
        Edit("Edit1")->end(false);
        // Inverted, row 35 of ListBox4 is "/60{sec/min}", which is appended at the caret after
        // "120".
        Choose("ListBox4", 35);
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("120/60{sec/min}"));

        form3->hide();
        form3->show();
        QCOMPARE(List("ListBox4")->item(1)->text(), QStringLiteral("/100{cm/m}"));
        QTest::mouseClick(inverse, Qt::LeftButton);
        QCOMPARE(Entries("ListBox4"), designed4);
        QCOMPARE(Entries("ListBox5"), designed5);
    }
};

int main(int argc, char** argv) {
    UseTestPlatform();
    TarvikApplication application(argc, argv);
    ConversionWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "conversion_window_test.moc"
