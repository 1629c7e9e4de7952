#include "Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "Allimage.h"
#include "Dialogs.h"
#include "EvenDigitsComboBox.h"
#include "ExportMenu.h"
#include "Foldersettei.h"
#include "Fromfolder.h"
#include "Irosettei.h"
#include "PageImageWidget.h"
#include "Paths.h"
#include "Preferences.h"
#include "Sakuzusettei.h"
#include "StandardShortcuts.h"
#include "StatusPanels.h"
#include "Tenjikakikomi.h"
#include "Tenzukigousakusei.h"
#include "ToolPanel.h"
#include "ToolWindowPlacement.h"
#include "Version.h"
#include "Vxofiles.h"
#include "Wakusettei.h"
#include "WindowPlacement.h"
#include "tools/ToolModes.h"

using namespace vixo;

namespace {

// Digits as the form's full-width captions show them.
QString FullWidthNumber(int number) {
    QString text;
    for (QChar digit : QString::number(number)) text += QChar(0xFF10 + digit.digitValue());
    return text;
}

// Focus holder while no text entry is active: takes the focus, shows nothing.
class FocusHolder : public QWidget {
public:
    explicit FocusHolder(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(1, 1);
    }
};

}  // namespace

namespace {
// Defaults, then the settings file over them.
Settings StoredSettings() {
    Settings settings = DefaultSettings(DefaultDocumentFolder());
    ReadSettingsFile(settings, SettingsFilePath());
    return settings;
}
}  // namespace

std::unique_ptr<EditorSession> TForm1::NewSession() {
    return std::make_unique<EditorSession>(StoredSettings(), UndoRootPath());
}

TForm1::TForm1(const QStringList& arguments, QWidget* parent)
    : TForm1(NewSession(), arguments, parent) {}

