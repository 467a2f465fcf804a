// Draws the four compiled-in placeholder images into the folder given on the
// command line: the two faculty emblems and the two portrait silhouettes, at
// the pixel sizes the screens are laid out for, as 8-bit RGBA PNGs. Not part
// of the build; run it by hand when an image has to change:
//
//   g++ -std=c++17 -fPIC tools/drawimages.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/drawimages
//   QT_QPA_PLATFORM=offscreen /tmp/drawimages resources

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {

constexpr double pi = 3.141592653589793;
// Both emblems are square, this many pixels a side, and are drawn around the centre after the
// painter is translated by half of it.
constexpr int logoSize = 500;

// The file name under the output folder, the UTF-8 name written round the top, the ground colour,
// and the colour of the rings, text and stars.
struct Emblem
{
    const char* file;
    const char* name;
    QColor field;
    QColor metal;
    bool zones; // concentric zones, or a wave through a lens
};

// Writes the text along the upper arc of a circle, centred on the top.
void drawTextOnArc(QPainter& painter, const QString& text, double radius)
{
    const QFontMetricsF metrics(painter.font());
    // The gap between letters is 0.35 of a space's advance; it is added after every letter and
    // taken off once at the end, so total is the arc length of the whole text.
    const double spacing = metrics.horizontalAdvance(QLatin1Char(' ')) * 0.35;
    double total = 0;
    for (const QChar c : text)
        total += metrics.horizontalAdvance(c) + spacing;
    total -= spacing;
    // Starting half the text's angle before the top centres it; for example, 460 px of text on
    // radius 186 spans about 2.47 rad, so the first letter starts near -1.24 rad.
    double angle = -total / radius / 2; // radians from the top, clockwise
    for (const QChar c : text) {
        const double width = metrics.horizontalAdvance(c);
        // Each letter is rotated about the circle's centre to its own middle, so the upright glyph
        // drawn at (-width/2, -radius) sits centred on the arc; save and restore keep the
        // rotations from adding up.
        painter.save();
        painter.rotate((angle + width / radius / 2) * 180 / pi);
        painter.drawText(QPointF(-width / 2, -radius), QString(c));
        painter.restore();
        // Arc length over radius turns pixels into radians.
        angle += (width + spacing) / radius;
    }
}

void drawZones(QPainter& painter, const Emblem& emblem)
{
    // Fresnel zones: radii grow as the square root of the zone number.
    painter.setPen(Qt::NoPen);
    // Discs are drawn from the outermost zone inward, so each smaller disc covers the middle of
    // the last and rings remain, with odd zones in metal; zone 7 has radius 118 and zone 1 about
    // 44.6.
    for (int zone = 7; zone >= 1; --zone) {
        const double r = 118 * std::sqrt(zone / 7.0);
        painter.setBrush(zone % 2 ? emblem.metal : emblem.field.lighter(135));
        painter.drawEllipse(QPointF(0, 15), r, r);
    }
}

void drawWaveAndLens(QPainter& painter, const Emblem& emblem)
{
    QPainterPath lens;
    // Two quadratic curves from (0,-105) to (0,135); with control points at ±58 the lens is 29 px
    // wide on each side at its middle, whose height works out to 15, the wave's baseline.
    lens.moveTo(0, -105);
    lens.quadTo(58, 15, 0, 135);
    lens.quadTo(-58, 15, 0, -105);
    painter.setPen(QPen(emblem.metal, 5));
    painter.setBrush(emblem.field.lighter(140));
    painter.drawPath(lens);

    QPainterPath wave;
    wave.moveTo(-125, 15);
    // x/125 * 3π runs from -3π to 3π, three full periods in 2-px steps, with amplitude 26 left of
    // the lens axis and 0.45 of that, about 11.7, to the right.
    for (int x = -125; x <= 125; x += 2)
        wave.lineTo(x, 15 - 26 * std::sin(x / 125.0 * 3 * pi) * (x < 0 ? 1.0 : 0.45));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(emblem.metal, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave);
}

QImage drawEmblem(const Emblem& emblem)
{
    QImage image(logoSize, logoSize, QImage::Format_ARGB32);
    // The image starts transparent, so everything outside the disc stays clear in the PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // From here on, coordinates are relative to the image's centre.
    painter.translate(logoSize / 2.0, logoSize / 2.0);

    QRadialGradient ground(QPointF(-60, -80), 300);
    ground.setColorAt(0, emblem.field.lighter(125));
    ground.setColorAt(1, emblem.field.darker(115));
    painter.setPen(QPen(emblem.metal, 14));
    painter.setBrush(ground);
    // The outer disc of radius 238 with its 14-px pen reaches 245, inside the 250 half-size; the
    // ring at 172 bounds the band that holds the text at 186 and the stars at 205.
    painter.drawEllipse(QPointF(0, 0), 238, 238);
    painter.setPen(QPen(emblem.metal, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), 172, 172);

    if (emblem.zones)
        drawZones(painter, emblem);
    else
        drawWaveAndLens(painter, emblem);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(46);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(emblem.metal);
    // The name is upper-cased before it is laid on the arc.
    drawTextOnArc(painter, QString::fromUtf8(emblem.name).toUpper(), 186);

    // Three stars along the lower arc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(emblem.metal);
    for (int i = -1; i <= 1; ++i) {
        // Qt's y axis points down, so π/2 is the bottom of the circle; the three stars sit there
        // and 0.42 rad to either side.
        const double a = pi / 2 + i * 0.42;
        const QPointF centre(205 * std::cos(a), 205 * std::sin(a));
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36° apart, starting straight up and alternating between radius 17 and 7,
            // make a five-pointed star.
            const double r = k % 2 ? 7.0 : 17.0;
            const double t = -pi / 2 + k * pi / 5;
            star << centre + QPointF(r * std::cos(t), r * std::sin(t));
        }
        painter.drawPolygon(star);
    }
    return image;
}

