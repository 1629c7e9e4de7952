/*
 * Runs a modal editor for a set of kMarkCount marks, each a kMarkSize-square grid of dot kinds,
 * and writes sets to sTZK-files. The state is set_ (the whole set), grid_ (a working copy of mark
 * current_), and the flags markModified_ (grid differs from its filed copy), setModified_ (set
 * differs from its file) and editing_ (the grid takes clicks). The usual order is Ask or
 * AskWithSet, then Create or Open, then Edit or a thumbnail click to copy a mark into grid_, then
 * drawing, then "Save" to file the grid back into set_, and finally a file save. Each path that
 * would discard work first asks through OfferToFile, OfferToSaveSet or MayClose. "Apply to
 * VIXO_NQ" hands the set out through ApplyWanted.
 */
#include "Tenzukigousakusei.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "EditorSession.h"
#include "MarkPictures.h"
#include "Named.h"
#include "marks/Marks.h"
#include "view/PageView.h"

using namespace vixo;

namespace {

const QString kCaption = QStringLiteral("  Make marks of dots");
const QString kFilter = QStringLiteral("sTZK-file (*.stzk)|*.stzk");
const QString kSameName = QStringLiteral("STZK-file with the same name already exists. Overwrite?");
const QString kFailedToSave = QStringLiteral("Failed to save the sTZK-file.");

// The printed size of a dot on the enlarged grid: the box around its grid point.
bool GridDotBox(int kind, int& from, int& to) {
    switch (kind) {
        case kDotS:
            from = 3, to = 27;
            return true;
        case kDotM:
            from = -11, to = 41;
            return true;
        case kDotL:
            from = -25, to = 55;
            return true;
        case kDotLL:
            from = -45, to = 75;
            return true;
        default:
            return false;
    }
}

// The thumbnails' dot sizes.
constexpr MarkDotBoxes kThumbnailDots = {{{0, 0}, {7, 9}, {5, 11}, {4, 12}, {0, 0}, {2, 14}}};

}  // namespace

