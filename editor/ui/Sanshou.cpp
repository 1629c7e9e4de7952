/*
 * A tool window that shows a second dot page read from a reference file. It lets the user pick
 * dots from that page by rectangle or polygon, filtered by dot kind, and hands the picked dots to
 * the open page for the main window to place. The value of state_ drives the picking: 0 waits for
 * a first point, 1 has an area under way with a rubber band XOR-drawn on the cached image_, and 2
 * ignores clicks until rearm_ restarts picking on a later pointer move while the Reference tool
 * mode is on. The reference can be drawn in portrait or landscape, and can mark with circles the
 * cells that differ from the open page. Requests to the main window go out as signals.
 */
#include "Sanshou.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "DocumentFile.h"
#include "Named.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

// A checkable tool button with its object name, caption and tooltip set; the constructor's button
// groups make pairs of them exclusive.
QToolButton* ToggleButton(QWidget* parent, const char* name, const QString& text,
                          const QString& hint) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    return button;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* button = Named(new QPushButton(text, parent), name);
    button->setToolTip(hint);
    return button;
}

}  // namespace

TSanshouForm::TSanshouForm(EditorSession& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session), reference_(std::make_unique<DotPage>()) {
    setObjectName(QStringLiteral("SanshouForm"));
    setWindowTitle(QStringLiteral("  sVXO-file for reference or comparison"));
    // Paper size 1 is the value Load uses for A4, so the empty reference starts as A4.
    reference_->SetPaperSize(1);
    copyB_ = Button(this, "CopyB", QStringLiteral("copy"), QStringLiteral("Enable to copy"));
    copyL_ = Named(new QLabel(QStringLiteral("Can copy"), this), "CopyL");
    chouhouSB_ = ToggleButton(this, "ChouhouSB", QStringLiteral("Rect"),
                              QStringLiteral("Specify the rectangle area"));
    polySB_ = ToggleButton(this, "PolySB", QStringLiteral("Poly"),
                           QStringLiteral("Specify the polygon area"));
    chouhouSB_->setChecked(true);
    tateSB_ = ToggleButton(this, "TateSB", QStringLiteral("Tate"), QStringLiteral("Portrait"));
    yokoSB_ = ToggleButton(this, "YokoSB", QStringLiteral("Yoko"), QStringLiteral("Landscape"));
    tateSB_->setChecked(true);
    // Two exclusive choices of their own: the area's shape and the view's orientation.
    for (const auto& [first, second] :
         {std::pair{chouhouSB_, polySB_}, std::pair{tateSB_, yokoSB_}}) {
        // Each group is parented to the form and makes its pair exclusive, so checking one button
        // unchecks the other.
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
    }
    zenikiCopyB_ = Button(this, "ZenikiCopyB", QStringLiteral("Copy all"),
                          QStringLiteral("Specify the entire area, and enter to copy mode."));
    zenikiGouseiB_ = Button(this, "ZenikiGouseiB", QStringLiteral("Introduce all"),
                            QStringLiteral("Copy entire area to the same position."));
    auto* openB = Button(this, "SanshouOpenB", QStringLiteral("Open"),
                         QStringLiteral("Open another sVXO-file for referense."));
    auto* modoruB = Button(this, "ModoruB", QStringLiteral("Stop"),
                           QStringLiteral("Stop to refer, and go to 'Freehand' "));
    auto* viewB = Button(this, "E_KouseiB", QStringLiteral("View"),
                         QStringLiteral("Display the difference of figure"));
    auto* hideB = Button(this, "HiHyoujiB", QStringLiteral("Hide"),
                         QStringLiteral("Don't display the difference of figure"));
    auto* closeB =
        Button(this, "TojiruB", QStringLiteral("Close"), QStringLiteral("Close this window"));

    auto* column = new QVBoxLayout;
    column->addWidget(copyB_);
    column->addWidget(copyL_);
    auto* shapes = new QHBoxLayout;
    shapes->addWidget(chouhouSB_);
    shapes->addWidget(polySB_);
    column->addLayout(shapes);
    // Filter and kind of each radio button, in their order on the form.
    struct Radio {
        const char* name;
        const char* caption;
        int filter;
        int kind;  // 0: unchanged
    };
    // A kind of 0 leaves kind_ as it was, so "All kind of dot" changes only the filter.
    static constexpr Radio kRadios[] = {
        {"RadioButton1", "S-size only", kTargetSelected, kDotS},
        {"RadioButton2", "M-size only", kTargetSelected, kDotM},
        {"RadioButton3", "L-size only", kTargetSelected, kDotL},
        {"RadioButton10", "LL-size only", kTargetSelected, kDotLL},
        {"RadioButton4", "Hidden dot only", kTargetSelected, kDotHidden},
        {"RadioButton5", "All kind of dot", kTargetAll, 0},
        {"RadioButton6", "Except S-size", kTargetExcept, kDotS},
        {"RadioButton7", "Except M-size", kTargetExcept, kDotM},
        {"RadioButton8", "Except L-size", kTargetExcept, kDotL},
        {"RadioButton11", "Except LL-size", kTargetExcept, kDotLL},
        {"RadioButton9", "Except Hidden dot", kTargetExcept, kDotHidden},
    };
    auto* radios = new QButtonGroup(this);
    for (const Radio& radio : kRadios) {
        auto* button =
            Named(new QRadioButton(QString::fromLatin1(radio.caption), this), radio.name);
        radios->addButton(button);
        column->addWidget(button);
        // Only "All kind of dot" starts checked; filter_ and kind_ are not set here.
        button->setChecked(radio.filter == kTargetAll);
        connect(button, &QRadioButton::clicked, this,
                [this, radio] { RadioClick(radio.filter, radio.kind); });
    }
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(tateSB_);
    orientation->addWidget(yokoSB_);
    column->addLayout(orientation);
    for (QWidget* w : std::initializer_list<QWidget*>{zenikiCopyB_, zenikiGouseiB_, openB, modoruB,
                                                      viewB, hideB, closeB}) {
        column->addWidget(w);
    }
    column->addStretch();
    scrollBox1_ = Named(new QScrollArea(this), "ScrollBox1");
    // Tracking lets moves with no button held reach the event filter, which drives the rubber
    // band.
    image1_ = Named(new QLabel, "Image1");
    image1_->setMouseTracking(true);
    image1_->installEventFilter(this);
    scrollBox1_->setWidget(image1_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(column);
    layout->addWidget(scrollBox1_, 1);
    setGeometry(239, 116, 667, 533);

    connect(copyB_, &QPushButton::clicked, this, &TSanshouForm::CopyBClick);
    connect(zenikiCopyB_, &QPushButton::clicked, this, &TSanshouForm::ZenikiCopyBClick);
    connect(zenikiGouseiB_, &QPushButton::clicked, this, &TSanshouForm::ZenikiGouseiBClick);
    connect(openB, &QPushButton::clicked, this, &TSanshouForm::SanshouOpenBClick);
    connect(modoruB, &QPushButton::clicked, this, &TSanshouForm::ModoruBClick);
    connect(viewB, &QPushButton::clicked, this, &TSanshouForm::E_KouseiBClick);
    connect(hideB, &QPushButton::clicked, this, &TSanshouForm::HiHyoujiBClick);
    connect(closeB, &QPushButton::clicked, this, &TSanshouForm::TojiruBClick);
    // Clicking the orientation already in use does nothing; only a real change goes through
    // OrientationClick.
    connect(tateSB_, &QToolButton::clicked, this, [this] {
        if (landscape_) OrientationClick();
    });
    connect(yokoSB_, &QToolButton::clicked, this, [this] {
        if (!landscape_) OrientationClick();
    });
    // A shape change is refused while an area is being specified.
    auto shape = [this](bool polygon) {
        // The click has already checked the other button, so the button of the current shape is
        // checked again.
        if (state_ == 1) {
            (polygonShape_ ? polySB_ : chouhouSB_)->setChecked(true);
            return;
        }
        polygonShape_ = polygon;
    };
    connect(chouhouSB_, &QToolButton::clicked, this, [shape] { shape(false); });
    connect(polySB_, &QToolButton::clicked, this, [shape] { shape(true); });
}

ReferenceMapping TSanshouForm::Mapping() const { return {Width(), Height(), landscape_}; }

bool TSanshouForm::Load(const QString& path, std::string& reason) {
    bool a4 = false;
    // On failure, loaded_, the title and the visibility are left as they were.
    if (!ReadReferenceFile(*reference_, path.toStdString(), a4, &reason)) return false;
    reference_->SetPaperSize(a4 ? 1 : 0);
    loaded_ = true;
    setWindowTitle(QStringLiteral("Introduce another sVXO-file for reference") + path +
                   (a4 ? QStringLiteral("   [A4]") : QStringLiteral("   [B5]")));
    show();
    // FormActivate draws the new reference and, in the Reference mode, holds state_ at 2 until the
    // next pointer move.
    FormActivate();
    return true;
}

void TSanshouForm::ShowLoaded() {
    state_ = 0;
    show();
    raise();
    activateWindow();
    FormActivate();
}

bool TSanshouForm::Armed() const { return session_.toolMode == ToolModeId::Reference; }

void TSanshouForm::SetButtonsForMode() {
    const bool armed = Armed();
    // In the Reference mode the copy button gives way to the "Can copy" label, and the whole-area
    // buttons work only then.
    copyB_->setVisible(!armed);
    copyL_->setVisible(armed);
    zenikiCopyB_->setEnabled(armed);
    zenikiGouseiB_->setEnabled(armed);
}

void TSanshouForm::FormActivate() {
    // Activation turns the difference display off, tells the owner, and then redraws without
    // circles.
    if (difference_) {
        difference_ = false;
        emit DifferenceChanged(false);
    }
    DrawReference();
    if (Armed()) {
        // The armed window waits at state 2, and rearm_ lets the next move over the image restart
        // picking from a clean state.
        state_ = 2;
        rearm_ = true;
    }
    SetButtonsForMode();
}

void TSanshouForm::changeEvent(QEvent* event) {
    // Only gaining activation counts; losing it is passed on unchanged.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void TSanshouForm::DrawReference() {
    const ReferenceMapping map = Mapping();
    const ViewColours colours = ViewColoursFrom(session_.settings);
    // The image is rebuilt from nothing, so any XOR band on it is gone, and band_ is cleared to
    // match.
    image_ = QImage(map.ImageWidth(), map.ImageHeight(), QImage::Format_RGB32);
    image_.fill(colours.background);
    band_.reset();
    QPainter painter(&image_);
    const int w = Width();
    const int h = Height();
    // across and down are the page's extents in the view's orientation: portrait uses w by h, and
    // landscape uses h by w.
    const int across = landscape_ ? h : w;
    const int down = landscape_ ? w : h;
    painter.setPen(QColor::fromRgb(colours.frame));
    // The frame sits outside the page, which starts at 9; for example, a portrait page 100 wide
    // has its frame from x 4 to x 112.
    painter.drawPolyline(
        QPolygon({{4, 4}, {across + 12, 4}, {across + 12, down + 12}, {4, down + 12}, {4, 4}}));
    painter.setPen(QColor::fromRgb(colours.centreLine));
    if (!landscape_) {
        painter.drawLine(w / 2 + 9, 9, w / 2 + 9, h + 9);
        painter.drawLine(9, h / 2 + 9, w + 9, h / 2 + 9);
        for (int i = 0; i < w; i += 8) painter.drawLine(i + 9, 40, i + 13, 40);
    } else {
        painter.drawLine(h + 9, w / 2 + 9, 9, w / 2 + 9);
        painter.drawLine(h / 2 + 9, 9, h / 2 + 9, w + 9);
        for (int i = 0; i < w; i += 8) painter.drawLine(h - 22, i + 9, h - 22, i + 13);
    }
    const DotPage& page = session_.Page();
    // Difference circles go down first so that the reference dots are drawn on top of them; each
    // circle is 14 pixels wide around its differing cell.
    if (difference_) {
        painter.setPen(QColor::fromRgb(colours.difference));
        painter.setBrush(Qt::NoBrush);
        for (int x = 0; x < kPageColumns; ++x) {
            for (int y = 0; y < kPageRows; ++y) {
                if (!ReferenceCellDiffers(reference_->Cell(x, y), page.Cell(x, y))) continue;
                const PageCell p = map.PixelOf(x, y);
                painter.drawEllipse(QRect(p.x - 7, p.y - 7, 14, 14));
            }
        }
    }
    // With no pen, filled dots have no outline; the hidden-dot case sets a pen only for its two
    // lines and removes it again.
    painter.setPen(Qt::NoPen);
    for (int x = 0; x < kPageColumns; ++x) {
        for (int y = 0; y < kPageRows; ++y) {
            const int kind = reference_->Cell(x, y);
            if (kind == kNoDot) continue;
            const PageCell p = map.PixelOf(x, y);
            const QColor colour = QColor::fromRgb(colours.OfCode(kind));
            switch (kind) {
                case kDotS:
                    if (image_.rect().contains(p.x, p.y)) image_.setPixel(p.x, p.y, colour.rgb());
                    break;
                case kDotM:
                case kDotL:
                case kDotLL: {
                    // Ellipse extents around the centre are 3 before and 2 after for M (5 pixels),
                    // 4 and 4 for L (8), and 6 and 6 for LL (12).
                    const int before = kind == kDotM ? 3 : kind == kDotL ? 4 : 6;
                    const int after = kind == kDotM ? 2 : before;
                    painter.setBrush(colour);
                    painter.drawEllipse(
                        QRect(p.x - before, p.y - before, before + after, before + after));
                    break;
                }
                case kDotHidden:
                    painter.setPen(colour);
                    painter.drawLine(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
                    painter.drawLine(p.x - 2, p.y + 2, p.x + 3, p.y - 3);
                    painter.setPen(Qt::NoPen);
                    break;
                default:
                    break;
            }
        }
    }
    painter.end();
    image1_->setPixmap(QPixmap::fromImage(image_));
    image1_->resize(image_.size());
}

void TSanshouForm::XorBand(PagePoint from, PagePoint to) {
    const ReferenceMapping map = Mapping();
    QPainter painter(&image_);
    // XOR makes the band reversible: drawing the same line or rectangle again restores the pixels,
    // which EraseBand relies on.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor::fromRgb(ViewColoursFrom(session_.settings).preDrawn));
    const PageCell a = map.PixelOf(from.x, from.y);
    const PageCell b = map.PixelOf(to.x, to.y);
    if (polygonShape_) {
        painter.drawLine(a.x, a.y, b.x, b.y);
    } else {
        // The corners may come in any order; for example, (40,30) and (10,10) give a rectangle
        // from (10,10) to (39,29).
        painter.drawRect(
            QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().adjusted(0, 0, -1, -1));
    }
    painter.end();
    image1_->setPixmap(QPixmap::fromImage(image_));
}

void TSanshouForm::EraseBand() {
    if (!band_) return;
    // Drawing the band again from the same start to its end cancels it under XOR. The start is the
    // polygon's last vertex or the rectangle's first corner, so both must be unchanged since the
    // band was drawn.
    XorBand(polygonShape_ ? polygon_.Last() : first_, *band_);
    band_.reset();
}

void TSanshouForm::Image1MouseMove(QPoint pixel) {
    // On the first move after FormActivate armed the window, picking starts afresh: the page's
    // drawn-dot list is reset for the current kind and filter, and the owner is told the old area
    // is gone.
    if (rearm_ && state_ == 2) {
        state_ = 0;
        rearm_ = false;
        session_.tool.previewState = 0;
        session_.tool.freshEntry = false;
        session_.Page().ResetDrawnDotList(kind_, filter_);
        polygon_.Reset();
        emit AreaForgotten();
    }
    const PageCell cell = Mapping().CellOf(pixel.x(), pixel.y());
    // The band follows the pointer only while an area is under way and the pointer is over a page
    // cell.
    if (!Armed() || !Mapping().Inside(cell) || state_ != 1) return;
    const PagePoint p{cell.x, cell.y};
    if (band_ == p) return;
    EraseBand();
    XorBand(polygonShape_ ? polygon_.Last() : first_, p);
    band_ = p;
    session_.tool.previewState = 1;
}

void TSanshouForm::Image1Click(QPoint pixel) {
    const PageCell cell = Mapping().CellOf(pixel.x(), pixel.y());
    // Clicks are ignored at state 2 and outside the page.
    if (!Armed() || !Mapping().Inside(cell) || state_ == 2) return;
    const PagePoint p{cell.x, cell.y};
    if (!polygonShape_) {
        // Rectangle: the first click stores a corner, and the second picks the dots between both
        // corners and finishes.
        if (state_ == 0) {
            first_ = p;
            state_ = 1;
            return;
        }
        EraseBand();
        PickRectangle(*reference_, first_.x, first_.y, p.x, p.y, kind_, filter_);
        PickDone(AreaBox::From(first_.x, first_.y, p.x, p.y));
        return;
    }
    // A polygon starts from a cleared outline with the click as its first vertex. Each later click
    // goes to polygon_.Click, which reports whether the vertex was added or whether it closes the
    // outline.
    if (state_ == 0) {
        polygon_.Reset();
        polygon_.Click(p);
        state_ = 1;
        return;
    }
    const PolygonArea::Step step = polygon_.Click(p);
    if (step == PolygonArea::Step::Closes) {
        ClosePolygon();
    } else if (step == PolygonArea::Step::Added) {
        // The band becomes the new edge and stays drawn; the next band starts from it.
        band_.reset();
    }
}

void TSanshouForm::ClosePolygon() {
    EraseBand();
    // The closing edge from the last vertex back to the first is XOR-drawn so that the whole
    // outline shows.
    XorBand(polygon_.Last(), polygon_.First());
    polygon_.Close();
    const Bounds box = polygon_.Box();
    PickPolygon(*reference_, polygon_.Outline(), box, kind_, filter_);
    PickDone(AreaBox::From(box.xMin, box.yMin, box.xMax, box.yMax));
}

void TSanshouForm::PickDone(const AreaBox& box) {
    // The picked dots go to the page's list: the main window places them from there.
    session_.Page().DrawnDots() = reference_->DrawnDots();
    session_.tool.referenceLandscape = landscape_;
    // State 2 ignores clicks until picking restarts on a later pointer move, or until another path
    // sets state 0.
    state_ = 2;
    emit Picked(box);
}

void TSanshouForm::Image1RightDown(QPoint pixel) {
    const PageCell cell = Mapping().CellOf(pixel.x(), pixel.y());
    if (!Armed() || !Mapping().Inside(cell) || state_ != 1) return;
    EraseBand();
    // In a polygon with more than one vertex, the right button takes back the last edge; otherwise
    // it abandons the area under way.
    if (polygonShape_ && polygon_.Count() > 1) {
        // The last edge is taken off the picture and the outline.
        XorBand(polygon_.Vertices()[std::size_t(polygon_.Count() - 2)], polygon_.Last());
        polygon_.RemoveLast();
        // This move redraws the band from the new last vertex to the pointer.
        Image1MouseMove(pixel);
        return;
    }
    Abandon();
}

void TSanshouForm::Abandon() {
    // Outline edges already drawn stay on image_ until the next DrawReference, which is why
    // ZenikiGouseiBClick redraws after abandoning an area.
    polygon_.Reset();
    session_.tool.previewState = 0;
    state_ = 0;
}

void TSanshouForm::RadioClick(int filter, int kind) {
    filter_ = filter;
    if (kind != 0) kind_ = kind;
}

void TSanshouForm::OrientationClick() {
    QScrollBar* h = scrollBox1_->horizontalScrollBar();
    QScrollBar* v = scrollBox1_->verticalScrollBar();
    // The scroll positions are read before the flip, since DrawReference resizes the label under
    // the bars.
    const int hv = h->value();
    const int vv = v->value();
    landscape_ = !landscape_;
    (landscape_ ? yokoSB_ : tateSB_)->setChecked(true);
    DrawReference();
    if (landscape_) {
        // The old vertical offset, subtracted from 204, becomes the horizontal one, and the other
        // bar goes to 0; the opposite flip below mirrors this.
        h->setValue(204 - vv);
        v->setValue(0);
    } else {
        v->setValue(204 - hv);
        h->setValue(0);
    }
    // An area under way is dropped, because its band vanished with the redraw.
    if (state_ == 1) Abandon();
}

void TSanshouForm::CopyBClick() {
    emit ModeWanted();
    SetButtonsForMode();
}

void TSanshouForm::ZenikiCopyBClick() {
    // The whole page is picked with the current kind and filter, whatever state an area is in.
    PickRectangle(*reference_, 0, 0, Width(), Height(), kind_, filter_);
    PickDone(AreaBox::From(0, 0, Width(), Height()));
}

void TSanshouForm::ZenikiGouseiBClick() {
    // With no mainLandscape callback the main view counts as portrait. The reference turns to
    // match it before picking, so the dots go to the same positions.
    const bool main = mainLandscape ? mainLandscape() : false;
    if (main != landscape_) OrientationClick();
    PickRectangle(*reference_, 0, 0, Width(), Height(), kind_, filter_);
    session_.Page().DrawnDots() = reference_->DrawnDots();
    session_.tool.referenceLandscape = landscape_;
    emit IntroduceAllWanted(AreaBox::From(0, 0, Width(), Height()));
    // The work is done: an area under way is abandoned, the next click starts a new one.
    const bool underWay = state_ == 1;
    rearm_ = false;
    Abandon();
    if (underWay) DrawReference();
}

void TSanshouForm::ModoruBClick() {
    state_ = 2;
    emit ReturnWanted();
}

void TSanshouForm::E_KouseiBClick() {
    difference_ = true;
    // The main window recomposes the page, and with it this window's marks.
    emit DifferenceChanged(true);
    ModoruBClick();
}

void TSanshouForm::HiHyoujiBClick() {
    difference_ = false;
    emit DifferenceChanged(false);
    DrawReference();
    ModoruBClick();
}

void TSanshouForm::Forget() {
    // The window goes idle and no reference counts as loaded, but the page data in reference_ is
    // kept.
    state_ = 2;
    loaded_ = false;
}

void TSanshouForm::SanshouOpenBClick() {
    hide();
    Forget();
    emit ModeWanted();
}

void TSanshouForm::TojiruBClick() {
    hide();
    Forget();
    emit ReturnWanted();
}

void TSanshouForm::closeEvent(QCloseEvent* event) {
    Forget();
    if (difference_) {
        difference_ = false;
        emit DifferenceChanged(false);
    }
    // The cached image is released, and DrawReference builds a new one on the next activation.
    image_ = QImage();
    emit ReturnWanted();
    QWidget::closeEvent(event);
}

void TSanshouForm::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // Any key with Ctrl closes a polygon of at least three vertices; otherwise the key does
        // nothing and is consumed.
        if (polygonShape_ && state_ == 1 && polygon_.Count() >= 3) ClosePolygon();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Escape:
            ModoruBClick();
            return;
        case Qt::Key_Backspace:
            // Backspace asks for undo only when no area is under way, and passes Shift on as the
            // flag.
            if (state_ == 0) emit UndoWanted(event->modifiers() & Qt::ShiftModifier);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool TSanshouForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != image1_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseMove:
            Image1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        // Presses are consumed; only the right button acts here, and the left button acts on
        // release as a click.
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) Image1RightDown(mouse->position().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) Image1Click(mouse->position().toPoint());
            return true;
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}
