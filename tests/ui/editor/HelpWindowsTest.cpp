// The Help menu of the editor: each item opens its window; the manual's index and word
// search, the hot-key table and the braille handbook.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "EditorTestSupport.h"
#include "HelpPages.h"
#include "Helpkeykinouhyou.h"
#include "Helpsystem.h"
#include "Helptenjibinran.h"
#include "Version.h"

using namespace vixo;
using namespace vixo::test;

// Each test makes its own TForm1 and reaches the help windows through the form's accessors or its
// menu actions.
class HelpWindowsTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // The text currently selected in the manual view; the search and index tests check it.
    QString Selected(THelpSystemForm& help) {
        return Find<QTextBrowser>(help, "HelpRE")->textCursor().selectedText();
    }
    // A cursor position in the manual's document, compared below with indexes found in its plain
    // text.
    int SelectionStart(THelpSystemForm& help) {
        return Find<QTextBrowser>(help, "HelpRE")->textCursor().selectionStart();
    }

private slots:
    // A fresh temporary home and scripted dialogs for each test function.
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void EveryHelpItemOpensItsWindow() {
        TForm1 form;
        form.show();
        // Pairs of a Help menu action's object name and the object name of the window it must
        // create.
        const std::pair<const char*, const char*> windows[] = {{"HelpSystemM", "HelpSystemForm"},
                                                               {"HelpKeyM", "HelpKeyForm"},
                                                               {"HelpTenjiM", "HelpTenjiForm"}};
        for (const auto& [item, window] : windows) {
            // Made by its menu item, not before.
            QVERIFY(!form.findChild<QWidget*>(QString::fromLatin1(window)));
            Find<QAction>(form, item)->trigger();
            QVERIFY2(Find<QWidget>(form, window)->isVisible(), window);
        }
        QCOMPARE(form.HelpSystemForm()->windowTitle(), QStringLiteral("  How to use 'Vixo NQ'"));
        QCOMPARE(form.HelpKeyForm()->windowTitle(), QStringLiteral("  List of hot keys"));
        QCOMPARE(form.HelpTenjiForm()->windowTitle(),
                 QStringLiteral("  Handbook of special Braille"));

        // The version window is modal; any key closes it.
        auto* version = form.VersionForm();
        bool wasShown = false;
        // The version window is modal, so trigger() does not return until it closes. A zero-delay
        // timer fires inside the window's own event loop, records that the window was shown, and
        // presses Space to close it; without this the test would never return.
        QTimer::singleShot(0, version, [version, &wasShown] {
            wasShown = version->isVisible();
            QTest::keyClick(version, Qt::Key_Space);
        });
        Find<QAction>(form, "VersionM")->trigger();
        QVERIFY(wasShown);
        QVERIFY(!version->isVisible());

        // No dialog call outside the script was counted while these windows opened.
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // "Let's begin" and the front page open in the help window (a desktop handler for a
    // Markdown file may show nothing).
    void TheFirstStepsAndTheFrontPageOpenInTheHelpWindow() {
        TForm1 form;
        form.show();
        Find<QAction>(form, "LetsBeginM")->trigger();
        auto& help = *form.HelpSystemForm();
        QVERIFY(help.isVisible());
        QCOMPARE(Selected(help), QStringLiteral("Let's begin"));
        // At the chapter's heading, not a mention of it earlier in the text.
        auto* text = Find<QTextBrowser>(help, "HelpRE");
        // Level 1 shows the cursor sits on the chapter heading itself. A scroll value above 0
        // shows the view moved down to it.
        QVERIFY(text->textCursor().block().blockFormat().headingLevel() == 1);
        QVERIFY(text->verticalScrollBar()->value() > 0);

        Find<QAction>(form, "HomePageM")->trigger();
        QVERIFY(help.isVisible());
        // The front page puts the cursor back at position 0 with no selection, scrolled to the
        // top.
        QCOMPARE(text->textCursor().position(), 0);
        QVERIFY(!text->textCursor().hasSelection());
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void IndexTreeFollowsTheManualsHeadings() {
        TForm1 form;
        auto& help = *form.HelpSystemForm();
        auto* tree = Find<QTreeWidget>(help, "TreeView1");
        const std::vector<ManualHeading> headings =
            ManualHeadings(BuiltInManual(QStringLiteral("vixo-nq-manual.md")));
        QVERIFY(headings.size() > 10);
        QStringList nodes;
        // QTreeWidgetItemIterator walks depth first in display order. Comparing with the headings
        // list therefore checks both the titles and their order, not just the set.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) nodes << (*it)->text(0);
        QStringList titles;
        for (const ManualHeading& heading : headings) titles << heading.title;
        QCOMPARE(nodes, titles);
        // Chapters at the top level, their sections below them.
        QCOMPARE(tree->topLevelItemCount(),
                 int(std::count_if(headings.begin(), headings.end(),
                                   [](const ManualHeading& h) { return h.level == 1; })));
        // A node jumps to its own heading, even when its title is mentioned earlier.
        QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
        // The last chapter is the one most likely to have its title mentioned earlier in the text,
        // so it tests the jump to the heading.
        help.TreeView1Click(last);
        QCOMPARE(Selected(help), last->text(0));
        auto* text = Find<QTextBrowser>(help, "HelpRE");
        // A heading level above 0 shows the selection is the heading, not a mention in body text.
        QVERIFY(text->textCursor().block().blockFormat().headingLevel() > 0);
    }

    // Every index entry is shown whole, at the window's first size and at its smallest.
    void IndexEntriesAreWhole() {
        TForm1 form;
        auto& help = *form.HelpSystemForm();
        auto* tree = Find<QTreeWidget>(help, "TreeView1");
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        tree->expandAll();
        // resize clamps to the window's minimum size, so QSize(1, 1) tests the smallest size the
        // window allows.
        for (const QSize size : {help.size(), QSize(1, 1)}) {
            help.resize(size);
            // Lets the layout apply the new size before rows are measured.
            QCoreApplication::processEvents();
            const QFontMetrics metrics(tree->font());
            const int margin =
                tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QRect row = tree->visualItemRect(*it);
                const QString text = (*it)->text(0);
                const int needed = metrics.horizontalAdvance(text) + 2 * margin;
                QVERIFY2(row.width() >= needed && row.right() < tree->viewport()->width(),
                         qPrintable(QStringLiteral("%1 in a window %2 wide: %3 in %4")
                                        .arg(text)
                                        .arg(help.width())
                                        .arg(needed)
                                        .arg(row.width())));
            }
        }
    }

    void ReferAndNextSearchCaseSensitively() {
        TForm1 form;
        auto& help = *form.HelpSystemForm();
        help.show();
        auto* word = Find<QLineEdit>(help, "Edit1");
        auto* refer = Find<QPushButton>(help, "Button1");
        auto* next = Find<QPushButton>(help, "Button2");
        auto* pages = Find<QTabWidget>(help, "PageControl1");
        QCOMPARE(pages->tabText(0), QStringLiteral(" Index    "));
        QCOMPARE(pages->tabText(1), QStringLiteral("  reference "));
        pages->setCurrentIndex(1);
        // Next stays disabled until a Refer has found something.
        QVERIFY(!next->isEnabled());

        // The expected positions come from the manual's own plain text, so the test does not
        // depend on where "Braille" first occurs.
        const QString manual = Find<QTextBrowser>(help, "HelpRE")->document()->toPlainText();
        const int first = manual.indexOf(QStringLiteral("Braille"));
        const int second = manual.indexOf(QStringLiteral("Braille"), first + 1);
        QVERIFY(first >= 0 && second > first);
        word->setText(QStringLiteral("Braille"));
        refer->click();
        QVERIFY(next->isEnabled());
        QCOMPARE(SelectionStart(help), first);
        next->click();
        QCOMPARE(SelectionStart(help), second);

        // Case matters: "bRAILLE" is nowhere; the message names the word and the selection stays.
        word->setText(QStringLiteral("bRAILLE"));
        refer->click();
        QCOMPARE(env->dialogs->Messages().last(), QStringLiteral("'bRAILLE' was not found."));
        // The not-found message is shown under the "Attention" title.
        QCOMPARE(env->dialogs->asked.back().title, QStringLiteral("Attention"));
        QCOMPARE(SelectionStart(help), second);
        QVERIFY(next->isEnabled());

        // Next past the last occurrence reports it; Refer starts again from the top.
        const int last = manual.lastIndexOf(QStringLiteral("Braille"));
        word->setText(QStringLiteral("Braille"));
        // Selects the last occurrence by hand; 7 is the length of "Braille". Next must then find
        // nothing further and add exactly one message, counted against messages.
        QTextCursor at(Find<QTextBrowser>(help, "HelpRE")->document());
        at.setPosition(last);
        at.setPosition(last + 7, QTextCursor::KeepAnchor);
        Find<QTextBrowser>(help, "HelpRE")->setTextCursor(at);
        const int messages = env->dialogs->Messages().size();
        next->click();
        QCOMPARE(env->dialogs->Messages().size(), messages + 1);
        // Refer ignores the current selection and starts again from the top.
        refer->click();
        QCOMPARE(SelectionStart(help), first);

        // S and N released in the manual while the reference tab is shown: Refer and Next.
        auto* text = Find<QTextBrowser>(help, "HelpRE");
        // The keys act on release, not on press, and only while the reference tab is current.
        QTest::keyRelease(text, Qt::Key_S);
        QCOMPARE(SelectionStart(help), first);
        QTest::keyRelease(text, Qt::Key_N);
        QCOMPARE(SelectionStart(help), second);

        // A short selection made with the mouse becomes the word; a long one does not.
        QTextCursor pick(text->document());
        pick.setPosition(first);
        pick.setPosition(first + 4, QTextCursor::KeepAnchor);
        text->setTextCursor(pick);
        // Releasing the mouse in the viewport takes a 4-character selection as the search word.
        // The 200-character selection below leaves the word as "Brai".
        QTest::mouseRelease(text->viewport(), Qt::LeftButton);
        QCOMPARE(word->text(), QStringLiteral("Brai"));
        pick.setPosition(0);
        pick.setPosition(200, QTextCursor::KeepAnchor);
        text->setTextCursor(pick);
        QTest::mouseRelease(text->viewport(), Qt::LeftButton);
        QCOMPARE(word->text(), QStringLiteral("Brai"));

        // Showing the reference tab again disables Next.
        pages->setCurrentIndex(0);
        // Switching away and back disables Next until the next Refer.
        pages->setCurrentIndex(1);
        QVERIFY(!next->isEnabled());
    }

    void HotKeyTableAsListed() {
        TForm1 form;
        auto& keys = *form.HelpKeyForm();
        QCOMPARE(Find<QLabel>(keys, "KeyLabel0")->text(), QStringLiteral("Ｆ１"));
        QCOMPARE(Find<QLabel>(keys, "DescriptionLabel0")->text(),
                 QStringLiteral("Grid  Function ON / Display only / OFF"));
        QCOMPARE(Find<QLabel>(keys, "KeyLabel9")->text(), QStringLiteral("Ｆ１０ ， Ｃｔｒｌ＋Ｓ"));
        QCOMPARE(Find<QLabel>(keys, "DescriptionLabel3")->text(), QString());
        QCOMPARE(Find<QLabel>(keys, "KeyLabel23")->text(), QStringLiteral("Ａｌｔ＋Ｅｎｔｅｒ"));
        QCOMPARE(Find<QLabel>(keys, "DescriptionLabel23")->text(),
                 QStringLiteral("Alternative to right-clicking (in drawing a figure)"));
        // Below them the usual keys of the menus, each with what it does, as the menus have
        // them.
        QStringList standard;
        // Rows are read while StandardKeyLabel0, 1 and so on exist, so the count need not be known
        // in advance.
        for (int i = 0; keys.findChild<QLabel*>(QStringLiteral("StandardKeyLabel%1").arg(i)); ++i) {
            standard << Find<QLabel>(keys, QStringLiteral("StandardKeyLabel%1").arg(i))->text() +
                            QStringLiteral(": ") +
                            Find<QLabel>(keys, QStringLiteral("StandardDescriptionLabel%1").arg(i))
                                ->text();
        }
        QVERIFY(standard.contains(QStringLiteral("Ctrl+Z: UnDo")));
        QVERIFY(standard.contains(QStringLiteral("Ctrl+Shift+Z , Ctrl+Y: ReDo")));
        QVERIFY(
            standard.contains(QStringLiteral("Ctrl+Q: Exit (with the question whether to save)")));
        for (const QString& row : standard) {
            // Keeps only the first shortcut of each row. "Ctrl+Shift+Z , Ctrl+Y: ReDo" becomes
            // "Ctrl+Shift+Z , Ctrl+Y", then "Ctrl+Shift+Z". That sequence must be a shortcut of
            // some action in the form.
            const QString shown =
                row.section(QStringLiteral(": "), 0, 0).section(QStringLiteral(" , "), 0, 0);
            bool inAMenu = false;
            for (QAction* item : form.findChildren<QAction*>())
                inAMenu = inAMenu || item->shortcuts().contains(QKeySequence(shown));
            QVERIFY2(inAMenu, qPrintable(row));
        }
        // 48 labels for KeyLabel0–23 and DescriptionLabel0–23, one more label, and two per
        // standard row. With 10 standard rows the window holds 69 labels.
        QCOMPARE(keys.findChildren<QLabel*>().size(), 48 + 1 + 2 * standard.size());
    }

    void HandbookShowsTheTranslatorsSigns() {
        TForm1 form;
        auto& handbook = *form.HelpTenjiForm();
        auto* pages = Find<QTabWidget>(handbook, "PageControl1");
        QCOMPARE(pages->tabText(0), QStringLiteral("Mark"));
        auto* marks = Find<QTableWidget>(handbook, "MarkTable");
        bool arrow = false;
        for (int row = 0; row < marks->rowCount(); ++row) {
            // Only the row marked "@>" is checked. If several rows carry that mark, the last one
            // decides.
            if (marks->item(row, 0)->text() != QStringLiteral("@>")) continue;
            arrow = marks->item(row, 1)->text() == QStringLiteral("⠒⠒⠕") &&
                    marks->item(row, 2)->text() == QStringLiteral("25 25 135");
        }
        QVERIFY(arrow);
    }
};

// Supplies main and runs every private slot; the .moc include serves the Q_OBJECT class declared
// here.
QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