TTenzuKigouSakuseiForm::TTenzuKigouSakuseiForm(EditorSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TenzuKigouSakuseiForm"));
    setModal(true);
    auto* columns = new QHBoxLayout(this);
    image1_ = Named(new QLabel(this), "Image1");
    image1_->setFixedSize(520, 520);
    // Tracking lets Image1Move report the grid position under the pointer even with no button
    // held.
    image1_->setMouseTracking(true);
    image1_->installEventFilter(this);
    columns->addWidget(image1_, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    image20_ = Named(new QLabel(this), "Image20");
    image20_->setFixedSize(633, 128);
    image20_->installEventFilter(this);
    right->addWidget(image20_);

    auto* panel = new QGroupBox(this);
    auto* grid = new QGridLayout(panel);
    auto numbers = [this](const char* name) {
        auto* box = Named(new QComboBox(this), name);
        for (int n = 1; n <= kMarkCount; ++n) box->addItem(QStringLiteral("%1").arg(n, 2));
        return box;
    };
    kzuCB_ = numbers("KZUCB");
    hozonCB_ = numbers("HozonCB");
    // The save number follows the edit number, so "Save" files back to the mark that was loaded
    // unless the user picks another one. std::max turns the -1 of an empty selection into 0.
    connect(kzuCB_, &QComboBox::currentIndexChanged, this,
            [this](int index) { hozonCB_->setCurrentIndex(std::max(index, 0)); });
    auto* edit = Named(new QPushButton(QStringLiteral("Edit"), panel), "Button1");
    auto* save = Named(new QPushButton(QStringLiteral("Save"), panel), "Button2");
    grid->addWidget(edit, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("No."), panel), 0, 1);
    grid->addWidget(kzuCB_, 0, 2);
    grid->addWidget(save, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("No."), panel), 1, 1);
    grid->addWidget(hozonCB_, 1, 2);
    auto* pens = new QHBoxLayout;
    auto* penGroup = new QButtonGroup(this);
    static const char* const kHints[] = {"点サイズ 小", "点サイズ 中", "点サイズ 大", "",
                                         "点サイズ 特大"};
    static const char* const kLabels[] = {"S", "M", "L", "", "LL"};
    // There is no pen for kind 4, so penButtons_[3] is never set here. The button group keeps
    // exactly one pen checked.
    for (int kind : {1, 2, 3, 5}) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QStringLiteral("TenSizeSB%1").arg(kind));
        button->setText(QString::fromLatin1(kLabels[kind - 1]));
        button->setToolTip(QString::fromUtf8(kHints[kind - 1]));
        button->setCheckable(true);
        penGroup->addButton(button);
        pens->addWidget(button);
        penButtons_[std::size_t(kind - 1)] = button;
        connect(button, &QToolButton::clicked, this, [this, kind] { pen_ = kind; });
    }
    grid->addLayout(pens, 2, 0, 1, 3);
    edit1_ = Named(new QLineEdit(panel), "Edit1");
    edit1_->setReadOnly(true);
    grid->addWidget(edit1_, 3, 0, 1, 3);
    right->addWidget(panel);

    right->addWidget(new QLabel(QStringLiteral("sTZK-file :"), this));
    auto* files = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        void (TTenzuKigouSakuseiForm::*click)();
    } buttons[] = {{"Button3", "Create", &TTenzuKigouSakuseiForm::Button3Click},
                   {"Button4", "Open", &TTenzuKigouSakuseiForm::Button4Click},
                   {"Button5", "Overwrite save", &TTenzuKigouSakuseiForm::Button5Click},
                   {"Button6", "Save after naming", &TTenzuKigouSakuseiForm::Button6Click},
                   {"Button7", "Apply to VIXO_NQ", &TTenzuKigouSakuseiForm::Button7Click}};
    for (const auto& b : buttons) {
        auto* button = Named(new QPushButton(QString::fromLatin1(b.caption), this), b.name);
        button->setAutoDefault(false);
        files->addWidget(button);
        const auto click = b.click;
        // The member pointer is captured by value, so each button calls its own handler after the
        // table has gone out of scope.
        connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    }
    right->addLayout(files);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), "Button8");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    right->addWidget(close, 0, Qt::AlignRight);
    right->addStretch(1);
    // What "Apply to VIXO_NQ" applied.
    statusBar_ = Named(new QStatusBar(this), "StatusBar1");
    statusBar_->setSizeGripEnabled(false);
    right->addWidget(statusBar_);
    // Without auto-default, Enter in this dialog presses none of these buttons.
    for (QPushButton* button : {edit, save}) button->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(save, &QPushButton::clicked, this, [this] { Button2Click(); });
    Reset();
}

void TTenzuKigouSakuseiForm::Reset() {
    if (statusBar_) statusBar_->clearMessage();
    // Empties the set and the grid and turns all three flags off. The file name and named_ are
    // left for callers to set.
    set_ = {};
    grid_ = {};
    current_ = 0;
    pen_ = kDotM;
    penButtons_[kDotM - 1]->setChecked(true);
    kzuCB_->setCurrentIndex(0);
    hozonCB_->setCurrentIndex(0);
    setWindowTitle(kCaption);
    editing_ = setModified_ = markModified_ = false;
    // The thumbnails are unnumbered and the large picture is background only, until Create or Open
    // provides a set.
    DrawThumbnails(false);
    DrawGrid(false);
}

void TTenzuKigouSakuseiForm::Ask() {
    Reset();
    // With no file name, "Overwrite save" does nothing until Create or Open sets one.
    fileName_.clear();
    named_ = false;
    exec();
}

