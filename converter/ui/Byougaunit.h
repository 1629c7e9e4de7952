// TByougaForm, "  Make a drawing": the drawing pad. A new drawing of a chosen size, drawn with
// the mouse in five modes at a pen width, one step of undo, and "Execute", which hands the
// drawing to the main window for the drawing conversion.
#pragma once

#include <QWidget>

#include "DrawingPad.h"

class QComboBox;
class QScrollArea;
class QSpinBox;
class QToolButton;
class RasterView;
class TSinkiSizeForm;

class TByougaForm : public QWidget {
    Q_OBJECT
public:
    explicit TByougaForm(QWidget* owner);

    // The paper extent in the current orientation, for the size of a new drawing.
    void SetPaper(int width, int height);
    // Execute and Undo, before the first drawing exists.
    void EnableCommands(bool enabled);

    void SinkiSBClick();
    void ModeCBChange(int index);
    void FutosaUDChange(int width);
    void UnDoSBClick();
    void JikkouSBClick();
    void Image1MouseDown(int x, int y, Qt::MouseButton button);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp();

    const vixo::DrawingPad& Pad() const { return pad_; }

signals:
    // "Execute": convert this drawing.
    void ExecuteRequested(const QImage& drawing);
    // The pad was closed and its drawing freed.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowDrawing();

    vixo::DrawingPad pad_;
    TSinkiSizeForm* sizeForm_;
    QToolButton* sinkiSB_;
    QComboBox* modeCB_;
    QSpinBox* futosaUD_;
    QToolButton* unDoSB_;
    QToolButton* jikkouSB_;
    QScrollArea* scrollBox1_;
    RasterView* image1_;
    int paperWidth_;
    int paperHeight_;
};
