/*
 * A dialog for loading a character. Its frame, size, font and text feed RenderCharacterDesign, and
 * a change to any of them renders again and emits Rendered with the new image. Prepare is the call
 * for each showing. Rendering, Text and FontFamily give the result afterwards. The text box shows
 * its characters in the chosen font at a fixed 53-pixel size.
 */
#include "Mojiyobidasi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "CharacterDesign.h"
#include "Named.h"

using namespace vixo;

TMojiForm::TMojiForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MojiForm"));
    setWindowTitle(QStringLiteral("  Load a character"));
    auto* layout = new QFormLayout(this);
    wakuCB_ = Named(new QComboBox(this), "WakuCB");
    wakuCB_->addItems({QStringLiteral("Middle"), QStringLiteral("large")});
    mojiSizeUD_ = Named(new QSpinBox(this), "MojiSizeUD");
    // The range comes from the design library's limits; the value starts at 200 and moves in steps
    // of 10.
    mojiSizeUD_->setRange(kCharacterMinSize, kCharacterMaxSize);
    mojiSizeUD_->setSingleStep(10);
    mojiSizeUD_->setValue(200);
    mojiFontCB_ = Named(new QComboBox(this), "MojiFontCB");
    // The default Gothic font first, then every installed font.
    mojiFontCB_->addItem(DefaultGothicFamily());
    mojiFontCB_->addItems(QFontDatabase::families());
    mojiE_ = Named(new QLineEdit(this), "MojiE");
    QFont big = mojiE_->font();
    big.setPixelSize(53);
    mojiE_->setFont(big);
    layout->addRow(QStringLiteral("Frame :"), wakuCB_);
    layout->addRow(QStringLiteral("Size :"), mojiSizeUD_);
    layout->addRow(QStringLiteral("Font :"), mojiFontCB_);
    layout->addRow(QStringLiteral("character :"), mojiE_);
    auto* buttons = new QDialogButtonBox(this);
    Named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "OKB");
    Named(buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole), "CancelB");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);

    connect(wakuCB_, &QComboBox::currentIndexChanged, this, &TMojiForm::Render);
    connect(mojiSizeUD_, &QSpinBox::valueChanged, this, &TMojiForm::Render);
    connect(mojiE_, &QLineEdit::textChanged, this, &TMojiForm::Render);
    // A new QFont(family) has the default size, so the 53-pixel size is set again before the text
    // box takes the font and the design is rendered.
    connect(mojiFontCB_, &QComboBox::currentIndexChanged, this, [this] {
        QFont font(FontFamily());
        font.setPixelSize(53);
        mojiE_->setFont(font);
        Render();
    });
}

QString TMojiForm::Text() const { return mojiE_->text(); }
QString TMojiForm::FontFamily() const { return mojiFontCB_->currentText(); }

void TMojiForm::Prepare() {
    {
        // Blocked so that clearing does not render. The single Render below runs even when the
        // text was already empty.
        const QSignalBlocker block(mojiE_);
        mojiE_->clear();
    }
    Render();
    mojiE_->setFocus();
}

void TMojiForm::Render() {
    // Index 1 is the large frame. Index 0, or -1 when nothing is chosen, gives the middle frame.
    const int frame = wakuCB_->currentIndex() == 1 ? kFrameLarge : kFrameMiddle;
    rendering_ = RenderCharacterDesign(mojiE_->text(), FontFamily(), mojiSizeUD_->value(), frame);
    emit Rendered(rendering_);
}
