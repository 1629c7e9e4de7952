/*
 * A modal dialog edits the folder part of the session settings: the document and component
 * folders, whether overwrite saving makes a backup, and whether the open dialogs start in each
 * folder. The values are read from the settings each time the dialog is shown, and they are
 * written back only when OK passes its check, so Cancel changes nothing. Folders picked with
 * Search, and those typed in and confirmed with OK, must pass SettingsCanKeepString; a refusal
 * shows a message about ';'.
 */
#include "Foldersettei.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogLayout.h"
#include "Dialogs.h"
#include "EditorSession.h"
#include "WindowPlacement.h"

namespace {

// Trims surrounding spaces and adds a trailing '/' when it is missing, so " /data " becomes
// "/data/" and "/data/" stays as it is. An empty field stays empty, with no separator added.
std::string WithSeparator(const QString& folder) {
    std::string text = folder.trimmed().toStdString();
    if (!text.empty() && text.back() != '/') text.push_back('/');
    return text;
}

}  // namespace

// Every combo box maps index 0 and 1 to the setting values 0 and 1: Invalid/Valid for the two
// start-here boxes, and make/don't make for noBackup.
TFolderSetteiForm::TFolderSetteiForm(vixo::EditorSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FolderSetteiForm"));
    setWindowTitle(QStringLiteral("Settings about file-folders"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* folders = new QGroupBox(QStringLiteral("Default folder to store data"), this);
    auto* grid = new QGridLayout(folders);
    grid->setHorizontalSpacing(6);
    VXO_E = Named(new QLineEdit(folders), "VXO_E");
    Buhin_E = Named(new QLineEdit(folders), "Buhin_E");
    VXO_E->setMinimumWidth(320);
    Buhin_E->setMinimumWidth(320);
    auto* vxoSearchB = Named(new QPushButton(QStringLiteral("Search"), folders), "VxoSearchB");
    auto* buhinSearchB = Named(new QPushButton(QStringLiteral("Search"), folders), "BuhinSearchB");
    // Both start-here boxes get the same two items and tooltip, so index 1 (Valid) always stands
    // for a setting of 1.
    auto yesNo = [folders](const char* name) {
        auto* box = Named(new QComboBox(folders), name);
        box->addItems({QStringLiteral("Invalid"), QStringLiteral("Valid")});
        box->setToolTip(QStringLiteral("The open dialog starts in this folder when Valid"));
        return box;
    };
    VXOymCB = yesNo("VXOymCB");
    BuhinymCB = yesNo("BuhinymCB");
    grid->addWidget(new QLabel(QStringLiteral("Start the open dialog here :"), folders), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("sVXO-files :"), folders), 1, 0, Qt::AlignRight);
    grid->addWidget(VXO_E, 1, 1);
    grid->addWidget(vxoSearchB, 1, 2);
    grid->addWidget(VXOymCB, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Components :\nand Marks"), folders), 2, 0,
                    Qt::AlignRight);
    grid->addWidget(Buhin_E, 2, 1);
    grid->addWidget(buhinSearchB, 2, 2);
    grid->addWidget(BuhinymCB, 2, 3);
    layout->addWidget(folders);

    auto* backup = new QHBoxLayout;
    backup->addWidget(
        new QLabel(QStringLiteral("At the time of overwrite saving sVXO-file,"), this));
    BackUpECB = Named(new QComboBox(this), "BackUpECB");
    BackUpECB->addItems({QStringLiteral("make"), QStringLiteral("don't make")});
    backup->addWidget(BackUpECB);
    backup->addWidget(new QLabel(QStringLiteral("it's backup-file."), this));
    backup->addStretch(1);
    layout->addLayout(backup);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* okB = Named(new QPushButton(QStringLiteral("OK"), this), "OKB");
    okB->setDefault(true);
    auto* cancelB = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelB");
    buttons->addWidget(okB);
    buttons->addWidget(cancelB);
    layout->addLayout(buttons);
    vixo::FixSizeWithTitle(this);

    connect(vxoSearchB, &QPushButton::clicked, this, [this] { VxoSearchBClick(); });
    connect(buhinSearchB, &QPushButton::clicked, this, [this] { BuhinSearchBClick(); });
    // OK closes the dialog only when OKBClick stored the values. After a refused folder the dialog
    // stays open with the fields as typed.
    connect(okB, &QPushButton::clicked, this, [this] {
        if (OKBClick()) accept();
    });
    connect(cancelB, &QPushButton::clicked, this, &QDialog::reject);
}

// The values are loaded before the base showEvent, so each opening shows the current settings and
// drops anything left from an earlier Cancel.
void TFolderSetteiForm::showEvent(QShowEvent* event) {
    LoadValues();
    QDialog::showEvent(event);
}

void TFolderSetteiForm::LoadValues() {
    const vixo::Settings& s = session_.settings;
    VXO_E->setText(QString::fromStdString(s.folders.documents));
    Buhin_E->setText(QString::fromStdString(s.folders.components));
    // Any nonzero setting selects index 1; LoadValues followed by OKBClick therefore normalises
    // such a value to 1.
    BackUpECB->setCurrentIndex(s.folders.noBackup != 0 ? 1 : 0);
    VXOymCB->setCurrentIndex(s.folders.documentsValid != 0 ? 1 : 0);
    BuhinymCB->setCurrentIndex(s.folders.componentsValid != 0 ? 1 : 0);
}

bool TFolderSetteiForm::FolderCanBeKept(const QString& folder) {
    if (vixo::SettingsCanKeepString(folder.toStdString())) return true;
    vixo::AppDialogs().Attention(
        this, QStringLiteral("A folder whose name contains ';' can not be stored in the "
                             "settings.\nChoose another folder."));
    return false;
}

// The chooser starts at the field's current text. An empty result, or a name that cannot be kept,
// leaves the field unchanged.
void TFolderSetteiForm::SearchFolder(QLineEdit* edit, const QString& title) {
    const QString folder = vixo::AppDialogs().ChooseFolder(this, title, edit->text());
    if (!folder.isEmpty() && FolderCanBeKept(folder)) edit->setText(folder);
}

void TFolderSetteiForm::VxoSearchBClick() {
    SearchFolder(VXO_E, QStringLiteral("The folder to store sVXO-files"));
}

void TFolderSetteiForm::BuhinSearchBClick() {
    SearchFolder(Buhin_E, QStringLiteral("The folder to store component data"));
}

// Both folders are checked before anything is written, so a refusal changes no setting. The stored
// names are trimmed and end in '/', and that is what the next LoadValues shows.
bool TFolderSetteiForm::OKBClick() {
    if (!FolderCanBeKept(VXO_E->text()) || !FolderCanBeKept(Buhin_E->text())) return false;
    vixo::Settings& s = session_.settings;
    s.folders.documents = WithSeparator(VXO_E->text());
    s.folders.components = WithSeparator(Buhin_E->text());
    s.folders.noBackup = BackUpECB->currentIndex() == 1 ? 1 : 0;
    s.folders.documentsValid = VXOymCB->currentIndex() == 1 ? 1 : 0;
    s.folders.componentsValid = BuhinymCB->currentIndex() == 1 ? 1 : 0;
    return true;
}
