// Every tool mode of the editor window and its handler: one line per family of modes. A new
// mode plugs in by adding its line here (see ToolMode.h).
#include "BrailleModes.h"
#include "FigureTools.h"
#include "Main.h"
#include "ToolMode.h"

namespace vixo {

void RegisterToolModes(TForm1& form, ToolModeRegistry& registry) {
    registry.Register({1}, std::make_unique<FreehandMode>(form));
    registry.Register({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20},
                      std::make_unique<FigureToolMode>(form));
    registry.Register({19}, std::make_unique<SplineMode>(form));
    registry.Register({31}, std::make_unique<NeutralMode>(form));
    registry.Register({32}, std::make_unique<BrailleWritingMode>(form));
    registry.Register({18}, std::make_unique<AreaDecodeMode>(form));
}

}  // namespace vixo
