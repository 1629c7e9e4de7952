// Window sequences that once lost a user's work without a question: component saves over a
// file, the mark editor's ways out, and placing clicks that put nothing. Each ends with the
// file at stake byte-identical to before, or written only after the user said Yes.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "Sanshou.h"
#include "Tenzukigousakusei.h"
#include "ToolTestSupport.h"
#include "marks/Marks.h"
#include "tools/ClipboardTools.h"

using namespace vixo;
using namespace vixo::test;

namespace {

const QString kSameComponent =
    QStringLiteral("message: sVXO-file with the same name already exists. Overwrite?");
const QString kCloseQuestion = QStringLiteral("message: The data was modified. Overwrite save?");

// What the user was asked, in order: "kind: text" (a message's text, a file dialog's title).
QStringList Asked(const ScriptedDialogs& dialogs) {
    QStringList asked;
    for (const auto& entry : dialogs.asked) asked << entry.kind + QStringLiteral(": ") + entry.text;
    return asked;
}

std::string FileText(const std::string& path) {
    std::string text;
    return ReadWholeFile(path, text) ? text : std::string("<missing>");
}

// A mark set whose first mark is one M dot at (0, 0).
std::string MarkSetText() {
    MarkSet set{};
    set[0][0][0] = kDotM;
    TempHome scratch;
    const std::string path = scratch.File("one.stzk");
    WriteMarkFile(path, set);
    return FileText(path);
}

// Saves the area (95, 195)-(115, 215) of the page as a component.
void SaveAreaAsComponent(TForm1& form) {
    MenuItem(form, "EditingM",
             {"Save a part of the data as a component(&9)", "All kinds of dot(&2)"})
        ->trigger();
    ClickAt(form, 95, 195);
    ClickAt(form, 115, 215);
}

// Runs the mark editor modally; `work` drives it while it is shown.
void InMarkEditor(TForm1& form, std::function<void(TTenzuKigouSakuseiForm&)> work) {
    TTenzuKigouSakuseiForm* editor = form.TenzuKigouSakuseiForm();
    QTimer::singleShot(0, editor, [editor, work] {
        work(*editor);
        // Whatever the sequence left open is closed without a save.
        if (editor->isVisible()) editor->done(0);
    });
    form.TenzukigouSakuseiMClick();
}

// Opens the set, chooses its first mark and draws an L dot at grid cell (1, 1) without filing.
void DrawUnfiled(TTenzuKigouSakuseiForm& editor, EditorEnvironment& env, const std::string& set) {
    env.dialogs->Push(QString::fromStdString(set));
    editor.Button4Click();
    editor.Image20Click(QPoint(30, 30));
    Find<QToolButton>(editor, "TenSizeSB3")->click();
    QTest::mouseClick(Find<QLabel>(editor, "Image1"), Qt::LeftButton, {}, QPoint(25, 25));
}

// "Refer another sVXO-file" with a B5 reference holding one S dot at (27, 27).
void EnterReferenceMode(TForm1& form, EditorEnvironment& env) {
    env.dialogs->Push(QString::fromStdString(env.WriteFile("ref.svxo", kB5Document)));
    form.VxoFSanshouMClick();
}

struct Sequence {
    const char* name;
    // The file at stake in the home folder, and what it holds before.
    const char* file;
    std::function<std::string()> before;
    // Drives the windows over a shown main window with the document "doc.svxo" open.
    std::function<void(TForm1&, EditorEnvironment&, const std::string& file)> run;
    QStringList asked;
    // Written (after Yes); otherwise byte-identical.
    bool written;
    // What the written file must hold, or what else must be true.
    std::function<void(TForm1&, const std::string& file)> check;
};

const std::vector<Sequence>& Sequences() {
    static const std::string set = MarkSetText();
    static const std::vector<Sequence> sequences = {
        {"component save over a file: No, then Cancel",
         "part.svxo",
         [] { return kSampleDocument; },
         [](TForm1& form, EditorEnvironment& env, const std::string& file) {
             form.Page().PutDot(100, 200, kPutPlain, kDotL);
             const QString path = QString::fromStdString(file);
             env.dialogs->Push(path);
             env.dialogs->Push(int(Dialogs::No));  // the dialog again
             env.dialogs->Push(path);
             env.dialogs->Push(int(Dialogs::Cancel));
             SaveAreaAsComponent(form);
         },
         {QStringLiteral("save: Save a part of data"), kSameComponent,
          QStringLiteral("save: Save a part of data"), kSameComponent},
         false,
         {}},
        {"component save over the open document: Yes",
         "doc.svxo",
         [] { return kSampleDocument; },
         [](TForm1& form, EditorEnvironment& env, const std::string& file) {
             form.Page().PutDot(100, 200, kPutPlain, kDotL);
             env.dialogs->Push(QString::fromStdString(file));
             env.dialogs->Push(int(Dialogs::Yes));
             SaveAreaAsComponent(form);
         },
         {QStringLiteral("save: Save a part of data"), kSameComponent},
         true,
         [](TForm1&, const std::string& file) {
             // The component: the one L dot of the area.
             DotPage read;
             AreaBox box;
             QVERIFY(LoadPasteSource(read, FileText(file), true, box));
             QCOMPARE(read.DrawnDots().Count(), 1);
             QCOMPARE(DrawnDotList::KindOf(read.DrawnDots()[0]), int(kDotL));
         }},
        {"mark editor: Esc asks, and Yes files the drawn grid first",
         "set.stzk",
         [] { return set; },
         [](TForm1& form, EditorEnvironment& env, const std::string& file) {
             InMarkEditor(form, [&](TTenzuKigouSakuseiForm& editor) {
                 DrawUnfiled(editor, env, file);
                 env.dialogs->Push(int(Dialogs::Yes));
                 QTest::keyClick(&editor, Qt::Key_Escape);
                 QVERIFY(!editor.isVisible());
             });
         },
         {QStringLiteral("open: Open a sTZK-file"), kCloseQuestion},
         true,
         [](TForm1&, const std::string& file) {
             MarkSet saved{};
             QVERIFY(ReadMarkFile(file, saved));
             QCOMPARE(saved[0][0][0], int(kDotM));
             QCOMPARE(saved[0][1][1], int(kDotL));
         }},
        {"mark editor: the window manager's close asks, No keeps the file",
         "set.stzk",
         [] { return set; },
         [](TForm1& form, EditorEnvironment& env, const std::string& file) {
             InMarkEditor(form, [&](TTenzuKigouSakuseiForm& editor) {
                 DrawUnfiled(editor, env, file);
                 env.dialogs->Push(int(Dialogs::No));
                 QCloseEvent close;
                 QCoreApplication::sendEvent(editor.windowHandle(), &close);
                 QVERIFY(!editor.isVisible());
             });
         },
         {QStringLiteral("open: Open a sTZK-file"), kCloseQuestion},
         false,
         {}},
        {"mark editor: a created set asks for a name, not NewSTZK.stzk",
         "NewSTZK.stzk",
         [] { return set; },
         [](TForm1& form, EditorEnvironment& env, const std::string&) {
             InMarkEditor(form, [&](TTenzuKigouSakuseiForm& editor) {
                 editor.Button3Click();  // Create
                 QTest::mouseClick(Find<QLabel>(editor, "Image1"), Qt::LeftButton, {},
                                   QPoint(25, 25));
                 env.dialogs->Push(int(Dialogs::Yes));  // file it as mark 1
                 editor.Button2Click();
                 env.dialogs->Push(QString());  // the name is not given
                 editor.Button5Click();         // Overwrite save
                 env.dialogs->Push(int(Dialogs::No));
                 Find<QPushButton>(editor, "Button8")->click();
             });
         },
         {QStringLiteral("message: Overwrite save No.1 mark?"),
          QStringLiteral("save: Save the sTZK-file"), kCloseQuestion},
         false,
         {}},
        {"reference mode: clicks before a pick put nothing",
         "doc.svxo",
         [] { return kSampleDocument; },
         [](TForm1& form, EditorEnvironment& env, const std::string&) {
             const int before = form.UndoPosition();
             EnterReferenceMode(form, env);
             QCOMPARE(form.ClickState(), 0);
             QCOMPARE(Find<QLabel>(form, "StatusPanel2")->text(), QString());
             ClickAt(form, 200, 200);
             ClickAt(form, 300, 300);
             QCOMPARE(form.UndoPosition(), before);
             form.close();
         },
         {QStringLiteral("open: Open one sVXO-file for reference")},
         false,
         {}},
        {"reference mode: an empty pick placed puts nothing",
         "doc.svxo",
         [] { return kSampleDocument; },
         [](TForm1& form, EditorEnvironment& env, const std::string&) {
             EnterReferenceMode(form, env);
             TSanshouForm& window = *form.SanshouForm();
             auto click = [&](int x, int y) {
                 const PageCell p = window.Mapping().PixelOf(x, y);
                 window.Image1MouseMove(QPoint(p.x, p.y));
                 window.Image1Click(QPoint(p.x, p.y));
             };
             click(100, 100);  // no reference dot in this rectangle
             click(120, 120);
             QCOMPARE(form.ClickState(), 2);
             const int before = form.UndoPosition();
             ClickAt(form, 200, 200);
             QCOMPARE(form.UndoPosition(), before);
             form.close();
         },
         {QStringLiteral("open: Open one sVXO-file for reference")},
         false,
         {}},
        {"marks mode: an empty mark placed puts nothing",
         "doc.svxo",
         [] { return kSampleDocument; },
         [](TForm1& form, EditorEnvironment&, const std::string&) {
             const int before = form.UndoPosition();
             form.TenzukigouKakikomiMClick();
             ClickAt(form, 200, 200);
             QCOMPARE(form.UndoPosition(), before);
             form.close();
         },
         {QStringLiteral("message: No mark is registered. Click 'File' and select a sTZK-file.")},
         false,
         {}},
    };
    return sequences;
}

}  // namespace

