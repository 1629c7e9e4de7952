/*
 * Main converter window. It opens a picture or SVG drawing, shows the picture scaled by the ratio,
 * and lets the user set a paper-shaped area on it. It converts that area into a dotted figure,
 * then saves, copies or prints the result. In OpenPicture the original goes to image0_ and the
 * scaled copy to image1_, and selector_ is set up from the orientation and paper buttons. Mouse
 * and radio handlers change selector_ and redraw its rectangle. JikkouSBClick dispatches on
 * sourceMode_ to a conversion in analysis_, and ConversionFinished shows the result. commands_
 * holds which commands are allowed, and ApplyCommandState must follow every change to it. Side
 * windows are created on first use and closed with this one.
 */
#include "Kelmomain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "Byougaunit.h"
#include "Dialogs.h"
#include "DrawnIcon.h"
#include "Framed.h"
#include "KelmoOutput.h"
#include "KelmoPicture.h"
#include "KelmoPictureView.h"
#include "Kelmohelp.h"
#include "Mojishori.h"
#include "Named.h"
#include "Paths.h"
#include "StatusPanels.h"
#include "Tenjiprint.h"
#include "Testunit.h"
#include "Wait.h"
#include "WindowPlacement.h"

using namespace vixo;

namespace {

// The tool panel reads its choices back by index, not by text, so the order of the items given
// here carries their meaning.
QComboBox* MakeCombo(QWidget* parent, const QStringList& items, int start, const char* name) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->addItems(items);
    combo->setCurrentIndex(start);
    return combo;
}

// A caption over its control, as in the tool panel's columns.
QWidget* Labelled(QWidget* parent, const QString& caption, QWidget* control) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* label = new QLabel(caption, box);
    layout->addWidget(label);
    layout->addWidget(control);
    return box;
}

// The constructor also formats these with 9999 x 9999 to size the status panels for the widest
// four-digit values.
QString SpecifiedText(int w, int h) {
    return QStringLiteral("Specified : W=%1 x H=%2").arg(w).arg(h);
}

QString OriginalText(int w, int h) {
    return QStringLiteral("Original : W=%1 x H=%2").arg(w).arg(h);
}

// The icon with a faint picture for the disabled state: some themes draw a disabled dark
// symbol nearly as dark as an enabled one.
QIcon WithFaintDisabled(const QIcon& icon, const QSize& size) {
    // The faint copy takes the normal pixmap's size and device pixel ratio, so the two states line
    // up on high-DPI screens.
    const QPixmap normal = icon.pixmap(size);
    QPixmap faint(normal.size());
    faint.setDevicePixelRatio(normal.devicePixelRatio());
    faint.fill(Qt::transparent);
    QPainter painter(&faint);
    // The disabled picture is the normal one drawn at 30% opacity onto a transparent pixmap.
    painter.setOpacity(0.3);
    painter.drawPixmap(0, 0, normal);
    painter.end();
    QIcon result;
    result.addPixmap(normal, QIcon::Normal);
    result.addPixmap(faint, QIcon::Disabled);
    return result;
}

}  // namespace

