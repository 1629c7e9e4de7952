// Marks mode in the window: the palette opens a mark set, a click chooses a mark, clicks on the
// page place it as a paste.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "Paths.h"
#include "Tenzukigou.h"
#include "Tenzukigousakusei.h"
#include "ToolTestSupport.h"
#include "marks/Marks.h"

using namespace vixo;
using namespace vixo::test;

class MarksWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    // The mark sets shipped with the program (found beside the test program, as the editor
    // finds them beside itself).
    static QStringList ShippedSets() {
        const QDir folder(QString::fromStdString(ShippedMarksFolder()));
        QStringList sets;
        for (const QString& name : folder.entryList({QStringLiteral("*.stzk")}, QDir::Files))
            sets << folder.filePath(name);
        return sets;
    }
    // Runs `act` while the modal mark editor is shown, then closes it.
    static void InMarkEditor(TForm1& form,
                             const std::function<void(TTenzuKigouSakuseiForm&)>& act) {
        TTenzuKigouSakuseiForm* editor = form.TenzuKigouSakuseiForm();
        QTimer::singleShot(0, editor, [editor, act] {
            act(*editor);
            if (editor->isVisible()) editor->close();
        });
        form.TenzukigouSakuseiMClick();
    }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void AnEmptySetWarnsAndStillEntersTheMode() {
        TForm1 form;
        ShowForm(form, false);
        form.TenzukigouKakikomiMClick();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral(
                     "No mark is registered. Click 'File' and select a sTZK-file.")});
        QCOMPARE(form.ToolMode(), Code(ToolModeId::Marks));
        QVERIFY(form.TenzuKigouForm()->isVisible());
        // Clicks place nothing.
        ClickAt(form, 200, 200);
        QCOMPARE(DotsOf(form.Page()).size(), std::size_t(0));
    }

    void AMarkChosenInThePalettePlacedByClicks() {
        MarkSet set{};
        set[0][0][0] = kDotM;
        set[11][0][0] = kDotL;  // mark 12: two L dots side by side
        set[11][2][0] = kDotL;
        const std::string path = env->Path("arrows.stzk");
        QVERIFY(WriteMarkFile(path, set));

        TForm1 form;
        ShowForm(form, false);
        form.TenzukigouKakikomiMClick();
        TTenzuKigouForm* palette = form.TenzuKigouForm();
        env->dialogs->Push(QString::fromStdString(path));
        Find<QPushButton>(*palette, "Button1")->click();
        QCOMPARE(palette->Selected(), 0);
        // The second row's second cell.
        QTest::mouseClick(Find<QLabel>(*palette, "Image1"), Qt::LeftButton, {},
                          QPoint(63 + 30, 63 + 30));
        QCOMPARE(palette->Selected(), 11);
        QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(),
                 QStringLiteral("Specify the destination. (Right click : Exit)"));
        const int before = form.UndoPosition();
        ClickAt(form, 101, 300);
        ClickAt(form, 201, 300);
        QCOMPARE(form.UndoPosition(), before + 2);
        QCOMPARE(form.Page().Cell(100, 300), kDotL);
        QCOMPARE(form.Page().Cell(102, 300), kDotL);
        QCOMPARE(form.Page().Cell(202, 300), kDotL);
        // An empty cell says so and keeps the selection.
        QTest::mouseClick(Find<QLabel>(*palette, "Image1"), Qt::LeftButton, {},
                          QPoint(3 * 63 + 30, 30));
        QCOMPARE(env->dialogs->Messages().last(),
                 QStringLiteral("No mark is registered in this box."));
        QCOMPARE(palette->Selected(), 11);
        // "Finish" ends marks mode and hides the palette.
        Find<QPushButton>(*palette, "Button3")->click();
        QCOMPARE(form.ToolMode(), form.settings.drawing.basicMode);
        QVERIFY(!palette->isVisible());
        const QByteArray shot = qgetenv("VIXO_MARKS_SHOT");
        if (!shot.isEmpty()) palette->grab().save(QString::fromLocal8Bit(shot));
    }

    // Without sets of the user's own, the palette's "File" and the mark editor's "Open" start
    // at the shipped sets; every shipped set fills all twenty cells of the palette.
    void TheShippedSetsAreWhereTheDialogsStart() {
        const QStringList shipped = ShippedSets();
        QVERIFY(shipped.size() >= 2);
        const QString shippedFolder = QFileInfo(shipped.first()).absolutePath();
        TForm1 form;
        ShowForm(form, false);
        form.TenzukigouKakikomiMClick();  // "No mark is registered." first
        TTenzuKigouForm* palette = form.TenzuKigouForm();
        for (const QString& set : shipped) {
            env->dialogs->Push(set);
            Find<QPushButton>(*palette, "Button1")->click();
            QCOMPARE(env->dialogs->lastFolder, shippedFolder);
            for (int mark = 19; mark >= 0; --mark) {
                palette->Image1Click(QPoint(63 * (mark % 10) + 30, 63 * (mark / 10) + 30));
                QCOMPARE(palette->Selected(), mark);
            }
            // The manual's picture of the set: VIXO_SHIPPED_MARKS_SHOTS=FOLDER saves it.
            const QByteArray shots = qgetenv("VIXO_SHIPPED_MARKS_SHOTS");
            if (!shots.isEmpty()) {
                palette->grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') +
                                     QStringLiteral("marks-") + QFileInfo(set).completeBaseName() +
                                     QStringLiteral(".png"));
            }
        }
        QCOMPARE(env->dialogs->Messages().size(), 1);

        // Once the component folder holds a set of the user's, the dialogs start there.
        const QString own = QString::fromStdString(env->Path("own/"));
        QDir().mkpath(own);
        QVERIFY(WriteMarkFile((own + QStringLiteral("mine.stzk")).toStdString(), MarkSet{}));
        form.settings.folders.components = own.toStdString();
        form.settings.folders.componentsValid = 1;
        env->dialogs->Push(QString());
        Find<QPushButton>(*palette, "Button1")->click();
        QCOMPARE(env->dialogs->lastFolder, own);
        InMarkEditor(form, [&](TTenzuKigouSakuseiForm& editor) {
            env->dialogs->Push(QString());
            editor.Button4Click();
        });
        QCOMPARE(env->dialogs->lastFolder, own);
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // A shipped set opened in the mark editor is a copy in the user's folder: the saves and
    // the closing question write the copy, never the shipped file.
    void AShippedSetIsEditedAsACopy() {
        const QString shipped = ShippedSets().first();
        std::string before;
        QVERIFY(ReadWholeFile(shipped.toStdString(), before));
        TForm1 form;
        form.settings.folders.components = env->Path("");
        // A copy of that name is there already: the new one takes the next name.
        const QString name = QFileInfo(shipped).fileName();
        QVERIFY(WriteFileAtomically(env->Path(name.toStdString()), "kept"));
        QString fileName;
        InMarkEditor(form, [&](TTenzuKigouSakuseiForm& editor) {
            env->dialogs->Push(shipped);
            editor.Button4Click();
            fileName = editor.FileName();
            editor.Image20Click(QPoint(30, 30));  // mark 1
            QTest::mouseClick(Find<QLabel>(editor, "Image1"), Qt::LeftButton, {}, QPoint(15, 15));
            Find<QComboBox>(editor, "HozonCB")->setCurrentIndex(0);
            env->dialogs->Push(int(Dialogs::Yes));  // "Overwrite save No.1 mark?"
            editor.Button2Click();
            editor.Button5Click();  // "Overwrite save"
        });
        const QFileInfo copy(fileName);
        QCOMPARE(copy.absolutePath(), QString::fromStdString(env->Path("")).chopped(1));
        QCOMPARE(copy.fileName(),
                 QFileInfo(shipped).completeBaseName() + QStringLiteral("-2.stzk"));
        MarkSet written{};
        QVERIFY(ReadMarkFile(fileName.toStdString(), written));
        QCOMPARE(written[0][0][0], int(kDotM));
        std::string after;
        QVERIFY(ReadWholeFile(shipped.toStdString(), after));
        QVERIFY(after == before);
        std::string kept;
        QVERIFY(ReadWholeFile(env->Path(name.toStdString()), kept));
        QCOMPARE(kept, std::string("kept"));
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // "Apply to VIXO_NQ" says in the mark editor's status bar what it applied; an empty set
    // is not applied (it would only wipe the palette's marks).
    void ApplyConfirmsWhatItApplied() {
        TForm1 form;
        form.settings.marks[5][1][1] = kDotL;  // the palette's set before
        QString emptyMessage;
        QString message;
        InMarkEditor(form, [&](TTenzuKigouSakuseiForm& editor) {
            auto* status = Find<QStatusBar>(editor, "StatusBar1");
            editor.Button3Click();  // Create: an empty set
            editor.Button7Click();
            emptyMessage = status->currentMessage();
            QCOMPARE(form.settings.marks[5][1][1], int(kDotL));
            QTest::mouseClick(Find<QLabel>(editor, "Image1"), Qt::LeftButton, {}, QPoint(15, 15));
            Find<QComboBox>(editor, "HozonCB")->setCurrentIndex(2);
            env->dialogs->Push(int(Dialogs::Yes));  // "Overwrite save No.3 mark?"
            editor.Button2Click();
            // Drawn on, not filed: the message says so.
            QTest::mouseClick(Find<QLabel>(editor, "Image1"), Qt::LeftButton, {}, QPoint(25, 15));
            editor.Button7Click();
            message = status->currentMessage();
            env->dialogs->Push(int(Dialogs::No));  // closing: "Overwrite save?"
        });
        QCOMPARE(emptyMessage, QStringLiteral("Nothing applied: no mark of this set has dots."));
        QCOMPARE(message, QStringLiteral("Applied to the Marks palette: the marks of "
                                         "'NewSTZK.stzk' (1 of 20 marks with dots). The mark "
                                         "being drawn is not filed yet: 'Save' files it."));
        QCOMPARE(form.settings.marks[2][0][0], int(kDotM));
        QVERIFY(MarkIsEmpty(form.settings.marks, 5));
    }

    void AMarkDrawnAndSavedInTheMarkEditor() {
        TForm1 form;
        TTenzuKigouSakuseiForm* editor = form.TenzuKigouSakuseiForm();
        const QString named = QString::fromStdString(env->Path("drawn"));
        env->dialogs->Push(int(Dialogs::Yes));  // "Overwrite save No.3 mark?"
        env->dialogs->Push(named);              // "Save the sTZK-file"
        QTimer::singleShot(0, editor, [&] {
            QLabel* grid = Find<QLabel>(*editor, "Image1");
            editor->Button3Click();  // Create
            QVERIFY(editor->EditingAllowed());
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(9, 9));  // cell (0, 0)
            QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(15, 15));
            Find<QToolButton>(*editor, "TenSizeSB3")->click();
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(25, 15));    // cell (1, 0)
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(8, 8));      // outside: nothing
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(505, 505));  // cell (49, 49)
            Find<QComboBox>(*editor, "HozonCB")->setCurrentIndex(2);
            editor->Button2Click();  // file it as mark 3
            editor->Button6Click();  // save after naming: ".stzk" appended
            Find<QPushButton>(*editor, "Button8")->click();
        });
        form.TenzukigouSakuseiMClick();
        MarkSet saved{};
        QVERIFY(ReadMarkFile((named + QStringLiteral(".stzk")).toStdString(), saved));
        QCOMPARE(saved[2][0][0], 0);
        QCOMPARE(saved[2][1][0], int(kDotL));
        QCOMPARE(saved[2][49][49], int(kDotL));
        QVERIFY(MarkIsEmpty(saved, 0));
        const QByteArray shot = qgetenv("VIXO_MARK_EDITOR_SHOT");
        if (!shot.isEmpty()) editor->grab().save(QString::fromLocal8Bit(shot));
    }

    // The editor given a mark set (as its menu entry hands it one) opens it in the mark
    // editor instead of reading it as a document; a set that cannot be read is said so.
    void AMarkSetOnTheCommandLineOpensInTheMarkEditor() {
        MarkSet set{};
        set[4][10][20] = kDotL;
        const QString path = QString::fromStdString(env->Path("arrows.stzk"));
        QVERIFY(WriteMarkFile(path.toStdString(), set));
        const QString missing = QString::fromStdString(env->Path("missing.STZK"));
        const struct {
            QString path;
            bool opens;
        } cases[] = {{path, true}, {missing, false}};
        for (const auto& c : cases) {
            TForm1 form({c.path});
            TTenzuKigouSakuseiForm* editor = form.TenzuKigouSakuseiForm();
            bool shown = false;
            MarkSet seen{};
            QString name;
            QTimer::singleShot(0, editor, [&] {
                shown = editor->isVisible();
                seen = editor->EditedSet();
                name = editor->FileName();
                editor->close();
            });
            form.FormActivate();
            QVERIFY(shown);
            QCOMPARE(name, c.opens ? c.path : QString());
            QCOMPARE(seen[4][10][20], c.opens ? int(kDotL) : 0);
            QCOMPARE(env->dialogs->Messages().size(), c.opens ? 0 : 1);
            // The document stays the empty page it was.
            QVERIFY(form.Session().Page().IsEmpty());
        }
    }
};

QTEST_MAIN(MarksWindowTest)
#include "MarksWindowTest.moc"
