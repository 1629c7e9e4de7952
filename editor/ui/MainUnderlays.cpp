// TForm1: the tracing aids under the page. The Display menu's background-picture and
// character items, the Insert key, the character's tool mode, and the picture restored at
// start from the settings and kept in them at close.
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "Haikei.h"
#include "KelmoPicture.h"
#include "Main.h"
#include "Mojipattern.h"
#include "tools/ToolModes.h"

using namespace vixo;

namespace {

// Looks for a top-level menu whose action text matches the title exactly, spaces and the ampersand
// mnemonic included. Only actions that carry a submenu can match, and the result is null when none
// does.
QMenu* MenuTitled(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->text() == title) return action->menu();
    }
    return nullptr;
}

}  // namespace

// The view reads underlays_ through a pointer. The character mode is registered with a callback
// that makes its window only when first needed. The five actions exist before
// RestoreBackgroundPicture runs, which may change their text and enablement.
void TForm1::CreateUnderlayTools() {
    view_->underlays = &underlays_;
    // The mode keeps underlays_.character by reference, so Confirm writes straight into the
    // underlay the view draws.
    toolModes_.Register({Code(ToolModeId::CharacterUnderlay)},
                        std::make_unique<CharacterUnderlayMode>(
                            *this, [this]() -> TMojiPatternForm& { return *MojiPatternForm(); },
                            underlays_.character));

    // The title must equal the menu's text character for character, including its leading and
    // trailing spaces.
    if (QMenu* display = MenuTitled(menuBar(), QStringLiteral("  Display(&7) "))) {
        display->addSeparator();
        QMenu* picture = display->addMenu(QStringLiteral("Lay a picture under the screen(&8)"));
        haikeiKaisiM_ = picture->addAction(QStringLiteral("Start(&1)"));
        haikeiHyoujiM_ = picture->addAction(QStringLiteral("Display or not [Insert] (&2)"));
        haikeiShuryouM_ = picture->addAction(QStringLiteral("Exit(&3)"));
        QMenu* character =
            display->addMenu(QStringLiteral("Lay a character design under the screen(&9)"));
        mojiSitaeKaisiM_ = character->addAction(QStringLiteral("Start(&1)"));
        mojiSitaeHyoujiM_ = character->addAction(QStringLiteral("Display or not [Insert] (&2)"));
    } else {
        // Without the menu the actions still exist for the keys.
        haikeiKaisiM_ = new QAction(this);
        haikeiHyoujiM_ = new QAction(this);
        haikeiShuryouM_ = new QAction(this);
        mojiSitaeKaisiM_ = new QAction(this);
        mojiSitaeHyoujiM_ = new QAction(this);
    }
    // The names are given on both paths, so each action carries the same object name whether or
    // not it sits in a menu.
    haikeiKaisiM_->setObjectName(QStringLiteral("HaikeiKaisiM"));
    haikeiHyoujiM_->setObjectName(QStringLiteral("HaikeiHyoujiM"));
    haikeiShuryouM_->setObjectName(QStringLiteral("HaikeiShuryouM"));
    mojiSitaeKaisiM_->setObjectName(QStringLiteral("MojiSitaeKaisiM"));
    mojiSitaeHyoujiM_->setObjectName(QStringLiteral("MojiSitaeHyoujiM"));
    // The picture's display and exit items stay off until the picture window executes or a picture
    // is restored. The character's display item stays off until the character window first closes.
    haikeiHyoujiM_->setEnabled(false);
    haikeiShuryouM_->setEnabled(false);
    mojiSitaeHyoujiM_->setEnabled(false);
    connect(haikeiKaisiM_, &QAction::triggered, this, [this] { HaikeiKaisiMClick(); });
    connect(haikeiHyoujiM_, &QAction::triggered, this, [this] { HaikeiHyoujiMClick(); });
    connect(haikeiShuryouM_, &QAction::triggered, this, [this] { HaikeiShuryouMClick(); });
    connect(mojiSitaeKaisiM_, &QAction::triggered, this, [this] { MojiSitaeKaisiMClick(); });
    // This item flips underlays_.character.shown, which is the same toggle the Insert key reaches
    // when no picture is loaded.
    connect(mojiSitaeHyoujiM_, &QAction::triggered, this, [this] { MojiSitaeShykyoMClick(); });

    // It runs last because it may rename haikeiKaisiM_ and enable the display and exit items,
    // which must already exist.
    RestoreBackgroundPicture();
}

