// The setup program's two windows on the offscreen platform, on a real main folder.
#include "qtsupport/guarded_application.h"
#include "qtsupport/message_box.h"
#include "setup/core/install_layout.h"
#include "setup/core/installation.h"
#include "setup/core/path_text.h"
#include "setup/platform/desktop_icon.h"
#include "setup/platform/desktop_shortcut.h"
#include "setup/window/finishing_window.h"
#include "setup/window/setup_messages.h"
#include "setup/window/welcome_window.h"
#include "test_platform.h"
#include "undeletable_file.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#ifdef _WIN32
#include <process.h>
// Maps the POSIX name onto the Microsoft runtime's, so init() builds its per-process folder name
// the same way on both systems.
#define getpid _getpid
#else
#include <unistd.h>
#endif

using namespace tarvik::setup;
namespace fs = std::filesystem;

// Each private slot runs between init() and cleanup(), which rebuild the folders and the message
// sink, so no test sees another's files or messages.
class SetupWindowsTest : public QObject {
    Q_OBJECT

    fs::path root;
    // The main folder as unpacked: the program and the ReadMe sit directly in it until setup moves
    // the program into PGM.
    fs::path main;
    // On Windows this is the shell's real desktop; elsewhere it is a folder under root that init()
    // names through user-dirs.dirs.
    fs::path desktop;
    // Never assigned on Windows, so it stays empty there, and the full-installation test uses that
    // to skip the menu comparison.
    fs::path applications; // the menu entries' folder; none on Windows
    // Every text the sink receives, in the order setup reports it; init() clears it before each
    // test.
    QStringList messages;

    // Reads the whole file as raw bytes, so two files compare equal only if they are identical
    // byte for byte.
    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The installation as setup starts it; "present" false is a main folder whose program was
    // installed before (a file put there since is not looked at again).
    Installation Start(bool present = true) {
        const fs::path program = main / ProgramFileName;
        const fs::path away = root / "away";
        if (!present) {
            // A rename keeps the file's bytes, so after the move back the program still holds the
            // 5000 bytes later tests check for.
            fs::rename(program, away);
        }
        Installation installation(main, CreateDesktopIcon);
        if (!present) {
            fs::rename(away, program);
        }
        return installation;
    }

    // A full run of both windows from a fresh main folder, the finishing window answered with
    // answer.
    void RunInstallation(const char* answer, QString* readMe = nullptr) {
        // form1 is built first because form0 is given a reference to it and opens it when the run
        // gets that far.
        const Installation installation = Start();
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        Continue(form0, form1, answer, readMe);
        // Continue returns only once the run is over, so by then the welcome window must have
        // closed.
        QVERIFY(!form0.isVisible());
    }

