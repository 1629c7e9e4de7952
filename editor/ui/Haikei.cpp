/*
 * A dialog loads a picture for the page's underlay, lets the user choose an area of it, set its
 * colour tone, place and scale, preview it over the page, and then apply it. HaikeiImage shows an
 * image with an inverted frame and passes mouse presses and moves to callbacks. THaikeiForm works
 * on a shared BackgroundPicture: Open sets the source, clicks on the source view set the area's
 * corners, Preview reads the controls, applies the tone and composes the page image, and preview
 * clicks or Move only change the place. Execute composes again, marks the picture shown and emits
 * Executed. Move and Execute stay disabled until Preview has run.
 */
#include "Haikei.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "KelmoPicture.h"
#include "ToolHost.h"
#include "view/PageView.h"
#include "view/Underlays.h"

using namespace vixo;

// Mouse tracking delivers moves with no button held, which lets the area's second corner follow
// the pointer between the two clicks.
HaikeiImage::HaikeiImage(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

// Only the pointer is kept, so the image must stay alive while it is set. The widget takes the
// image's size so its scroll area can scroll it; null shows nothing at 0×0.
void HaikeiImage::SetImage(const QImage* image) {
    image_ = image;
    resize(image_ ? image_->size() : QSize(0, 0));
    update();
}

void HaikeiImage::SetFrame(const QRect& frame) {
    frame_ = frame;
    update();
}

// With an empty frame only the picture is drawn.
void HaikeiImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_) painter.drawImage(0, 0, *image_);
    if (frame_.isEmpty()) return;
    // The area's outline, inverted so that it shows on any picture.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(frame_);
}

void HaikeiImage::mousePressEvent(QMouseEvent* event) {
    if (onPress) onPress(event->position().toPoint(), event->button());
}

void HaikeiImage::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) onMove(event->position().toPoint());
}

namespace {

// Eleven tone steps; a combo box index 0..10 selects one step, index 5 is the zero step, and the
// index itself is stored in the picture's red, green and blue.
const char* const kSteps[] = {"－５", "－４", "－３", "－２", "－１", "０",
                              "＋１", "＋２", "＋３", "＋４", "＋５"};

// The two corners may be in either order. The smaller and larger of each coordinate are taken, so
// corners (50,80) and (10,20) give the rect from (10,20) to (50,80).
QRect FrameOf(const PictureArea& a) {
    return QRect(QPoint(std::min(a.x1, a.x2), std::min(a.y1, a.y2)),
                 QPoint(std::max(a.x1, a.x2), std::max(a.y1, a.y2)));
}

}  // namespace

