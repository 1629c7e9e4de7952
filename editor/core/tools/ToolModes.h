// The editor's tool modes by name. The numbers are the modes' own codes: the figure records,
// the settings file (the basic mode) and the keyboard rules use them, so they never change.
#pragma once

namespace vixo {

enum class ToolModeId : int {
    None = 0,
    Freehand = 1,
    Line = 2,
    HVLine = 3,
    Polyline = 4,
    Arc = 5,
    Polyarc = 6,
    Rectangle = 7,
    Lattice = 8,
    Circle = 9,
    Ellipse = 10,
    Pie = 11,
    Table = 12,
    ExpandToHidden = 13,
    ExpandKeepKind = 14,
    CopyToClipboard = 15,
    CutToClipboard = 16,
    PasteFromClipboard = 17,
    AreaDecode = 18,
    Spline = 19,
    Triangle = 20,
    Parabola = 21,
    Hyperbola = 22,
    Irrational = 23,
    Sin = 24,
    Cos = 25,
    Tan = 26,
    Paint = 27,
    Marks = 28,
    EraseArea = 30,
    Neutral = 31,
    BrailleWriting = 32,
    CharacterUnderlay = 33,
    SaveComponent = 35,
    PasteComponent = 36,
    Reference = 37,
    ChangeKind = 38,
    ChangeKindContinuous = 39,
    Copy = 40,
    LineSymmetricCopy = 41,
    PointSymmetricCopy = 43,
    RotateCopy = 44,
    RotateCopyFree = 45,
    Move = 46,
    LineSymmetricMove = 47,
    PointSymmetricMove = 49,
    Rotate = 50,
    RotateFree = 51,
};

constexpr int Code(ToolModeId mode) { return static_cast<int>(mode); }
// A mode code compared with a named mode: toolMode == ToolModeId::BrailleWriting.
constexpr bool operator==(int code, ToolModeId mode) { return code == Code(mode); }

// The modes that place a pasted set of dots: the clipboard, marks, components and the
// reference.
constexpr bool IsPasteMode(int mode) {
    return mode == Code(ToolModeId::PasteFromClipboard) || mode == Code(ToolModeId::Marks) ||
           mode == Code(ToolModeId::PasteComponent) || mode == Code(ToolModeId::Reference);
}

// Modes 100..115 re-edit a registered figure (the figure code's mode).
inline constexpr int kFigureEditModeFirst = 100;
constexpr bool IsFigureEditMode(int mode) { return mode >= kFigureEditModeFirst; }

// The mode panel's name of a mode ("Line", "Write Braille", ...); "" for codes without one.
const char* ToolModeName(int mode);

// Modes entered from menus only: they press no tool button and never become the previous mode.
bool IsMenuOnlyMode(int mode);

}  // namespace vixo
