// TKelmoForm: the two sources made inside the converter (the drawing pad and the character
// design) with their conversions, and the Help menu.
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include "Byougaunit.h"
#include "CharacterDesign.h"
#include "DrawnIcon.h"
#include "KelmoOutput.h"
#include "KelmoPictureView.h"
#include "Kelmohelp.h"
#include "Kelmomain.h"
#include "Kelmoversion.h"
#include "Mojishori.h"
#include "Mojiyobidasi.h"
#include "Named.h"
#include "Testunit.h"
#include "Wait.h"
#include "WindowPlacement.h"

using namespace vixo;

namespace {

// A tool button picture drawn here: the pad's pen figure, or a character.
QIcon PaintedIcon(bool character) {
    // Drawn at 24 x 24, the icon size BuildSources gives the tool buttons.
    return DrawnIcon(QSize(24, 24), [character](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        if (character) {
            QFont font(DefaultGothicFamily());
            font.setPixelSize(20);
            painter.setFont(font);
            painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QString::fromUtf8("字"));
        } else {
            painter.drawRect(3, 5, 12, 12);
            painter.drawEllipse(10, 9, 11, 11);
        }
    });
}

// The caption is read as UTF-8 and comes first, then the size: SizeText("Original : ", 640, 480)
// gives "Original : W=640 x H=480".
QString SizeText(const char* caption, int w, int h) {
    return QString::fromUtf8(caption) + QStringLiteral("W=%1 x H=%2").arg(w).arg(h);
}

}  // namespace

// Made on first use, with its signals connected only then, so each connection exists once. Closed
// tells commands_ the pad is gone and applies the new command state.
TByougaForm* TKelmoForm::ByougaForm() {
    if (byougaForm_) return byougaForm_;
    byougaForm_ = new TByougaForm(this);
    connect(byougaForm_, &TByougaForm::ExecuteRequested, this, &TKelmoForm::DrawingExecute);
    connect(byougaForm_, &TByougaForm::Closed, this, [this] {
        commands_.DrawingPadClosed();
        ApplyCommandState();
    });
    return byougaForm_;
}

// Made on first use; its Rendered signal shows each rendering in the picture view while the design
// is typed.
TMojiForm* TKelmoForm::MojiForm() {
    if (mojiForm_) return mojiForm_;
    mojiForm_ = new TMojiForm(this);
    connect(mojiForm_, &TMojiForm::Rendered, this, &TKelmoForm::ShowRendering);
    return mojiForm_;
}

TMojiShoriForm* TKelmoForm::MojiShoriForm() {
    if (mojiShoriForm_) return mojiShoriForm_;
    // The character form starts at the type chosen in wakuCB_ and sends later choices back through
    // SetTypeSelector.
    mojiShoriForm_ = new TMojiShoriForm(*wait_, this);
    mojiShoriForm_->SetType(wakuCB_->currentIndex());
    connect(mojiShoriForm_, &TMojiShoriForm::TypeChosen, this, &TKelmoForm::SetTypeSelector);
    connect(mojiShoriForm_, &TMojiShoriForm::ConvertRequested, this, &TKelmoForm::DesignConversion);
    return mojiShoriForm_;
}

// Made once and kept. UseMClick shows it without blocking, while VerMClick runs the version form
// modally.
THelpForm* TKelmoForm::HelpForm() {
    if (!helpForm_) helpForm_ = new THelpForm(this);
    return helpForm_;
}

TKelmoVerForm* TKelmoForm::KelmoVerForm() {
    if (!kelmoVerForm_) kelmoVerForm_ = new TKelmoVerForm(this);
    return kelmoVerForm_;
}

