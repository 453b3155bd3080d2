// The launcher's pictures and the icon as drawn at build time: smooth edges blended with the
// button face, the mask colour exact wherever the picture is meant to be transparent, and the SVG
// icon the same gear as the bitmaps.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <cstdlib>

#include "ui/common/look.h"
#include "ui/launcher/picture_drawing.h"

namespace gear::pictures {
namespace {

struct Picture {
    const char* name;
    QImage (*draw)(QSize, int, const QString&, const QFont&);
};

class LauncherPicture : public testing::TestWithParam<Picture> {
protected:
    QImage image() const
    {
        return GetParam().draw(QSize(147, 131), 2, QStringLiteral("高度变位外齿轮参数换算"), ui::songFont(9, true));
    }
};

// Every colour the pictures draw with (steel, white, black) and the button face have red ≤ green;
// a pixel blended with the pink mask colour has red well above green.
TEST_P(LauncherPicture, NoPixelIsBlendedWithTheMaskColour)
{
    const QImage picture = image();
    const QRgb mask = maskColour.rgb();
    int masked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) | 0xff000000u;
            if (pixel == mask) {
                ++masked;
                continue;
            }
            ASSERT_LE(qRed(pixel), qGreen(pixel) + 2) << "pink fringe at " << x << "," << y;
        }
    }
    // The mask lets the button through around the gear and (for the ring) inside it.
    EXPECT_GT(masked, picture.width() * picture.height() / 5);
    EXPECT_EQ(picture.pixel(0, 0) | 0xff000000u, mask);
}

TEST_P(LauncherPicture, TheGearsEdgeIsSmooth)
{
    // Along the row through the gear's centre the flank's edge pixels lie between the gear's colour
    // and the button face: an aliased drawing has none.
    const QImage picture = image();
    const QColor body = ui::colour::steelDark;
    int between = 0;
    for (int y = 0; y < picture.height() * 2 / 3; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.rgb() == maskColour.rgb()) continue;
            const bool betweenBodyAndFace = c.green() > body.green() + 20 && c.green() < buttonFace.green() - 20 &&
                                            c.red() > body.red() + 20 && c.red() < buttonFace.red() - 20;
            if (betweenBodyAndFace && c != ui::colour::steel) ++between;
        }
    }
    EXPECT_GT(between, 200);
}

INSTANTIATE_TEST_SUITE_P(Both, LauncherPicture,
                         testing::Values(Picture{"external", drawExternalGearPicture},
                                         Picture{"internal", drawInternalGearPicture}),
                         [](const testing::TestParamInfo<Picture>& param) { return std::string(param.param.name); });

TEST(ProgramIcon, EverySizeIsTransparentAroundASmoothGear)
{
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = drawProgramIcon(side);
        ASSERT_EQ(icon.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << side;
        EXPECT_EQ(QColor(icon.pixel(side / 2, side / 2)).rgb(), ui::colour::output.rgb()) << side;
        int partial = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int alpha = qAlpha(icon.pixel(x, y));
                if (alpha > 0 && alpha < 255) ++partial;
            }
        }
        EXPECT_GT(partial, side) << side;
    }
}

// The SVG's path, filled as an SVG viewer fills it, covers the same pixels as the 256 px bitmap.
TEST(ProgramIcon, SvgIsTheSameGearAsTheBitmaps)
{
    QXmlStreamReader svg(programIconSvg());
    QPolygonF gear;
    QPointF hubCentre;
    double hubRadius = 0;
    QString viewBox;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attributes = svg.attributes();
        if (svg.name() == QLatin1String("svg")) viewBox = attributes.value(QLatin1String("viewBox")).toString();
        if (svg.name() == QLatin1String("path")) {
            const QStringList words = attributes.value(QLatin1String("d")).toString().split(QLatin1Char(' '));
            for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
                QString x = words[i];
                if (x.startsWith(QLatin1Char('M')) || x.startsWith(QLatin1Char('L'))) x.remove(0, 1);
                gear << QPointF(x.toDouble(), words[i + 1].toDouble());
            }
        }
        if (svg.name() == QLatin1String("circle")) {
            hubCentre = {attributes.value(QLatin1String("cx")).toDouble(),
                         attributes.value(QLatin1String("cy")).toDouble()};
            hubRadius = attributes.value(QLatin1String("r")).toDouble();
        }
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(viewBox, QStringLiteral("0 0 256 256"));
    ASSERT_GT(gear.size(), 12 * 20);

    QImage fromSvg(256, 256, QImage::Format_ARGB32_Premultiplied);
    fromSvg.fill(Qt::transparent);
    QPainter painter(&fromSvg);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::colour::steelDark);
    painter.drawPolygon(gear);
    painter.setBrush(ui::colour::output);
    painter.drawEllipse(hubCentre, hubRadius, hubRadius);
    painter.end();

    const QImage bitmap = drawProgramIcon(256);
    int differing = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (std::abs(qAlpha(bitmap.pixel(x, y)) - qAlpha(fromSvg.pixel(x, y))) > 40 ||
                std::abs(qGreen(bitmap.pixel(x, y)) - qGreen(fromSvg.pixel(x, y))) > 40) {
                ++differing;
            }
        }
    }
    EXPECT_LT(differing, 20);
}

}  // namespace
}  // namespace gear::pictures

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