class NothingLostTest : public QObject {
    Q_OBJECT
private slots:
    void EachSequenceKeepsTheFileOrWritesItAfterYes_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Sequences().size(); ++i)
            QTest::newRow(Sequences()[i].name) << int(i);
    }
    void EachSequenceKeepsTheFileOrWritesItAfterYes() {
        QFETCH(int, row);
        const Sequence& sequence = Sequences()[std::size_t(row)];
        EditorEnvironment env;
        const std::string file = env.WriteFile(sequence.file, sequence.before());
        const std::string doc = std::string(sequence.file) == "doc.svxo"
                                    ? file
                                    : env.WriteFile("doc.svxo", kSampleDocument);
        TForm1 form(QStringList{QString::fromStdString(doc)});
        form.FormActivate();
        ShowForm(form, false);
        sequence.run(form, env, file);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Asked(*env.dialogs), sequence.asked);
        QCOMPARE(env.dialogs->unexpected, 0);
        if (sequence.written) {
            QVERIFY2(FileText(file) != sequence.before(), "written after Yes");
        } else {
            QVERIFY2(FileText(file) == sequence.before(), "byte-identical");
        }
        if (sequence.check) sequence.check(form, file);
    }
};

QTEST_MAIN(NothingLostTest)
#include "NothingLostTest.moc"