// Makes the picture window on first use and returns the same one afterwards. Its folder and opened
// state are taken from underlays_.picture as it stands at that first call.
THaikeiForm* TForm1::HaikeiForm() {
    if (haikeiForm_) return haikeiForm_;
    haikeiForm_ = new THaikeiForm(*this, underlays_.picture, this);
    // The window asks for an orientation by tab index: 1 is landscape and 0 is portrait, the same
    // indices that PageControlChange reads.
    connect(haikeiForm_, &THaikeiForm::OrientationWanted, this,
            [this](bool landscape) { pageControl_->setCurrentIndex(landscape ? 1 : 0); });
    connect(haikeiForm_, &THaikeiForm::PictureOpened, this,
            [this] { haikeiKaisiM_->setText(QStringLiteral("Start or Control(&1)")); });
    // Once the window executes, the picture is drawn and its display and exit items become usable.
    connect(haikeiForm_, &THaikeiForm::Executed, this, [this] {
        RefreshView();
        haikeiHyoujiM_->setEnabled(true);
        haikeiShuryouM_->setEnabled(true);
    });
    // A picture restored at start, or the folder of the last one.
    const BackgroundPicture& picture = underlays_.picture;
    // For a path such as /pics/a.png the window's folder becomes /pics. An empty path leaves the
    // folder untouched.
    if (!picture.path.empty()) {
        haikeiForm_->SetPictureFolder(
            QFileInfo(QString::fromStdString(picture.path)).absolutePath());
    }
    // Before this window exists, the code here leaves the state other than none only after a
    // successful restore. That is why restoredPictureCaption_ is the right title here.
    if (picture.state != kBackgroundNone) {
        haikeiForm_->SetPictureOpened(true);
        haikeiForm_->setWindowTitle(restoredPictureCaption_);
    }
    return haikeiForm_;
}

TMojiPatternForm* TForm1::MojiPatternForm() {
    if (mojiPatternForm_) return mojiPatternForm_;
    mojiPatternForm_ = new TMojiPatternForm(this);
    ConnectToolWindow(*mojiPatternForm_);
    auto* characterMode =
        dynamic_cast<CharacterUnderlayMode*>(toolModes_.Find(Code(ToolModeId::CharacterUnderlay)));
    connect(mojiPatternForm_, &TMojiPatternForm::SizeChanged, this,
            [characterMode] { characterMode->SizeChanged(); });
    connect(mojiPatternForm_, &TMojiPatternForm::Confirmed, this, [this, characterMode] {
        if (characterMode->Confirm()) mojiPatternForm_->hide();
    });
    connect(mojiPatternForm_, &TMojiPatternForm::Closed, this, [this, characterMode] {
        mojiSitaeHyoujiM_->setEnabled(true);
        if (!characterMode->Leaving() && session_->toolMode == ToolModeId::CharacterUnderlay) {
            ReturnToBasicMode();
        }
    });
    return mojiPatternForm_;
}