TForm1::TForm1(std::unique_ptr<EditorSession> session, const QStringList& arguments,
               QWidget* parent)
    : QMainWindow(parent),
      session_(std::move(session)),
      settings(session_->settings),
      page_(&session_->Page()) {
    setObjectName(QStringLiteral("Form1"));
    // Every window of the program opens with its title bar on the screen.
    InstallOnScreenGuard();
    resize(850, 696);
    move(14, 14);
    // Small enough for a small screen; the status panels may ask for more width once they
    // know their texts. The layout keeps the tool panel whole.
    setMinimumSize(720, 480);

    session_->AddObserver(this);
    view_ =
        std::make_unique<PageView>(*page_, settings.view.zoomIndex, settings.view.landscape == 1);
    BuildLayout();
    BuildMenus();
    BuildToolMenus();
    BuildPrintMenus();
    AddExportMenu(*this);
    ApplySettingsToView();
    preview_ = std::make_unique<ToolPreview>(*view_);
    RegisterToolModes(*this, toolModes_);
    BuildToolPanel();
    view_->listener = this;
    page_->SetObserver(view_.get());

    // What the settings file's rows do not hold: the window's place, the braille notation and
    // reading.
    const Preferences preferences = ReadPreferences();
    RestoreWindowGeometry(preferences.editorGeometry);
    session_->brailleNotation =
        preferences.brailleNotationRules ? BrailleNotation::Standard : BrailleNotation::Literal;
    session_->brailleReading =
        preferences.brailleReadsJapanese ? BrailleReading::Japanese : BrailleReading::Alphabet;
    UpdateHistoryMenu();

    page_->SetPaperSize(settings.drawing.paper);

    // The session starts on a new document with its first snapshot written.
    DocumentRefresh();
    UpdateTitle();

    toolPanel_->ShowSelection();
    toolPanel_->PressModeButton(session_->toolMode);

    setAcceptDrops(true);
    if (!arguments.isEmpty()) {
        commandLineFlag_ = true;
        commandLinePath_ = arguments.first();
    }

    // The tool buttons and menu items of the other windows; the windows themselves are made
    // the first time they are needed (their getters), so that the first window shows at once.
    CreateBrailleWindows();
    CreateAreaTools();
    CreateMarkTools();
    CreateFigureTools();
    CreateUnderlayTools();
    CreateReferenceWindow();
    // Texts are measured last, once every mode is registered: the first measurement waits
    // for the list of fonts, made meanwhile beside the start (FontConfigurationLoader). So
    // the status bar and the page tabs are made here: both measure their texts as they come.
    BuildStatusBar();
    pageControl_->addTab(scrollBox2_->parentWidget(), QStringLiteral(" Portrait  "));
    pageControl_->addTab(scrollBox3_->parentWidget(), QStringLiteral(" Landscape   "));
    pageControl_->setCurrentIndex(view_->Landscape() ? 1 : 0);
    connect(pageControl_, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    FitStatusPanels();
    ShowToolModeName();
    ShowPrompt();
    // The first snapshot was written before this window listened.
    if (session_->UndoIsOff()) UndoTurnedOff();

    // The desktop's usual keys, once every menu item exists.
    AssignStandardShortcuts(*this);
    // Key preview: this window's key handler sees every key of its controls first.
    qApp->installEventFilter(this);
}

TWakuSetteiForm* TForm1::WakuSetteiForm() {
    if (!wakuSetteiForm_) {
        wakuSetteiForm_ = new TWakuSetteiForm(*session_, this);
        ConnectToolWindow(*wakuSetteiForm_);
    }
    return wakuSetteiForm_;
}

TIroSetteiForm* TForm1::IroSetteiForm() {
    if (!iroSetteiForm_) {
        iroSetteiForm_ = new TIroSetteiForm(*session_, this);
        connect(iroSetteiForm_, &TIroSetteiForm::ColoursChanged, this, &TForm1::ColoursChanged);
        connect(iroSetteiForm_, &TIroSetteiForm::CentreLineHiddenChanged, this,
                &TForm1::SetCentreLineHidden);
    }
    return iroSetteiForm_;
}

TVersionForm* TForm1::VersionForm() {
    if (!versionForm_) versionForm_ = new TVersionForm(this);
    return versionForm_;
}

TFolderSetteiForm* TForm1::FolderSetteiForm() {
    if (!folderSetteiForm_) folderSetteiForm_ = new TFolderSetteiForm(*session_, this);
    return folderSetteiForm_;
}

TAllImageForm* TForm1::AllImageForm() {
    if (!allImageForm_) {
        allImageForm_ = new TAllImageForm(*session_, *view_, this);
        connect(allImageForm_, &TAllImageForm::HiddenDotKey, this, &TForm1::HiddenDotMClick);
    }
    return allImageForm_;
}

TSakuzuSetteiForm* TForm1::SakuzuSetteiForm() {
    if (!sakuzuSetteiForm_) {
        sakuzuSetteiForm_ = new TSakuzuSetteiForm(*session_, this);
        connect(sakuzuSetteiForm_, &TSakuzuSetteiForm::GridFunctionChanged, this,
                &TForm1::SetGridFunction);
        connect(sakuzuSetteiForm_, &TSakuzuSetteiForm::GridIntervalChanged, this,
                &TForm1::SetGridInterval);
    }
    return sakuzuSetteiForm_;
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // The whole-page window lets go of the view while the view still exists.
    if (allImageForm_) allImageForm_->hide();
    if (page_) page_->SetObserver(nullptr);
    if (view_) {
        view_->listener = nullptr;
        view_->underlays = nullptr;
        view_->ClearWholePage();
    }
}

void TForm1::ConnectToolWindow(TToolWindow& window) {
    connect(&window, &TToolWindow::PlacementWanted, this,
            [this, &window] { PlaceToolWindow(window); });
    connect(&window, &TToolWindow::BasicModeWanted, this, &TForm1::ReturnToBasicMode);
    connect(&window, &TToolWindow::OverwriteSaveWanted, this, &TForm1::VxoUwagakiMClick);
}

void TForm1::BuildLayout() {
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);

    // The tool panel: the tool buttons go here.
    auto* toolPanel = new QFrame(central);
    toolPanel->setObjectName(QStringLiteral("Panel4"));
    toolPanel->setFrameShape(QFrame::StyledPanel);
    // As wide as its blocks of buttons.
    toolPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    panel4_ = toolPanel;
    row->addWidget(panel4_);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    row->addLayout(right, 1);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(6);
    right->addLayout(strip);

    bgBairituCB_ = new EvenDigitsComboBox(central);
    bgBairituCB_->setObjectName(QStringLiteral("BGBairituCB"));
    bgBairituCB_->setToolTip(QStringLiteral("Zoom"));
    for (int i = 0; i < kZoomItemCount; ++i) {
        const int percent = 50 + 5 * i;
        QString text = FullWidthNumber(percent) + QStringLiteral(" %");
        if (percent < 100) text.prepend(QChar(0x3000));
        bgBairituCB_->addItem(text);
    }
    strip->addWidget(bgBairituCB_);

    gridFunctionCB_ = new QComboBox(central);
    gridFunctionCB_->setObjectName(QStringLiteral("GridFunctionCB"));
    gridFunctionCB_->setToolTip(QStringLiteral("Grid function"));
    gridFunctionCB_->addItems(
        {QStringLiteral("Grid ON"), QStringLiteral("Display only"), QStringLiteral("Grid OFF")});
    strip->addWidget(gridFunctionCB_);

    gridKankakuCB_ = new EvenDigitsComboBox(central);
    gridKankakuCB_->setObjectName(QStringLiteral("GridKankakuCB"));
    gridKankakuCB_->setToolTip(QStringLiteral("Grid interval"));
    for (int interval = 3; interval <= 45; ++interval) {
        gridKankakuCB_->addItem(FullWidthNumber(interval));
    }
    strip->addWidget(gridKankakuCB_);

    henkouP_ = new QLabel(QStringLiteral("Modified"), central);
    henkouP_->setObjectName(QStringLiteral("HenkouP"));
    henkouP_->setFrameShape(QFrame::Panel);
    henkouP_->setFrameShadow(QFrame::Sunken);
    henkouP_->setAlignment(Qt::AlignCenter);
    // Showing and hiding the panel must not move the other controls.
    QSizePolicy keep = henkouP_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    henkouP_->setSizePolicy(keep);
    henkouP_->hide();
    strip->addWidget(henkouP_);
    strip->addStretch(1);

    memo1_ = new FocusHolder(central);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    strip->addWidget(memo1_);

    pageControl_ = new QTabWidget(central);
    pageControl_->setObjectName(QStringLiteral("PageControl"));
    // The sheets of the two page tabs (put into their tabs at the end of the constructor).
    auto makeSheet = [this](const QString& name, QScrollArea*& box, PageImageWidget*& image) {
        auto* sheet = new QWidget(pageControl_);
        sheet->setObjectName(name);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        box = new QScrollArea(sheet);
        box->setWidgetResizable(false);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image = new PageImageWidget;
        image->onMouseDown = [this](QMouseEvent* e) { Image1MouseDown(e); };
        image->onMouseMove = [this](QMouseEvent* e) { Image1MouseMove(e); };
        image->onMouseUp = [this](QMouseEvent* e) { Image1MouseUp(e); };
        image->onLeave = [this] { Image1MouseLeave(); };
        box->setWidget(image);
        layout->addWidget(box);
    };
    makeSheet(QStringLiteral("TabSheet1"), scrollBox2_, portraitImage_);
    makeSheet(QStringLiteral("TabSheet2"), scrollBox3_, landscapeImage_);
    scrollBox2_->setObjectName(QStringLiteral("ScrollBox2"));
    scrollBox3_->setObjectName(QStringLiteral("ScrollBox3"));
    right->addWidget(pageControl_, 1);

    setCentralWidget(central);

    connect(bgBairituCB_, &QComboBox::currentIndexChanged, this, [this] { BGBairituCBChange(); });
    connect(gridFunctionCB_, &QComboBox::currentIndexChanged, this,
            [this] { GridFunctionCBChange(); });
    connect(gridKankakuCB_, &QComboBox::currentIndexChanged, this,
            [this] { GridKankakuCBChange(); });
}