    void WriteFile(const fs::path& path, const std::string& text) {
        // Binary mode keeps "\n" as written on Windows, which the exact ReadMe comparisons rely
        // on.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Runs the welcome window's Continue; when the finishing window opens, answers it.
    void Continue(TForm0& form0, TForm1& form1, const char* answer, QString* readMe = nullptr) {
        // The timer keeps firing while the finishing window is up, so this flag makes sure it is
        // answered only once.
        bool answered = false;
        QTimer poll;
        // The lambda captures by reference; that holds because poll, answered and the forms all
        // outlive the blocking click below, and the timer only fires from the event loop that
        // click runs.
        connect(&poll, &QTimer::timeout, this, [&] {
            // Nothing happens until form1 is the active modal widget, so ticks during the welcome
            // window's work are ignored.
            if (QApplication::activeModalWidget() == &form1 && !answered) {
                answered = true;
                if (readMe != nullptr) {
                    *readMe =
                        form1.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
                }
                // answer is a button's object name: the tests pass "Button1" to create the icon
                // and "Button2" to close without one.
                QTest::mouseClick(form1.findChild<QPushButton*>(QString::fromLatin1(answer)),
                                  Qt::LeftButton);
            }
        });
        poll.start(10);
        // This click returns only after the finishing window is closed; if the run ends without
        // opening it, the timer never acts.
        QTest::mouseClick(form0.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    }

  private slots:
    void init() {
        // The process id in the name keeps runs of this test that overlap from sharing folders.
        root = fs::temp_directory_path() / ("tarvik-setup-ui-" + std::to_string(::getpid()));
        main = root / "Main Folder";
        fs::create_directories(main);
#ifdef _WIN32
        // The test prefix's own desktop: the shell has only the one.
        desktop = *DesktopFolderPath().path;
        // A shortcut left on the real desktop by an earlier run would make the existence checks
        // pass by accident.
        fs::remove(desktop / ShortcutFileName);
#else
        desktop = root / "Desktop";
        fs::create_directories(desktop);
        fs::create_directories(root / "config");
        // The desktop is named through user-dirs.dirs under a private XDG_CONFIG_HOME, so setup is
        // led to root/Desktop and nothing on the real desktop is touched.
        WriteFile(root / "config" / "user-dirs.dirs",
                  "XDG_DESKTOP_DIR=\"" + desktop.string() + "\"\n");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root / "config").string()));
        // Not made beforehand: setup makes the menu's folder when there is none.
        applications = root / "data" / "applications";
        // Menu entries then go to root/data/applications, which setup must create itself.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "data").string()));
#endif
        // 5000 bytes gives the moved program a size that the checks in PGM can tell apart.
        WriteFile(main / ProgramFileName, std::string(5000, 'p'));
        WriteFile(main / ReadMeFileName, "Tarvik\nThe calculator whose numbers carry units.\n");
        messages.clear();
        // Messages are collected here instead of being shown, so no message box stops the test.
        tarvik::InstallMessageSink([this](const QString& text) { messages.append(text); });
    }

    void cleanup() {
        tarvik::InstallMessageSink({});
        fs::remove_all(root);
        // Removed on its own because on Windows the desktop lies outside root and remove_all(root)
        // does not reach it.
        fs::remove(desktop / ShortcutFileName);
    }

    void designedWindowsAndTheWelcomeTextInBothStates() {
        const Installation installation = Start();
        TForm1 form1(installation);
        QCOMPARE(form1.windowTitle(), QStringLiteral("Setup for Tarvik"));
        QVERIFY(form1.findChild<QPushButton*>(QStringLiteral("Button1"))->isDefault());
        QVERIFY(form1.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->isReadOnly());
        QCOMPARE(form1.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("ReadMe.txt :"));
        // One form1 serves both states; each pass builds a fresh Installation and welcome window.
        for (const bool present : {true, false}) {
            const Installation state = Start(present);
            TForm0 form0(state, form1);
            form0.show();
            form0.activateWindow();
            // Waiting until the window is active means its title and labels are read from a window
            // that has been shown.
            QVERIFY(QTest::qWaitForWindowActive(&form0));
            QCOMPARE(form0.windowTitle(), QStringLiteral("TarvikSetup"));
            QCOMPARE(form0.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                     QStringLiteral("Setup--Tarvik 2.5"));
            QCOMPARE(form0.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                     present ? QStringLiteral("You have already chosen a main directory for "
                                              "Tarvik when it was uncompressed")
                             : QStringLiteral("Reinstall --- files are already in place."));
        }
    }

    void cancelEndsWithoutTouchingAnything() {
        const Installation installation = Start();
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        // Button2 on the welcome window is cancel: the program stays in main and no message is
        // reported.
        QTest::mouseClick(form0.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        QVERIFY(!form0.isVisible());
        QVERIFY(fs::exists(main / ProgramFileName));
        QVERIFY(messages.isEmpty());
    }

    void aFullInstallationWithTheDesktopIcon() {
        QString readMe;
        RunInstallation("Button1", &readMe);
        QCOMPARE(readMe, QStringLiteral("Tarvik\nThe calculator whose numbers carry units.\n"));
        QCOMPARE(messages,
                 (QStringList{QStringLiteral("Icon created"), QStringLiteral("Finished")}));
        // The move leaves nothing in main, and the copy in PGM keeps the full 5000 bytes.
        QVERIFY(!fs::exists(main / ProgramFileName));
        QCOMPARE(fs::file_size(main / "PGM" / ProgramFileName), 5000U);
        QVERIFY(fs::exists(desktop / ShortcutFileName));
        if (!applications.empty()) {
            // The menu entry must have the same bytes as the desktop shortcut.
            QCOMPARE(ReadFile(applications / ShortcutFileName),
                     ReadFile(desktop / ShortcutFileName));
        }
    }

    // Stock desktops often show no desktop folder; the menu entry is made all the same, and
    // either failure is told with the other's outcome.
    void theMenuEntryIsReportedWithTheDesktopIcon_data() {
        QTest::addColumn<bool>("desktopMissing");
        QTest::addColumn<bool>("menuBlocked");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("no desktop folder")
            << true << false << "The icon was not created: the desktop folder "
            << " does not exist. The menu entry was created.";
        QTest::newRow("no menu folder possible")
            << false << true << "Icon created. The menu entry was not created: cannot create the "
            << "";
        QTest::newRow("neither") << true << true << "The icon was not created: the desktop folder "
                                 << "";
    }
    void theMenuEntryIsReportedWithTheDesktopIcon() {
#ifdef _WIN32
        QSKIP("setup makes a menu entry on freedesktop systems only");
#endif
        QFETCH(bool, desktopMissing);
        QFETCH(bool, menuBlocked);
        QFETCH(QString, start);
        QFETCH(QString, end);
        if (desktopMissing) {
            // Removes the very folder that user-dirs.dirs names, so setup finds it missing.
            fs::remove(desktop);
        }
        if (menuBlocked) {
            // A file where the data folder should be makes data/applications impossible to create.
            WriteFile(root / "data", "a file where the data folder should be");
        }
        RunInstallation("Button1");
        // Both outcomes come in one message, followed by Finished.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].startsWith(start) && messages[0].endsWith(end),
                 qPrintable(messages[0]));
        // The menu failure must be reported exactly when it was blocked, never otherwise.
        QVERIFY2(messages[0].contains(QStringLiteral("The menu entry was not created")) ==
                     menuBlocked,
                 qPrintable(messages[0]));
        QCOMPARE(messages[1], QStringLiteral("Finished"));
        QCOMPARE(fs::exists(applications / ShortcutFileName), !menuBlocked);
        // Setup never creates the missing desktop folder in its place.
        QCOMPARE(fs::exists(desktop), !desktopMissing);
    }

    // A relative XDG_DATA_HOME counts as unset, as freedesktop systems agree; without
    // a usable home no shortcut is written anywhere, and the user is told why.
    void theUsersFoldersFollowTheEnvironment_data() {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QString>("message");
        QTest::newRow("relative XDG_DATA_HOME")
            << QByteArray("home") << QByteArray("relative-data") << QStringLiteral("Icon created");
        const QString noHome =
            QStringLiteral("HOME does not name a home folder (it is not set to an absolute path)");
        QTest::newRow("empty HOME") << QByteArray() << QByteArray()
                                    << "The icon was not created: " + noHome + "." +
                                           " The menu entry was not created: " + noHome + ".";
        QTest::newRow("relative HOME") << QByteArray("home") << QByteArray()
                                       << "The icon was not created: " + noHome + "." +
                                              " The menu entry was not created: " + noHome + ".";
    }
    void theUsersFoldersFollowTheEnvironment() {
#ifdef _WIN32
        QSKIP("freedesktop folders only");
#else
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, message);
        const QByteArray savedHome = qgetenv("HOME");
        const fs::path homeFolder = root / home.toStdString();
        // The data tag decides whether HOME gets the bare relative name or an absolute path under
        // root.
        const bool relativeHome = QString::fromLatin1(QTest::currentDataTag()) == "relative HOME";
        qputenv("HOME", home.isEmpty() ? QByteArray()
                        : relativeHome ? home
                                       : QByteArray::fromStdString(homeFolder.string()));
        qputenv("XDG_DATA_HOME", dataHome);
        RunInstallation("Button1");
        // HOME is restored before any comparison, because a failing QCOMPARE returns at once and
        // would leave it changed for later tests.
        qputenv("HOME", savedHome);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages[0], message);
        // The relative XDG_DATA_HOME must not be resolved against the current folder.
        QVERIFY(!fs::exists(fs::current_path() / "relative-data"));
        QCOMPARE(fs::exists(homeFolder / ".local/share/applications" / ShortcutFileName),
                 message == QStringLiteral("Icon created"));
        QCOMPARE(fs::exists(desktop / ShortcutFileName), message == QStringLiteral("Icon created"));
        QVERIFY(!fs::exists(fs::path("//Desktop") / ShortcutFileName));