TKelmoForm::TKelmoForm(QWidget* parent) : QMainWindow(parent) {
    // Every window of the program opens with its title bar on the screen.
    InstallOnScreenGuard();
    setWindowTitle(KelmoStartCaption());
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildToolPanel());

    // Presses and moves on the view go to handlers that compare the coordinates with the shown
    // picture's size and pass them on to the area selector.
    image1_ = Named(new KelmoPictureView, "Image1");
    connect(image1_, &KelmoPictureView::MouseDown, this, &TKelmoForm::Image1MouseDown);
    connect(image1_, &KelmoPictureView::MouseMove, this, &TKelmoForm::Image1MouseMove);
    scrollBox1_ = Named(FramedScrollBox(image1_, central), "ScrollBox1");
    resultImage_ = Named(new QLabel, "ResultImage");
    resultImage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox2_ = Named(FramedScrollBox(resultImage_, central), "ScrollBox2");
    layout->addWidget(scrollBox1_, 1);
    layout->addWidget(scrollBox2_, 1);
    // Both views start hidden; the filler, with stretch 1, takes their space until the first
    // ShowPictureView call hides it.
    scrollBox1_->hide();
    scrollBox2_->hide();
    auto* filler = new QWidget(central);
    filler->setObjectName(QStringLiteral("EmptyView"));
    layout->addWidget(filler, 1);
    setCentralWidget(central);

    // Source size, area size, prompts: each as wide as its texts in the font at hand (the
    // form's widths at the least); the prompt panel wraps below the others when the window
    // is narrow.
    auto* panels = new StatusPanels(3, statusBar());
    panels->setObjectName(QStringLiteral("StatusPanels"));
    for (int i = 0; i < 3; ++i) statusPanel_[i] = panels->Panel(i);
    panels->FitTexts(0, {OriginalText(9999, 9999)}, 150);
    panels->FitTexts(1, {SpecifiedText(9999, 9999)}, 150);
    panels->FitTexts(2,
                     {QString::fromLatin1(kStatusStart), QString::fromLatin1(kStatusSpecify),
                      QString::fromLatin1(kStatusConverted)},
                     50);
    statusBar()->addWidget(panels, 1);
    statusPanel_[2]->setText(QString::fromLatin1(kStatusStart));

    // One wait and progress object serves this window's conversions and the test form, which
    // receives it by reference.
    wait_ = std::make_unique<WaitProgress>(this);
    BuildSources();
    BuildHelpMenu();

    // The starting values of the command flags decide what is enabled before any picture is
    // opened.
    ApplyCommandState();
    // The area under the menu bar and above the status bar gets 877 x 433, whatever height the two
    // bars need in the current font and style.
    resize(877, 433 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // Centred by the frame, within the part of the screen windows may use.
    const QRect area = AvailableArea(this);
    QRect frame = FrameRect(this);
    // After centring, FitInside keeps the frame within the available area when the window is
    // larger than that area.
    frame.moveCenter(area.center());
    SetFrameGeometry(this, FitInside(frame, area));
}

TKelmoForm::~TKelmoForm() = default;

// Only the actions that ApplyCommandState enables and disables are kept in members; Open and Exit
// are not switched there.
void TKelmoForm::BuildMenus() {
    QMenu* fileM = Named(menuBar()->addMenu(QStringLiteral(" File (&F) ")), "FileM");
    fileM_ = fileM;
    QAction* gazouM =
        Named(fileM->addAction(QString::fromUtf8("Open a graphics file (bmp , jpeg) (&1)\u3000")),
              "GazouM");
    saveM_ =
        Named(fileM->addAction(QStringLiteral("Save after naming as a sVXO-file (&4)")), "SaveM");
    clipM_ =
        Named(fileM->addAction(QStringLiteral("Save to the clipboard of 'VIXO_NQ' (&5)")), "ClipM");
    aepM_ = Named(fileM->addAction(QStringLiteral("3D-Print (&6)")), "AepM");
    fileM->addSeparator();
    QAction* n6 = Named(fileM->addAction(QStringLiteral("Exit (&7)")), "N6");
    connect(gazouM, &QAction::triggered, this, &TKelmoForm::GazouMClick);
    connect(saveM_, &QAction::triggered, this, &TKelmoForm::SaveMClick);
    connect(clipM_, &QAction::triggered, this, &TKelmoForm::ClipMClick);
    connect(aepM_, &QAction::triggered, this, &TKelmoForm::AepMClick);
    connect(n6, &QAction::triggered, this, &QWidget::close);

    // The three Execute items pass the index of the matching type-combo item (0, 1, 2) to
    // TypeItemClick.
    jikkouM_ = Named(menuBar()->addMenu(QStringLiteral("  Execute (&D) ")), "JikkouM");
    QAction* n1 = Named(jikkouM_->addAction(QStringLiteral("Line + Shape (&1)")), "N1");
    QAction* n21 = Named(jikkouM_->addAction(QStringLiteral("Line + Shape + Surface (&2)")), "N21");
    QAction* n31 = Named(jikkouM_->addAction(QStringLiteral("Line + Surface (&3)")), "N31");
    connect(n1, &QAction::triggered, this, [this] { TypeItemClick(0); });
    connect(n21, &QAction::triggered, this, [this] { TypeItemClick(1); });
    connect(n31, &QAction::triggered, this, [this] { TypeItemClick(2); });

    // Screen is a bare action on the menu bar, not a menu; triggering it switches between the
    // picture view and the result view.
    gamenM_ = Named(menuBar()->addAction(QStringLiteral("  Screen (&G) ")), "GamenM");
    connect(gamenM_, &QAction::triggered, this, &TKelmoForm::GamenMClick);
}