void TForm1::BuildStatusBar() {
    // Tool mode, pointer, prompt (sized for their texts once the modes exist).
    statusPanelRow_ = new StatusPanels(3, statusBar());
    statusPanelRow_->setObjectName(QStringLiteral("StatusPanels"));
    for (int i = 0; i < 3; ++i) statusPanels_[i] = statusPanelRow_->Panel(i);
    statusBar()->addWidget(statusPanelRow_, 1);
    // A message takes the panels' place. The status bar hides them itself only for a while:
    // it shows them again when it lays itself out anew, under the message.
    connect(statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& message) { statusPanelRow_->setVisible(message.isEmpty()); });
    statusBar()->setSizeGripEnabled(true);
}

void TForm1::BuildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = bar->addMenu(QStringLiteral("  File(&1) "));
    QAction* sinki =
        item(file, QStringLiteral("Create a sVXO-file(&1)"), [this] { VxoSinkiMClick(); });
    sinki->setObjectName(QStringLiteral("VxoSinkiM"));
    QAction* open = item(file, QStringLiteral("Open a sVXO-file(&2)"), [this] { VxoOpenMClick(); });
    open->setObjectName(QStringLiteral("VxoOpenM"));
    QMenu* history = file->addMenu(QStringLiteral("Open a sVXO-file from the history(&3)"));
    for (int i = 0; i < 8; ++i) {
        rirekiM_[i] = item(history, QString(), [this, i] { RirekiEMClick(i); });
        rirekiM_[i]->setObjectName(QStringLiteral("RirekiE%1M").arg(i));
    }
    QAction* sample =
        item(file, QStringLiteral("New from a sample…(&C)"), [this] { SampleNewMClick(); });
    sample->setObjectName(QStringLiteral("SampleNewM"));
    b5a4KirikaeM_ =
        item(file, QStringLiteral("Change the size of paper(&4)"), [this] { B5A4KirikaeMClick(); });
    b5a4KirikaeM_->setObjectName(QStringLiteral("B5A4KirikaeM"));
    file->addSeparator();
    vxoUwagakiM_ = item(file, QStringLiteral("Overwrite save[F10、Ctrl+S](&6)"),
                        [this] { VxoUwagakiMClick(); });
    vxoUwagakiM_->setObjectName(QStringLiteral("VxoUwagakiM"));
    QAction* hozon =
        item(file, QStringLiteral("Save after naming(&7)"), [this] { VxoHozonMClick(); });
    hozon->setObjectName(QStringLiteral("VxoHozonM"));
    file->addSeparator();
    item(file, QStringLiteral("Exit after overwrite save(&A)"), [this] { Hozon_ShuuryouMClick(); });
    QAction* exit = item(file, QStringLiteral("Exit(&B)"), [this] { Exit1Click(); });
    exit->setObjectName(QStringLiteral("Exit1"));

    QMenu* edit = bar->addMenu(QStringLiteral("  Edit(&2) "));
    modosuM_ = item(edit, QStringLiteral("Undo [BackSpace](&1)"), [this] { ModosuMClick(); });
    modosuM_->setObjectName(QStringLiteral("ModosuM"));
    yarinaosiM_ =
        item(edit, QStringLiteral("Redo [Shift＋BackSpace](&2)"), [this] { YarinaosiMClick(); });
    yarinaosiM_->setObjectName(QStringLiteral("YarinaosiM"));

    QMenu* display = bar->addMenu(QStringLiteral("  Display(&7) "));
    allImageM_ = item(display, QStringLiteral("Display the image of entire area or not(&1)"),
                      [this] { AllImageMClick(); });
    gridM_ = item(display, QStringLiteral("Grid ON/Display only/OFF [F1] (&2)"),
                  [this] { GridMClick(); });
    centerLineM_ = item(display, QStringLiteral("Display the center line or not [F2] (&3)"),
                        [this] { CenterLineMClick(); });
    hiddenDotM_ = item(display, QStringLiteral("Display hidden dots or not [F3] (&4)"),
                       [this] { HiddenDotMClick(); });
    tenjiCellM_ =
        item(display, QStringLiteral("Display dot-represented cells of Braille or not [F6] (&5)"),
             [this] { TenjiCellMClick(); });
    // These keep their captions: a check mark says whether the display is on.
    allImageM_->setObjectName(QStringLiteral("AllImageM"));
    gridM_->setObjectName(QStringLiteral("GridM"));
    centerLineM_->setObjectName(QStringLiteral("ChuusinsenM"));
    hiddenDotM_->setObjectName(QStringLiteral("HiddenDotM"));
    tenjiCellM_->setObjectName(QStringLiteral("TenjiGuidoHyoujiM"));
    for (QAction* action : {allImageM_, gridM_, centerLineM_, hiddenDotM_, tenjiCellM_}) {
        action->setCheckable(true);
    }
    connect(display, &QMenu::aboutToShow, this, [this] { ShowDisplayChecks(); });

    QMenu* settingsMenu = bar->addMenu(QStringLiteral("  Settings(&9) "));
    item(settingsMenu, QStringLiteral("Drawing(&1)"), [this] { SakuzuSetteiMClick(); });
    item(settingsMenu, QStringLiteral("Screen(&2)"), [this] { IroSetteiMClick(); });
    item(settingsMenu, QStringLiteral("File-folder(&3)"), [this] { FolderSetteiMClick(); });

    BuildHelpMenu(*bar->addMenu(QStringLiteral("  Help(&H) ")));
}