#endif
    }

    // A program that is there but cannot be opened (behind a path longer than the system takes)
    // is reported, not taken for an earlier installation.
    void aProgramThatCannotBeOpenedIsReportedNotPassedOver() {
#ifndef _WIN32
        fs::path deep = main;
        // Adds 200-character parts until the path reaches 4090 characters: from a 40-character
        // main, 20 parts give 4060 and 21 give 4261, where the loop stops.
        while (deep.native().size() < 4090) {
            deep /= std::string(200, 'd');
        }
        // The deep folder is never created; the Installation is built straight on its path.
        const Installation installation(deep, CreateDesktopIcon);
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        QTest::mouseClick(form0.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[0].startsWith(QStringLiteral("ERROR in ")), qPrintable(messages[0]));
        QCOMPARE(messages[1], QStringLiteral("File missing or other problem"));
        // The failed run creates none of the deep path's folders.
        QVERIFY(!fs::exists(main / std::string(200, 'd')));
#endif
    }

    void closeInsteadOfCreateIcon() {
        // Button2 closes the finishing window without making the icon, so Finished is the only
        // message.
        RunInstallation("Button2");
        QCOMPARE(messages, QStringList{QStringLiteral("Finished")});
        QVERIFY(fs::exists(main / "PGM" / ProgramFileName));
        QVERIFY(!fs::exists(desktop / ShortcutFileName));
    }

    void aReinstallOnlySaysFinished() {
        const Installation installation = Start(false);
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        // For a reinstall Continue only reports Finished: the program is neither moved nor is PGM
        // made.
        QTest::mouseClick(form0.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Finished")});
        QVERIFY(fs::exists(main / ProgramFileName));
        QVERIFY(!fs::exists(main / "PGM"));
    }

    void aFailingMoveShowsBothMessagesAndEnds() {
        // A plain file named PGM stops the folder from being made, so the copy fails.
        WriteFile(main / "PGM", "a file where the folder should be");
        const Installation installation = Start();
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        QTest::mouseClick(form0.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QCOMPARE(messages.size(), 2);
        // The error names the source first and then the copy's destination, both as PathText
        // renders them.
        QCOMPARE(messages[0],
                 QString::fromStdString("ERROR in " + PathText(main / ProgramFileName) +
                                        "copy to " + PathText(main / "PGM" / ProgramFileName)));
        QCOMPARE(messages[1], QStringLiteral("File missing or other problem"));
        QVERIFY(!form0.isVisible());
        // After the failure the program is still in main.
        QVERIFY(fs::exists(main / ProgramFileName));
    }

    void aSourceThatCannotBeDeletedKeepsTheWelcomeWindowOpen() {
        // PGM exists beforehand, so the copy can go ahead while only the delete is blocked.
        fs::create_directories(main / "PGM");
        const Installation installation = Start();
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        {
            // The file cannot be deleted while hold lives, and the click runs inside this scope;
            // hold ends afterwards so cleanup() can remove the file.
            tarvik::UndeletableFile hold(main / ProgramFileName);
            QTest::mouseClick(form0.findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        }
        // Only the copy report appears: there is no Finished and no finishing window, and the user
        // stays on the welcome window.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("The program was copied to ")),
                 qPrintable(messages[0]));
        QVERIFY(!form1.isVisible());
        QVERIFY(form0.isVisible());
        // The copy itself completed in full even though the source stayed behind.
        QCOMPARE(fs::file_size(main / "PGM" / ProgramFileName), 5000U);
    }

    void anEmptyReadMeIsShownEmpty() {
        WriteFile(main / ReadMeFileName, "");
        const Installation installation = Start();
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        // The placeholder shows that the ReadMe text really was read and replaced by an empty one.
        QString readMe = QStringLiteral("not loaded");
        Continue(form0, form1, "Button2", &readMe);
        QCOMPARE(readMe, QString());
        QCOMPARE(messages, QStringList{QStringLiteral("Finished")});
    }

    void pathsThatAreNoUtf8AreShownReadably() {
        // A lone 0xE9 byte is not valid UTF-8 and is shown as the Latin-1 é; the UTF-8 pair C3 A9
        // gives the same é.
        QCOMPARE(tarvik::DisplayText("Setting up in /home/caf\xe9"),
                 QStringLiteral("Setting up in /home/caf\u00e9"));
        QCOMPARE(tarvik::DisplayText("Setting up in /home/caf\xc3\xa9"),
                 QStringLiteral("Setting up in /home/caf\u00e9"));
    }

    void aMissingReadMeIsReportedOnce() {
        fs::remove(main / ReadMeFileName);
        const Installation installation = Start();
        TForm1 form1(installation);
        TForm0 form0(installation, form1);
        form0.show();
        Continue(form0, form1, "Button2");
        QCOMPARE(messages.size(), 2);
        // The missing ReadMe is reported once, before the finishing window, and the run still ends
        // with Finished.
        QVERIFY(messages[0].startsWith(QStringLiteral("Cannot open file")));
        QCOMPARE(messages[1], QStringLiteral("Finished"));
    }
};

int main(int argc, char** argv) {
    // The platform must be chosen before the application object is made.
    UseTestPlatform();
    tarvik::GuardedApplication application(argc, argv, QStringLiteral("setup"),
                                           QMessageBox::Information);
    SetupWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "setup_windows_test.moc"
