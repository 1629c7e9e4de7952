// TFolderSetteiForm, "Settings about file-folders": the document and component folders, the
// backup on overwrite, and whether the open dialogs start in those folders. "OK" stores.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
namespace vixo {
class EditorSession;
}

class TFolderSetteiForm : public QDialog {
    Q_OBJECT
public:
    TFolderSetteiForm(vixo::EditorSession& session, QWidget* parent);

    void LoadValues();
    void VxoSearchBClick();
    void BuhinSearchBClick();
    // Stores the folders (each ending in a separator) and the three choices; false, storing
    // nothing, when a folder cannot be kept in the settings file.
    bool OKBClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows why when the folder cannot be stored.
    bool FolderCanBeKept(const QString& folder);
    void SearchFolder(QLineEdit* edit, const QString& title);

    vixo::EditorSession& session_;
    QLineEdit* VXO_E = nullptr;
    QLineEdit* Buhin_E = nullptr;
    QComboBox* BackUpECB = nullptr;
    QComboBox* VXOymCB = nullptr;
    QComboBox* BuhinymCB = nullptr;
};
