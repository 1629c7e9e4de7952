// Every tool mode of the editor window and its handler: one line per family of modes. A new
// mode plugs in by adding its line here (see ToolMode.h).
#include "AreaModes.h"
#include "BrailleModes.h"
#include "FigureEditing.h"
#include "FigureTools.h"
#include "PaintMode.h"
#include "ToolMode.h"
#include "tools/ToolModes.h"

namespace vixo {

// Each line builds one handler and maps all of its mode numbers to it. Modes of one family
// therefore share that handler's member state and tell themselves apart only by the mode argument
// they receive in every call. A mode number left out here gets nullptr from Find, so the
// dispatcher gives it no behaviour.
void RegisterToolModes(EditorToolHost& form, ToolModeRegistry& registry) {
    registry.Register({Code(ToolModeId::Freehand)}, std::make_unique<FreehandMode>(form));
    // The line, curve, shape and graph tools all share this single FigureToolMode instance.
    registry.Register(
        {Code(ToolModeId::Line), Code(ToolModeId::HVLine), Code(ToolModeId::Polyline),
         Code(ToolModeId::Arc), Code(ToolModeId::Polyarc), Code(ToolModeId::Rectangle),
         Code(ToolModeId::Lattice), Code(ToolModeId::Circle), Code(ToolModeId::Ellipse),
         Code(ToolModeId::Pie), Code(ToolModeId::Table), Code(ToolModeId::Triangle),
         Code(ToolModeId::Parabola), Code(ToolModeId::Hyperbola), Code(ToolModeId::Irrational),
         Code(ToolModeId::Sin), Code(ToolModeId::Cos), Code(ToolModeId::Tan)},
        std::make_unique<FigureToolMode>(form));
    registry.Register({Code(ToolModeId::Spline)}, std::make_unique<SplineMode>(form));
    registry.Register({Code(ToolModeId::Neutral)}, std::make_unique<NeutralMode>(form));
    registry.Register({Code(ToolModeId::BrailleWriting)},
                      std::make_unique<BrailleWritingMode>(form));
    registry.Register({Code(ToolModeId::AreaDecode)}, std::make_unique<AreaDecodeMode>(form));
    // ChangeKind belongs to this area family, while its continuous variant below gets a handler of
    // its own. The copy, move, rotate, clipboard and component modes all share this one
    // AreaToolMode.
    registry.Register({Code(ToolModeId::ExpandToHidden),
                       Code(ToolModeId::ExpandKeepKind),
                       Code(ToolModeId::EraseArea),
                       Code(ToolModeId::ChangeKind),
                       Code(ToolModeId::Copy),
                       Code(ToolModeId::LineSymmetricCopy),
                       Code(ToolModeId::PointSymmetricCopy),
                       Code(ToolModeId::RotateCopy),
                       Code(ToolModeId::RotateCopyFree),
                       Code(ToolModeId::Move),
                       Code(ToolModeId::LineSymmetricMove),
                       Code(ToolModeId::PointSymmetricMove),
                       Code(ToolModeId::Rotate),
                       Code(ToolModeId::RotateFree),
                       Code(ToolModeId::CopyToClipboard),
                       Code(ToolModeId::CutToClipboard),
                       Code(ToolModeId::SaveComponent),
                       Code(ToolModeId::PasteFromClipboard),
                       Code(ToolModeId::PasteComponent),
                       Code(ToolModeId::Marks),
                       Code(ToolModeId::Reference)},
                      std::make_unique<AreaToolMode>(form));
    registry.Register({Code(ToolModeId::ChangeKindContinuous)},
                      std::make_unique<KindBrushMode>(form));
    registry.Register({Code(ToolModeId::Paint)}, std::make_unique<PaintMode>(form));
    // The figure-editing modes have no ToolModeId names here and are listed by number: the sixteen
    // numbers 100..115 that lie above the 0..51 range.
    registry.Register(
        {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115},
        std::make_unique<FigureEditMode>(form));
}

}  // namespace vixo