void TForm1::ApplySettingsToView() {
    view_->colours = ViewColoursFrom(settings);
    ViewFlags& flags = view_->flags;
    flags.centreLineHidden = settings.view.centreLineHidden != 0;
    flags.gridFunction = std::clamp(settings.grid.function, 0, 2);
    flags.gridInterval = std::clamp(settings.grid.interval, 3, 45);
    flags.showHidden = true;
    flags.brailleGuide = false;
    const QSignalBlocker blockZoom(bgBairituCB_);
    const QSignalBlocker blockFunction(gridFunctionCB_);
    const QSignalBlocker blockInterval(gridKankakuCB_);
    bgBairituCB_->setCurrentIndex(view_->ZoomIndex());
    gridFunctionCB_->setCurrentIndex(flags.gridFunction);
    gridKankakuCB_->setCurrentIndex(flags.gridInterval - 3);
}

const QWidget* TForm1::PageArea() const { return pageControl_; }

PageImageWidget* TForm1::PageImageOf(bool landscape) const {
    return landscape ? landscapeImage_ : portraitImage_;
}

void TForm1::FocusMemo() {
    // While braille is written, its input box holds the focus.
    if (session_->toolMode != ToolModeId::BrailleWriting) {
        memo1_->setFocus();
    } else if (tenjiKakikomiForm_ && tenjiKakikomiForm_->isVisible()) {
        tenjiKakikomiForm_->FocusInputBox();
    }
}

