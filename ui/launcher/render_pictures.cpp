// Draws the launcher's pictures and the program's icon into PNG files, and the icon as an SVG
// file, at build time.
// usage: render-pictures OUTPUT_DIR ICON_SIDE...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "ui/common/controls.h"
#include "ui/common/core_texts.h"
#include "ui/common/language.h"
#include "ui/launcher/picture_drawing.h"

namespace {
template <class Box>
QString title()
{
    return gear::ui::sheetText(gear::SheetLayout<Box>::title);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: render-pictures OUTPUT_DIR ICON_SIDE...\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QFont titleFont = gear::ui::songFont(9, true);
    // The launcher's buttons, less the frame Qt draws around a button's icon.
    const QSize external = gear::ui::pixels({0, 0, 2295, 2055}).size() - QSize(6, 6);
    const QSize internal = gear::ui::pixels({0, 0, 2175, 2055}).size() - QSize(6, 6);
    // With the titles in Chinese, as they are written, then in English.
    bool ok = true;
    for (const bool english : {false, true}) {
        if (english && !gear::ui::installLanguage(app, gear::ui::Language::English)) {
            std::fputs("render-pictures: the English translation could not be loaded\n", stderr);
            return 1;
        }
        ok = gear::pictures::drawExternalGearPicture(external, 2, title<gear::Form2Box>(), titleFont)
                 .save(out.filePath(gear::pictures::externalPictureFile(english))) &&
             ok;
        ok = gear::pictures::drawInternalGearPicture(internal, 2, title<gear::Form5Box>(), titleFont)
                 .save(out.filePath(gear::pictures::internalPictureFile(english))) &&
             ok;
    }
    for (int i = 2; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side < 1 || side > 4096) {
            std::fprintf(stderr, "render-pictures: no icon side '%s'\n", argv[i]);
            return 2;
        }
        ok = gear::pictures::drawProgramIcon(side).save(out.filePath(QStringLiteral("icon-%1.png").arg(side))) && ok;
    }
    ok = write(out.filePath(QStringLiteral("icon.svg")), gear::pictures::programIconSvg()) && ok;
    return ok ? 0 : 1;
}
