#include "Kelmomain.h"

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
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "Framed.h"
#include "KelmoOutput.h"
#include "KelmoPicture.h"
#include "KelmoPictureView.h"
#include "Paths.h"
#include "StatusPanels.h"
#include "Tenjiprint.h"
#include "Testunit.h"
#include "Wait.h"
#include "WindowPlacement.h"

using namespace vixo;

namespace {

QComboBox* MakeCombo(QWidget* parent, const QStringList& items, int start) {
    auto* combo = new QComboBox(parent);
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

QString SpecifiedText(int w, int h) {
    return QStringLiteral("Specified : W=%1 x H=%2").arg(w).arg(h);
}

QString OriginalText(int w, int h) {
    return QStringLiteral("Original : W=%1 x H=%2").arg(w).arg(h);
}

// The icon with a faint picture for the disabled state: some themes draw a disabled dark
// symbol nearly as dark as an enabled one.
QIcon WithFaintDisabled(const QIcon& icon, const QSize& size) {
    const QPixmap normal = icon.pixmap(size);
    QPixmap faint(normal.size());
    faint.setDevicePixelRatio(normal.devicePixelRatio());
    faint.fill(Qt::transparent);
    QPainter painter(&faint);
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

    Image1 = new KelmoPictureView;
    Image1->onMouseDown = [this](int x, int y, Qt::MouseButton b) { Image1MouseDown(x, y, b); };
    Image1->onMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    ScrollBox1 = new QScrollArea(central);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setWidget(Framed(Image1));
    ResultImage = new QLabel;
    ResultImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox2 = new QScrollArea(central);
    ScrollBox2->setWidgetResizable(true);
    ScrollBox2->setWidget(Framed(ResultImage));
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(ScrollBox2, 1);
    ScrollBox1->hide();
    ScrollBox2->hide();
    auto* filler = new QWidget(central);
    filler->setObjectName(QStringLiteral("EmptyView"));
    layout->addWidget(filler, 1);
    setCentralWidget(central);

    // Source size, area size, prompts: each as wide as its texts in the font at hand (the
    // form's widths at the least); the prompt panel wraps below the others when the window
    // is narrow.
    auto* panels = new StatusPanels(3, statusBar());
    panels->setObjectName(QStringLiteral("StatusPanels"));
    for (int i = 0; i < 3; ++i) StatusPanel[i] = panels->Panel(i);
    panels->FitTexts(0, {OriginalText(9999, 9999)}, 150);
    panels->FitTexts(1, {SpecifiedText(9999, 9999)}, 150);
    panels->FitTexts(2,
                     {QString::fromLatin1(kStatusStart), QString::fromLatin1(kStatusSpecify),
                      QString::fromLatin1(kStatusConverted)},
                     50);
    statusBar()->addWidget(panels, 1);
    StatusPanel[2]->setText(QString::fromLatin1(kStatusStart));

    TestForm = new TTestForm(this);
    TenjiPrintForm = new TTenjiPrintForm(this);
    Wait = new WaitProgress(this);

    ApplyCommandState();
    resize(877, 433 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // Centred by the frame, within the part of the screen windows may use.
    const QRect area = AvailableArea(this);
    QRect frame = FrameRect(this);
    frame.moveCenter(area.center());
    SetFrameGeometry(this, FitInside(frame, area));
}

TKelmoForm::~TKelmoForm() { delete Wait; }

void TKelmoForm::BuildMenus() {
    FileM = menuBar()->addMenu(QStringLiteral(" File (&F) "));
    GazouM = FileM->addAction(QString::fromUtf8("Open a graphics file (bmp , jpeg) (&1)\u3000"));
    SaveM = FileM->addAction(QStringLiteral("Save after naming as a sVXO-file (&4)"));
    ClipM = FileM->addAction(QStringLiteral("Save to the clipboard of 'VIXO_NQ' (&5)"));
    AepM = FileM->addAction(QStringLiteral("3D-Print (&6)"));
    FileM->addSeparator();
    N6 = FileM->addAction(QStringLiteral("Exit (&7)"));
    connect(GazouM, &QAction::triggered, this, &TKelmoForm::GazouMClick);
    connect(SaveM, &QAction::triggered, this, &TKelmoForm::SaveMClick);
    connect(ClipM, &QAction::triggered, this, &TKelmoForm::ClipMClick);
    connect(AepM, &QAction::triggered, this, &TKelmoForm::AepMClick);
    connect(N6, &QAction::triggered, this, &QWidget::close);

    JikkouM = menuBar()->addMenu(QStringLiteral("  Execute (&D) "));
    N1 = JikkouM->addAction(QStringLiteral("Line + Shape (&1)"));
    N21 = JikkouM->addAction(QStringLiteral("Line + Shape + Surface (&2)"));
    N31 = JikkouM->addAction(QStringLiteral("Line + Surface (&3)"));
    connect(N1, &QAction::triggered, this, [this] { TypeItemClick(0); });
    connect(N21, &QAction::triggered, this, [this] { TypeItemClick(1); });
    connect(N31, &QAction::triggered, this, [this] { TypeItemClick(2); });

    GamenM = menuBar()->addAction(QStringLiteral("  Screen (&G) "));
    connect(GamenM, &QAction::triggered, this, &TKelmoForm::GamenMClick);
}

QWidget* TKelmoForm::BuildToolPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ToolPanel"));
    panel->setFixedHeight(48);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(4);

    auto button = [panel, row](QStyle::StandardPixmap icon, const QString& hint) {
        auto* b = new QToolButton(panel);
        b->setIconSize(QSize(24, 24));
        b->setIcon(WithFaintDisabled(panel->style()->standardIcon(icon), b->iconSize()));
        b->setAutoRaise(true);
        b->setToolTip(hint);
        row->addWidget(b);
        return b;
    };
    GazoSB =
        button(QStyle::SP_DialogOpenButton, QStringLiteral("Open a graphics file ( bmp , jpeg )"));
    SaveSB = button(QStyle::SP_DialogSaveButton, QStringLiteral("Save data as a sVXO-file"));
    ClipSB =
        button(QStyle::SP_ArrowForward, QStringLiteral("Save data to the clipboard of 'VIXO NQ'"));
    AepSB = button(QStyle::SP_DriveHDIcon, QStringLiteral("Execute to 3D-Print"));
    row->addSpacing(4);
    JikkouSB = button(QStyle::SP_MediaPlay,
                      QStringLiteral("Execute to convert the picture into dotted figure"));
    connect(GazoSB, &QToolButton::clicked, this, &TKelmoForm::GazouMClick);
    connect(SaveSB, &QToolButton::clicked, this, &TKelmoForm::SaveMClick);
    connect(ClipSB, &QToolButton::clicked, this, &TKelmoForm::ClipMClick);
    connect(AepSB, &QToolButton::clicked, this, &TKelmoForm::AepMClick);
    connect(JikkouSB, &QToolButton::clicked, this, &TKelmoForm::JikkouSBClick);
    row->addSpacing(4);

    WakuCB = MakeCombo(panel, {"Line + Shape", "Line + Shape + Surface", "Line + Surface"}, 1);
    KandoCB = MakeCombo(panel, {" 1", " 2", " 3", " 4", " 5", " 6", " 7"}, 3);
    DotIntervalCB = MakeCombo(panel, {" 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12"}, 2);
    TenshuCB = MakeCombo(panel, {"S-size", "M-size", "L-size", "LL-size", "Hidden dot"}, 1);
    BairituUD = new QSpinBox(panel);
    BairituUD->setRange(30, 300);
    BairituUD->setSingleStep(10);
    BairituUD->setValue(100);
    row->addWidget(Labelled(panel, QStringLiteral("Type"), WakuCB));
    row->addWidget(Labelled(panel, QStringLiteral("Sensitivity"), KandoCB));
    row->addWidget(Labelled(panel, QStringLiteral("Interval"), DotIntervalCB));
    row->addWidget(Labelled(panel, QStringLiteral("Kind of dot"), TenshuCB));
    row->addWidget(Labelled(panel, QStringLiteral("Ratio"), BairituUD));
    connect(WakuCB, &QComboBox::currentIndexChanged, this, &TKelmoForm::SetTypeSelector);
    connect(TenshuCB, &QComboBox::currentIndexChanged, this, &TKelmoForm::TenshuCBChange);
    connect(BairituUD, &QSpinBox::valueChanged, this, &TKelmoForm::BairituEChange);

    // Orientation and paper as two compact rows, so that the panel fits the window's width.
    auto* radios = new QWidget(panel);
    auto* grid = new QGridLayout(radios);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    TateRB = new QRadioButton(QStringLiteral("Portrait"), radios);
    YokoRB = new QRadioButton(QStringLiteral("Landscape"), radios);
    B5RB = new QRadioButton(QStringLiteral("B5"), radios);
    A4RB = new QRadioButton(QStringLiteral("A4"), radios);
    grid->addWidget(new QLabel(QStringLiteral("Orientation"), radios), 0, 0);
    grid->addWidget(TateRB, 0, 1);
    grid->addWidget(YokoRB, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Size of paper"), radios), 1, 0);
    grid->addWidget(B5RB, 1, 1);
    grid->addWidget(A4RB, 1, 2);
    for (auto [first, second] : {std::pair{TateRB, YokoRB}, std::pair{B5RB, A4RB}}) {
        auto* buttons = new QButtonGroup(radios);
        buttons->addButton(first);
        buttons->addButton(second);
    }
    row->addWidget(radios);
    TateRB->setChecked(true);
    A4RB->setChecked(true);
    connect(TateRB, &QRadioButton::clicked, this, &TKelmoForm::TateRBClick);
    connect(YokoRB, &QRadioButton::clicked, this, &TKelmoForm::YokoRBClick);
    connect(B5RB, &QRadioButton::clicked, this, &TKelmoForm::B5RBClick);
    connect(A4RB, &QRadioButton::clicked, this, &TKelmoForm::A4RBClick);
    row->addStretch(1);
    return panel;
}

void TKelmoForm::ApplyCommandState() {
    JikkouM->setEnabled(commands_.execute);
    JikkouSB->setEnabled(commands_.execute);
    SaveM->setEnabled(commands_.save);
    SaveSB->setEnabled(commands_.save);
    ClipM->setEnabled(commands_.save);
    ClipSB->setEnabled(commands_.save);
    AepM->setEnabled(commands_.print);
    AepSB->setEnabled(commands_.print);
    GamenM->setEnabled(commands_.screen);
}

KelmoSettings TKelmoForm::ReadSettings() const {
    KelmoSettings settings;
    settings.type = std::max(0, WakuCB->currentIndex());
    settings.sensitivity = std::max(0, KandoCB->currentIndex());
    settings.interval = std::max(0, DotIntervalCB->currentIndex()) + 4;
    settings.kindItem = std::max(0, TenshuCB->currentIndex());
    settings.b5 = B5RB->isChecked();
    settings.landscape = !TateRB->isChecked();
    return settings;
}

bool TKelmoForm::PictureViewShown() const { return !ScrollBox1->isHidden(); }
bool TKelmoForm::ResultViewShown() const { return !ScrollBox2->isHidden(); }

void TKelmoForm::ShowPictureView(bool picture) {
    ScrollBox1->setVisible(picture);
    ScrollBox2->setVisible(!picture);
    if (QWidget* filler = centralWidget()->findChild<QWidget*>(QStringLiteral("EmptyView"))) {
        filler->hide();
    }
}

void TKelmoForm::ShowAreaSize() {
    StatusPanel[1]->setText(SpecifiedText(selector_.ShownWidth(), selector_.ShownHeight()));
}

void TKelmoForm::StoreViewGeometry() {
    savedSize_ = size();
    savedScrollX_ = ScrollBox1->horizontalScrollBar()->value();
    savedScrollY_ = ScrollBox1->verticalScrollBar()->value();
}

void TKelmoForm::GazouMClick() {
    if (TestForm->isVisible()) TestForm->hide();
    const QString path = AppDialogs().OpenFile(
        this, QStringLiteral("Open a graphics file"),
        pictureFolder_.isEmpty() ? QDir::homePath() : pictureFolder_, QString(),
        QStringLiteral("Graphics file (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG"));
    if (path.isEmpty()) return;
    QImage picture;
    QString error;
    // A file that cannot be read leaves the window as it was.
    if (!LoadConverterPicture(path, picture, error)) {
        AppDialogs().Attention(this, error);
        return;
    }
    const QImage shown = ScalePicture(picture, BairituUD->value());
    if (shown.isNull()) {
        AppDialogs().Attention(this, QStringLiteral("The picture is too small to be shown at "
                                                    "this ratio."));
        return;
    }
    pictureFolder_ = QFileInfo(path).absolutePath();
    StatusPanel[0]->clear();
    StatusPanel[1]->clear();
    image0_ = picture;
    Image1->SetPicture(shown);
    StatusPanel[0]->setText(OriginalText(shown.width(), shown.height()));
    selector_.SetLandscape(!TateRB->isChecked());
    selector_.SetPaper(B5RB->isChecked());
    selector_.OpenPicture(shown.width(), shown.height());
    ShowAreaSize();
    Image1->SetRectangle(selector_.Corners());
    ShowPictureView(true);
    captionBase_ = KelmoPictureCaption(QFileInfo(path).fileName());
    setWindowTitle(captionBase_);
    commands_.PictureOpened();
    ApplyCommandState();
    StatusPanel[2]->setText(QString::fromLatin1(kStatusSpecify));
    sourceMode_ = 0;
}

void TKelmoForm::Image1MouseDown(int x, int y, Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        if (!selector_.LeftDown(x, y)) return;
    } else if (button == Qt::RightButton) {
        if (!selector_.RightDown(x, y)) return;
    } else {
        return;
    }
    Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::Image1MouseMove(int x, int y) {
    if (!selector_.Selecting()) return;
    if (x < 0 || y < 0 || x > Image1->Picture().width() - 1 || y > Image1->Picture().height() - 1) {
        return;
    }
    if (selector_.Move(x, y)) Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::B5RBClick() {
    if (selector_.SetPaper(true)) Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::A4RBClick() {
    if (selector_.SetPaper(false)) Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::TateRBClick() {
    if (selector_.SetLandscape(false)) Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::YokoRBClick() {
    if (selector_.SetLandscape(true)) Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::BairituEChange(int value) {
    if (value < 30 || value > 300 || !PictureViewShown() || image0_.isNull()) return;
    const QImage shown = ScalePicture(image0_, value);
    if (shown.isNull()) return;
    Image1->SetPicture(shown);
    selector_.Rescale(shown.width(), shown.height(), true);
    Image1->SetRectangle(selector_.Corners());
    ShowAreaSize();
}

void TKelmoForm::TenshuCBChange(int index) {
    static constexpr int kNumbers[5] = {1, 2, 3, 5, 4};
    if (index < 0 || index > 4) {
        TenshuCB->setCurrentIndex(1);
        return;
    }
    kindNumber_ = kNumbers[index];
}

void TKelmoForm::SetTypeSelector(int index) {
    if (index < 0) index = 0;
    for (QComboBox* combo : {WakuCB, TestForm ? TestForm->WakuCB : nullptr}) {
        if (!combo || combo->currentIndex() == index) continue;
        QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    }
}

void TKelmoForm::TypeItemClick(int type) {
    SetTypeSelector(type);
    if (sourceMode_ == 0 || sourceMode_ == 1) JikkouSBClick();
}

void TKelmoForm::JikkouSBClick() {
    StoreViewGeometry();
    // Only a loaded picture is ever converted.
    if (sourceMode_ != 0 || Image1->Picture().isNull()) return;
    PictureConversion();
    ResizeKeepingFrame(
        this, {width(), std::min(analysis_.AreaHeight() + 180, AvailableArea(this).height())});
    KeepOnScreen(this);
}

void TKelmoForm::PictureConversion() {
    StatusPanel[2]->clear();
    const KelmoSettings settings = ReadSettings();
    if (!analysis_.PictureConversion(Image1->Picture(), selector_.Area(), settings, Wait)) return;
    PrepareTestForm();
    ConversionFinished();
}

void TKelmoForm::PrepareTestForm() {
    const int w = analysis_.AreaWidth();
    const int h = analysis_.AreaHeight();
    TestForm->IkitiCB->blockSignals(true);
    TestForm->IkitiCB->setCurrentIndex(KandoCB->currentIndex());
    TestForm->IkitiCB->blockSignals(false);
    TestForm->RefreshImage();
    const QRect room = AvailableArea(this);
    const int width =
        std::min(std::max(TestForm->sizeHint().width(), w > 400 ? w + 72 : 472), room.width());
    const int height = std::min(h + 123, room.height() - 50);
    TestForm->resize(width, height);
    // Beside the settings (type, sensitivity, interval), never over them, and if the screen
    // allows beside the result too: right of the result and below the settings, as the form
    // has it; else below the result, right of the window, or left of it.
    QWidget* settings = findChild<QWidget*>(QStringLiteral("ToolPanel"));
    const QRect controls(settings->mapToGlobal(QPoint(0, 0)), settings->size());
    const QPoint view = ScrollBox1->mapToGlobal(QPoint(0, 0));
    const QRect result =
        QRect(view, QSize(w + 20, h + 20)).intersected(QRect(view, ScrollBox1->size()));
    const QRect main = FrameRect(this);
    const QSize size = FrameRect(TestForm).size();
    const std::vector<QPoint> places = {{result.right() + 30, controls.bottom() + 1},
                                        {result.left(), result.bottom() + 1},
                                        {main.right() + 1, main.top()},
                                        {main.left() - size.width(), main.top()}};
    QRect frame = ChooseFrame(size, room, places, {controls, result});
    if (frame.intersects(controls)) frame = ChooseFrame(size, room, places, {controls});
    MoveFrameTo(TestForm, frame.topLeft());
    TestForm->show();
}

void TKelmoForm::ConversionFinished() {
    ResultImage->setPixmap(QPixmap::fromImage(analysis_.ResultImage()));
    ResultImage->setFixedSize(analysis_.ResultImage().size());
    ShowPictureView(false);
    commands_.ConversionFinished();
    ApplyCommandState();
    StatusPanel[2]->setText(QString::fromLatin1(kStatusConverted));
    clipKindDigit_ = static_cast<char>('0' + analysis_.LastRunSettings().DotKind());
}

void TKelmoForm::GamenMClick() {
    if (PictureViewShown()) {
        StoreViewGeometry();
        ShowPictureView(false);
        StatusPanel[2]->setText(QString::fromLatin1(kStatusConverted));
        return;
    }
    const int ratio = BairituUD->value();
    if (ratio >= 30 && ratio <= 300 && !image0_.isNull()) {
        const QImage shown = ScalePicture(image0_, ratio);
        if (!shown.isNull()) {
            Image1->SetPicture(shown);
            selector_.Rescale(shown.width(), shown.height(), false);
            Image1->SetRectangle(selector_.Corners());
            ShowAreaSize();
        }
    }
    if (sourceMode_ == 0) resize(savedSize_);
    ShowPictureView(true);
    ScrollBox1->horizontalScrollBar()->setValue(savedScrollX_);
    ScrollBox1->verticalScrollBar()->setValue(savedScrollY_);
    StatusPanel[2]->setText(QString::fromLatin1(kStatusSpecify));
}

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
    const std::optional<int> dots =
        SaveConverterDocument(name.toStdString(), analysis_.Grid(), analysis_.LastRunSettings());
    if (!dots) {
        AppDialogs().Message(this, QStringLiteral("Failed to save the sVXO-file."),
                             QStringLiteral("Attention"), Dialogs::Icon::Warning, Dialogs::Ok);
        return;
    }
    savePath_ = name;
    setWindowTitle(KelmoSavedCaption(captionBase_, QFileInfo(name).fileName()));
    StatusPanel[2]->setText(SavedStatus(*dots, QFileInfo(name).fileName()));
}

void TKelmoForm::ClipMClick() {
    if (!analysis_.HasResult()) return;
    // A clipboard file that cannot be written brings no message box; the status says so.
    const std::optional<int> dots = WriteConverterClipboard(
        ClipboardFilePath(), analysis_.Grid(), clipKindDigit_, analysis_.LastRunSettings(),
        analysis_.AreaWidth(), analysis_.AreaHeight());
    StatusPanel[2]->setText(dots ? ClipboardStatus(*dots)
                                 : QStringLiteral("Could not write the clipboard of 'VIXO NQ'."));
}

void TKelmoForm::AepMClick() {
    if (!analysis_.HasResult()) return;
    TenjiPrintForm->Prepare(&analysis_.Grid(), B5RB->isChecked());
    TenjiPrintForm->exec();
    if (!TenjiPrintForm->Printed().isEmpty()) StatusPanel[2]->setText(TenjiPrintForm->Printed());
}

void TKelmoForm::closeEvent(QCloseEvent* event) {
    TestForm->close();
    event->accept();
}
