// Kelmo_NQ: the image-to-dots converter.
#include <QApplication>
#include <QFontDatabase>

#include "Kelmomain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8("Ｋｅｌｍｏ　ＮＱ"));
    // A Japanese-capable interface font where one is installed.
    for (const char* family : {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont font(QString::fromLatin1(family));
            font.setPointSize(QApplication::font().pointSize());
            QApplication::setFont(font);
            break;
        }
    }
    TKelmoForm form;
    form.show();
    return app.exec();
}
