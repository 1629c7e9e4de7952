// TForm1, the editor's main window: owns the document (dot page, path, history), the view,
// the undo store and the settings, and creates the other windows at start. Split by concern:
// Main.cpp (construction, layout, keys, activation, close), MainDocument.cpp (document
// commands and history), MainView.cpp (view commands, zoom, orientation, undo and redo),
// MainLayout.cpp (the window's size and place, status panel widths, tool window places).
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DotPage.h"
#include "EditorSession.h"
#include "Settings.h"
#include "ToolHost.h"
#include "ToolMode.h"
#include "ToolPreview.h"
#include "UndoStore.h"
#include "figures/DotSpacing.h"
#include "figures/FigureCommit.h"
#include "view/PageView.h"
#include "view/Underlays.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolButton;
class PageImageWidget;
class StatusPanels;
class TAllImageForm;
class TSakuzuSetteiForm;
class TIroSetteiForm;
class TFolderSetteiForm;
class TVersionForm;
class THelpSystemForm;
class THelpKeyForm;
class THelpTenjiForm;
class TWakuSetteiForm;
class TTenjiKakikomiForm;
class TTenjiSetteiForm;
class TNinniTenjiSentakuForm;
class TPaintSetteiForm;
class TZukeiHenkeiForm;
class TTenshuHenkouForm;
class TToolWindow;
class TVxoFilesForm;
class TTenzuKigouForm;
class TTenzuKigouSakuseiForm;
class TZenikiShoukyoForm;
class THaikeiForm;
class TMojiPatternForm;
class ToolPanel;

class TPrintJikkouForm;
class TSumijiPrintForm;
class TSanshouForm;
class TFromFolderForm;