void TKelmoForm::BuildSources() {
    // After "Open a graphics file" in the menu and after its button in the tool panel.
    QAction* gazouM = fileM_->actions().first();
    // value(1) is null when the menu holds one action; the new entries then go before the open
    // entry instead of after it.
    QAction* after = fileM_->actions().value(1);
    QAction* n22 =
        Named(new QAction(QStringLiteral("Make a drawing yourself (&2)"), fileM_), "N22");
    QAction* mojiM =
        Named(new QAction(QStringLiteral("Load a character design (&3)"), fileM_), "MojiM");
    fileM_->insertActions(after ? after : gazouM, {n22, mojiM});
    connect(n22, &QAction::triggered, this, &TKelmoForm::N22Click);
    connect(mojiM, &QAction::triggered, this, &TKelmoForm::MojiMClick);

    // The tool buttons go into the layout of the open button's parent, right after that button.
    // at++ keeps them in order: the pen figure first, then the character.
    auto* row = static_cast<QBoxLayout*>(gazoSB_->parentWidget()->layout());
    int at = row->indexOf(gazoSB_) + 1;
    for (const bool character : {false, true}) {
        auto* b =
            Named(new QToolButton(gazoSB_->parentWidget()), character ? "MojiSB" : "SpeedButton1");
        b->setIconSize(QSize(24, 24));
        b->setIcon(PaintedIcon(character));
        b->setAutoRaise(true);
        b->setToolTip(character ? QStringLiteral("Load a character design")
                                : QStringLiteral("Make a drawing yourself"));
        connect(b, &QToolButton::clicked, this,
                character ? &TKelmoForm::MojiMClick : &TKelmoForm::N22Click);
        row->insertWidget(at++, b);
    }
}

void TKelmoForm::BuildHelpMenu() {
    QMenu* help = Named(menuBar()->addMenu(QStringLiteral(" Help (&H) ")), "HelpM");
    QAction* useM =
        Named(help->addAction(QString::fromUtf8("How to use 'Kelmo NQ'（&U）")), "UseM");
    QAction* verM = Named(help->addAction(QStringLiteral("Version information (&V)")), "VerM");
    connect(useM, &QAction::triggered, this, &TKelmoForm::UseMClick);
    connect(verM, &QAction::triggered, this, &TKelmoForm::VerMClick);
}

void TKelmoForm::UseMClick() {
    HelpForm()->show();
    helpForm_->raise();
    helpForm_->activateWindow();
}

void TKelmoForm::VerMClick() { KelmoVerForm()->exec(); }

void TKelmoForm::N22Click() {
    // The character-design and test windows are hidden while the pad is used.
    if (mojiShoriForm_) mojiShoriForm_->hide();
    if (testForm_) testForm_->hide();
    statusPanel_[2]->clear();
    sourceMode_ = 2;
    const KelmoSettings settings = ReadSettings();
    // In landscape the extents swap, so A4 gives the pad 900 x 600 instead of 600 x 900.
    const bool turned = settings.landscape;
    ByougaForm()->SetPaper(turned ? settings.PaperHeight() : settings.PaperWidth(),
                           turned ? settings.PaperWidth() : settings.PaperHeight());
    byougaForm_->show();
    byougaForm_->raise();
    // With no drawing yet, the size dialog opens at once; a pad that still holds a drawing is only
    // shown again.
    if (!byougaForm_->Pad().Exists()) {
        byougaForm_->EnableCommands(false);
        byougaForm_->SinkiSBClick();
    }
}

void TKelmoForm::DrawingExecute(const QImage& drawing) {
    sourceMode_ = 2;
    // image0_ keeps the drawing as handed over, and the rectangle covers all of it, so the whole
    // drawing is the area.
    image0_ = drawing;
    image1_->SetPicture(drawing);
    image1_->SetRectangle({0, 0, drawing.width(), drawing.height()});
    ShowPictureView(true);
    commands_.SourceReady();
    ApplyCommandState();
    captionBase_ = KelmoDrawingCaption();
    setWindowTitle(captionBase_);
    statusPanel_[2]->setText(QString::fromLatin1(kStatusDrawing));
    // Runs the main window's execute step straight away, without waiting for its button.
    JikkouSBClick();
}

void TKelmoForm::DrawingConversion() {
    statusPanel_[2]->clear();
    const QImage& drawing = image1_->Picture();
    // The area is the whole drawing, so right and bottom are its width and height in the status. A
    // failed analysis returns before the side window or the panels change.
    const KelmoArea area{0, 0, drawing.width(), drawing.height()};
    if (!analysis_.DrawingConversion(drawing, area, ReadSettings(), wait_.get())) return;
    PlaceSideWindow(ByougaForm(), false);
    ConversionFinished();
    statusPanel_[1]->setText(SizeText("", area.right, area.bottom));
}

