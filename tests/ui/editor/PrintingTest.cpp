// Tactile printing: the "3D-print" dialog printing the open document to a PDF file, and the
// print list handing marked documents to it for a continuous print; the ink print dialog in
// both of its modes.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "EditorTestSupport.h"
#include "Fromfolder.h"
#include "PdfContent.h"
#include "Printjikkou.h"
#include "SmallDisk.h"
#include "Sumijiprint.h"
#include "MenuTitled.h"
#include "TextFile.h"
#include "ThumbnailGrid.h"

using namespace vixo;
using namespace vixo::test;

class PrintingTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EditorEnvironment> env;

    std::unique_ptr<TForm1> OpenWindow(const std::string& path) {
        auto form = std::make_unique<TForm1>(QStringList{QString::fromStdString(path)});
        form->FormActivate();
        return form;
    }
    // The document opened, with an unsaved edit: an L dot at (10, 10).
    std::unique_ptr<TForm1> OpenEditedWindow(const std::string& path) {
        auto form = OpenWindow(path);
        form->Page().PutDot(10, 10, kPutPlain, kDotL);
        form->Page().MarkModified();
        return form;
    }
    // The printer of the dialog writes this PDF file on an A4 sheet.
    static void PrintTo(TactilePrintDialog& dialog, const QString& pdf) {
        dialog.Printer().setOutputFormat(QPrinter::PdfFormat);
        dialog.Printer().setOutputFileName(pdf);
        dialog.Printer().setPageSize(QPageSize(QPageSize::A4));
    }
    // Runs `show` (which shows the modal dialog) with `act` done from the dialog's own event
    // loop; the dialog is closed after act if it is still open, so nothing waits.
    static void WhileShown(QDialog& dialog, const std::function<void()>& show,
                           const std::function<void()>& act) {
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            act();
            if (dialog.isVisible()) dialog.reject();
        });
        show();
    }