void TTenzuKigouSakuseiForm::DrawGrid(bool withGrid) {
    const ViewColours colours = ViewColoursFrom(session_.settings);
    QPixmap picture(520, 520);
    picture.fill(QColor::fromRgb(colours.background));
    if (withGrid) {
        QPainter p(&picture);
        const QColor silver(192, 192, 192);
        p.setPen(silver);
        for (int i = 0; i < kMarkSize; ++i) {
            // Grid point (i, j) sits at pixel (10 i + 15, 10 j + 15), so point (0, 0) is at (15,
            // 15).
            for (int j = 0; j < kMarkSize; ++j) p.drawPoint(10 * i + 15, 10 * j + 15);
        }
        // Dashed guides through every tenth grid point.
        for (int v = 65; v <= 465; v += 100) {
            for (int k = 0; k <= 48; ++k) {
                p.drawLine(10 * k + 18, v, 10 * k + 22, v);
                p.drawLine(v, 10 * k + 18, v, 10 * k + 22);
            }
        }
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < kMarkSize; ++i) {
            for (int j = 0; j < kMarkSize; ++j) {
                int from = 0;
                int to = 0;
                if (!GridDotBox(grid_[std::size_t(i)][std::size_t(j)], from, to)) continue;
                const QColor colour =
                    QColor::fromRgb(colours.OfCode(grid_[std::size_t(i)][std::size_t(j)]));
                p.setPen(colour);
                p.setBrush(colour);
                // QRect from two points includes both corners, hence the - 1. An S dot at i = 0
                // spans pixels 3 to 26, which is 24 pixels wide.
                p.drawEllipse(QRect(QPoint(10 * i + from, 10 * j + from),
                                    QPoint(10 * i + to - 1, 10 * j + to - 1)));
            }
        }
    }
    image1_->setPixmap(picture);
    image1_->setToolTip(withGrid ? QStringLiteral("Left-click : Draw, Right-click : Erase")
                                 : QString());
}

void TTenzuKigouSakuseiForm::DrawThumbnails(bool numbered) {
    image20_->setPixmap(MarkSetPicture(set_, ViewColoursFrom(session_.settings),
                                       palette().color(QPalette::Button), kThumbnailDots,
                                       numbered));
}

void TTenzuKigouSakuseiForm::OfferToFile(const QString& question) {
    // Asks only when the grid differs from its filed copy. "No" keeps the drawing in the grid but
    // out of the set.
    if (!markModified_) return;
    if (AppDialogs().Message(this, question, QStringLiteral("Attention"), Dialogs::Icon::Question,
                             Dialogs::Yes | Dialogs::No) == Dialogs::Yes) {
        FileShownGrid();
    } else {
        DrawThumbnails(true);
    }
}

void TTenzuKigouSakuseiForm::LoadMark(int number) {
    current_ = number;
    for (int x = 0; x < kMarkSize; ++x)
        grid_[std::size_t(x)] = set_[std::size_t(number)][std::size_t(x)];
    DrawGrid();
    markModified_ = false;
    editing_ = true;
}

void TTenzuKigouSakuseiForm::Button1Click() {
    OfferToFile(QStringLiteral("The data was modified. Register this data as No.%1 mark?")
                    .arg(current_ + 1));
    // The prompt above names current_, the mark being left, before the mark picked in kzuCB_
    // replaces it.
    LoadMark(std::max(kzuCB_->currentIndex(), 0));
}

void TTenzuKigouSakuseiForm::Image20Click(QPoint pixel) {
    OfferToFile(QStringLiteral("The data was modified. Overwrite save this data as No.%1 mark?")
                    .arg(current_ + 1));
    const int number = MarkCellAt(pixel);
    // The question was already asked for the old mark even when the press misses every thumbnail.
    // In that case nothing is loaded.
    if (number < 0) return;
    kzuCB_->setCurrentIndex(number);
    hozonCB_->setCurrentIndex(number);
    LoadMark(number);
}

