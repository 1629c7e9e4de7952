// Braille texts in the editor window as a user meets them: kana typed, saved, the document
// opened again and read back with F8; a text chosen with a click, edited and rewritten in place
// as one undo step; and the reading chosen in the braille settings.
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include "EditorTestSupport.h"
#include "PageImageWidget.h"
#include "Preferences.h"
#include "Tenjikakikomi.h"
#include "Tenjisettei.h"
#include "braille/BrailleDecoder.h"
#include "braille/BrailleLabelLayout.h"

using namespace vixo;
using namespace vixo::test;

class BrailleLabelWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;
    std::unique_ptr<TForm1> form;

    TTenjiKakikomiForm& Writer() { return *form->TenjiKakikomiForm(); }

    void ClickAt(int x, int y) {
        PageImageWidget* image = form->PageImageOf(form->Landscape());
        const QPoint pixel(form->View().ScreenX(x, y), form->View().ScreenY(x, y));
        QTest::mouseMove(image, pixel);
        QTest::mouseClick(image, Qt::LeftButton, {}, pixel);
    }
    void StartWriting(int x, int y) {
        form->N111Click();
        QCOMPARE(form->ToolMode(), 32);
        ClickAt(x, y);
        QCOMPARE(form->ClickState(), 1);
    }
    // Text typed, then a pause of a second: the window writes it.
    void Type(const QString& text) {
        Writer().TenjiNyuuryokuM->setPlainText(text);
        Pause(1000);
    }
    void Pause(int milliseconds) {
        for (int t = 0; t <= milliseconds; t += Writer().Timer1->interval()) Writer().Timer1Timer();
    }
    // What the decoding display shows over the registered lines of the portrait view.
    QStringList Shown() {
        QStringList lines;
        for (const BrailleLine& line : form->BrailleLines().portrait) {
            lines << QString::fromStdString(
                DecodedText(DecodeLine(form->Page(), line, false, form->Session().brailleReading),
                            form->Session().brailleReading));
        }
        return lines;
    }
    bool BoxShownOverCell(int x, int y) {
        // A dot-free pixel inside the character box of the cell at (x, y).
        return PixelOfCell(*form, x + 9, y + 2) == (form->View().colours.decoding | 0xFF000000u);
    }

private slots:
    void init() {
        env = std::make_unique<EditorEnvironment>();
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form.reset();
        env.reset();
    }

    void KanaReadBackAfterTheDocumentIsOpenedAgain() {
        StartWriting(0, 0);
        Type(QStringLiteral("いえ"));
        StartWriting(0, 42);
        Type(QStringLiteral("カタカナ 1,000えん"));
        QCOMPARE(Shown(), (QStringList{"いえ", "カタカナ 1,000えん"}));
        const std::string path = env->Path("kana.svxo");
        env->dialogs->Push(QString::fromStdString(path));
        form->VxoHozonMClick();
        QVERIFY(FileExists(BrailleLabelFilePath(path)));
        QVERIFY(!form->Page().Modified());

        form->close();
        form = std::make_unique<TForm1>(QStringList{QString::fromStdString(path)});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->FormActivate();
        QCOMPARE(form->DocumentPath(), path);
        // F8 shows the texts as they were typed, over their cells.
        QVERIFY(!BoxShownOverCell(0, 0));
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QVERIFY(form->FormKeyDown(&f8));
        QVERIFY(form->View().flags.decodeBraille);
        QCOMPARE(Shown(), (QStringList{"いえ", "カタカナ 1,000えん"}));
        QVERIFY(BoxShownOverCell(0, 0));
        QVERIFY(BoxShownOverCell(19, 42));
    }

    void ChosenTextIsRewrittenInPlaceAsOneUndoStep() {
        StartWriting(0, 0);
        Type(QStringLiteral("ナガイ テキスト"));
        StartWriting(0, 42);
        Type(QStringLiteral("した"));
        const BrailleCells before = LabelCells(form->Page().BrailleLabels()[0]);
        const int undoBefore = form->UndoPosition();

        // A click on the fourth cell of the first text chooses it.
        ClickAt(19 * 3 + 2, 4);
        QCOMPARE(Writer().EditedLabel(), 0);
        QCOMPARE(Writer().TenjiNyuuryokuM->toPlainText(), QStringLiteral("ナガイ テキスト"));
        QCOMPARE(form->BraillePos().x, 0);
        QCOMPARE(form->BraillePos().y, 0);
        // Editing waits for Enter, however long the pause.
        Writer().TenjiNyuuryokuM->setPlainText(QStringLiteral("ミジカイ"));
        Pause(2000);
        QCOMPARE(form->UndoPosition(), undoBefore);
        QTest::keyClick(Writer().TenjiNyuuryokuM, Qt::Key_Return);

        QCOMPARE(form->UndoPosition(), undoBefore + 1);
        QCOMPARE(Writer().EditedLabel(), -1);
        QVERIFY(Writer().TenjiNyuuryokuM->toPlainText().isEmpty());
        QCOMPARE(Shown().first(), QStringLiteral("ミジカイ"));
        for (int cell = 5; cell < 9; ++cell)
            QCOMPARE(int(ReadCell(form->Page(), {19 * cell, 0}, false)), 0);
        QCOMPARE(form->Page().BrailleLabels().Count(), 2);

        // One undo brings the old cells back.
        form->ModosuMClick();
        QCOMPARE(form->UndoPosition(), undoBefore);
        for (std::size_t cell = 0; cell < before.size(); ++cell) {
            QCOMPARE(ReadCell(form->Page(), {19 * int(cell), 0}, false), before[cell]);
        }
    }

    void ReadingIsChosenInTheBrailleSettings() {
        auto* dialog = form->TenjiSetteiForm();
        auto* reading = Find<QComboBox>(*dialog, "ReadingCB");
        dialog->LoadValues();
        QCOMPARE(reading->currentText(), QStringLiteral("Japanese"));  // by default
        QCOMPARE(form->Session().brailleReading, BrailleReading::Japanese);
        StartWriting(0, 0);
        Type(QStringLiteral("いえ"));
        form->Page().BrailleLabels().Clear();  // the cells alone, as braille from six keys
        QCOMPARE(Shown(), QStringList{"いえ"});

        reading->setCurrentIndex(1);
        dialog->Button1Click();
        QCOMPARE(form->Session().brailleReading, BrailleReading::Alphabet);
        QVERIFY(!ReadPreferences().brailleReadsJapanese);
        QCOMPARE(Shown(), QStringList{"bf"});
        // The next run starts with it.
        env->dialogs->Push(int(Dialogs::No));
        form->close();
        form = std::make_unique<TForm1>();
        QCOMPARE(form->Session().brailleReading, BrailleReading::Alphabet);
    }
};

QTEST_MAIN(BrailleLabelWindowTest)
#include "BrailleLabelWindowTest.moc"