// The two scrolled images sit in a stack: page 0 is the source picture for choosing the area, page
// 1 the composed preview. Preview starts disabled until a picture is opened; Move and Execute
// start disabled until it is previewed.
THaikeiForm::THaikeiForm(EditorToolHost& host, BackgroundPicture& picture, QWidget* parent)
    : QDialog(parent), host_(host), picture_(picture) {
    setObjectName(QStringLiteral("HaikeiForm"));
    setWindowTitle(QStringLiteral(" Load the under screen picture"));
    auto* column = new QVBoxLayout(this);
    auto* controls = new QGridLayout;
    column->addLayout(controls);

    portrate_ = new QRadioButton(QStringLiteral("Portrate"), this);
    portrate_->setObjectName(QStringLiteral("RadioButton1"));
    lanscape_ = new QRadioButton(QStringLiteral("Lanscape"), this);
    lanscape_->setObjectName(QStringLiteral("RadioButton2"));
    controls->addWidget(portrate_, 0, 0);
    controls->addWidget(lanscape_, 1, 0);

    auto button = [this](const QString& name, const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* open = button(QStringLiteral("Button1"), QStringLiteral("Open"),
                               QStringLiteral("Open a picture file"));
    controls->addWidget(open, 0, 1);
    auto* area = new QToolButton(this);
    area->setObjectName(QStringLiteral("SpeedButton1"));
    area->setText(QStringLiteral("Area"));
    area->setToolTip(QStringLiteral("Allow to specify the area"));
    controls->addWidget(area, 1, 1);

    const char* const colourNames[] = {"Red", "Green", "Blue"};
    const char* const colourHints[] = {"Increase and decrease red component",
                                       "Increase and decrease green component",
                                       "Increase and decrease blue component"};
    for (int i = 0; i < 3; ++i) {
        controls->addWidget(new QLabel(QString::fromLatin1(colourNames[i]), this), 0, 2 + i);
        colourCB_[i] = new QComboBox(this);
        colourCB_[i]->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        colourCB_[i]->setToolTip(QString::fromLatin1(colourHints[i]));
        for (const char* step : kSteps) colourCB_[i]->addItem(QString::fromUtf8(step));
        controls->addWidget(colourCB_[i], 1, 2 + i);
    }
    auto spin = [this, controls](const QString& name, const QString& label, int column, int low,
                                 int high, int step) {
        controls->addWidget(new QLabel(label, this), 0, column);
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(low, high);
        box->setSingleStep(step);
        controls->addWidget(box, 1, column);
        return box;
    };
    // X and Y step by 20 and can go down to -300, placing the picture partly left of or above the
    // page. showEvent resets X's maximum to the page height minus one.
    upDown1_ = spin(QStringLiteral("UpDown1"), QStringLiteral("X"), 5, -300, 683, 20);
    upDown2_ = spin(QStringLiteral("UpDown2"), QStringLiteral("Y"), 6, -300, 1000, 20);
    upDown3_ = spin(QStringLiteral("UpDown3"), QStringLiteral("Scale(%)"), 7, 30, 200, 10);
    button2_ = button(QStringLiteral("Button2"), QStringLiteral("Preview"),
                      QStringLiteral("Preview the effect"));
    button4_ = button(QStringLiteral("Button4"), QStringLiteral("Move"),
                      QStringLiteral("Change position"));
    button3_ = button(QStringLiteral("Button3"), QStringLiteral("Execute"),
                      QStringLiteral("Go to the drawing screen and display the underscreen picture"));
    controls->addWidget(button2_, 0, 8);
    controls->addWidget(button4_, 1, 8);
    controls->addWidget(button3_, 0, 9, 2, 1);
    button2_->setEnabled(false);
    button4_->setEnabled(false);
    button3_->setEnabled(false);

    images_ = new QStackedWidget(this);
    auto scrolled = [this](HaikeiImage*& image, const QString& name) {
        auto* box = new QScrollArea(images_);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image = new HaikeiImage(box);
        image->setObjectName(name);
        box->setWidget(image);
        images_->addWidget(box);
    };
    scrolled(image1_, QStringLiteral("Image1"));
    scrolled(image3_, QStringLiteral("Image3"));
    column->addWidget(images_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    column->addWidget(status_);
    resize(760, 600);

    // Only the source image takes both buttons and moves; the preview reacts to left presses only.
    image1_->onPress = [this](QPoint p, Qt::MouseButton b) { Image1MouseDown(p, b); };
    image1_->onMove = [this](QPoint p) { Image1MouseMove(p); };
    image3_->onPress = [this](QPoint p, Qt::MouseButton b) {
        if (b == Qt::LeftButton) Image3MouseDown(p);
    };
    connect(open, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(area, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(button4_, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(button3_, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The orientation buttons only ask the owner to turn the page through OrientationWanted, then
    // make this window active again.
    connect(portrate_, &QRadioButton::clicked, this, [this] {
        emit OrientationWanted(false);
        activateWindow();
    });
    connect(lanscape_, &QRadioButton::clicked, this, [this] {
        emit OrientationWanted(true);
        activateWindow();
    });
}

// With the lead " ", file a.bmp and size 640×480 this gives " Load the under screen picture    [
// a.bmp ]（ W=640 x H=480 ）".
QString THaikeiForm::Caption(const QString& fileName, QSize size, const QString& lead) {
    return lead + QStringLiteral("Load the under screen picture    [ ") + fileName +
           QStringLiteral(" ]") + QStringLiteral("（") +
           QString::asprintf(" W=%d x H=%d ", size.width(), size.height()) + QStringLiteral("）");
}

QString THaikeiForm::StatusText() const { return status_->text(); }

void THaikeiForm::SetStatus(const QString& text) { status_->setText(text); }

// Each showing returns to the source view with Move and Execute disabled, so a preview from an
// earlier visit must be made again. The stored tone indexes are clamped to 0..10, the range of the
// eleven steps.
void THaikeiForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowSource();
    button3_->setEnabled(false);
    button4_->setEnabled(false);
    (host_.Landscape() ? lanscape_ : portrate_)->setChecked(true);
    upDown1_->setMaximum(host_.Page().Height() - 1);
    for (int i = 0; i < 3; ++i) {
        const int index = i == 0 ? picture_.red : i == 1 ? picture_.green : picture_.blue;
        colourCB_[i]->setCurrentIndex(std::clamp(index, 0, 10));
    }
    ShowPlacement();
    SetStatus(opened_ ? QStringLiteral(
                            "Can preview after any resetting. Can open a new picture file by "
                            "clicking 'Open'.")
                      : QStringLiteral("Load the picture file by clicking 'Open'."));
}

// Forgets the opened picture: Preview is disabled until Open is used again, and both views drop
// their image pointers.
void THaikeiForm::PictureRemoved() {
    hide();
    opened_ = false;
    button2_->setEnabled(false);
    image1_->SetImage(nullptr);
    image3_->SetImage(nullptr);
    setWindowTitle(QStringLiteral(" Load the under screen picture"));
}

// The area frame is drawn only when the picture has a source loaded.
void THaikeiForm::ShowSource() {
    image1_->SetImage(&picture_.Source());
    image1_->SetFrame(picture_.Loaded() ? FrameOf(picture_.area) : QRect());
    images_->setCurrentIndex(0);
}

// An empty path returns at once and leaves everything as it was.
void THaikeiForm::Button1Click() {
    const QString path = AppDialogs().OpenFile(
        this, QStringLiteral("Open a picture file"), folder_, QString(),
        QStringLiteral("Picyure file (*.bmp,*.jpeg,*.jpg)|*.BMP;*.JPEG;*.JPG"));
    if (path.isEmpty()) return;
    QImage image;
    QString error;
    // A picture that cannot be read leaves the window and the underlay as they were.
    if (!LoadConverterPicture(path, image, error)) {
        AppDialogs().Attention(this, error);
        return;
    }
    picture_.path = path.toStdString();
    folder_ = QFileInfo(path).absolutePath();
    // The area kept from the last run stays while it fits the picture.
    const PictureArea& a = picture_.area;
    // An area whose coordinates are all zero counts as none, and any area is dropped when the
    // background state is kBackgroundNone.
    const bool keep = host_.Session().settings.background.state != kBackgroundNone &&
                      (a.x1 || a.y1 || a.x2 || a.y2);
    picture_.SetSource(image, keep);
    // The next left click on the source starts a new area at its first corner.
    firstCornerSet_ = false;
    ShowSource();
    setWindowTitle(Caption(QFileInfo(path).fileName(), image.size(), QStringLiteral(" ")));
    button2_->setEnabled(true);
    button3_->setEnabled(false);
    button4_->setEnabled(false);
    opened_ = true;
    emit PictureOpened();
    SetStatus(QStringLiteral(
        "Specify the area to use. Can change color tone. Set values and preview."));
    (host_.Landscape() ? lanscape_ : portrate_)->setChecked(true);
}

// Presses outside the source picture are ignored. Left clicks alternate between corner 1 and
// corner 2, and moves drag corner 2 between the two clicks. A right click while corner 2 is
// pending selects the whole picture instead and ends the choice.
void THaikeiForm::Image1MouseDown(QPoint pixel, Qt::MouseButton button) {
    if (!picture_.Loaded() || !picture_.Source().rect().contains(pixel)) return;
    PictureArea& a = picture_.area;
    if (button == Qt::LeftButton) {
        if (!firstCornerSet_) {
            a.x1 = pixel.x();
            a.y1 = pixel.y();
        } else {
            a.x2 = pixel.x();
            a.y2 = pixel.y();
        }
        firstCornerSet_ = !firstCornerSet_;
    } else if (button == Qt::RightButton && firstCornerSet_) {
        picture_.SelectWholePicture();
        firstCornerSet_ = false;
    }
    image1_->SetFrame(FrameOf(a));
}

// Only between the two left clicks and only inside the picture, so a pointer leaving the picture
// leaves corner 2 at the last position inside.
void THaikeiForm::Image1MouseMove(QPoint pixel) {
    if (!firstCornerSet_ || !picture_.Source().rect().contains(pixel)) return;
    picture_.area.x2 = pixel.x();
    picture_.area.y2 = pixel.y();
    image1_->SetFrame(FrameOf(picture_.area));
}

// Reads all six controls into the picture; Button2Click calls this before ApplyTone.
void THaikeiForm::TakePlacement() {
    picture_.red = colourCB_[0]->currentIndex();
    picture_.green = colourCB_[1]->currentIndex();
    picture_.blue = colourCB_[2]->currentIndex();
    picture_.x = upDown1_->value();
    picture_.y = upDown2_->value();
    picture_.scale = upDown3_->value();
}

// ComposePreview calls this after composing, so the boxes show the place and scale the picture
// holds at that point.
void THaikeiForm::ShowPlacement() {
    upDown1_->setValue(picture_.x);
    upDown2_->setValue(picture_.y);
    upDown3_->setValue(picture_.scale);
}

// Composes at the page's size and background colour, draws the page's dots over it, and switches
// the stack to the preview.
void THaikeiForm::ComposePreview() {
    const DotPage& page = host_.Page();
    const PageView& view = host_.View();
    picture_.Compose(page.Width(), page.Height(), view.colours.background);
    picture_.DrawPreview(page, view.colours, view.flags.showHidden);
    ShowPlacement();
    image3_->SetImage(&picture_.PageImage(picture_.composedLandscape));
    images_->setCurrentIndex(1);
}

// The order matters: the controls are read first, then ApplyTone uses the new tone for the current
// orientation, and only then is the preview composed.
void THaikeiForm::Button2Click() {
    if (!picture_.Loaded()) return;
    SetStatus(QStringLiteral("Now processing the data. Please wait."));
    TakePlacement();
    picture_.ApplyTone(host_.Landscape());
    ComposePreview();
    button3_->setEnabled(true);
    button4_->setEnabled(true);
    SetStatus(QStringLiteral("Can change the position by clicking on the screen. Can redo to "
                             "preview. If you would like, execute."));
}

// The place is set 10 pixels up and left of the click. For a landscape composition the axes swap:
// with page height 600, a click at (100,40) gives X = 40-10 = 30 and Y = 600-100+9 = 509.
void THaikeiForm::Image3MouseDown(QPoint pixel) {
    if (picture_.Upright().isNull()) return;
    const int h = host_.Page().Height();
    if (!picture_.composedLandscape) {
        upDown1_->setValue(pixel.x() - 10);
        upDown2_->setValue(pixel.y() - 10);
    } else {
        upDown1_->setValue(pixel.y() - 10);
        upDown2_->setValue(h - pixel.x() + 9);
    }
    Button4Click();
}

void THaikeiForm::Button4Click() {
    if (picture_.Upright().isNull()) return;
    // The place and scale of the edit boxes; the colour tone stays as previewed.
    picture_.x = upDown1_->value();
    picture_.y = upDown2_->value();
    picture_.scale = upDown3_->value();
    ComposePreview();
}

// Going back to the source view disables Move and Execute, so a changed area must be previewed
// again.
void THaikeiForm::SpeedButton1Click() {
    ShowSource();
    button3_->setEnabled(false);
    button4_->setEnabled(false);
}

// Takes place and scale from the boxes, as Move does, but composes without drawing the page's
// dots. It then sets the state to shown, records the orientation (1 for landscape), hides the
// window and emits Executed.
void THaikeiForm::Button3Click() {
    if (picture_.Upright().isNull()) return;
    picture_.x = upDown1_->value();
    picture_.y = upDown2_->value();
    picture_.scale = upDown3_->value();
    const DotPage& page = host_.Page();
    picture_.Compose(page.Width(), page.Height(), host_.View().colours.background);
    picture_.state = kBackgroundShown;
    picture_.savedOrientation = host_.Landscape() ? 1 : 0;
    hide();
    emit Executed();
}
