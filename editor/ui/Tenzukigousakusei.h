// "  Make marks of dots": the mark editor. It opens or creates a mark set of its own, lets the
// user draw each of the twenty marks dot by dot on an enlarged 50 x 50 grid, files a drawn mark
// under a number and saves the set as a sTZK-file.
#pragma once

#include <QDialog>
#include <array>

#include "Settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolButton;

namespace vixo {
class EditorSession;
}

class TTenzuKigouSakuseiForm : public QDialog {
    Q_OBJECT
public:
    TTenzuKigouSakuseiForm(vixo::EditorSession& session, QWidget* parent);

    // Shows the window modally with an empty set.
    void Ask();
    // Shown modally with the set of this file open (a set named on the editor's command line).
    void AskWithSet(const QString& path);

    const vixo::MarkSet& EditedSet() const { return set_; }
    const QString& FileName() const { return fileName_; }
    int CurrentMark() const { return current_; }
    int PenKind() const { return pen_; }
    bool EditingAllowed() const { return editing_; }

    // The buttons, as their clicks run them.
    void Button1Click();  // "Edit"
    void Button2Click();  // "Save" (file the grid under HozonCB's number)
    void Button3Click();  // "Create"
    void Button4Click();  // "Open"
    // Opens the set of the file as "Open" does after its dialog; false when it is no set.
    bool OpenSetFile(const QString& path);
    void Button5Click();  // "Overwrite save"
    void Button6Click();  // "Save after naming"
    void Button7Click();  // "Apply to VIXO_NQ"
    // A press on the grid at the pixel (left draws, right erases a 3 x 3 block).
    void Image1Press(QPoint pixel, Qt::MouseButton button);
    void Image1Move(QPoint pixel);
    // A click on the thumbnails: chooses the mark there.
    void Image20Click(QPoint pixel);

signals:
    // "Apply to VIXO_NQ": the editor's marks become the edited set (never an empty one).
    void ApplyWanted(const vixo::MarkSet& set);

public slots:
    // Esc: closes as the close button does, after the same question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reset();
    void DrawGrid(bool withGrid = true);
    void DrawThumbnails(bool numbered);
    // Asks whether to file the modified grid under the current number first.
    void OfferToFile(const QString& question);
    void LoadMark(int number);
    // Asks before a set that has changes is replaced; false when cancelled or not saved.
    bool OfferToSaveSet();
    // The closing question; false when the window stays open (the set could not be saved).
    bool MayClose();
    // A grid drawn but not filed goes into the set under its number: the set is then what
    // the user sees.
    void FileShownGrid();
    // Writes the set to its file, or asks for a name when it has none yet; false (said so
    // when it failed) when nothing was written.
    bool SaveSet();
    bool SaveAfterNaming();
    bool WriteSet(const QString& path);
    QString StartFolder() const;
    // The folder new sets are named in (the component folder, else home); ends with '/'.
    QString UserFolder() const;
    // A name there for a copy of the shipped set `name`, taken by no file yet.
    QString CopyName(const QString& name) const;

    vixo::EditorSession& session_;
    vixo::MarkSet set_{};
    std::array<std::array<int, vixo::kMarkSize>, vixo::kMarkSize> grid_{};
    int current_ = 0;
    int pen_ = 2;
    QString fileName_;
    // The file name is one the user chose or opened (not the proposal of "Create").
    bool named_ = false;
    bool editing_ = false;
    bool setModified_ = false;
    bool markModified_ = false;

    QStatusBar* statusBar_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* image20_ = nullptr;
    QComboBox* kzuCB_ = nullptr;
    QComboBox* hozonCB_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    std::array<QToolButton*, 5> penButtons_{};
};
