// Draws the client's pictures from the table in pictures.txt: every picture is the project's
// own, drawn here with QPainter, so no third-party artwork lives in the repository.
//
// Usage: picgen <table> <output folder> <qrc file>
// Writes every picture of the table under the output folder and a resource file listing the
// ones whose path starts with ":/".

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtMath>

#include <cstdio>

namespace {

// One row of the table: main fills it through parse, and render picks how it is drawn from the
// shape.
struct Picture
{
    // A path that starts with ":/" marks a resource: main removes the prefix to get the output
    // file and lists that file in the qrc.
    QString path;
    QSize size;
    // Names a branch of drawShape, or spinner or confetti for the animated GIFs; an unknown name
    // only prints a warning and leaves the image transparent.
    QString shape;
    QColor colour;
    // The words after the colour, joined by single spaces; labels draw it as text, and joint reads
    // it as the name of its second colour.
    QString text;
};

// ---- still pictures ----

void drawShape(QPainter& p, const Picture& pic)
{
    // sq is the largest centred square, so glyphs stay square in pictures that are not; in insets
    // it by 15% on each side. For 24 × 16, s = 16, sq starts at x = 4, and in is 11.2 wide from x
    // = 6.4.
    const QRectF r(0, 0, pic.size.width(), pic.size.height());
    const qreal s = qMin(r.width(), r.height());
    const QRectF sq((r.width() - s) / 2, (r.height() - s) / 2, s, s);
    const QRectF in = sq.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15);
    // The stroke is a tenth of s but never below 1.5 px, with round ends: at s = 24 it is 2.4 px.
    QPen pen(pic.colour, qMax<qreal>(1.5, s / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QString& k = pic.shape;
    if (k == QLatin1String("fill")) {
        // This fills the whole rectangle, not only the square, as vgrad and splash do.
        p.fillRect(r, pic.colour);
    } else if (k == QLatin1String("vgrad")) { // tab and bar backgrounds
        QLinearGradient g(0, 0, 0, r.height());
        g.setColorAt(0, pic.colour.lighter(125));
        g.setColorAt(1, pic.colour);
        p.fillRect(r, g);
    } else if (k == QLatin1String("joint")) { // where two tabs meet: left state, right state
        const qreal w = r.width(), h = r.height();
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w * 0.35, 0), QPointF(w * 0.65, h), QPointF(0, h)}));
        // The colour of the right part comes from the text field, so a joint row must give a
        // colour name there.
        p.setBrush(QColor(pic.text));
        p.drawPolygon(QPolygonF({QPointF(w * 0.45, 0), QPointF(w, 0), QPointF(w, h), QPointF(w * 0.75, h)}));
    } else if (k == QLatin1String("badge")) { // rounded tile with a short label
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        p.drawRoundedRect(sq.adjusted(0.5, 1.5, -0.5, -1.5), s / 6, s / 6);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // A label longer than two characters gets a smaller font, s / 3.2 instead of s / 2.2, and
        // never less than 5 px: at s = 16 that is 5 px for three letters and 7 px for two.
        f.setPixelSize(qMax(5, int(s / (pic.text.size() > 2 ? 3.2 : 2.2))));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(sq, Qt::AlignCenter, pic.text);
    } else if (k == QLatin1String("glyph")) { // a large letter or sign
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(s * 0.7));
        p.setFont(f);
        // The text takes the stroke pen set above, so glyphs are drawn in the row's colour.
        p.drawText(sq, Qt::AlignCenter, pic.text);
    } else if (k == QLatin1String("ring")) { // round tile with a glyph, the home page buttons
        p.setPen(Qt::NoPen);
        // Lighter at the centre and darker at the rim, which gives the round tile its relief.
        QRadialGradient g(sq.center(), s / 2);
        g.setColorAt(0, pic.colour.lighter(130));
        g.setColorAt(1, pic.colour.darker(130));
        p.setBrush(g);
        p.drawEllipse(sq.adjusted(2, 2, -2, -2));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(s * 0.42));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(sq, Qt::AlignCenter, pic.text);
    } else if (k == QLatin1String("dot")) {
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        p.drawEllipse(in);
    } else if (k == QLatin1String("close")) {
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
    } else if (k == QLatin1String("plus")) {
        p.drawLine(QPointF(in.center().x(), in.top()), QPointF(in.center().x(), in.bottom()));
        p.drawLine(QPointF(in.left(), in.center().y()), QPointF(in.right(), in.center().y()));
    } else if (k == QLatin1String("minus")) {
        p.drawLine(QPointF(in.left(), in.center().y()), QPointF(in.right(), in.center().y()));
    } else if (k == QLatin1String("square")) {
        p.drawRect(in);
    } else if (k == QLatin1String("restore")) {
        p.drawRect(in.adjusted(0, s * 0.2, -s * 0.2, 0));
        p.drawPolyline(QPolygonF({QPointF(in.left() + s * 0.2, in.top() + s * 0.2 - 1),
                                  in.topLeft() + QPointF(s * 0.2, 0), in.topRight(),
                                  QPointF(in.right(), in.bottom() - s * 0.2)}));
    } else if (k == QLatin1String("menu")) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = in.top() + in.height() * (0.15 + 0.35 * i);
            p.drawLine(QPointF(in.left(), y), QPointF(in.right(), y));
        }
    } else if (k.startsWith(QLatin1String("chevron"))) {
        const QPointF c = in.center();
        const qreal d = s * 0.2;
        // The chevron is built pointing down around the origin; the transform moves it to the
        // centre and turns it by 180° for up, −90° for right and 90° for left, and any other
        // ending leaves it pointing down.
        QPolygonF v({QPointF(-d, -d / 2), QPointF(0, d / 2), QPointF(d, -d / 2)}); // down
        QTransform t;
        t.translate(c.x(), c.y());
        if (k.endsWith(QLatin1String("up")))
            t.rotate(180);
        else if (k.endsWith(QLatin1String("right")))
            t.rotate(-90);
        else if (k.endsWith(QLatin1String("left")))
            t.rotate(90);
        p.drawPolyline(t.map(v));
    } else if (k == QLatin1String("check_on") || k == QLatin1String("check_off")) {
        const QRectF b = sq.adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(pic.colour, 1));
        // The empty box is filled with a fixed dark colour; only its 1 px border takes the row's
        // colour.
        p.setBrush(k == QLatin1String("check_on") ? pic.colour : QColor(0x25, 0x2f, 0x3f));
        p.drawRoundedRect(b, 2, 2);
        if (k == QLatin1String("check_on")) {
            p.setPen(QPen(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(b.left() + b.width() * 0.2, b.center().y()),
                                      QPointF(b.left() + b.width() * 0.42, b.bottom() - b.height() * 0.25),
                                      QPointF(b.right() - b.width() * 0.18, b.top() + b.height() * 0.25)}));
        }
    } else if (k == QLatin1String("folder") || k == QLatin1String("folder_open")) {
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour.darker(120));
        // The tab on top of the folder is 20% darker than its body.
        p.drawRoundedRect(QRectF(sq.left() + 1, sq.top() + s * 0.2, s * 0.45, s * 0.2), 1, 1);
        p.setBrush(pic.colour);
        const QRectF body(sq.left() + 1, sq.top() + s * 0.3, s - 2, s * 0.55);
        // The closed folder is a rounded body; the open one is a polygon slanted by 0.15 s at the
        // top edge and pulled in by 0.1 s at the lower right.
        if (k == QLatin1String("folder"))
            p.drawRoundedRect(body, 1.5, 1.5);
        else
            p.drawPolygon(QPolygonF({body.topLeft() + QPointF(s * 0.15, s * 0.1),
                                     body.topRight() + QPointF(0, s * 0.1), body.bottomRight() - QPointF(s * 0.1, 0),
                                     body.bottomLeft()}));
    } else if (k == QLatin1String("padlock")) {
        // The shackle is the upper half of an ellipse, since Qt counts arc angles in sixteenths of
        // a degree.
        p.drawArc(QRectF(in.left() + s * 0.15, in.top(), in.width() - s * 0.3, in.height() * 0.8), 0, 180 * 16);
        p.setBrush(pic.colour);
        p.drawRoundedRect(QRectF(in.left(), in.center().y() - s * 0.05, in.width(), in.height() / 2 + s * 0.05), 1, 1);
    } else if (k == QLatin1String("pencil")) {
        p.drawLine(in.bottomLeft(), in.topRight());
        p.drawLine(in.bottomLeft(), in.bottomLeft() + QPointF(s * 0.25, 0));
    } else if (k == QLatin1String("triangle")) { // a warning sign
        p.setBrush(pic.colour);
        p.drawPolygon(QPolygonF({QPointF(in.center().x(), in.top()), in.bottomRight(), in.bottomLeft()}));
        p.setPen(QPen(QColor(0x19, 0x24, 0x33), s / 9));
        // A bar drawn in a fixed dark colour inside the filled triangle stands out against the
        // row's colour.
        p.drawLine(QPointF(in.center().x(), in.top() + s * 0.28), QPointF(in.center().x(), in.bottom() - s * 0.22));
    } else if (k == QLatin1String("info")) {
        p.drawEllipse(in);
        p.drawLine(QPointF(in.center().x(), in.center().y() - s * 0.02), QPointF(in.center().x(), in.bottom() - s * 0.18));
        p.drawPoint(QPointF(in.center().x(), in.top() + s * 0.2));
    } else if (k == QLatin1String("cloud")) {
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        // Three overlapping circles form the top of the cloud, and the rectangle fills in its flat
        // bottom.
        p.drawEllipse(QRectF(sq.left() + s * 0.08, sq.top() + s * 0.42, s * 0.4, s * 0.36));
        p.drawEllipse(QRectF(sq.left() + s * 0.28, sq.top() + s * 0.22, s * 0.46, s * 0.5));
        p.drawEllipse(QRectF(sq.left() + s * 0.55, sq.top() + s * 0.4, s * 0.38, s * 0.38));
        p.drawRect(QRectF(sq.left() + s * 0.28, sq.top() + s * 0.55, s * 0.45, s * 0.23));
    } else if (k == QLatin1String("splash")) { // the splash screen's picture
        // The background and the hole in the ring use fixed colours; only the ring, 36 px in
        // radius with a hole of 16 px, takes the row's colour.
        QLinearGradient g(0, 0, r.width(), r.height());
        g.setColorAt(0, QColor(0x25, 0x2f, 0x3f));
        g.setColorAt(1, QColor(0x19, 0x24, 0x33));
        p.fillRect(r, g);
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        p.drawEllipse(QPointF(r.width() / 2, r.height() * 0.4), 36, 36);
        p.setBrush(QColor(0x19, 0x24, 0x33));
        p.drawEllipse(QPointF(r.width() / 2, r.height() * 0.4), 16, 16);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(28);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, r.height() * 0.6, r.width(), 40), Qt::AlignCenter, pic.text);
    } else {
        // The warning does not stop the run: the transparent image is still saved and the run goes
        // on.
        std::fprintf(stderr, "picgen: unknown shape %s\n", qPrintable(k));
    }
}