// Copies the saved background into underlays_.picture and then starts with no picture. The picture
// is loaded only when inheritAtStart is 1 and the saved state was shown or hidden.
void TForm1::RestoreBackgroundPicture() {
    BackgroundPicture& picture = underlays_.picture;
    Settings::Background& saved = settings.background;
    RestoreBackground(saved, picture);
    // Resetting after RestoreBackground means a saved state carries over only on the load path
    // below.
    picture.state = kBackgroundNone;
    const bool restore = saved.inheritAtStart == 1 &&
                         (saved.state == kBackgroundShown || saved.state == kBackgroundHidden);
    if (!restore) {
        // Without inherited settings, each colour tone falls back to 5, the offset to 0,0 and the
        // scale to 100. With inheritSettings 1 the restored values stay, even though no picture is
        // loaded.
        if (saved.inheritSettings != 1) {
            picture.red = picture.green = picture.blue = 5;
            picture.x = picture.y = 0;
            picture.scale = 100;
        }
        return;
    }
    QImage image;
    QString error;
    // A file that cannot be loaded does not stop start-up.
    if (!LoadConverterPicture(QString::fromStdString(picture.path), image, error)) {
        // No question at start: the editor starts without the picture and says so.
        saved.state = kBackgroundNone;
        startNote_ = QStringLiteral(
                         "Can not find the picture file '%1'. Execute without the "
                         "under screen picture.")
                         .arg(QFileInfo(QString::fromStdString(picture.path)).fileName());
        return;
    }
    // A savedOrientation of 1 means landscape. The tab is switched only when the view's
    // orientation differs, before the picture is toned and composed.
    const bool landscape = picture.savedOrientation == 1;
    if (view_->Landscape() != landscape) pageControl_->setCurrentIndex(landscape ? 1 : 0);
    // Order matters: set the source, tone it for the orientation, then compose it to the page size
    // over the view's background colour.
    picture.SetSource(image, true);
    picture.ApplyTone(landscape);
    picture.Compose(page_->Width(), page_->Height(), view_->colours.background);
    // The shown or hidden state is taken over only now that the picture is composed.
    picture.state = saved.state;
    haikeiKaisiM_->setText(QStringLiteral("Start or Control(&1)"));
    // The picture window, when first shown, shows the restored picture as opened.
    restoredPictureCaption_ =
        THaikeiForm::Caption(QFileInfo(QString::fromStdString(picture.path)).fileName(),
                             image.size(), QStringLiteral("  "));
    // Hidden or shown, the item brings it back or hides it.
    haikeiHyoujiM_->setEnabled(true);
    haikeiShuryouM_->setEnabled(true);
    RefreshView();
}

// Only the picture goes back into settings.background; nothing of the character underlay is stored
// here.
void TForm1::StoreUnderlays() { StoreBackground(underlays_.picture, settings.background); }

void TForm1::HaikeiKaisiMClick() { HaikeiForm()->open(); }

// When shown, the picture and its window are hidden. When hidden, the picture is shown again. With
// no picture, only the view is redrawn.
void TForm1::HaikeiHyoujiMClick() {
    BackgroundPicture& picture = underlays_.picture;
    if (picture.state == kBackgroundShown) {
        if (haikeiForm_) haikeiForm_->hide();
        picture.state = kBackgroundHidden;
    } else if (picture.state == kBackgroundHidden) {
        picture.state = kBackgroundShown;
    }
    RefreshView();
}

void TForm1::HaikeiShuryouMClick() {
    // The window is told first, while underlays_.picture still holds the picture.
    if (haikeiForm_) haikeiForm_->PictureRemoved();
    underlays_.picture.Clear();
    RefreshView();
    haikeiHyoujiM_->setEnabled(false);
    haikeiShuryouM_->setEnabled(false);
    // Returns to the plain Start text that PictureOpened and a restore replace.
    haikeiKaisiM_->setText(QStringLiteral("Start(&1)"));
}

void TForm1::MojiSitaeKaisiMClick() { EnterToolMode(Code(ToolModeId::CharacterUnderlay)); }

// Flips whether the character underlay is drawn, whether or not a character was ever confirmed.
void TForm1::MojiSitaeShykyoMClick() {
    underlays_.character.shown = !underlays_.character.shown;
    RefreshView();
}

// While a picture is loaded, in either state, Insert toggles the picture; otherwise it toggles the
// character underlay.
void TForm1::UnderlayInsertKey() {
    if (underlays_.picture.state != kBackgroundNone) {
        HaikeiHyoujiMClick();
    } else {
        MojiSitaeShykyoMClick();
    }
}