QWidget* TKelmoForm::BuildToolPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ToolPanel"));
    panel->setFixedHeight(48);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);

    // Each button is appended to the row as it is made, so the order of the calls below is the
    // order on screen.
    auto button = [panel, row](QStyle::StandardPixmap icon, const QString& hint, const char* name) {
        auto* b = Named(new QToolButton(panel), name);
        b->setIconSize(QSize(24, 24));
        // Read from the style's pictures when first shown (reading them takes a sixth of the
        // start-up otherwise).
        b->setIcon(LazyIcon(b->iconSize(), [icon, size = b->iconSize()] {
            // The lambda captures the icon id and the size by value because it runs after this
            // function has returned.
            return WithFaintDisabled(QApplication::style()->standardIcon(icon), size);
        }));
        b->setAutoRaise(true);
        b->setToolTip(hint);
        row->addWidget(b);
        return b;
    };
    QToolButton* gazoSB = button(QStyle::SP_DialogOpenButton,
                                 QStringLiteral("Open a graphics file ( bmp , jpeg )"), "GazoSB");
    gazoSB_ = gazoSB;
    saveSB_ =
        button(QStyle::SP_DialogSaveButton, QStringLiteral("Save data as a sVXO-file"), "SaveSB");
    clipSB_ = button(QStyle::SP_ArrowForward,
                     QStringLiteral("Save data to the clipboard of 'VIXO NQ'"), "ClipSB");
    aepSB_ = button(QStyle::SP_DriveHDIcon, QStringLiteral("Execute to 3D-Print"), "AepSB");
    row->addSpacing(4);
    jikkouSB_ =
        button(QStyle::SP_MediaPlay,
               QStringLiteral("Execute to convert the picture into dotted figure"), "JikkouSB");
    connect(gazoSB, &QToolButton::clicked, this, &TKelmoForm::GazouMClick);
    connect(saveSB_, &QToolButton::clicked, this, &TKelmoForm::SaveMClick);
    connect(clipSB_, &QToolButton::clicked, this, &TKelmoForm::ClipMClick);
    connect(aepSB_, &QToolButton::clicked, this, &TKelmoForm::AepMClick);
    connect(jikkouSB_, &QToolButton::clicked, this, &TKelmoForm::JikkouSBClick);
    row->addSpacing(4);

    // Defaults: type 1 (Line + Shape + Surface), sensitivity index 3, interval index 2 (which
    // ReadSettings turns into 6), dot kind 1 (M-size).
    wakuCB_ =
        MakeCombo(panel, {"Line + Shape", "Line + Shape + Surface", "Line + Surface"}, 1, "WakuCB");
    kandoCB_ = MakeCombo(panel, {" 1", " 2", " 3", " 4", " 5", " 6", " 7"}, 3, "KandoCB");
    dotIntervalCB_ = MakeCombo(panel, {" 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12"}, 2,
                               "DotIntervalCB");
    tenshuCB_ =
        MakeCombo(panel, {"S-size", "M-size", "L-size", "LL-size", "Hidden dot"}, 1, "TenshuCB");
    // The ratio runs from 30 to 300 in steps of 10 and starts at 100; BairituEChange and
    // GamenMClick check the same range again.
    bairituUD_ = Named(new QSpinBox(panel), "BairituUD");
    bairituUD_->setRange(30, 300);
    bairituUD_->setSingleStep(10);
    bairituUD_->setValue(100);
    row->addWidget(Labelled(panel, QStringLiteral("Type"), wakuCB_));
    row->addWidget(Labelled(panel, QStringLiteral("Sensitivity"), kandoCB_));
    row->addWidget(Labelled(panel, QStringLiteral("Interval"), dotIntervalCB_));
    row->addWidget(Labelled(panel, QStringLiteral("Kind of dot"), tenshuCB_));
    row->addWidget(Labelled(panel, QStringLiteral("Ratio"), bairituUD_));
    // currentIndexChanged also fires when code sets the index. For that reason SetTypeSelector
    // blocks the combo's signals while it sets it.
    connect(wakuCB_, &QComboBox::currentIndexChanged, this, &TKelmoForm::SetTypeSelector);
    connect(tenshuCB_, &QComboBox::currentIndexChanged, this, &TKelmoForm::TenshuCBChange);
    connect(bairituUD_, &QSpinBox::valueChanged, this, &TKelmoForm::BairituEChange);

    // Orientation and paper as two compact rows, so that the panel fits the window's width.
    auto* radios = new QWidget(panel);
    auto* grid = new QGridLayout(radios);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    tateRB_ = Named(new QRadioButton(QStringLiteral("Portrait"), radios), "TateRB");
    yokoRB_ = Named(new QRadioButton(QStringLiteral("Landscape"), radios), "YokoRB");
    b5RB_ = Named(new QRadioButton(QStringLiteral("B5"), radios), "B5RB");
    a4RB_ = Named(new QRadioButton(QStringLiteral("A4"), radios), "A4RB");
    grid->addWidget(new QLabel(QStringLiteral("Orientation"), radios), 0, 0);
    grid->addWidget(tateRB_, 0, 1);
    grid->addWidget(yokoRB_, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Size of paper"), radios), 1, 0);
    grid->addWidget(b5RB_, 1, 1);
    grid->addWidget(a4RB_, 1, 2);
    // Each pair gets its own group. Orientation and paper are then exclusive within their pair but
    // independent of each other. All four buttons share one parent, and without the groups Qt's
    // auto-exclusivity would let only one of the four be checked.
    for (auto [first, second] : {std::pair{tateRB_, yokoRB_}, std::pair{b5RB_, a4RB_}}) {
        auto* buttons = new QButtonGroup(radios);
        buttons->addButton(first);
        buttons->addButton(second);
    }
    row->addWidget(radios);
    // These are checked before the handlers are connected, and setChecked does not emit clicked.
    // The defaults therefore reach the selector only when OpenPicture reads them.
    tateRB_->setChecked(true);
    a4RB_->setChecked(true);
    // clicked, not toggled: each handler runs once, for the button the user clicked, and not for
    // the button that becomes unchecked.
    connect(tateRB_, &QRadioButton::clicked, this, &TKelmoForm::TateRBClick);
    connect(yokoRB_, &QRadioButton::clicked, this, &TKelmoForm::YokoRBClick);
    connect(b5RB_, &QRadioButton::clicked, this, &TKelmoForm::B5RBClick);
    connect(a4RB_, &QRadioButton::clicked, this, &TKelmoForm::A4RBClick);
    row->addStretch(1);
    return panel;
}