private slots:
    void init() { env = std::make_unique<EditorEnvironment>(); }
    void cleanup() { env.reset(); }

    void printDialogPrintsTheOpenDocumentFromTheSheetCorner() {
        // S at (0, 0), a hidden dot, and an M dot beyond a B5 page (printed on A4).
        const std::string doc = env->WriteFile("doc.svxo", "VIXOA4,0,0\r\n1@@@@\r\n4@A@A\r\n2SA@@");
        auto form = OpenWindow(doc);
        TPrintJikkouForm* dialog = form->PrintJikkouForm();
        const QString pdf = QString::fromStdString(env->Path("doc.pdf"));
        PrintTo(*dialog, pdf);
        WhileShown(
            *dialog, [&] { form->PrintJikkouMClick(); },
            [&] {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("3D-print"));
                QCOMPARE(Find<QLineEdit>(*dialog, "FileMeiE")->text(), QStringLiteral("doc.svxo"));
                QCOMPARE(Find<QLineEdit>(*dialog, "YousiSizeE")->text(), QStringLiteral("A4"));
                QCOMPARE(Find<QLineEdit>(*dialog, "PrinterMeiE")->text(),
                         QStringLiteral("PDF: ") + pdf);
                QCOMPARE(Find<QLineEdit>(*dialog, "YousiE")->text(), QStringLiteral("A4"));
                QCOMPARE(Find<QLineEdit>(*dialog, "PrintMukiE")->text(),
                         QStringLiteral("Portrait"));
                // "Setup the printer" refreshes the fields from what was chosen.
                dialog->Printer().setPageSize(QPageSize(QPageSize::JisB5));
                env->dialogs->Push(true);
                Find<QPushButton>(*dialog, "Button1")->click();
                QCOMPARE(Find<QLineEdit>(*dialog, "YousiE")->text(), QStringLiteral("B5"));
                dialog->Printer().setPageSize(QPageSize(QPageSize::A4));
                Find<QSpinBox>(*dialog, "BusuUD")->setValue(2);
                Find<QPushButton>(*dialog, "PrintB")->click();
                QVERIFY(!dialog->isVisible());
            });
        QCOMPARE(dialog->PrintedSheets(), 2);
        const PdfFile printed = ReadPdf(pdf);
        QCOMPARE(printed.Pages(), 2);
        const QByteArray content = printed.Content();
        // At the printer's 1200 dpi the S disc is (1104, 1162)-(1136, 1194), placed from the
        // sheet's corner: nothing but the scale to points stands before it.
        QVERIFY(content.contains("0.060000000 0 0 -0.060000000 0 842 cm\n"));
        QCOMPARE(content.count("\n1 0 0 1 1104 1162 cm\n"), 2);
        QCOMPARE(content.count("\n32 0 0 -32 0 32 cm /Im"), 2);
        // Two discs a sheet: the hidden dot is not printed.
        QCOMPARE(content.count(" Do\n"), 4);
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void printJobFailuresAreReportedAndNothingCountsAsPrinted_data() {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("message");
        QTest::newRow("unwritable")
            << QStringLiteral("/no/such/folder/out.pdf")
            << QStringLiteral("Failed to write the PDF file 'out.pdf': No such file or directory.");
    }
    void printJobFailuresAreReportedAndNothingCountsAsPrinted() {
        QFETCH(QString, pdf);
        QFETCH(QString, message);
        auto form = OpenWindow(env->WriteFile("doc.svxo", kSampleDocument));
        TPrintJikkouForm* dialog = form->PrintJikkouForm();
        PrintTo(*dialog, pdf);
        bool stayed = false;
        WhileShown(
            *dialog, [&] { form->PrintJikkouMClick(); },
            [&] {
                Find<QPushButton>(*dialog, "PrintB")->click();
                // Left open, so that another printer can be chosen.
                stayed = dialog->isVisible();
            });
        QVERIFY(stayed);
        QCOMPARE(env->dialogs->Messages(), QStringList{message});
        QCOMPARE(dialog->PrintedSheets(), 0);
        if (!pdf.isEmpty()) QVERIFY(!QFile::exists(pdf));
    }

    // Without a system printer both dialogs start at a PDF file beside the document (the proof
    // apart from the tactile print); a printer or file chosen in one is the other's for the
    // rest of the run, whatever document is open.
    void printDialogsStartBesideTheDocumentAndShareTheChoice() {
        if (!QPrinter().printerName().isEmpty()) QSKIP("a system printer is installed");
        QDir().mkpath(QString::fromStdString(env->Path("lesson")));
        const std::string doc = env->WriteFile("lesson/map.svxo", kSampleDocument);
        const QString folder = QFileInfo(QString::fromStdString(doc)).absolutePath();
        auto form = OpenWindow(doc);
        TPrintJikkouForm* tactile = form->PrintJikkouForm();
        TSumijiPrintForm* ink = form->SumijiPrintForm();
        auto printerField = [](QDialog& dialog) {
            return Find<QLineEdit>(dialog, "PrinterMeiE")->text();
        };
        QString shown;
        WhileShown(
            *tactile, [&] { form->PrintJikkouMClick(); }, [&] { shown = printerField(*tactile); });
        QCOMPARE(shown, QStringLiteral("PDF: ") + folder + QStringLiteral("/map.pdf"));
        WhileShown(
            *ink, [&] { form->SumijiPrintMClick(); }, [&] { shown = printerField(*ink); });
        QCOMPARE(shown, QStringLiteral("PDF: ") + folder + QStringLiteral("/map-ink.pdf"));

        // Unchosen, the file follows the document.
        form->VxoSinkiMClick();
        WhileShown(
            *tactile, [&] { form->PrintJikkouMClick(); }, [&] { shown = printerField(*tactile); });
        QCOMPARE(shown, QStringLiteral("PDF: ") +
                            QString::fromStdString(form->Session().DocumentPath())
                                .replace(QStringLiteral(".svxo"), QStringLiteral(".pdf")));

        // A file chosen in the ink dialog's "Setup the printer"...
        const QString chosen = QString::fromStdString(env->Path("chosen.pdf"));
        WhileShown(
            *ink, [&] { form->SumijiPrintMClick(); },
            [&] {
                env->dialogs->Push(true);
                ink->Printer().setOutputFileName(chosen);
                Find<QPushButton>(*ink, "Button1")->click();
                shown = printerField(*ink);
            });
        QCOMPARE(shown, QStringLiteral("PDF: ") + chosen);
        // ...is the tactile print's file for another document too, and it prints there.
        form->OpenByPath(QString::fromStdString(doc));
        WhileShown(
            *tactile, [&] { form->PrintJikkouMClick(); },
            [&] {
                shown = printerField(*tactile);
                Find<QPushButton>(*tactile, "PrintB")->click();
            });
        QCOMPARE(shown, QStringLiteral("PDF: ") + chosen);
        QCOMPARE(tactile->PrintedSheets(), 1);
        QCOMPARE(ReadPdf(chosen).Pages(), 1);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/map.pdf")));
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // A PDF file is written whole or not at all: on a full disk the print fails with the
    // system's reason, and the PDF printed before stays as it was.
    void printToAFullDiskKeepsTheOldPdf() {
        SmallDisk disk(1024);
        if (!disk.Mounted()) QSKIP(disk.Why().c_str());
        // Many discs: a PDF far larger than the room left.
        std::string crowded = "VIXOA4,0,0\r\n2";
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 600; ++x) {
                crowded += char(x / 26 + 64);
                crowded += char(x % 26 + 64);
                crowded += char((100 + y) / 26 + 64);
                crowded += char((100 + y) % 26 + 64);
            }
        }
        auto form = OpenWindow(env->WriteFile("crowded.svxo", crowded));
        const QString pdf = QString::fromStdString(disk.File("out.pdf"));
        QVERIFY(WriteFileAtomically(pdf.toStdString(), "%PDF-1.4 the old print"));
        QVERIFY(disk.FillLeaving(8192));
        TPrintJikkouForm* dialog = form->PrintJikkouForm();
        PrintTo(*dialog, pdf);
        WhileShown(
            *dialog, [&] { form->PrintJikkouMClick(); },
            [&] { Find<QPushButton>(*dialog, "PrintB")->click(); });
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral(
                     "Failed to write the PDF file 'out.pdf': No space left on device.")});
        QCOMPARE(dialog->PrintedSheets(), 0);
        std::string text;
        QVERIFY(ReadWholeFile(pdf.toStdString(), text));
        QCOMPARE(text, std::string("%PDF-1.4 the old print"));
        QCOMPARE(disk.Names(), QStringList{QStringLiteral("out.pdf")});
    }

    void printListPrintsMarkedFilesAndKeepsTheOpenDocument() {
        const std::string folder = env->Path("prints");
        QDir().mkpath(QString::fromStdString(folder));
        env->WriteFile("prints/b.svxo", "VIXOB5,0,0\r\n2@A@B");
        env->WriteFile("prints/a.vxo", "VIXOA4,0,0\r\n1@@@@");
        env->WriteFile("prints/c.svxo", "VIXOA4,0,0\r\n3@@@@");
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenEditedWindow(doc);
        env->dialogs->Push(int(Dialogs::No));  // do not save
        env->dialogs->Push(QString::fromStdString(folder + "/Now open to thumbnaile sVXO-files"));
        form->Renzoku3DPrintMClick();
        TFromFolderForm* list = form->FromFolderForm();
        QVERIFY(list->isVisible());
        QCOMPARE(list->windowTitle(), QStringLiteral("List sVXO-files to print by 3D-printer"));
        QCOMPARE(Find<QPushButton>(*list, "Button1")->text(),
                 QStringLiteral("Execute to 3D-print"));
        QCOMPARE(Find<QLabel>(*list, "Label1")->text(),
                 QStringLiteral("Choose files to print by left clicking on them. Can cancel too "
                                "by left clicking."));
        QCOMPARE(list->Grid()->Count(), 3);
        QCOMPARE(list->height(), 250);

        // Nothing marked: the list stays.
        Find<QPushButton>(*list, "Button1")->click();
        QCOMPARE(env->dialogs->Messages().last(), QStringLiteral("No VXO-file is selected."));
        QVERIFY(list->isVisible());

        // Marks toggle; the files go in list order, whatever the order of the clicks.
        list->Image1MouseUp(2);
        list->Image1MouseUp(1);
        list->Image1MouseUp(0);
        list->Image1MouseUp(1);
        list->Image1MouseUp(3);  // beyond the listed cells
        const QString dir = QString::fromStdString(folder);
        QCOMPARE(list->MarkedPaths(), (QStringList{dir + "/a.vxo", dir + "/c.svxo"}));
        Find<QPushButton>(*list, "Button2")->click();
        QCOMPARE(list->MarkedPaths(),
                 (QStringList{dir + "/a.vxo", dir + "/b.svxo", dir + "/c.svxo"}));

        // c.svxo goes away before the print: skipped, and said so.
        QFile::remove(dir + "/c.svxo");
        TPrintJikkouForm* dialog = form->PrintJikkouForm();
        const QString pdf = dir + "/list.pdf";
        PrintTo(*dialog, pdf);
        WhileShown(
            *dialog, [&] { Find<QPushButton>(*list, "Button1")->click(); },
            [&] {
                Find<QSpinBox>(*dialog, "BusuUD")->setValue(2);
                Find<QPushButton>(*dialog, "PrintB")->click();
            });
        QCOMPARE(dialog->PrintedSheets(), 4);
        QCOMPARE(ReadPdf(pdf).Pages(), 4);
        QVERIFY(env->dialogs->Messages().last().endsWith(QStringLiteral("not printed:\nc.svxo")));
        QVERIFY(!list->isVisible());

        // The open document is as it was, edits and all.
        QCOMPARE(form->DocumentPath(), doc);
        QCOMPARE(form->Page().Cell(10, 10), int(kDotL));
        QCOMPARE(form->Page().Cell(37, 415), int(kDotM));
        QCOMPARE(form->Page().Cell(0, 0), 0);
        QVERIFY(form->Page().Modified());
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void inkDialogPrintsTheOpenDocumentAndKeepsItsOptions() {
        const std::string doc = env->WriteFile("ink.svxo", "VIXOB5,0,0\r\n2@@@@\r\n4@A@A");
        auto form = OpenWindow(doc);
        TSumijiPrintForm* dialog = form->SumijiPrintForm();
        const QString pdf = QString::fromStdString(env->Path("ink.pdf"));
        PrintTo(*dialog, pdf);
        QVERIFY(!form->Landscape());
        WhileShown(
            *dialog, [&] { form->SumijiPrintMClick(); },
            [&] {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("  Print by ordinary printer"));
                QCOMPARE(Find<QLineEdit>(*dialog, "SumijiTitleE")->text(),
                         QStringLiteral("ink.svxo"));
                // A B5 document on A4 paper: the stored 115 %.
                QCOMPARE(Find<QSpinBox>(*dialog, "SumijiPrintBairituUD")->value(), 115);
                QVERIFY(Find<QCheckBox>(*dialog, "TitleCB")->isChecked());
                QVERIFY(Find<QCheckBox>(*dialog, "WakuCB")->isChecked());
                QVERIFY(!Find<QCheckBox>(*dialog, "HotenCB")->isChecked());
                // No braille lines: no letters offered.
                QVERIFY(!Find<QCheckBox>(*dialog, "NiniTenCB")->isChecked());
                QVERIFY(Find<QRadioButton>(*dialog, "TateRB")->isChecked());
                // The orientation buttons turn the main view.
                Find<QRadioButton>(*dialog, "YokoRB")->click();
                QVERIFY(form->Landscape());
                // "Setup the printer" leaves the magnification at 100.
                env->dialogs->Push(true);
                Find<QPushButton>(*dialog, "Button1")->click();
                QCOMPARE(Find<QSpinBox>(*dialog, "SumijiPrintBairituUD")->value(), 100);
                const QImage before = dialog->Preview();
                Find<QSpinBox>(*dialog, "SumijiPrintBairituUD")->setValue(200);
                QVERIFY(dialog->Preview() != before);
                Find<QCheckBox>(*dialog, "HotenCB")->setChecked(true);
                Find<QSpinBox>(*dialog, "TitleMojiUD")->setValue(20);
                Find<QSpinBox>(*dialog, "SumijiPrintBusuUD")->setValue(2);
                Find<QPushButton>(*dialog, "SumijiPrintJikkouB")->click();
                QVERIFY(!dialog->isVisible());
            });
        QCOMPARE(dialog->PrintedSheets(), 2);
        QCOMPARE(ReadPdf(pdf).Pages(), 2);
        // The options kept for the next run.
        QCOMPARE(form->settings.inkPrint.hiddenDots, 1);
        QCOMPARE(form->settings.inkPrint.titleFontSize, 20);
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // The orientation mark of the preview: a landscape print starts further along the
    // sheet, to the right of where a portrait print starts, at the same height.
    void inkPreviewMarkMovesRightForALandscapePrint() {
        const std::string doc = env->WriteFile("ink.svxo", "VIXOB5,0,0\r\n2@@@@");
        auto form = OpenWindow(doc);
        TSumijiPrintForm* dialog = form->SumijiPrintForm();
        PrintTo(*dialog, QString::fromStdString(env->Path("ink.pdf")));
        auto mark = [&] {
            QRect box;
            const QImage& preview = dialog->Preview();
            for (int y = 0; y < preview.height(); ++y) {
                for (int x = 0; x < preview.width(); ++x) {
                    // The letter's blue (drawn smooth: only its core is pure blue), not
                    // the navy outlines, the white sheet or the grey ground.
                    const QRgb c = preview.pixel(x, y);
                    if (qBlue(c) > 200 && qRed(c) < 160 && qGreen(c) < 160) {
                        box |= QRect(x, y, 1, 1);
                    }
                }
            }
            return box;
        };
        WhileShown(
            *dialog, [&] { form->SumijiPrintMClick(); },
            [&] {
                Find<QSpinBox>(*dialog, "SumijiPrintBairituUD")->setValue(200);
                Find<QRadioButton>(*dialog, "TateRB")->click();
                const QRect portrait = mark();
                Find<QRadioButton>(*dialog, "YokoRB")->click();
                const QRect landscape = mark();
                QVERIFY(!portrait.isEmpty());
                // trunc(12 m) instead of trunc(10 m) across, trunc(10 m) down in both.
                QCOMPARE(landscape.left() - portrait.left(), 4);
                QCOMPARE(landscape.top(), portrait.top());
                Find<QPushButton>(*dialog, "SumijiPrintCancelB")->click();
            });
    }

    void inkListPrintsEachMarkedFileAndKeepsTheOpenDocument() {
        const std::string folder = env->Path("inks");
        QDir().mkpath(QString::fromStdString(folder));
        env->WriteFile("inks/a.svxo", "VIXOA4,0,0\r\n1@@@@");
        env->WriteFile("inks/b.svxo", "VIXOB5,0,0\r\n2@A@B");
        env->WriteFile("inks/c.svxo", "VIXOA4,0,0\r\n3@@@@");
        env->WriteFile("inks/d.svxo", "VIXOA4,0,0\r\n3@@@@");
        const std::string doc = env->WriteFile("doc.svxo", kSampleDocument);
        auto form = OpenEditedWindow(doc);
        env->dialogs->Push(int(Dialogs::No));  // do not save
        env->dialogs->Push(QString::fromStdString(folder + "/Now open to thumbnaile sVXO-files"));
        form->RenzokuPrintMClick();
        TFromFolderForm* list = form->FromFolderForm();
        QVERIFY(list->isVisible());
        QCOMPARE(list->windowTitle(),
                 QStringLiteral("List sVXO-files to print by ordinary printer"));
        QCOMPARE(Find<QPushButton>(*list, "Button1")->text(), QStringLiteral("Execute to print"));
        Find<QPushButton>(*list, "Button2")->click();
        // d.svxo goes away before the print: skipped, and said so.
        QFile::remove(QString::fromStdString(folder + "/d.svxo"));
        TSumijiPrintForm* dialog = form->SumijiPrintForm();
        const QString pdf = QString::fromStdString(folder + "/list.pdf");
        PrintTo(*dialog, pdf);
        WhileShown(
            *dialog, [&] { Find<QPushButton>(*list, "Button1")->click(); },
            [&] {
                QCOMPARE(Find<QLineEdit>(*dialog, "SumijiTitleE")->text(),
                         QStringLiteral("The filename will be printed. Can not change it."));
                QVERIFY(!Find<QSpinBox>(*dialog, "SumijiPrintBairituUD")->isEnabled());
                QVERIFY(!Find<QCheckBox>(*dialog, "NiniTenCB")->isEnabled());
                Find<QSpinBox>(*dialog, "SumijiPrintBusuUD")->setValue(2);
                Find<QPushButton>(*dialog, "SumijiPrintJikkouB")->click();
            });
        QCOMPARE(dialog->PrintedSheets(), 6);
        QCOMPARE(ReadPdf(pdf).Pages(), 6);
        QVERIFY(env->dialogs->Messages().last().endsWith(QStringLiteral("not printed:\nd.svxo")));
        // The open document is as it was, edits and all.
        QCOMPARE(form->DocumentPath(), doc);
        QCOMPARE(form->Page().Cell(10, 10), int(kDotL));
        QVERIFY(form->Page().Modified());
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    void folderWithoutDocumentsAsksForAnother() {
        const std::string empty = env->Path("empty");
        QDir().mkpath(QString::fromStdString(empty));
        auto form = OpenWindow(env->WriteFile("doc.svxo", kSampleDocument));
        env->dialogs->Push(QString::fromStdString(empty + "/x.svxo"));
        env->dialogs->Push(int(Dialogs::Yes));
        env->dialogs->Push(QString());  // the second folder dialog cancelled
        form->Renzoku3DPrintMClick();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral("Can not find any sVXO-file. Search another folder?")});
        QCOMPARE(env->dialogs->asked.back().kind, QStringLiteral("open"));
        QCOMPARE(env->dialogs->asked.back().text, QStringLiteral("Select a sVXO-file folder"));
        QVERIFY(!form->FromFolderForm()->isVisible());
        QCOMPARE(env->dialogs->unexpected, 0);
    }

    // File > "Export as SVG…" writes the open page, edits and all, and asks before it replaces
    // a file.
    void exportAsSvgWritesTheOpenPageAndAsksBeforeReplacing() {
        auto form = OpenEditedWindow(env->WriteFile("doc.svxo", "VIXOB5,0,0\r\n1@@@@"));
        QAction* item = nullptr;
        for (QAction* action : MenuTitled(form->menuBar(), QStringLiteral("  File(&1) "))->actions()) {
            if (action->text() == QStringLiteral("Export as SVG…")) item = action;
        }
        QVERIFY(item);
        const std::string svg = env->Path("doc.svg");
        env->dialogs->Push(QString::fromStdString(svg));
        item->trigger();
        QCOMPARE(env->dialogs->asked.back().title, QStringLiteral("doc.svg"));
        std::string text;
        QVERIFY(ReadWholeFile(svg, text));
        QVERIFY(text.find("width=\"182mm\" height=\"257mm\"") != std::string::npos);
        QVERIFY(text.find("<circle cx=\"23.707\" cy=\"24.948\" r=\"0.339\"/>") !=
                std::string::npos);
        // The unsaved L dot at (10, 10).
        QVERIFY(text.find("<g id=\"L\" fill=\"#000000\" stroke=\"none\">\n<circle cx=\"26.416\"") !=
                std::string::npos);

        // Not replaced: "No" asks for another name, and cancelling that leaves the file.
        WriteFileAtomically(svg, "kept");
        env->dialogs->Push(QString::fromStdString(svg));
        env->dialogs->Push(int(Dialogs::No));
        env->dialogs->Push(QString());
        item->trigger();
        QCOMPARE(env->dialogs->Messages(),
                 QStringList{QStringLiteral("A file with the same name already exists. Overwrite?")});
        QVERIFY(ReadWholeFile(svg, text));
        QCOMPARE(text, std::string("kept"));
        QCOMPARE(env->dialogs->unexpected, 0);
    }
};

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
