// Feeds arbitrary bytes to figure editing: the input is a document and its figure file
// (separated by a zero byte), and the bytes after a second zero byte are editing steps —
// choose a kind, pick near a point, step to the next or previous figure, set a ratio, move,
// change kind, interval and line kind, apply, erase — as the figure-edit window drives them.
// Whatever the records say, the arithmetic stays in range (the sanitizers watch it) and every
// record the editor keeps is one the figure file can hold.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DocumentFile.h"
#include "EditorSession.h"
#include "tools/FigureEditor.h"

namespace {

using namespace vixo;

std::string_view Part(std::string_view& rest) {
    const std::size_t end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static EditorSession& session = *new EditorSession(DefaultSettings("/home/user/"));
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view document = Part(rest);
    const std::string figures(Part(rest));
    const std::string_view steps = rest;

    DotPage& page = session.Page();
    page.ClearPage();
    ReadDocumentText(page, document);
    page.Registry().LoadText(figures);
    for (int i = 0; i < kRegistrySize; ++i) {
        if (!FigureFitsThePage(page.Registry().Entry(i))) std::abort();
    }

    FigureEditor editor(session);
    bool landscape = false;
    for (std::size_t i = 0; i < steps.size() && i < 64; ++i) {
        const unsigned char step = static_cast<unsigned char>(steps[i]);
        const int value = step >> 4;
        switch (step & 15) {
            case 0:
                editor.ChooseKind(101 + value % 15);
                break;
            case 1:
                editor.PickNearest({value * 40, (step * 7) % 910});
                break;
            case 2:
                editor.Step(value % 2 == 0);
                break;
            case 3:
                editor.SetRatio(kMinRatio + value * 10);
                break;
            case 4:
                editor.Move(MoveDirection(value % 4), 1 << (value % 6), landscape);
                break;
            case 5:
                editor.SetKind(1 + value % 5);
                break;
            case 6:
                editor.SetInterval(value);
                break;
            case 7:
                editor.AdvanceLineKind();
                break;
            case 8:
                editor.Apply(landscape);
                break;
            case 9:
                editor.Erase(landscape);
                break;
            case 10:
                landscape = !landscape;
                break;
            default:
                editor.SetRatio(kMaxRatio);
                break;
        }
        if (editor.Chosen() && !FigureFitsThePage(editor.Copy())) std::abort();
    }
    for (int i = 0; i < kRegistrySize; ++i) {
        if (!FigureFitsThePage(page.Registry().Entry(i))) std::abort();
    }
    return 0;
}