// Each flag drives both copies of its command, the menu item and the tool button. The save flag
// governs the sVXO save and the clipboard alike, and Screen has only its menu action.
void TKelmoForm::ApplyCommandState() {
    jikkouM_->setEnabled(commands_.execute);
    jikkouSB_->setEnabled(commands_.execute);
    saveM_->setEnabled(commands_.save);
    saveSB_->setEnabled(commands_.save);
    clipM_->setEnabled(commands_.save);
    clipSB_->setEnabled(commands_.save);
    aepM_->setEnabled(commands_.print);
    aepSB_->setEnabled(commands_.print);
    gamenM_->setEnabled(commands_.screen);
}

// std::max turns a combo with no current item (-1) into index 0. The interval holds the spacing
// itself, not the index: index 2 gives 2 + 4 = 6, matching the item text " 6". Landscape is read
// as "portrait not checked", which relies on the group keeping one of the pair checked.
KelmoSettings TKelmoForm::ReadSettings() const {
    KelmoSettings settings;
    settings.type = std::max(0, wakuCB_->currentIndex());
    settings.sensitivity = std::max(0, kandoCB_->currentIndex());
    settings.interval = std::max(0, dotIntervalCB_->currentIndex()) + 4;
    settings.kindItem = std::max(0, tenshuCB_->currentIndex());
    settings.b5 = b5RB_->isChecked();
    settings.landscape = !tateRB_->isChecked();
    return settings;
}

// isHidden reflects the scroll box's own hidden flag, so these answers hold even while the main
// window itself is hidden or minimised.
bool TKelmoForm::PictureViewShown() const { return !scrollBox1_->isHidden(); }
bool TKelmoForm::ResultViewShown() const { return !scrollBox2_->isHidden(); }

// The two views are exclusive: true shows the picture view, false the result view.
void TKelmoForm::ShowPictureView(bool picture) {
    scrollBox1_->setVisible(picture);
    scrollBox2_->setVisible(!picture);
    if (QWidget* filler = centralWidget()->findChild<QWidget*>(QStringLiteral("EmptyView"))) {
        filler->hide();
    }
}

void TKelmoForm::ShowAreaSize() {
    statusPanel_[1]->setText(SpecifiedText(selector_.ShownWidth(), selector_.ShownHeight()));
}