class TForm1 : public QMainWindow,
               public vixo::EditorToolHost,
               private vixo::PageViewListener,
               private vixo::SessionObserver {
    Q_OBJECT
    // The document and everything that edits it. First: the references below point into it.
    std::unique_ptr<vixo::EditorSession> session_;

public:
    // arguments: the command line without the program name; the first one is opened at the
    // first activation.
    explicit TForm1(const QStringList& arguments = {}, QWidget* parent = nullptr);
    // On a session made beforehand (NewSession).
    TForm1(std::unique_ptr<vixo::EditorSession> session, const QStringList& arguments,
           QWidget* parent = nullptr);
    ~TForm1() override;
    // A session on the stored settings with a fresh undo folder of this editor (another
    // running editor keeps its own) and its first snapshot. Needs no application object: the
    // program makes it while the toolkit starts.
    static std::unique_ptr<vixo::EditorSession> NewSession();

    // --- state shared with the other windows ---
    vixo::EditorSession& Session() override { return *session_; }
    vixo::Settings& settings;
    vixo::PageView& View() override { return *view_; }
    const std::string& DocumentPath() const { return session_->DocumentPath(); }
    int ToolMode() const { return session_->toolMode; }
    bool Landscape() const override { return view_->Landscape(); }
    // The area of the page tabs: the tool windows stay over it.
    const QWidget* PageArea() const override;
    PageImageWidget* PageImageOf(bool landscape) const override;

    // --- File menu ---
    void VxoSinkiMClick();
    void VxoOpenMClick();
    // "New from a sample…": a copy of a shipped sample page as a new document.
    void SampleNewMClick();
    void RirekiEMClick(int index);
    void B5A4KirikaeMClick();
    void VxoUwagakiMClick() override;
    // True when the document was written.
    bool VxoHozonMClick();
    void Hozon_ShuuryouMClick();
    void Exit1Click();
    // --- Edit menu ---
    void ModosuMClick() override;
    void YarinaosiMClick() override;
    // --- Display menu ---
    void GridMClick();
    void CenterLineMClick();
    void HiddenDotMClick();
    void TenjiCellMClick();
    // F6 (the menu item also moves the pointer marker first).
    void ToggleBrailleGuide() override;
    void AllImageMClick();
    TAllImageForm* AllImageForm();
    // --- Settings and Help menus ---
    void SakuzuSetteiMClick();
    void IroSetteiMClick();
    void FolderSetteiMClick();
    void VersionMClick();
    void HelpSystemMClick();
    void HelpKeyMClick();
    void HelpTenjiMClick();
    void LetsBeginMClick();
    void HomePageMClick();
    TSakuzuSetteiForm* SakuzuSetteiForm();
    TIroSetteiForm* IroSetteiForm();
    TFolderSetteiForm* FolderSetteiForm();
    TVersionForm* VersionForm();
    THelpSystemForm* HelpSystemForm();
    THelpKeyForm* HelpKeyForm();
    THelpTenjiForm* HelpTenjiForm();
    // --- the strip above the page ---
    void BGBairituCBChange();
    void GridFunctionCBChange();
    void GridKankakuCBChange();
    void PageControlChange();

    // --- life cycle ---
    void FormActivate();
    // Open from the command line or a drop.
    void OpenByPath(const QString& path);
    // Files dropped on the window: the first one is opened.
    void DropFiles(const QStringList& paths);
    // The end of every command that replaces the document.
    void DocumentRefresh();

    // --- helpers for the commands and the other windows ---
    // Asks whether to save a modified page; false when the user cancelled.
    bool AskSaveQuestion();
    void ReturnToBasicMode() override;
    // Background, dots, the whole-page window: the redraw that ends every view command.
    void RefreshView() override;
    // The check marks of the Display menu follow the displays they switch.
    void ShowDisplayChecks();
    void SetGridFunction(int function) override;
    void SetGridInterval(int interval);
    void SetCentreLineHidden(bool hidden);
    // The colours in the settings changed; the background layer only when withBackground.
    void ColoursChanged(bool withBackground);
    void UpdateTitle();
    // Gives the keyboard focus back to the focus holder.
    void FocusMemo() override;
    // The key handler every key of this window passes first; true when it took the key.
    bool FormKeyDown(QKeyEvent* event);
    bool FormKeyUp(QKeyEvent* event);

    // --- tool modes (MainTools.cpp, KeyControl.cpp; plug-in interface in ToolMode.h) ---
    // The single entry point of every tool button, menu item and dialog; filter 0 keeps the
    // target filter.
    void EnterToolMode(int mode, int filter = 0) override;
    // Mode name and prompt in the status bar.
    void ShowToolModeName() override;
    void SetModePanelText(const QString& text) override;
    int PreviousToolMode() const { return session_->previousToolMode; }
    vixo::ToolPreview& Preview() override { return *preview_; }
    QWidget* DialogParent() override { return this; }
    vixo::ToolModeRegistry& ToolModes() { return toolModes_; }
    ToolPanel* Tools() const { return toolPanel_; }
    // The other windows are made the first time they are needed; these getters make them.
    TWakuSetteiForm* WakuSetteiForm() override;
    // The "Drawing" menu: tool items (other windows add theirs here too).
    QMenu* DrawingMenu() const { return drawingMenu_; }
    // Recomputes the prompt panel from the tool mode and click state.
    void ShowPrompt() override;
    void SetCoordinateText(const QString& text) override;
    // Repaints what the tools drew on the page image since the last call.
    void FlushPreview() override;
    // Redraws the page, copies it to the screen and draws the current preview again.
    void RefreshToolView();
    // The figure tools' side of a commit: page, one undo snapshot, target filter, centre dots.
    // The pointer events of the page image, in pixels of the image (the keyboard uses them).
    void PointerMove(QPoint pixel);
    void PointerPress(QPoint pixel, Qt::MouseButton button);
    void PointerRelease(QPoint pixel, Qt::MouseButton button);
    // The last pointer position on the page image in pixels.
    QPoint PointerPixel() const { return pointerPixel_; }
    // The marker on the dot a click snaps to ("Specify the point of dot") is shown.
    bool SnapMarkerShown() const { return preview_ && preview_->Shows(snapMarker_); }
    // Shows or hides the system cursor over the page images.
    void SetSystemCursorShown(bool shown) override;
    // The tool windows (table settings, braille writing), and the one call that moves those
    // shown aside when they cover the pointer's cell or the braille writing position.
    std::vector<QWidget*> ToolWindows() const;
    void KeepToolWindowsAside() override;
    void PlaceToolWindow(QWidget& window) override;
    // "Specify the point of dot" (MigisitaSB, menu items "On" and "Off").
    void SetPointOfDot(bool on);
    bool PointOfDot() const;
    void KelmoMClick();

    // --- braille writing and decoding (MainBraille.cpp) ---
    TTenjiKakikomiForm* TenjiKakikomiForm() override;
    TNinniTenjiSentakuForm* NinniTenjiSentakuForm();
    TTenjiSetteiForm* TenjiSetteiForm();
    // The braille writing position; undo and redo bring it back with the page.
    // TenjiSB: asks for the position first.
    void TenjiSBClick();
    // "Free position(&1)", "Standard position(&2)".
    void N111Click();
    void N22Click();
    void TenjiSetteiMClick();
    // "Decode Braille or not [F8] (&6)" and F8.
    void SumiyakuHyoujiMClick();
    // F7: the cells of the braille writer shown or not.
    void TenjiWakuKey();
    void AreaSumiyakuMClick();
    // The entire-area form of the area decode (ZenikiSB in mode 18).
    void ZenikiSumiyaku();
    // ZenikiSB, "Specify the entire area".
    void ZenikiSBClick();

    // --- area editing (MainAreas.cpp) ---
    TTenshuHenkouForm* TenshuHenkouForm() override;
    TZenikiShoukyoForm* ZenikiShoukyoForm();
    // ChouhouSB / PolySB and the "Target" menu's shape items: refused while an area is under
    // way (the button that was down is pressed again).
    void SetAreaShape(bool polygon);
    // SizeGenteiSB1..3 and the "Target" menu's filter items.
    void SetTargetFilter(int filter);
    // HenkouSB: the mode of the dot-kind window's combo box.
    void HenkouSBClick();
    // ZenikiShoukyoSB, "Clear the entire area(&5)".
    void ZenikiShoukyoSBClick();
    // "Paste from the clipboard(&8)" and "Paste a component data(&A)".
    void ClipPasteMClick();
    void BuhinYobidasiMClick();
    // The component chosen from the thumbnails of a folder; "" when none was.
    QString ChooseComponentIn(const QString& folder);
    // --- marks (MainMarks.cpp) ---
    // "Marks(&H)" and TenzuKigouSB.
    void TenzukigouKakikomiMClick();
    TTenzuKigouForm* TenzuKigouForm();
    // Tools > "Make marks of dots(&1)": the mark editor.
    void TenzukigouSakuseiMClick();
    TTenzuKigouSakuseiForm* TenzuKigouSakuseiForm();
    // A double click in the thumbnail browser's open mode.
    void OpenFromBrowser(const QString& path);
    TVxoFilesForm* VxoFilesForm();
    // --- the picture and the character under the page (MainUnderlays.cpp) ---
    // "Lay a picture under the screen": "Start(&1)", "Display or not [Insert] (&2)", "Exit(&3)".
    void HaikeiKaisiMClick();
    void HaikeiHyoujiMClick();
    void HaikeiShuryouMClick();
    // "Lay a character design under the screen": "Start(&1)" (mode 33), "Display or not".
    void MojiSitaeKaisiMClick();
    void MojiSitaeShykyoMClick();
    // Insert: the picture shown or hidden when one is loaded, else the character.
    void UnderlayInsertKey();
    vixo::Underlays& UnderlaysOfView() { return underlays_; }
    THaikeiForm* HaikeiForm();
    TMojiPatternForm* MojiPatternForm();

    // --- paint and figure editing (MainFigures.cpp) ---
    TPaintSetteiForm* PaintSetteiForm() override;
    TZukeiHenkeiForm* ZukeiHenkeiForm();
    void ShowFigureEditButtons(int code) override;
    // KakoZukeiSB and KakoHenkeiIdoM (tab 0), KakoZukeiShoukyoM (1), KakoZukeiTenshuM (2).
    void KakoHenkeiIdoMClick(int tab);
    // --- tactile printing (MainPrint.cpp) ---
    // "3D-print(&8)": the open document.
    void PrintJikkouMClick();
    // "3D-print continuausly(&3)": a folder's documents in the print list.
    void Renzoku3DPrintMClick();
    TPrintJikkouForm* PrintJikkouForm();
    TFromFolderForm* FromFolderForm();
    // "Print by ordinary printer(&9)": the ink print of the open document.
    void SumijiPrintMClick();
    // "Print by ordinary printer continuausly(&4)": a folder's documents in the print list.
    void RenzokuPrintMClick();
    TSumijiPrintForm* SumijiPrintForm();
    // --- the reference window and mode 37 (MainReference.cpp) ---
    // "Refer another sVXO-file(&5)".
    void VxoFSanshouMClick();
    // Shows the loaded reference, or asks for a file and loads it.
    void OpenReference();
    TSanshouForm* SanshouForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // PageViewListener
    void PageImageChanged(const QRect& area) override;
    void PageImageRecreated() override;
    void WholePageChanged() override;
    void ModifiedPanelChanged(bool shown) override;
    // SessionObserver
    void DocumentReplaced() override;
    void TitleChanged() override { UpdateTitle(); }
    void HistoryChanged() override { UpdateHistoryMenu(); }
    void DrawingChanged() override;
    void UndoTurnedOff() override;

    void BuildMenus();
    // The Help menu and its windows (MainHelp.cpp).
    void BuildHelpMenu(QMenu& help);
    void BuildLayout();
    void BuildStatusBar();
    // MainLayout.cpp
    // last: the geometry kept at the last close (empty on the first start).
    void RestoreWindowGeometry(const QByteArray& last);
    // The first start: the window grows to show the whole page, as far as the screen allows.
    void ShowWholePage();
    void StoreWindowGeometry();
    void FitStatusPanels();
    void PlaceShownToolWindows();
    void ApplySettingsToView();
    void UpdateHistoryMenu();
    void RemoveFromHistory(int index);
    // Load document: the common end of every open command.
    bool LoadDocumentFrom(const std::string& path);
    void Image1MouseDown(QMouseEvent* event);
    void Image1MouseMove(QMouseEvent* event);
    void Image1MouseUp(QMouseEvent* event);
    void Image1MouseLeave();
    void RelayoutWholePage();
    // The current mode draws a pointer marker (freehand, braille writing before its start).
    bool ShowsPointerMarker() const;
    // The Display menu items first bring the pointer marker to the braille writing position.
    void MoveMarkerToBraillePosition();
    // Undo (redo false) or redo, with the gate of an operation under way.
    void StepThroughSnapshots(bool redo);
    void BuildToolPanel();
    void BuildToolMenus();
    void BuildPrintMenus();
    void CreateBrailleWindows();
    void CreateAreaTools();
    void CreateMarkTools();
    void CreateUnderlayTools();
    // The picture of the last run, when the settings ask for it and its file is still there.
    void RestoreBackgroundPicture();
    // The picture's values into the settings, for the close.
    void StoreUnderlays();
    // The palette's mark becomes the paste source of marks mode.
    void LoadSelectedMark();
    void CreateFigureTools();
    // Esc, F10 and the placement of a tool window reach this window.
    void ConnectToolWindow(TToolWindow& window);
    // The filter buttons and the shape buttons show the session's state.
    void ShowAreaButtons();
    // Mode 17 or 36 with the dots of the clipboard file (header false) or a component file at
    // path; a file that cannot be read is named in a message, a missing one is not.
    void StartPaste(int mode, const std::string& path, bool header);
    // The handler of the current tool mode; nullptr for a mode without one.
    vixo::ToolModeHandler* CurrentTool() const { return toolModes_.Find(session_->toolMode); }
    // Pointer mapping, snapping and the point-of-dot rule for the pixel of the page image.
    vixo::PagePoint MapPointer(QPoint pixel, bool& onPage);
    // The page image was recomposed: the current mode draws its preview again.
    void ToolPreviewLost();
    bool ToolKeyDown(QKeyEvent* event);
    bool ToolKeyUp(QKeyEvent* event);

    // The session's page.
    vixo::DotPage* page_ = nullptr;
    std::unique_ptr<vixo::PageView> view_;

    QString commandLinePath_;
    bool commandLineFlag_ = false;
    // No window geometry was kept from a former run.
    bool firstStart_ = false;
    // A note about the start (a picture that could not be restored), shown in the status bar
    // once the window is up: a message shown earlier would lie over the status panels.
    QString startNote_;
    bool closeWithoutAsking_ = false;
    bool backSpaceGuard_ = false;
    std::array<int, 3> keyRefreshCounters_{};
    // The last pointer position on the page image, in cells, and the buttons held.
    int pointerX_ = -1000;
    int pointerY_ = -1000;
    Qt::MouseButtons mouseButtons_;
    QPoint pointerPixel_{-1000, -1000};
    bool leftPressOnImage_ = false;
    std::unique_ptr<vixo::ToolPreview> preview_;
    // The dot the last pointer position snapped to by the point-of-dot rule, and its marker.
    bool snappedToDot_ = false;
    vixo::PreviewMark snapMarker_;
    vixo::ToolModeRegistry toolModes_;
    ToolPanel* toolPanel_ = nullptr;
    QMenu* drawingMenu_ = nullptr;
    TWakuSetteiForm* wakuSetteiForm_ = nullptr;
    TTenjiKakikomiForm* tenjiKakikomiForm_ = nullptr;
    TTenjiSetteiForm* tenjiSetteiForm_ = nullptr;
    TNinniTenjiSentakuForm* ninniTenjiSentakuForm_ = nullptr;
    TTenshuHenkouForm* tenshuHenkouForm_ = nullptr;
    TZenikiShoukyoForm* zenikiShoukyoForm_ = nullptr;
    TVxoFilesForm* vxoFilesForm_ = nullptr;
    TTenzuKigouForm* tenzuKigouForm_ = nullptr;
    TTenzuKigouSakuseiForm* tenzuKigouSakuseiForm_ = nullptr;
    TPaintSetteiForm* paintSetteiForm_ = nullptr;
    TZukeiHenkeiForm* zukeiHenkeiForm_ = nullptr;
    QToolButton* kakoZukeiSB_ = nullptr;
    TPrintJikkouForm* printJikkouForm_ = nullptr;
    TFromFolderForm* fromFolderForm_ = nullptr;
    TSumijiPrintForm* sumijiPrintForm_ = nullptr;
    TSanshouForm* sanshouForm_ = nullptr;
    void CreateReferenceWindow();
    // Mode 37 places the dots picked from the reference.
    void StartReferencePaste(const vixo::AreaBox& box);
    // Mode 37 waits for an area of the reference again (click state 0, nothing to place).
    void EndReferencePaste();
    // The page was recomposed: the reference's difference marks follow it.
    void ReferenceRecomposed();
    // The print list for the tactile (0) or the ordinary printer (1).
    void ShowPrintList(int printerKind);
    vixo::Underlays underlays_;
    THaikeiForm* haikeiForm_ = nullptr;
    // The picture window's title for a picture restored at start.
    QString restoredPictureCaption_;
    TMojiPatternForm* mojiPatternForm_ = nullptr;
    QAction* haikeiKaisiM_ = nullptr;
    QAction* haikeiHyoujiM_ = nullptr;
    QAction* haikeiShuryouM_ = nullptr;
    QAction* mojiSitaeKaisiM_ = nullptr;
    QAction* mojiSitaeHyoujiM_ = nullptr;
    // ChouhouSB, PolySB; SizeGenteiSB1..3; the "Target" menu's items in the same order.
    std::array<QToolButton*, 2> shapeButtons_{};
    std::array<QToolButton*, 3> filterButtons_{};
    std::array<QAction*, 5> targetItems_{};

    // Widgets, named as the form's controls.
    QWidget* panel4_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    QScrollArea* scrollBox2_ = nullptr;
    QScrollArea* scrollBox3_ = nullptr;
    PageImageWidget* portraitImage_ = nullptr;
    PageImageWidget* landscapeImage_ = nullptr;
    QComboBox* bgBairituCB_ = nullptr;
    QComboBox* gridFunctionCB_ = nullptr;
    QComboBox* gridKankakuCB_ = nullptr;
    QLabel* henkouP_ = nullptr;
    StatusPanels* statusPanelRow_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};
    QWidget* memo1_ = nullptr;

    QAction* vxoUwagakiM_ = nullptr;
    QAction* b5a4KirikaeM_ = nullptr;
    QAction* allImageM_ = nullptr;
    QAction* gridM_ = nullptr;
    QAction* centerLineM_ = nullptr;
    QAction* hiddenDotM_ = nullptr;
    QAction* tenjiCellM_ = nullptr;
    QAction* sumiyakuHyoujiM_ = nullptr;
    QAction* pointOfDotOnM_ = nullptr;
    QAction* pointOfDotOffM_ = nullptr;
    QAction* modosuM_ = nullptr;
    QAction* yarinaosiM_ = nullptr;
    std::array<QAction*, 8> rirekiM_{};

    TAllImageForm* allImageForm_ = nullptr;
    TSakuzuSetteiForm* sakuzuSetteiForm_ = nullptr;
    TIroSetteiForm* iroSetteiForm_ = nullptr;
    TFolderSetteiForm* folderSetteiForm_ = nullptr;
    TVersionForm* versionForm_ = nullptr;
    THelpSystemForm* helpSystemForm_ = nullptr;
    THelpKeyForm* helpKeyForm_ = nullptr;
    THelpTenjiForm* helpTenjiForm_ = nullptr;
};