void TForm1::FormActivate() {
    if (commandLineFlag_) {
        commandLineFlag_ = false;
        // A mark set given to the editor (its menu entry opens them) goes to the mark editor.
        if (QFileInfo(commandLinePath_).suffix().compare(QStringLiteral("stzk"),
                                                         Qt::CaseInsensitive) == 0) {
            TenzuKigouSakuseiForm()->AskWithSet(commandLinePath_);
        } else {
            OpenByPath(commandLinePath_);
        }
    }
    keyRefreshCounters_ = {0, 0, 0};
    FocusMemo();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstStart_) {
        firstStart_ = false;
        ShowWholePage();
    }
    if (!startNote_.isEmpty()) statusBar()->showMessage(std::exchange(startNote_, {}), 20000);
    // Without a window manager the window may never be activated: open the command-line
    // document once the window is up all the same.
    if (commandLineFlag_) {
        QTimer::singleShot(0, this, [this] {
            if (commandLineFlag_) FormActivate();
        });
    }
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) paths << url.toLocalFile();
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    DropFiles(paths);
}

void TForm1::DropFiles(const QStringList& paths) {
    // Only the first of several dropped files is opened.
    if (!paths.isEmpty()) OpenByPath(paths.first());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pageControl_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // The page area changed (the window's size, or the status bar's rows): the tool
        // windows stay on it.
        PlaceShownToolWindows();
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The desktop's usual keys belong to the main window: in the tool windows a key such
        // as Ctrl+V stays the key it was (the braille input box's own, say).
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() != this &&
            IsStandardShortcut(*static_cast<QKeyEvent*>(event)))
            event->accept();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    return event->type() == QEvent::KeyPress ? FormKeyDown(key) : FormKeyUp(key);
}