void TTenzuKigouSakuseiForm::Button2Click() {
    // The target is the save number, which may differ from current_. Saving then copies the
    // drawing to a second mark, while current_ stays where it was.
    const int number = hozonCB_->currentIndex();
    if (AppDialogs().Message(this, QStringLiteral("Overwrite save No.%1 mark?").arg(number + 1),
                             QStringLiteral("Attention"), Dialogs::Icon::Question,
                             Dialogs::Yes | Dialogs::No) != Dialogs::Yes) {
        return;
    }
    for (int x = 0; x < kMarkSize; ++x)
        set_[std::size_t(number)][std::size_t(x)] = grid_[std::size_t(x)];
    setModified_ = true;
    DrawThumbnails(true);
    markModified_ = false;
}

void TTenzuKigouSakuseiForm::Image1Press(QPoint pixel, Qt::MouseButton button) {
    if (!editing_) return;
    const int X = pixel.x();
    const int Y = pixel.y();
    // The pixel range 9 to 517 maps by truncating division to indexes 0 to 50. A press at X = 9
    // gives (9 - 10) / 10 = 0. The index checks below still keep every write inside the grid.
    if (X > 8 && X < 518 && Y > 8 && Y < 518) {
        const int i = (X - 10) / 10;
        const int j = (Y - 10) / 10;
        if (button == Qt::LeftButton && i >= 0 && i < kMarkSize && j >= 0 && j < kMarkSize) {
            grid_[std::size_t(i)][std::size_t(j)] = pen_;
        } else if (button == Qt::RightButton) {
            // A right press erases the 3 × 3 block around the point and clips it at the grid's
            // edges, so one press at a corner clears 4 points.
            for (int a = i - 1; a <= i + 1; ++a) {
                for (int b = j - 1; b <= j + 1; ++b) {
                    if (a >= 0 && a < kMarkSize && b >= 0 && b < kMarkSize) {
                        grid_[std::size_t(a)][std::size_t(b)] = kNoDot;
                    }
                }
            }
        }
    }
    DrawGrid();
    setModified_ = markModified_ = true;
}

void TTenzuKigouSakuseiForm::Image1Move(QPoint pixel) {
    const int X = pixel.x();
    const int Y = pixel.y();
    // Uses the same bounds as Image1Press, so the shown position is the one a press there would
    // draw.
    if (X < 9 || X > 517 || Y < 9 || Y > 517) {
        edit1_->clear();
        return;
    }
    edit1_->setText(QStringLiteral(" ( %1, %2 )").arg((X - 10) / 10).arg((Y - 10) / 10));
}

QString TTenzuKigouSakuseiForm::UserFolder() const {
    const QString folder = QString::fromStdString(session_.settings.folders.components);
    // The folder is joined directly to file names, so a stored folder is expected to end in a
    // separator, like the home folder here.
    return folder.isEmpty() ? QDir::homePath() + QLatin1Char('/') : folder;
}

QString TTenzuKigouSakuseiForm::CopyName(const QString& name) const {
    const QFileInfo shipped(name);
    QString path = UserFolder() + name;
    // Counts up until the name is free. If "Basic.stzk" is taken, the copy is "Basic-2.stzk", then
    // "Basic-3.stzk". completeBaseName keeps any inner dots, and the suffix is only the last part.
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = UserFolder() + shipped.completeBaseName() + QStringLiteral("-%1.").arg(n) +
               shipped.suffix();
    }
    return path;
}

QString TTenzuKigouSakuseiForm::StartFolder() const {
    const Settings& settings = session_.settings;
    return QString::fromStdString(ComponentDialogFolder(settings));
}

bool TTenzuKigouSakuseiForm::WriteSet(const QString& path) {
    // An empty path fails without trying to write. setModified_ stays set whenever the write
    // fails.
    if (path.isEmpty() || !WriteMarkFile(path.toStdString(), set_)) return false;
    setModified_ = false;
    return true;
}

