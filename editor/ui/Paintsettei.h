// TPaintSetteiForm, "Painting pattern": the paint way (NurikataCB) and the sixteen pattern
// images Image1..Image16, the chosen one on yellow. Shown beside the main window while the
// paint tool (mode 27) is on.
#pragma once

#include <QImage>
#include <array>

#include "ToolWindow.h"

class QComboBox;
class QLabel;
namespace vixo {
class EditorSession;
class PageView;
class PaintPattern;
}

class TPaintSetteiForm : public TToolWindow {
    Q_OBJECT
public:
    TPaintSetteiForm(vixo::EditorSession& session, const vixo::PageView& view, QWidget* parent);

    // Placed by the owner, in the lower right corner of the main window's page area; the
    // combo box shows the session's way.
    void ShowBesideMain();
    QComboBox* NurikataCB() const { return nurikataCB_; }
    // Image n (1..16) chooses pattern n - 1.
    QLabel* Image(int n) const { return images_[n - 1]; }
    void ImageClick(int n);
    // Draws the pictures for the current dot kind and view (they change with both).
    void DrawImages();

signals:
    // The way changed: the paint mode starts afresh.
    void WayChosen();
    void PatternChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NurikataCBChange();

    vixo::EditorSession& session_;
    const vixo::PageView& view_;
    QComboBox* nurikataCB_ = nullptr;
    std::array<QLabel*, 16> images_{};
};

// The picture of a pattern on a 40 x 40 image, on the screen's background colour (yellow
// when it is the chosen one): the dots its stamps put, one pixel per cell.
QImage PaintPatternImage(const vixo::PaintPattern& pattern, QRgb background, bool chosen);
