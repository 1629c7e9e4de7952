#include "Convert.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KelmoAnalysis.h"
#include "KelmoAreaSelector.h"
#include "KelmoOutput.h"
#include "KelmoPicture.h"
#include "Paths.h"

namespace vixo::cli {

namespace {

constexpr const char kConvertUsage[] =
    "usage: vixo convert PICTURE [-o OUT.svxo] [--clipboard] [options]\n"
    "  PICTURE            a .bmp, .jpeg or .jpg file\n"
    "  -o OUT.svxo        write the dot file\n"
    "  --clipboard        write the editor's clipboard file\n"
    "  --type 0|1|2       0 Line + Shape, 1 Line + Shape + Surface (default), 2 Line + Surface\n"
    "  --sensitivity 1..7 binarization level (default 4)\n"
    "  --interval 4..12   dot interval (default 6)\n"
    "  --kind S|M|L|LL|hidden  kind of dot (default M)\n"
    "  --paper A4|B5      paper size (default A4)\n"
    "  --landscape        landscape orientation\n"
    "  --ratio 30..300    display scale of the picture in percent (default 100)\n"
    "  --area X1,Y1,X2,Y2 area corners in pixels of the scaled picture (default: from the\n"
    "                     top left corner, as large as picture and paper allow)\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "vixo convert: %s\n", message.c_str());
    return 1;
}

// A whole decimal number within [low, high].
bool ParseInt(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < low || parsed > high) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseArea(const char* text, KelmoCorners& corners) {
    int values[4];
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p || v < 0 || v > 100000) return false;
        values[i] = static_cast<int>(v);
        if (i < 3) {
            if (*end != ',') return false;
            p = end + 1;
        } else if (*end != '\0') {
            return false;
        }
    }
    corners = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

int RunConvert(int argc, char** argv) {
    std::string picturePath;
    std::string outPath;
    bool clipboard = false;
    bool haveArea = false;
    KelmoCorners corners;
    KelmoSettings settings;
    int ratio = 100;

    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)name;
            return argv[++i];
        };
        if (arg == "-h" || arg == "--help") {
            std::fputs(kConvertUsage, stdout);
            return 0;
        }
        if (arg == "--clipboard") {
            clipboard = true;
        } else if (arg == "--landscape") {
            settings.landscape = true;
        } else if (arg == "-o" || arg == "--type" || arg == "--sensitivity" ||
                   arg == "--interval" || arg == "--kind" || arg == "--paper" || arg == "--ratio" ||
                   arg == "--area") {
            const char* v = value(arg.c_str());
            if (!v) return Fail("option " + arg + " needs a value");
            int n = 0;
            if (arg == "-o") {
                outPath = v;
            } else if (arg == "--type") {
                if (!ParseInt(v, 0, 2, n)) return Fail("--type must be 0, 1 or 2");
                settings.type = n;
            } else if (arg == "--sensitivity") {
                if (!ParseInt(v, 1, 7, n)) return Fail("--sensitivity must be 1 to 7");
                settings.sensitivity = n - 1;
            } else if (arg == "--interval") {
                if (!ParseInt(v, 4, 12, n)) return Fail("--interval must be 4 to 12");
                settings.interval = n;
            } else if (arg == "--kind") {
                const std::string kind = v;
                const char* names[] = {"S", "M", "L", "LL", "hidden"};
                settings.kindItem = -1;
                for (int k = 0; k < 5; ++k) {
                    if (kind == names[k]) settings.kindItem = k;
                }
                if (settings.kindItem < 0) return Fail("--kind must be S, M, L, LL or hidden");
            } else if (arg == "--paper") {
                const std::string paper = v;
                if (paper != "A4" && paper != "B5") return Fail("--paper must be A4 or B5");
                settings.b5 = paper == "B5";
            } else if (arg == "--ratio") {
                if (!ParseInt(v, 30, 300, n)) return Fail("--ratio must be 30 to 300");
                ratio = n;
            } else if (arg == "--area") {
                if (!ParseArea(v, corners)) return Fail("--area must be X1,Y1,X2,Y2");
                haveArea = true;
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return Fail("unknown option '" + arg + "'\n" + kConvertUsage);
        } else if (picturePath.empty()) {
            picturePath = arg;
        } else {
            return Fail("more than one picture given");
        }
    }
    if (picturePath.empty()) return Fail(std::string("no picture given\n") + kConvertUsage);
    if (outPath.empty() && !clipboard) return Fail("give -o OUT.svxo, --clipboard, or both");

    // Picture decoders are plugins, found through the application object.
    int appArgc = 1;
    char appName[] = "vixo";
    char* appArgv[] = {appName, nullptr};
    QCoreApplication app(appArgc, appArgv);

    QImage picture;
    QString error;
    if (!LoadConverterPicture(QString::fromLocal8Bit(picturePath.c_str()), picture, error)) {
        return Fail(error.toStdString());
    }
    const QImage shown = ScalePicture(picture, ratio);
    if (shown.isNull()) return Fail("the picture is empty at ratio " + std::to_string(ratio));

    KelmoAreaSelector selector;
    selector.SetPaper(settings.b5);
    selector.SetLandscape(settings.landscape);
    selector.OpenPicture(shown.width(), shown.height());
    if (haveArea) {
        // The same rules as marking the area with the mouse.
        const auto inside = [&](int x, int y) { return x < shown.width() && y < shown.height(); };
        if (!inside(corners.x1, corners.y1) || !inside(corners.x2, corners.y2)) {
            return Fail("--area lies outside the picture of " + std::to_string(shown.width()) +
                        " x " + std::to_string(shown.height()) + " pixels");
        }
        if (std::abs(corners.x2 - corners.x1) > selector.UsableWidth() ||
            std::abs(corners.y2 - corners.y1) > selector.UsableHeight()) {
            return Fail("--area is larger than the paper (" +
                        std::to_string(selector.UsableWidth()) + " x " +
                        std::to_string(selector.UsableHeight()) + ")");
        }
        selector.LeftDown(corners.x1, corners.y1);
        selector.Move(corners.x2, corners.y2);
        selector.LeftDown(corners.x2, corners.y2);
    }
    const KelmoArea area = selector.Area();

    KelmoAnalysis analysis;
    if (!analysis.PictureConversion(shown, area, settings)) return Fail("nothing to convert");
    int recorded = 0;
    for (const auto& column : analysis.Grid()) {
        for (int kind : column) recorded += kind != 0;
    }

    if (!outPath.empty() && !SaveConverterDocument(outPath, analysis.Grid(), settings)) {
        return Fail("failed to save the sVXO-file '" + outPath + "'");
    }
    const char kindDigit = static_cast<char>('0' + settings.DotKind());
    if (clipboard) {
        const std::string path = ClipboardFilePath();
        if (!WriteConverterClipboard(path, analysis.Grid(), kindDigit, settings, area.Width(),
                                     area.Height())) {
            return Fail("failed to write the clipboard file '" + path + "'");
        }
    }
    std::printf("area %d,%d-%d,%d (W=%d x H=%d): %d dots on the paper\n", area.left, area.top,
                area.right, area.bottom, area.Width(), area.Height(), recorded);
    return 0;
}

}  // namespace vixo::cli
