/*
 * FigureEditMode picks a registered figure and edits a copy of its record through the figure
 * editing window. The editor object holds the chosen record and the edited copy: window controls
 * change the copy, CopyChanged repaints the window's indicator and the page highlight, and Apply
 * or Erase commit the change to the page. Attach stores the window, which Open, Chosen and every
 * control slot then use. As a session observer, PageRestored re-chooses or clears the figure after
 * the page is restored.
 */
#include "FigureEditing.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "Dialogs.h"
#include "Zukeihenkei.h"
#include "figures/CoordinatePanel.h"
#include "figures/Figure.h"
#include "figures/FigureCommit.h"
#include "view/PageView.h"

namespace vixo {

namespace {

// The measures the coordinate panel shows for a highlighted record.
std::string RecordPanelText(const RegisteredFigure& r, bool landscape) {
    // The record becomes a figure in the current orientation; rectangles, lattices and tables
    // share the box text, and any kind not listed falls back to the graph text.
    const Figure f = FigureFromRecord(r, landscape);
    switch (r[0]) {
        case kFigureLine:
            return LinePanelText(f.p0, f.p1);
        case kFigureArc:
            return ArcWidthPanelText(f.p0, f.p1, f.p2);
        case kFigureRectangle:
        case kFigureLattice:
        case kFigureTable:
            return BoxPanelText(f.p0, f.p1);
        case kFigureCircle:
            return CirclePanelText(f.p0, f.p1);
        case kFigureEllipse:
            return EllipsePanelText(f.p0, f.p1);
        case kFigurePie:
            return PieSweepPanelText(f.p0, f.p1, f.p2);
        case kFigureTriangle:
            return TrianglePanelText(f.p0, f.p1, f.p2);
        default:
            return GraphPanelText(f);
    }
}

}  // namespace

FigureEditMode::FigureEditMode(EditorToolHost& form)
    : ToolModeHandler(form), editor_(form.Session()) {
    // Observing the session is what gets PageRestored called.
    form.Session().AddObserver(this);
}

QString FigureEditMode::Name(int mode) const { return QString::fromLatin1(FigureName(mode)); }

QString FigureEditMode::Prompt(int mode, int) const {
    if (mode == kNoFigureChosen) return QString();
    // After a click that found no figure, the prompt says so before repeating the request.
    if (missed_) {
        return QStringLiteral(
            "No registered figure lies near the click. Select the figure by "
            "clicking on it.");
    }
    return QStringLiteral("Select the figure by clicking on it.");
}

void FigureEditMode::Enter(int) { missed_ = false; }

void FigureEditMode::Leave(int) {
    form_.Preview().Hide(highlight_);
    // Edit buttons for code 0 mean none are shown.
    if (window_) window_->hide();
    form_.ShowFigureEditButtons(0);
}

// The highlight and indicator colour comes from the kind code held in the copy's second field.
QRgb FigureEditMode::KindColour() const { return form_.View().colours.OfCode(editor_.Copy()[1]); }

void FigureEditMode::Attach(TZukeiHenkeiForm& window) {
    window_ = &window;
    QObject::connect(window.ZukeiCB(), &QComboBox::activated, &window,
                     [this] { ChooseFigureKind(); });
    QObject::connect(window.TaishouSB(), &QToolButton::clicked, &window, [this] {
        if (editor_.Step(false)) Chosen();
    });
    QObject::connect(window.SpeedButton1(), &QToolButton::clicked, &window, [this] {
        if (editor_.Step(true)) Chosen();
    });
    QObject::connect(window.KakudaiUD(), &QSpinBox::valueChanged, &window, [this](int percent) {
        editor_.SetRatio(percent);
        CopyChanged();
    });
    QObject::connect(window.KetteiB(), &QPushButton::clicked, &window, [this] { Apply(); });
    QObject::connect(window.Button1(), &QPushButton::clicked, &window, [this] { Apply(); });
    QObject::connect(window.KakoShoukyoB(), &QPushButton::clicked, &window, [this] { Erase(); });
    QObject::connect(window.KakoSizeCB(), &QComboBox::activated, &window, [this](int item) {
        editor_.SetKind(TZukeiHenkeiForm::KindOfItem(item));
        CopyChanged();
    });
    QObject::connect(window.DotIntervalUD(), &QSpinBox::valueChanged, &window,
                     [this](int interval) {
                         editor_.SetInterval(interval);
                         CopyChanged();
                     });
    QObject::connect(window.SenshuSB(), &QToolButton::clicked, &window, [this] {
        editor_.AdvanceLineKind();
        CopyChanged();
    });
    QObject::connect(window.HenkouB(), &QPushButton::clicked, &window, [this] {
        editor_.SetKind(TZukeiHenkeiForm::KindOfItem(window_->KakoSizeCB()->currentIndex()));
        editor_.SetInterval(window_->DotIntervalUD()->value());
        Apply();
    });
    for (int i = 0; i < 4; ++i) {
        QObject::connect(window.MoveButton(i), &QToolButton::clicked, &window, [this, i] {
            // The step doubles with each combo item: item 0 moves 1, item 3 moves 8.
            const int step = 1 << window_->IdouryouCB()->currentIndex();
            editor_.Move(MoveDirection(i), step, form_.Landscape());
            CopyChanged();
        });
    }
    // Undo and redo from the editing window run only once a figure kind's mode is active, past
    // kNoFigureChosen.
    auto whileEditing = [this](void (EditorToolHost::*command)()) {
        return [this, command] {
            if (form_.Session().toolMode > kNoFigureChosen) (form_.*command)();
        };
    };
    QObject::connect(&window, &TZukeiHenkeiForm::UndoWanted, &window,
                     whileEditing(&EditorToolHost::ModosuMClick));
    QObject::connect(&window, &TZukeiHenkeiForm::RedoWanted, &window,
                     whileEditing(&EditorToolHost::YarinaosiMClick));
}

void FigureEditMode::Open(int tab) {
    const auto newest = NewestFigure(form_.Page().Registry());
    // With no registered figure the mode is left as it was, only the edit buttons cleared.
    if (!newest) {
        AppDialogs().Message(form_.DialogParent(),
                             QStringLiteral("Registered figure does not exist."),
                             QStringLiteral("Attention"), Dialogs::Icon::Warning, Dialogs::Ok);
        form_.ShowFigureEditButtons(0);
        return;
    }
    // The mode being left ends as any mode entry ends it; the chosen kind's mode follows.
    form_.EnterToolMode(kNoFigureChosen);
    window_->ShowWithTab(tab);
    // The combo item is the kind code minus kFigureLine, the inverse of ChooseFigureKind's
    // mapping: code kFigureLine+2 selects item 2.
    window_->ZukeiCB()->setCurrentIndex(form_.Page().Registry().Entry(*newest)[0] - kFigureLine);
    ChooseFigureKind();
}

void FigureEditMode::ChooseFigureKind() {
    form_.SetSystemCursorShown(true);
    const int item = window_->ZukeiCB()->currentIndex();
    // An empty combo gives -1; nothing is chosen then.
    if (item < 0) return;
    form_.Preview().Hide(highlight_);
    const int code = kFigureLine + item;
    // No figure of that kind: the combo, controls, buttons and panel are all cleared rather than
    // left on the earlier figure.
    if (!editor_.ChooseKind(code)) {
        AppDialogs().Message(form_.DialogParent(),
                             QStringLiteral("Registered %1 does not exist.")
                                 .arg(QString::fromLatin1(FigureName(code))),
                             QStringLiteral("Attention"), Dialogs::Icon::Warning, Dialogs::Ok);
        window_->ZukeiCB()->setCurrentIndex(-1);
        window_->SetFigureControlsEnabled(false);
        form_.ShowFigureEditButtons(0);
        form_.SetModePanelText(QString());
        form_.RefreshView();
        form_.ShowPrompt();
        return;
    }
    Chosen();
}

void FigureEditMode::Chosen() {
    // A successful choice clears the missed-click prompt.
    missed_ = false;
    const int code = editor_.Copy()[0];
    form_.SetModePanelText(QString::fromLatin1(FigureName(code)));
    form_.ShowFigureEditButtons(code);
    window_->ShowFigure(editor_.Copy(), form_.View().colours.background, KindColour());
    // The redraw takes every mark off; RedrawPreview highlights the new copy.
    form_.Preview().Hide(highlight_);
    form_.RefreshView();
    form_.ShowPrompt();
}

void FigureEditMode::CopyChanged() {
    // Until a figure is chosen the controls change nothing on screen.
    if (!editor_.Chosen()) return;
    window_->ShowFigureIndicator(editor_.Copy(), form_.View().colours.background, KindColour());
    ShowHighlight();
    form_.FlushPreview();
}

void FigureEditMode::ShowHighlight() {
    const RegisteredFigure copy = editor_.Copy();
    const bool landscape = form_.Landscape();
    DotPage& page = form_.Page();
    form_.Preview().Show(highlight_, [&](ToolPreview::Pen& pen) {
        // The copy is rendered in highlight mode, each dot in the copy's own kind, and the
        // coordinate panel follows it.
        RenderRegisteredFigure(
            page, RenderMode::Highlight, copy, [&](int x, int y) { pen.Dot(x, y, copy[1]); },
            landscape);
    });
    form_.SetCoordinateText(QString::fromStdString(RecordPanelText(copy, landscape)));
}

void FigureEditMode::RedrawPreview(int) {
    if (editor_.Chosen()) ShowHighlight();
}

void FigureEditMode::PageRestored() {
    // Only while a figure kind's mode is active and a window is attached.
    if (form_.Session().toolMode <= kNoFigureChosen || !window_) return;
    form_.Preview().Hide(highlight_);
    // When the editor can follow the registry, the figure is chosen again with its restored
    // record.
    if (editor_.FollowRegistry()) {
        Chosen();
        return;
    }
    // The undo took the last figure of the kind away.
    window_->ZukeiCB()->setCurrentIndex(-1);
    window_->SetFigureControlsEnabled(false);
    form_.ShowFigureEditButtons(0);
    form_.SetModePanelText(QString());
    form_.ShowPrompt();
}

void FigureEditMode::Click(int mode, PagePoint p) {
    // Clicks before a figure kind is chosen are ignored.
    if (mode <= kNoFigureChosen) return;
    form_.Preview().Hide(highlight_);
    if (!editor_.PickNearest(p)) {
        missed_ = true;
        ShowHighlight();
        form_.ShowPrompt();
        return;
    }
    Chosen();
    // Activating the window lets its controls take the keys straight after a pick.
    window_->activateWindow();
}

void FigureEditMode::Apply() {
    if (!editor_.Chosen()) return;
    // Nothing may be shown over the page while its dots change.
    form_.Preview().Hide(highlight_);
    editor_.Apply(form_.Landscape());
    // The blocker keeps the reset to 100 from firing valueChanged, which would call SetRatio and
    // CopyChanged on the committed copy.
    const QSignalBlocker block(window_->KakudaiUD());
    window_->KakudaiUD()->setValue(100);
    form_.RefreshView();
}

void FigureEditMode::Erase() {
    if (!editor_.Chosen()) return;
    form_.Preview().Hide(highlight_);
    // A failed erase means no figure is left to edit, so the mode returns to the basic one after
    // the warning.
    if (!editor_.Erase(form_.Landscape())) {
        form_.RefreshView();
        AppDialogs().Message(form_.DialogParent(), QStringLiteral("No figure is registered."),
                             QStringLiteral("Attention"), Dialogs::Icon::Warning, Dialogs::Ok);
        form_.ReturnToBasicMode();
        return;
    }
    // The newest figure is chosen with every control of its own.
    Chosen();
}

}  // namespace vixo