QImage drawStill(const Picture& pic)
{
    // A transparent canvas of the row's size with antialiasing for shapes and text, handed to
    // drawShape.
    QImage image(pic.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawShape(p, pic);
    return image;
}

// ---- animations ----
// Qt writes no GIF, so frames go out through a minimal GIF89a writer of our own: a palette of
// eight colours and LZW codes sent as literals, with a clear code before the table would widen.

class GifWriter
{
public:
    // Writes the header, the screen size as little-endian words, then flags for a global table of
    // eight entries, background index 0 and no aspect ratio.
    GifWriter(QSize size, const QVector<QRgb>& palette) : m_size(size), m_palette(palette)
    {
        m_out.append("GIF89a");
        word(size.width());
        word(size.height());
        m_out.append(char(0xF2)); // global table of 8 colours
        m_out.append(char(0));
        m_out.append(char(0));
        // Exactly eight entries are written; missing palette entries are padded with black.
        for (int i = 0; i < 8; ++i) {
            const QRgb c = i < palette.size() ? palette.at(i) : 0;
            m_out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        }
        // The explicit length of 19 is needed because the block contains zero bytes, which would
        // end a C string early.
        m_out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    }

    void frame(const QImage& image, int delayCs)
    {
        // Graphic control extension: size 4, flags, delay in hundredths of a second, transparent
        // index 0 and a terminator.
        m_out.append("\x21\xF9\x04", 3);
        m_out.append(char(0x09)); // restore to background, index 0 transparent
        word(delayCs);
        m_out.append(char(0)).append(char(0));
        // Image descriptor placed at 0,0 over the whole screen, with no local colour table.
        m_out.append(char(0x2C));
        word(0);
        word(0);
        word(m_size.width());
        word(m_size.height());
        m_out.append(char(0));
        m_out.append(char(3)); // minimum code size: codes are 4 bits wide
        QByteArray data;
        quint32 acc = 0;
        int bits = 0;
        // Packs 4-bit codes from the lowest bit up and flushes whole bytes, so every two codes
        // fill one byte.
        auto put = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 4;
            while (bits >= 8) {
                data.append(char(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        };
        // With a minimum code size of 3, code 8 is clear, 9 ends the data, and new table entries
        // start at 10. A clear before every second pixel resets the decoder's table while it holds
        // only entry 10, far below 16, where it would expect 5-bit codes. A 16 × 16 frame sends
        // 128 clears, 256 literals and one end: 385 codes, or 193 bytes.
        int run = 0;
        put(8);
        for (int y = 0; y < m_size.height(); ++y) {
            for (int x = 0; x < m_size.width(); ++x) {
                if (run == 2) {
                    put(8);
                    run = 0;
                }
                put(index(image.pixel(x, y)));
                ++run;
            }
        }
        put(9);
        // With an odd number of codes, 4 bits are left over and go out as a half-filled last byte.
        if (bits > 0)
            data.append(char(acc & 0xFF));
        // Image data goes out in sub-blocks of at most 255 bytes, each after its length; the zero
        // byte below ends the data.
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            m_out.append(char(block.size())).append(block);
        }
        m_out.append(char(0));
    }

    // Appends the trailer to a copy, so m_out itself stays without it.
    QByteArray finish() { return m_out + QByteArray(1, char(0x3B)); }

private:
    void word(int v) { m_out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }

    int index(QRgb c) const
    {
        // A pixel under half opacity maps to the transparent index 0. Any other pixel takes the
        // nearest of entries 1 and up by the sum of channel differences, and on a tie the lower
        // index wins because the comparison is strict.
        if (qAlpha(c) < 128)
            return 0;
        int best = 1;
        int bestDist = INT_MAX;
        for (int i = 1; i < m_palette.size(); ++i) {
            const QRgb q = m_palette.at(i);
            const int d = qAbs(qRed(q) - qRed(c)) + qAbs(qGreen(q) - qGreen(c)) + qAbs(qBlue(q) - qBlue(c));
            if (d < bestDist) {
                best = i;
                bestDist = d;
            }
        }
        return best;
    }

    QSize m_size;
    QVector<QRgb> m_palette;
    QByteArray m_out;
};

QByteArray drawSpinner(const Picture& pic)
{
    // Entry 0 only marks transparency. Entries 1 to 7 darken the colour from 340% down to 100%, so
    // entry 7 is the colour itself and entry 1 the darkest.
    QVector<QRgb> palette{qRgb(0, 0, 0)};
    for (int i = 1; i < 8; ++i)
        palette.append(QColor(pic.colour).darker(100 + (7 - i) * 40).rgb());
    GifWriter gif(pic.size, palette);
    const int dots = 8;
    const qreal s = qMin(pic.size.width(), pic.size.height());
    for (int f = 0; f < dots; ++f) {
        // Plain ARGB32 rather than premultiplied, so that pixel() returns colours that index can
        // compare with the palette.
        QImage image(pic.size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.translate(pic.size.width() / 2.0, pic.size.height() / 2.0);
        for (int d = 0; d < dots; ++d) {
            // The newest dot uses entry 7 and each older one is a step darker; ages 6 and 7 both
            // clamp to entry 1, since entry 0 would make the dot transparent.
            const int age = (f - d + dots) % dots; // 0: the newest dot
            p.setBrush(QColor::fromRgb(palette.at(qMax(1, 7 - age))));
            // Dot d sits at d × 45°, starting at the top and going clockwise on screen, so across
            // the frames the newest dot moves clockwise.
            const qreal a = d * 2 * M_PI / dots;
            const qreal radius = s * 0.36;
            p.drawEllipse(QPointF(radius * qSin(a), -radius * qCos(a)), s * 0.09, s * 0.09);
        }
        p.end();
        // Eight frames of 10 hundredths each make a loop of 0.8 s.
        gif.frame(image, 10);
    }
    return gif.finish();
}

QByteArray drawConfetti(const Picture& pic)
{
    // Entry 0 stays transparent; entries 1 to 7 are the colours of the pieces.
    const QVector<QRgb> palette{qRgb(0, 0, 0),       qRgb(0xff, 0xb9, 0x4b), qRgb(0x33, 0x9c, 0xff),
                                qRgb(0xc3, 0x33, 0x33), qRgb(0x4c, 0xd9, 0x64), qRgb(0xff, 0xff, 0xff),
                                qRgb(0xb0, 0x6c, 0xff), qRgb(0xff, 0x7a, 0xb6)};
    GifWriter gif(pic.size, palette);
    const int frames = 12;
    const int pieces = 40;
    for (int f = 0; f < frames; ++f) {
        QImage image(pic.size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < pieces; ++i) {
            // A fixed scatter, so every build draws the same animation.
            const int x = (i * 97 + 13) % pic.size.width();
            // Each piece falls 4 to 9 px per frame; for i = 1 that is 5 px.
            const int speed = 4 + (i * 7) % 6;
            // The modulo wraps a piece from the bottom back to the top. With a height of 100,
            // piece 1 starts at 53 and is at (53 + 15) % 100 = 68 in frame 3.
            const int y = ((i * 53) % pic.size.height() + f * speed) % pic.size.height();
            // 1 + i % 7 never gives 0, so no piece is drawn transparent.
            p.setBrush(QColor::fromRgb(palette.at(1 + i % 7)));
            p.drawRect(x, y, 3 + i % 3, 3 + (i / 3) % 3);
        }
        p.end();
        // Twelve frames of 8 hundredths each make a loop of 0.96 s.
        gif.frame(image, 8);
    }
    return gif.finish();
}

// ---- table ----

bool parse(const QString& line, Picture* pic)
{
    // Fields are split on spaces, and runs of spaces count as one separator.
    const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A row needs at least a path, a size, a shape and a colour; the text is optional.
    if (f.size() < 4)
        return false;
    // The size is written as width x height, for example 24x16.
    const QStringList wh = f.at(1).split(QLatin1Char('x'));
    if (wh.size() != 2)
        return false;
    pic->path = f.at(0);
    pic->size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
    pic->shape = f.at(2);
    pic->colour = QColor(f.at(3));
    // The remaining words are joined by single spaces, so several spaces inside the text collapse
    // into one.
    pic->text = f.mid(4).join(QLatin1Char(' '));
    // Rejects a negative size or a colour that QColor cannot parse; main then stops at that row.
    return pic->size.isValid() && pic->colour.isValid();
}

bool writeFile(const QString& file, const QByteArray& data)
{
    // Creates the missing parent folders first, since QFile does not create them.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // Succeeds only if the file opens and every byte is written.
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size();
}

bool render(const Picture& pic, const QString& file)
{
    // Spinner and confetti write GIF bytes directly, whatever the file's suffix.
    if (pic.shape == QLatin1String("spinner"))
        return writeFile(file, drawSpinner(pic));
    if (pic.shape == QLatin1String("confetti"))
        return writeFile(file, drawConfetti(pic));
    // QImage::save picks the format from the file's suffix and does not create folders, so the
    // path is made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return drawStill(pic).save(file);
}

} // namespace

int main(int argc, char** argv)
{
    // This must be set before QGuiApplication starts, so that the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime; // keeps Qt quiet about a missing runtime folder on build machines
    // An existing runtime folder is kept; the temporary one is used only when none is set.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv); // fonts need the GUI side
    if (argc != 4) {
        std::fprintf(stderr, "usage: picgen <table> <output folder> <qrc file>\n");
        return 2;
    }
    QFile table(QString::fromLocal8Bit(argv[1]));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "picgen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Declares the resources with the prefix "/", so a listed file such as a/b.png is found again
    // under :/a/b.png.
    QString qrc = QStringLiteral("<RCC>\n<qresource prefix=\"/\">\n");
    int lineNo = 0;
    QTextStream in(&table);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // The counter also counts blank and comment lines, so the line number in an error message
        // matches the table.
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Picture pic;
        // The first bad row stops the run with 1: pictures already drawn stay on disk and the qrc
        // is not written.
        if (!parse(line, &pic)) {
            std::fprintf(stderr, "picgen: line %d: bad entry\n", lineNo);
            return 1;
        }
        const bool resource = pic.path.startsWith(QLatin1String(":/"));
        // rcc resolves the listed paths against the folder that holds the qrc file, so they point
        // at the pictures when that folder is the output folder.
        const QString rel = resource ? pic.path.mid(2) : pic.path;
        if (!render(pic, out.filePath(rel))) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(rel));
            return 1;
        }
        if (resource)
            qrc += QStringLiteral("<file>") + rel + QStringLiteral("</file>\n");
    }
    // The qrc file is written last, only after every row has been drawn; the exit code reports
    // whether that write succeeded.
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    return writeFile(QString::fromLocal8Bit(argv[3]), qrc.toUtf8()) ? 0 : 1;
}