void TTenzuKigouSakuseiForm::FileShownGrid() {
    // The grid is filed into set_ at current_, not at the save number.
    if (!markModified_) return;
    for (int x = 0; x < kMarkSize; ++x)
        set_[std::size_t(current_)][std::size_t(x)] = grid_[std::size_t(x)];
    setModified_ = true;
    markModified_ = false;
    DrawThumbnails(true);
}

bool TTenzuKigouSakuseiForm::SaveSet() {
    // A set whose name was only proposed, or never given, goes through the naming dialog instead.
    if (!named_) return SaveAfterNaming();
    if (WriteSet(fileName_)) return true;
    AppDialogs().Attention(this, kFailedToSave);
    return false;
}

bool TTenzuKigouSakuseiForm::OfferToSaveSet() {
    if (!setModified_) return true;
    const int answer =
        AppDialogs().Message(this, kSameName, QStringLiteral("Attention"), Dialogs::Icon::Question,
                             Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
    // Cancel stops the caller. "No" lets it go on and lose the changes. "Yes" files the grid, and
    // a failed or cancelled save also stops the caller.
    if (answer == Dialogs::Cancel) return false;
    if (answer != Dialogs::Yes) return true;
    FileShownGrid();
    return SaveSet();
}

void TTenzuKigouSakuseiForm::Button3Click() {
    if (!OfferToSaveSet()) return;
    // Reset empties the set, and the two draws then show an empty grid and numbered empty
    // thumbnails ready for drawing.
    Reset();
    DrawGrid();
    DrawThumbnails(true);
    // A new set is named in the component folder (or the home folder) until it is saved.
    fileName_ = UserFolder() + QStringLiteral("NewSTZK.stzk");
    // Only a proposal: a file of that name may hold another set, so the first save asks for
    // the name.
    named_ = false;
    setWindowTitle(kCaption + QStringLiteral("  --  ") + fileName_);
    editing_ = true;
}

void TTenzuKigouSakuseiForm::Button4Click() {
    if (!OfferToSaveSet()) return;
    const QString path =
        AppDialogs().OpenFile(this, QStringLiteral("Open a sTZK-file"),
                              MarkSetOpenFolder(session_.settings), QString(), kFilter);
    if (path.isEmpty()) return;
    OpenSetFile(path);
}

void TTenzuKigouSakuseiForm::AskWithSet(const QString& path) {
    Reset();
    fileName_.clear();
    named_ = false;
    // The dialog opens even when the file cannot be read. It then starts empty, as after Reset.
    if (!OpenSetFile(path)) {
        AppDialogs().Attention(this, QStringLiteral("Can not read the sTZK-file '%1'.")
                                         .arg(QFileInfo(path).fileName()));
    }
    exec();
}

bool TTenzuKigouSakuseiForm::OpenSetFile(const QString& path) {
    // The file is read into a copy, so a failed read leaves the shown set and its flags untouched.
    MarkSet read = set_;
    if (!ReadMarkFile(path.toStdString(), read)) return false;
    // Reset comes only after a good read, because it clears set_.
    Reset();
    set_ = read;
    DrawThumbnails(true);
    // A shipped set is edited as a copy in the user's folder: saving never writes it.
    fileName_ = IsShippedMarkSet(path) ? CopyName(QFileInfo(path).fileName()) : path;
    setWindowTitle(kCaption + QStringLiteral("  --  ") + fileName_);
    named_ = true;
    // Nothing is drawn until a mark is chosen.
    editing_ = false;
    return true;
}

void TTenzuKigouSakuseiForm::Button5Click() {
    // Before "Create" or "Open" there is no set to save.
    if (!fileName_.isEmpty()) SaveSet();
}

void TTenzuKigouSakuseiForm::Button6Click() { SaveAfterNaming(); }

bool TTenzuKigouSakuseiForm::SaveAfterNaming() {
    // Loops only when the user answers "No" to replacing an existing file, and then asks for a
    // name again.
    while (true) {
        QString path = AppDialogs().SaveFile(this, QStringLiteral("Save the sTZK-file"),
                                             StartFolder(), QString(), kFilter, QString());
        if (path.isEmpty()) return false;
        // Checks for ".stzk" anywhere in the path. "marks" becomes "marks.stzk", but "a.stzk.old"
        // is left as it is.
        if (!path.contains(QStringLiteral(".stzk"))) path += QStringLiteral(".stzk");
        // The check runs after the suffix is added, so it looks at the name that will actually be
        // written.
        if (QFileInfo::exists(path)) {
            const int answer = AppDialogs().Message(this, kSameName, QStringLiteral("Attention"),
                                                    Dialogs::Icon::Question,
                                                    Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
            if (answer == Dialogs::Cancel) return false;
            if (answer == Dialogs::No) continue;
        }
        if (!WriteSet(path)) {
            AppDialogs().Attention(this, kFailedToSave);
            return false;
        }
        fileName_ = path;
        named_ = true;
        setWindowTitle(kCaption + QStringLiteral("  --  ") + path);
        return true;
    }
}

void TTenzuKigouSakuseiForm::Button7Click() {
    int filled = 0;
    // Counts the marks with dots, so the message can tell a full set from a partial one.
    for (int mark = 0; mark < kMarkCount; ++mark) filled += MarkIsEmpty(set_, mark) ? 0 : 1;
    // An empty set would only wipe the palette's marks.
    if (filled == 0) {
        statusBar_->showMessage(QStringLiteral("Nothing applied: no mark of this set has dots."));
        return;
    }
    // Sends a copy of set_ as it is now. A drawing not yet filed into it is left out, as the
    // message below says.
    emit ApplyWanted(set_);
    const QString name =
        fileName_.isEmpty()
            ? QStringLiteral("the set")
            : QStringLiteral("'") + QFileInfo(fileName_).fileName() + QStringLiteral("'");
    QString message = QStringLiteral(
                          "Applied to the Marks palette: %1 of %2 (%3 of 20 marks "
                          "with dots).")
                          .arg(filled == kMarkCount ? QStringLiteral("all the marks")
                                                    : QStringLiteral("the marks"))
                          .arg(name)
                          .arg(filled);
    // The grid being drawn is not in the set until it is filed with "Save".
    if (markModified_) {
        message += QStringLiteral(" The mark being drawn is not filed yet: 'Save' files it.");
    }
    statusBar_->showMessage(message);
}

bool TTenzuKigouSakuseiForm::MayClose() {
    // Closing without editing, or with the set unchanged, never asks. "No" closes and discards the
    // changes.
    if (!editing_ || !setModified_) return true;
    if (AppDialogs().Message(this, QStringLiteral("The data was modified. Overwrite save?"),
                             QStringLiteral("Attention"), Dialogs::Icon::Question,
                             Dialogs::Yes | Dialogs::No) != Dialogs::Yes) {
        return true;
    }
    FileShownGrid();
    // A failed save, or a naming dialog that is cancelled, keeps the dialog open.
    return SaveSet();
}

void TTenzuKigouSakuseiForm::closeEvent(QCloseEvent* event) {
    if (MayClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TTenzuKigouSakuseiForm::reject() {
    // Esc comes here as well, so it asks the same question as the close box before the dialog
    // ends.
    if (MayClose()) QDialog::reject();
}

bool TTenzuKigouSakuseiForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == image1_) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            Image1Press(mouse->position().toPoint(), mouse->button());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            Image1Move(static_cast<QMouseEvent*>(event)->position().toPoint());
            // Returning false lets the label handle the move as usual after the position has been
            // shown.
            return false;
        }
    }
    if (watched == image20_ && event->type() == QEvent::MouseButtonPress) {
        // A press on the thumbnails is consumed so that it only chooses a mark.
        Image20Click(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