// GamenMClick restores these when it returns to the picture view: the window size, and the picture
// view's scroll position.
void TKelmoForm::StoreViewGeometry() {
    savedSize_ = size();
    savedScrollX_ = scrollBox1_->horizontalScrollBar()->value();
    savedScrollY_ = scrollBox1_->verticalScrollBar()->value();
}

// Side windows tied to the previous result are hidden before the dialog opens. An empty path means
// the dialog was cancelled, and the window stays as it was. The dialog starts in the last
// picture's folder, or in the home folder before any picture.
void TKelmoForm::GazouMClick() {
    if (testForm_ && testForm_->isVisible()) testForm_->hide();
    if (byougaForm_ && byougaForm_->isVisible()) byougaForm_->hide();
    const QString path = AppDialogs().OpenFile(
        this, QStringLiteral("Open a graphics file"),
        pictureFolder_.isEmpty() ? QDir::homePath() : pictureFolder_, QString(),
        QStringLiteral("Graphics file (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG|"
                       "SVG drawing (*.svg)|*.SVG|"
                       "Other pictures|*.PNG;*.GIF;*.TIF;*.TIFF;*.WEBP;*.PBM;*.PGM;*.PPM|"
                       "All files (*.*)|*.*"));
    if (path.isEmpty()) return;
    OpenPicture(path);
}

void TKelmoForm::OpenPicture(const QString& path) {
    // These are hidden here too because OpenPicture can be called without going through the file
    // dialog.
    if (testForm_ && testForm_->isVisible()) testForm_->hide();
    if (byougaForm_ && byougaForm_->isVisible()) byougaForm_->hide();
    // The suffix is compared without regard to case, so both .svg and .SVG take the drawing path.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        OpenSvgDrawing(path);
        return;
    }
    QImage picture;
    QString error;
    // A file that cannot be read leaves the window as it was.
    if (!LoadConverterPicture(path, picture, error)) {
        AppDialogs().Attention(this, error);
        return;
    }
    QString tooLarge;
    // The picture is scaled to the current ratio before anything in the form changes. A null
    // result leaves the old picture in place and shows tooLarge's message when it has one,
    // otherwise the too-small text.
    const QImage shown = ScalePicture(picture, bairituUD_->value(), &tooLarge);
    if (shown.isNull()) {
        AppDialogs().Attention(this, !tooLarge.isEmpty()
                                         ? tooLarge
                                         : QStringLiteral("The picture is too small to be shown "
                                                          "at this ratio."));
        return;
    }
    // Only once the scaled picture exists does the form take it over: its folder for the next
    // dialog, the original in image0_, and the ratio it is shown at in shownRatio_.
    pictureFolder_ = QFileInfo(path).absolutePath();
    statusPanel_[0]->clear();
    statusPanel_[1]->clear();
    image0_ = picture;
    image1_->SetPicture(shown);
    shownRatio_ = bairituUD_->value();
    // The Original panel gets the width and height of the scaled picture as shown.
    statusPanel_[0]->setText(OriginalText(shown.width(), shown.height()));
    // The selector takes the radio buttons' current orientation and paper first, then the shown
    // size. Its corners are then drawn on the view.
    selector_.SetLandscape(!tateRB_->isChecked());
    selector_.SetPaper(b5RB_->isChecked());
    selector_.OpenPicture(shown.width(), shown.height());
    ShowAreaSize();
    image1_->SetRectangle(selector_.Corners());
    ShowPictureView(true);
    captionBase_ = KelmoPictureCaption(QFileInfo(path).fileName());
    setWindowTitle(captionBase_);
    commands_.PictureOpened();
    ApplyCommandState();
    statusPanel_[2]->setText(QString::fromLatin1(kStatusSpecify));
    // 0 marks a raster picture as the source; JikkouSBClick treats 1 as characters and 2 as a
    // drawing.
    sourceMode_ = 0;
}

// Left and right presses go to the selector, and other buttons are ignored. A false answer from
// the selector leaves the rectangle and the size panel as they were.
void TKelmoForm::Image1MouseDown(int x, int y, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        if (!selector_.LeftDown(x, y)) return;
    } else if (button == Qt::RightButton) {
        if (!selector_.RightDown(x, y)) return;
    } else {
        return;
    }
    image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