QImage drawPortrait(int width, int height, QColor background, QColor figure)
{
    // The image is not cleared, because the gradient fill below covers every pixel.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QRadialGradient ground(QPointF(width / 2.0, height * 0.38), height * 0.75);
    ground.setColorAt(0, background.lighter(115));
    ground.setColorAt(1, background.darker(112));
    painter.fillRect(image.rect(), ground);

    // Head, neck and shoulders, in proportion to the frame.
    const double cx = width / 2.0;
    const double headRadius = width * 0.19;
    const double headY = height * 0.36;
    painter.setPen(Qt::NoPen);
    painter.setBrush(figure);
    QPainterPath body;
    const double shoulderY = height * 0.63;
    // The outline goes down the left side of the neck, curves out over the shoulders to one pixel
    // below the frame, and comes back up the mirrored right side.
    body.moveTo(cx - width * 0.09, headY + headRadius * 0.8);
    body.lineTo(cx - width * 0.09, shoulderY - height * 0.05);
    body.cubicTo(cx - width * 0.30, shoulderY - height * 0.03, cx - width * 0.44, shoulderY,
                 cx - width * 0.46, height + 1);
    body.lineTo(cx + width * 0.46, height + 1);
    body.cubicTo(cx + width * 0.44, shoulderY, cx + width * 0.30, shoulderY - height * 0.03,
                 cx + width * 0.09, shoulderY - height * 0.05);
    body.lineTo(cx + width * 0.09, headY + headRadius * 0.8);
    body.closeSubpath();
    painter.drawPath(body);
    // The head, 1.22 times taller than wide, is drawn last over the top of the neck.
    painter.drawEllipse(QPointF(cx, headY), headRadius, headRadius * 1.22);
    return image;
}

// Reports on stderr and returns false when the PNG cannot be written.
bool save(const QImage& image, const QDir& folder, const char* file)
{
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const Emblem emblems[] = {
        {"vakt-logo.png", "Вактория", QColor(24, 52, 110), QColor(222, 184, 84), true},
        {"velrond-logo.png", "Велронд", QColor(22, 92, 70), QColor(214, 220, 226), false},
    };
    bool ok = true;
    // The call comes before && ok, so every image is still written after one fails; the exit code
    // is 1 if any failed.
    for (const Emblem& emblem : emblems)
        ok = save(drawEmblem(emblem), folder, emblem.file) && ok;
    // Each portrait has its own fixed pixel size and colours.
    ok = save(drawPortrait(389, 526, QColor(196, 206, 218), QColor(108, 118, 134)), folder, "zefron.png") && ok;
    ok = save(drawPortrait(422, 570, QColor(214, 206, 194), QColor(122, 114, 108)), folder, "quillo.png") && ok;
    return ok ? 0 : 1;
}
