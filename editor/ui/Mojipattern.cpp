/*
 * Builds the character-underlay window and the tool mode that drives it. The window only gathers
 * size, font and text, and reports SizeChanged, Confirmed and Closed; MainUnderlays connects these
 * to the mode. The mode previews a square sized from the window and fixes its centre on a click
 * inside the page. Confirm then copies centre, size, font and text into the CharacterUnderlay it
 * holds by reference. Enter resets the mode's flags, so each entry starts with the position free
 * again.
 */
#include "Mojipattern.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "DotPage.h"

TMojiPatternForm::TMojiPatternForm(QWidget* parent) : TToolWindow(parent) {
    setObjectName(QStringLiteral("MojiPatternForm"));
    setWindowTitle(QStringLiteral("Character under the screen"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(
        new QLabel(QStringLiteral("First specify the position and the size, next ."), this), 0, 0,
        1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Size :"), this), 1, 0);
    mojiSizeUD_ = new QSpinBox(this);
    mojiSizeUD_->setObjectName(QStringLiteral("MojiSizeUD"));
    // Sizes run from 40 to 480 in steps of 10, starting at 200. The preview square takes its side
    // from this value.
    mojiSizeUD_->setRange(40, 480);
    mojiSizeUD_->setSingleStep(10);
    mojiSizeUD_->setValue(200);
    grid->addWidget(mojiSizeUD_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Font :"), this), 2, 0);
    mojiSitaeFontCB_ = new QComboBox(this);
    mojiSitaeFontCB_->setObjectName(QStringLiteral("MojiSitaeFontCB"));
    // The design-time item first (the platform stands in a font of its own when it lacks it).
    mojiSitaeFontCB_->addItem(QStringLiteral("ＭＳ ゴシック "));
    mojiSitaeFontCB_->addItems(QFontDatabase::families());
    grid->addWidget(mojiSitaeFontCB_, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Character :"), this), 3, 0);
    moji1_ = new QLineEdit(this);
    moji1_->setObjectName(QStringLiteral("Moji1"));
    grid->addWidget(moji1_, 3, 1, 1, 2);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKB"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button1"));
    cancel->setAutoDefault(false);
    grid->addWidget(ok, 4, 1);
    grid->addWidget(cancel, 4, 2);

    connect(mojiSizeUD_, &QSpinBox::valueChanged, this, [this] { emit SizeChanged(); });
    connect(mojiSitaeFontCB_, &QComboBox::currentIndexChanged, this,
            [this] { MojiSitaeFontCBChange(); });
    connect(ok, &QPushButton::clicked, this, [this] { OKBClick(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Return in the character box confirms, just like OK.
    connect(moji1_, &QLineEdit::returnPressed, this, [this] { OKBClick(); });
}

int TMojiPatternForm::Size() const { return mojiSizeUD_->value(); }
QString TMojiPatternForm::FontName() const { return mojiSitaeFontCB_->currentText(); }
QString TMojiPatternForm::Text() const { return moji1_->text(); }

void TMojiPatternForm::FocusCharacter() {
    activateWindow();
    moji1_->setFocus();
}

void TMojiPatternForm::OKBClick() { emit Confirmed(); }

void TMojiPatternForm::Button1Click() { hide(); }

void TMojiPatternForm::MojiSitaeFontCBChange() {
    // An index of -1 is replaced by the first item before the font is applied.
    if (mojiSitaeFontCB_->currentIndex() < 0) mojiSitaeFontCB_->setCurrentIndex(0);
    // The typed character is seen in the chosen font.
    QFont font = moji1_->font();
    font.setFamily(FontName());
    moji1_->setFont(font);
}

void TMojiPatternForm::showEvent(QShowEvent* event) {
    // The text is typed again each time: the box starts empty.
    moji1_->clear();
    if (QWidget* editor = parentWidget()) {
        const QRect e = editor->frameGeometry();
        // Places the window at the editor's right edge, with its bottom 30 pixels above the
        // editor's bottom.
        move(e.left() + e.width() - width(), e.top() + e.height() - height() - 30);
    }
    TToolWindow::showEvent(event);
}

void TMojiPatternForm::hideEvent(QHideEvent* event) {
    TToolWindow::hideEvent(event);
    // Hides reported as spontaneous by the window system do not emit Closed.
    if (!event->spontaneous()) emit Closed();
}

namespace vixo {

CharacterUnderlayMode::CharacterUnderlayMode(EditorToolHost& form,
                                             std::function<TMojiPatternForm&()> window,
                                             CharacterUnderlay& underlay)
    : ToolModeHandler(form), window_(std::move(window)), underlay_(underlay) {}

QString CharacterUnderlayMode::Prompt(int, int) const {
    return fixed_ ? QStringLiteral("Input characters.")
                  : QStringLiteral("Specify the position and the size.");
}

void CharacterUnderlayMode::Enter(int) {
    fixed_ = false;
    leaving_ = false;
    // -1000 means "no pointer position yet": RedrawPreview draws nothing until a MouseMove
    // replaces it.
    last_ = {-1000, -1000};
    form_.Tool().marker = {-1000, -1000};
    // The first call to window_() here is what creates the window.
    if (!window_().isVisible()) window_().show();
    // The pointer works on the page first.
    if (QWidget* editor = form_.DialogParent()) editor->activateWindow();
}

// leaving_ is true only during hide(). The Closed handler therefore sees Leaving() and does not
// call ReturnToBasicMode for a mode that is already leaving.
void CharacterUnderlayMode::Leave(int) {
    form_.Preview().Hide(square_);
    leaving_ = true;
    window_().hide();
    leaving_ = false;
}

void CharacterUnderlayMode::ShowSquare(PagePoint centre) {
    // Half is rounded down. A typed size of 45, for example, gives half 22 and a 44 by 44 square,
    // which the coordinate text shows.
    const int half = window_().Size() / 2;
    form_.Preview().Show(square_, [&](ToolPreview::Pen& pen) {
        pen.PageSquare({centre.x - half, centre.y - half}, {centre.x + half, centre.y + half});
    });
    form_.SetCoordinateText(QString::asprintf("  W=%3d x H=%3d", 2 * half, 2 * half));
}

void CharacterUnderlayMode::MouseMove(int, PagePoint p) {
    last_ = p;
    if (!fixed_) ShowSquare(p);
}

void CharacterUnderlayMode::Click(int, PagePoint p) {
    if (fixed_) return;
    const DotPage& page = form_.Page();
    // Landscape accepts x from 0 to width-16 and y from 6 to height-1. Portrait accepts x from 0
    // to width-7 and y from 0 to height-19. Clicks outside are ignored and leave the position
    // free.
    const bool inside =
        form_.Landscape()
            ? p.x >= 0 && p.x <= page.Width() - 16 && p.y >= 6 && p.y <= page.Height() - 1
            : p.x >= 0 && p.x <= page.Width() - 7 && p.y >= 0 && p.y <= page.Height() - 19;
    if (!inside) return;
    centre_ = p;
    // Once fixed, MouseMove only records the pointer and the square stays at centre_. Further
    // clicks are ignored until Enter runs again.
    fixed_ = true;
    // The redraw shows the square again, now at the fixed centre.
    form_.RefreshView();
    window_().FocusCharacter();
}

void CharacterUnderlayMode::RedrawPreview(int) {
    if (fixed_) {
        ShowSquare(centre_);
    } else if (last_.x > -1000) {
        ShowSquare(last_);
    }
}

bool CharacterUnderlayMode::Confirm() {
    // Without a fixed centre nothing is stored. The window then stays open, because its caller
    // hides it only on true.
    if (!fixed_) return false;
    underlay_.x = centre_.x;
    underlay_.y = centre_.y;
    underlay_.size = window_().Size();
    underlay_.font = window_().FontName();
    underlay_.text = window_().Text();
    // Confirming always turns the underlay on, whatever its shown flag was before.
    underlay_.shown = true;
    return true;
}

void CharacterUnderlayMode::SizeChanged() {
    // The redraw shows the square again at the new size.
    form_.RefreshView();
    form_.FlushPreview();
}

}  // namespace vixo