void TKelmoForm::MojiMClick() {
    statusPanel_[2]->clear();
    if (byougaForm_) byougaForm_->hide();
    if (testForm_) testForm_->hide();
    sourceMode_ = 1;
    // The selector gets the orientation and paper from the radio buttons before the dialog,
    // because OpenPicture below fits the area to that paper.
    selector_.SetLandscape(!tateRB_->isChecked());
    selector_.SetPaper(b5RB_->isChecked());
    commands_.CharacterDialogShown();
    ApplyCommandState();
    ShowPictureView(true);
    MojiForm()->Prepare();
    // Beside the picture view, where the design is shown while it is typed.
    const QPoint view = scrollBox1_->mapToGlobal(QPoint(0, 0));
    mojiForm_->adjustSize();
    // The dialog goes to the right of the picture view, offset by the width of the largest design
    // canvas plus 40 pixels, and is then moved back onto the screen if it falls off.
    MoveFrameTo(
        mojiForm_,
        QPoint(view.x() + CharacterCanvasSide(kCharacterMaxSize, kFrameMiddle) + 40, view.y()));
    KeepOnScreen(mojiForm_);
    // A cancelled dialog empties the view, puts the start text back in the panels and leaves no
    // source (sourceMode_ -1).
    if (mojiForm_->exec() != QDialog::Accepted) {
        statusPanel_[0]->clear();
        statusPanel_[1]->clear();
        statusPanel_[2]->setText(QString::fromLatin1(kStatusStart));
        image1_->SetPicture(QImage());
        sourceMode_ = -1;
        return;
    }
    const QImage& rendering = mojiForm_->Rendering();
    image0_ = rendering;
    image1_->SetPicture(rendering);
    // The area covers the design, as far as the paper reaches.
    selector_.OpenPicture(rendering.width(), rendering.height());
    image1_->SetRectangle(selector_.Corners());
    ShowPictureView(true);
    commands_.SourceReady();
    ApplyCommandState();
    captionBase_ = KelmoCharacterCaption(mojiForm_->Text());
    setWindowTitle(captionBase_);
    // The status invites Execute; unlike a drawing, a design waits for the user to start the
    // conversion.
    statusPanel_[2]->setText(QString::fromLatin1(kStatusCanExecute));
    sourceMode_ = 1;
}

void TKelmoForm::ShowRendering(const QImage& rendering) {
    image1_->SetPicture(rendering);
    // Both panels show the rendering's size while the design is typed; a 48 x 32 rendering reads
    // W=48 x H=32 in each.
    statusPanel_[0]->setText(SizeText("Original : ", rendering.width(), rendering.height()));
    statusPanel_[1]->setText(
        SizeText("Specified\xef\xbc\x9a", rendering.width(), rendering.height()));
    // Without a Japanese font the design falls back to the system's font: say so.
    const QString family = mojiForm_->FontFamily();
    if (!kJapaneseGothicFamilies.contains(family) && family == DefaultGothicFamily()) {
        statusPanel_[2]->setText(
            QStringLiteral("No Japanese Gothic font is installed: using '%1'.").arg(family));
    }
}

void TKelmoForm::CharacterConversion() {
    statusPanel_[2]->clear();
    const QImage& rendering = image1_->Picture();
    const KelmoArea area = selector_.Area();
    // A design without black would convert into nothing: say why instead.
    if (!HasDesignInk(rendering, area)) {
        statusPanel_[2]->setText(
            QStringLiteral("The font '%1' draws nothing for \"%2\": choose another font or text.")
                .arg(mojiForm_->FontFamily(), mojiForm_->Text()));
        return;
    }
    // Only after a successful analysis does the character form get the design, its area and the
    // character image to edit; its edited result comes back through DesignConversion.
    if (!analysis_.CharacterConversion(rendering, area, ReadSettings(), wait_.get())) return;
    MojiShoriForm()->SetDesign(rendering, area, analysis_.CharacterImage().ToImage());
    PlaceSideWindow(mojiShoriForm_, true);
    ConversionFinished();
}

void TKelmoForm::DesignConversion(const QImage& design) {
    // The edited design is run again from its image with the current settings, and
    // ConversionFinished follows whatever that run gives.
    analysis_.RerunFromImage(design, ReadSettings(), wait_.get());
    ConversionFinished();
}
