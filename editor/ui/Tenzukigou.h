// "  Marks": the palette of the twenty marks of the mark set in use. It stays on top of the
// editor while marks mode is on; a click chooses the mark that the clicks on the page place.
#pragma once

#include "ToolWindow.h"

class QLabel;

namespace vixo {
class EditorSession;
}

class TTenzuKigouForm : public TToolWindow {
    Q_OBJECT
public:
    TTenzuKigouForm(vixo::EditorSession& session, QWidget* parent);

    int Selected() const { return selected_; }
    // Redraws the palette (after a new set or selection).
    void Redraw();
    // A click on Image1 at this pixel: selects the mark there.
    void Image1Click(QPoint pixel);
    // "File": open a sTZK-file.
    void Button1Click();

signals:
    // The mark to place changed (a new set or a new selection).
    void MarkChosen();
    // "Finish": the editor leaves marks mode.
    void FinishWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    vixo::EditorSession& session_;
    QLabel* image1_ = nullptr;
    int selected_ = 0;
};