// Moves count only during a selector drag and only at points inside the shown picture, from 0 to
// width - 1 and height - 1. The size panel is refreshed even when Move reports no change.
void TKelmoForm::Image1MouseMove(int x, int y) {
    if (!selector_.Selecting()) return;
    if (x < 0 || y < 0 || x > image1_->Picture().width() - 1 ||
        y > image1_->Picture().height() - 1) {
        return;
    }
    if (selector_.Move(x, y)) image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

// Each paper and orientation handler redraws the rectangle only when the selector reports a
// change, but refreshes the size panel every time.
void TKelmoForm::B5RBClick() {
    if (selector_.SetPaper(true)) image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::A4RBClick() {
    if (selector_.SetPaper(false)) image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::TateRBClick() {
    if (selector_.SetLandscape(false)) image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::YokoRBClick() {
    if (selector_.SetLandscape(true)) image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

// Scaling always starts from the original in image0_, not from the shown copy, so successive ratio
// changes do not build on one another. Out-of-range values, a hidden picture view or no picture
// leave everything unchanged.
void TKelmoForm::BairituEChange(int value) {
    if (value < 30 || value > 300 || !PictureViewShown() || image0_.isNull()) return;
    QString tooLarge;
    const QImage shown = ScalePicture(image0_, value, &tooLarge);
    if (!tooLarge.isEmpty()) {
        // The ratio goes back to the one the picture is shown at.
        AppDialogs().Attention(this, tooLarge);
        // The blocker keeps setValue from calling this handler again with the restored value.
        QSignalBlocker block(bairituUD_);
        bairituUD_->setValue(shownRatio_);
        return;
    }
    if (shown.isNull()) return;
    image1_->SetPicture(shown);
    shownRatio_ = value;
    // The area follows the picture to its new size, and its corners are redrawn on the view.
    selector_.Rescale(shown.width(), shown.height(), true);
    image1_->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::TenshuCBChange(int index) {
    // The dot-kind number is not the item index. S, M, L, LL and Hidden map to 1, 2, 3, 5, 4, so
    // LL-size (index 3) gives 5 and Hidden dot (index 4) gives 4. Any other index resets the combo
    // to M-size, and that change comes back here with index 1, which sets 2.
    static constexpr int kNumbers[5] = {1, 2, 3, 5, 4};
    if (index < 0 || index > 4) {
        tenshuCB_->setCurrentIndex(1);
        return;
    }
    kindNumber_ = kNumbers[index];
}

// Keeps the type combo, the test form and the character form on one type; a negative index becomes
// 0. When the combo itself calls this, the index already matches, so it is not set again.
void TKelmoForm::SetTypeSelector(int index) {
    if (index < 0) index = 0;
    if (wakuCB_->currentIndex() != index) {
        QSignalBlocker block(wakuCB_);
        wakuCB_->setCurrentIndex(index);
    }
    if (testForm_) testForm_->SetType(index);
    if (mojiShoriForm_) mojiShoriForm_->SetType(index);
}

// A menu choice converts at once only for a picture (0) or characters (1). With a drawing or no
// source loaded, it only changes the type.
void TKelmoForm::TypeItemClick(int type) {
    SetTypeSelector(type);
    if (sourceMode_ == 0 || sourceMode_ == 1) JikkouSBClick();
}

void TKelmoForm::JikkouSBClick() {
    // The geometry is stored before any check, so even a run that is refused updates what
    // GamenMClick will restore.
    StoreViewGeometry();
    // Only a loaded source is ever converted.
    if (sourceMode_ < 0 || image1_->Picture().isNull()) return;
    if (sourceMode_ == 0) PictureConversion();
    if (sourceMode_ == 1) CharacterConversion();
    if (sourceMode_ == 2) DrawingConversion();
    // Without a result the window keeps its size. With one, the height becomes the area height
    // plus 180, capped at the available height: an area 300 high gives 480.
    if (!analysis_.HasResult()) return;
    ResizeKeepingFrame(
        this, {width(), std::min(analysis_.AreaHeight() + 180, AvailableArea(this).height())});
    KeepOnScreen(this);
}

// When the analysis returns false, the prompt panel stays cleared and the views stay as they were.
void TKelmoForm::PictureConversion() {
    statusPanel_[2]->clear();
    const KelmoSettings settings = ReadSettings();
    if (!analysis_.PictureConversion(image1_->Picture(), selector_.Area(), settings, wait_.get()))
        return;
    PrepareTestForm();
    ConversionFinished();
}

// Runs the analysis again from its treated-image stage with the settings now in the form; the test
// form's ConvertRequested triggers it.
void TKelmoForm::TreatImageConversion() {
    analysis_.RerunFromTreatImage(ReadSettings(), wait_.get());
    ConversionFinished();
}

// The test form is created once and parented to this window. It receives analysis_ and *wait_ by
// reference, and it reports type choices back through TypeChosen.
TTestForm* TKelmoForm::TestForm() {
    if (testForm_) return testForm_;
    testForm_ = new TTestForm(analysis_, *wait_, this);
    testForm_->SetType(wakuCB_->currentIndex());
    connect(testForm_, &TTestForm::TypeChosen, this, &TKelmoForm::SetTypeSelector);
    connect(testForm_, &TTestForm::ConvertRequested, this, &TKelmoForm::TreatImageConversion);
    return testForm_;
}

TTenjiPrintForm* TKelmoForm::TenjiPrintForm() {
    if (!tenjiPrintForm_) tenjiPrintForm_ = new TTenjiPrintForm(this);
    return tenjiPrintForm_;
}

// Hands the current sensitivity index to the test form, redraws its image, and places it sized to
// the analysed area.
void TKelmoForm::PrepareTestForm() {
    TestForm()->SetSensitivity(kandoCB_->currentIndex());
    testForm_->RefreshImage();
    PlaceSideWindow(testForm_, true);
}

// With fitToArea, the width is the larger of the size hint and the area width + 72 (472 when the
// area is 400 or narrower), capped at the screen width. The height is the area height + 123,
// capped 50 short of the screen height. For example, a 500 x 300 area with a smaller hint gives
// 572 x 423.
void TKelmoForm::PlaceSideWindow(QWidget* window, bool fitToArea) {
    const int w = analysis_.AreaWidth();
    const int h = analysis_.AreaHeight();
    const QRect room = AvailableArea(this);
    if (fitToArea) {
        const int width =
            std::min(std::max(window->sizeHint().width(), w > 400 ? w + 72 : 472), room.width());
        const int height = std::min(h + 123, room.height() - 50);
        window->resize(width, height);
    }
    // Beside the settings (type, sensitivity, interval), never over them, and if the screen
    // allows beside the result too: right of the result and below the settings, as the form
    // has it; else below the result, right of the window, or left of it.
    QWidget* settings = findChild<QWidget*>(QStringLiteral("ToolPanel"));
    const QRect controls(settings->mapToGlobal(QPoint(0, 0)), settings->size());
    const QPoint view = scrollBox1_->mapToGlobal(QPoint(0, 0));
    // The result as it sits in the view: the area plus 20 each way, but no larger than the scroll
    // box.
    const QRect result =
        QRect(view, QSize(w + 20, h + 20)).intersected(QRect(view, scrollBox1_->size()));
    const QRect main = FrameRect(this);
    const QSize size = FrameRect(window).size();
    const std::vector<QPoint> places = {{result.right() + 30, controls.bottom() + 1},
                                        {result.left(), result.bottom() + 1},
                                        {main.right() + 1, main.top()},
                                        {main.left() - size.width(), main.top()}};
    // ChooseFrame is first asked to keep clear of both the settings and the result. It is asked
    // again, keeping clear of the settings alone, when the frame it gave still covers them.
    QRect frame = ChooseFrame(size, room, places, {controls, result});
    if (frame.intersects(controls)) frame = ChooseFrame(size, room, places, {controls});
    MoveFrameTo(window, frame.topLeft());
    window->show();
}

// The label takes the result's own size, so the scroll box can scroll over the whole result.
void TKelmoForm::ConversionFinished() {
    resultImage_->setPixmap(QPixmap::fromImage(analysis_.ResultImage()));
    resultImage_->setFixedSize(analysis_.ResultImage().size());
    ShowPictureView(false);
    commands_.ConversionFinished();
    ApplyCommandState();
    statusPanel_[2]->setText(QString::fromLatin1(kStatusConverted));
    // The clipboard gets the dot kind as one digit character ('0' + kind). The kind comes from the
    // settings of the run that made the result, not from the current combo.
    clipKindDigit_ = static_cast<char>('0' + analysis_.LastRunSettings().DotKind());
}

void TKelmoForm::GamenMClick() {
    if (sourceMode_ == 2) {
        // A drawing is changed in its pad, not in the picture view.
        if (ResultViewShown() && ByougaForm()->Pad().Exists()) byougaForm_->activateWindow();
        return;
    }
    // From the picture view, Screen saves the geometry and shows the result.
    if (PictureViewShown()) {
        StoreViewGeometry();
        ShowPictureView(false);
        statusPanel_[2]->setText(QString::fromLatin1(kStatusConverted));
        return;
    }
    // BairituEChange ignores changes while the result is showing. Here, on the way back, the
    // original is rescaled to whatever ratio the spin box now holds, if that ratio is in range.
    const int ratio = bairituUD_->value();
    if (ratio >= 30 && ratio <= 300 && !image0_.isNull()) {
        const QImage shown = ScalePicture(image0_, ratio);
        if (!shown.isNull()) {
            image1_->SetPicture(shown);
            shownRatio_ = ratio;
            selector_.Rescale(shown.width(), shown.height(), false);
            image1_->SetRectangle(selector_.Corners());
            ShowAreaSize();
        }
    }
    // Only a raster picture gets its saved window size back. The scroll positions are set once the
    // picture view is shown again.
    if (sourceMode_ == 0) resize(savedSize_);
    ShowPictureView(true);
    scrollBox1_->horizontalScrollBar()->setValue(savedScrollX_);
    scrollBox1_->verticalScrollBar()->setValue(savedScrollY_);
    statusPanel_[2]->setText(QString::fromLatin1(kStatusSpecify));
}

// The loop runs until the name is free or the user agrees to overwrite. No asks for another name,
// and Cancel in either dialog ends without saving. The existence check applies to the name
// returned by SvxoSaveName, the one that is written.
void TKelmoForm::SaveMClick() {
    if (!analysis_.HasResult()) return;
    QString name;
    for (;;) {
        const QString chosen = AppDialogs().SaveFile(
            this, QStringLiteral("Save as a sVXO-file"),
            savePath_.isEmpty() ? pictureFolder_ : QFileInfo(savePath_).absolutePath(), QString(),
            QStringLiteral("sVXO-file (*.svxo)|*.SVXO"), QString());
        if (chosen.isEmpty()) return;
        name = SvxoSaveName(chosen);
        if (!QFileInfo::exists(name)) break;
        const int answer = AppDialogs().Message(
            this, QStringLiteral("sVXO-file with the same name already exists. Overwrite?"),
            QStringLiteral("Attention"), Dialogs::Icon::Question,
            Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
        if (answer == Dialogs::Cancel) return;
        if (answer == Dialogs::Yes) break;
    }
    // An empty optional means the write failed. Otherwise it holds the dot count for the status
    // text, and savePath_ changes only then.
    const std::optional<int> dots =
        SaveConverterDocument(name.toStdString(), analysis_.Grid(), analysis_.LastRunSettings());
    if (!dots) {
        AppDialogs().Message(this, QStringLiteral("Failed to save the sVXO-file."),
                             QStringLiteral("Attention"), Dialogs::Icon::Warning, Dialogs::Ok);
        return;
    }
    savePath_ = name;
    setWindowTitle(KelmoSavedCaption(captionBase_, QFileInfo(name).fileName()));
    statusPanel_[2]->setText(SavedStatus(*dots, QFileInfo(name).fileName()));
}

void TKelmoForm::ClipMClick() {
    if (!analysis_.HasResult()) return;
    // A clipboard file that cannot be written brings no message box; the status says so.
    const std::optional<int> dots = WriteConverterClipboard(
        ClipboardFilePath(), analysis_.Grid(), clipKindDigit_, analysis_.LastRunSettings(),
        analysis_.AreaWidth(), analysis_.AreaHeight());
    // The clipboard file is written straight from the last result; the status reports either the
    // dot count or the failure.
    statusPanel_[2]->setText(dots ? ClipboardStatus(*dots)
                                  : QStringLiteral("Could not write the clipboard of 'VIXO NQ'."));
}

void TKelmoForm::AepMClick() {
    if (!analysis_.HasResult()) return;
    // The print form takes the grid and the paper size as the B5 button shows at this moment. exec
    // makes it modal, and a non-empty Printed text becomes the status.
    TenjiPrintForm()->Prepare(&analysis_.Grid(), b5RB_->isChecked());
    tenjiPrintForm_->exec();
    if (!tenjiPrintForm_->Printed().isEmpty()) statusPanel_[2]->setText(tenjiPrintForm_->Printed());
}

// Closes whichever side windows exist so that none stays open after the main window; the close
// itself always goes ahead.
void TKelmoForm::closeEvent(QCloseEvent* event) {
    for (QWidget* window :
         std::initializer_list<QWidget*>{testForm_, byougaForm_, mojiShoriForm_, helpForm_}) {
        if (window) window->close();
    }
    event->accept();
}