bool TForm1::FormKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (ToolKeyDown(event)) return true;
    switch (event->key()) {
        case Qt::Key_Escape:
            if (session_->toolMode != settings.drawing.basicMode) {
                pointerX_ = pointerY_ = -100;
                ReturnToBasicMode();
            } else if (AppDialogs().Message(this, QStringLiteral(" Finish 'Vixo NQ'?      "),
                                            QStringLiteral("Attention"), Dialogs::Icon::Question,
                                            Dialogs::Yes | Dialogs::No) == Dialogs::Yes) {
                close();
            }
            return true;
        case Qt::Key_F1:
            SetGridFunction((view_->flags.gridFunction + 1) % 3);
            return true;
        case Qt::Key_F2:
            view_->flags.centreLineHidden = !view_->flags.centreLineHidden;
            RefreshView();
            return true;
        case Qt::Key_F3:
            view_->flags.showHidden = !view_->flags.showHidden;
            RefreshView();
            return true;
        case Qt::Key_F6:
            if (session_->toolMode == ToolModeId::BrailleWriting &&
                view_->flags.brailleStandardPosition)
                return true;
            ToggleBrailleGuide();
            return true;
        case Qt::Key_F7:
            TenjiWakuKey();
            return true;
        case Qt::Key_F8:
            SumiyakuHyoujiMClick();
            return true;
        case Qt::Key_F10:
            // The keys save silently; a failure shows in the title and panel staying as they were.
            session_->OverwriteSave();
            RefreshView();
            return true;
        case Qt::Key_F11:
            AllImageMClick();
            RefreshView();
            return true;
        case Qt::Key_Insert:
            UnderlayInsertKey();
            return true;
        case Qt::Key_S:
            if (!(mods & Qt::ControlModifier)) return false;
            session_->OverwriteSave();
            RefreshView();
            return true;
        case Qt::Key_Backspace:
            if (mods & Qt::ShiftModifier) {
                if (session_->tool.clickState == 0 && !backSpaceGuard_) {
                    backSpaceGuard_ = true;
                    YarinaosiMClick();
                }
            } else if (!backSpaceGuard_) {
                backSpaceGuard_ = true;
                ModosuMClick();
            }
            return true;
        default:
            return false;
    }
}

bool TForm1::FormKeyUp(QKeyEvent* event) {
    // Auto-repeat sends releases too: only the real release ends the guard.
    if (event->key() == Qt::Key_Backspace && !event->isAutoRepeat()) {
        backSpaceGuard_ = false;
        return true;
    }
    return ToolKeyUp(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!closeWithoutAsking_ && !AskSaveQuestion()) {
        event->ignore();
        return;
    }
    closeWithoutAsking_ = false;
    settings.view.landscape = view_->Landscape() ? 1 : 0;
    StoreWindowGeometry();
    settings.view.zoomIndex = view_->ZoomIndex();
    settings.drawing.paper = page_->GetPaper() == Paper::A4 ? 1 : 0;
    // A whole-page window never shown this run keeps the place stored by an earlier one.
    if (allImageForm_) allImageForm_->StoreGeometry();
    StoreUnderlays();
    // A settings file that cannot be written is skipped, as a missing one is at start.
    WriteSettingsFile(settings, SettingsFilePath());
    // The snapshots belong to this run only.
    session_->CloseUndo();
    if (allImageForm_) allImageForm_->hide();
    if (vxoFilesForm_) vxoFilesForm_->hide();
    if (fromFolderForm_) fromFolderForm_->hide();
    event->accept();
}

void TForm1::PageImageChanged(const QRect& area) {
    PageImageOf(view_->Landscape())->update(area);
    if (area == view_->PageImage().rect()) {
        ToolPreviewLost();
        ReferenceRecomposed();
    }
}

void TForm1::PageImageRecreated() {
    portraitImage_->SetImage(&view_->PageImage());
    landscapeImage_->SetImage(&view_->PageImage());
    for (QScrollArea* box : {scrollBox2_, scrollBox3_}) {
        box->horizontalScrollBar()->setValue(0);
        box->verticalScrollBar()->setValue(0);
    }
    b5a4KirikaeM_->setText(page_->GetPaper() == Paper::B5
                               ? QStringLiteral("Change the size of paper(B5-->A4)(&4)")
                               : QStringLiteral("Change the size of paper(A4-->B5)(&4)"));
}

void TForm1::WholePageChanged() {
    if (allImageForm_) allImageForm_->ImageChanged();
}

void TForm1::ModifiedPanelChanged(bool shown) { henkouP_->setVisible(shown); }
