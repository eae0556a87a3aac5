/*
 * Paints a display list of model drawing items onto any QPainter, mapping each item's user units
 * onto a pixel area. paintDisplayList builds a fresh Mapping for each item, sets its pen and brush
 * from the item's graphics state, and dispatches on the item's kind to the helpers for arrows,
 * text and axis frames. renderDisplayList runs the same path into a white image, and Canvas runs
 * it on every paint for whatever list its source returns at that moment.
 */
#include "qtfront/canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "qtfront/text.h"

namespace woj::qt {

namespace {

QColor paletteColour(int32_t n) {
    // The palette gives a packed 0xRRGGBB value, split into its three bytes here.
    uint32_t rgb = tk::paletteRgb(n);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// Where user units land: one scale for both axes, the units' box centred in
// the area. Y grows upwards in user units.
struct Mapping {
    double scale = 1.0, ox = 0.0, oy = 0.0;   // pixel = o + (u - left) * scale
    double left = 0.0, top = 0.0;
    QRectF box;                               // the units' box in pixels

    // Example: area 400x300 with units left 0, right 10, bottom 0, top 5 gives sx 40 and sy 60, so
    // scale 40. The box is 400x200 with ox 0 and oy 50, and map(10, 0) lands at (400, 250).
    Mapping(const QRectF& area, const tk::Units& u) {
        double w = u.right - u.left, h = u.top - u.bottom;
        // A zero-width, zero-height or non-finite extent falls back to one unit, so the scale
        // stays finite.
        if (!std::isfinite(w) || std::fabs(w) < 1e-12) w = 1.0;
        if (!std::isfinite(h) || std::fabs(h) < 1e-12) h = 1.0;
        double sx = area.width() / std::fabs(w), sy = area.height() / std::fabs(h);
        scale = std::min(sx, sy);
        double bw = std::fabs(w) * scale, bh = std::fabs(h) * scale;
        ox = area.left() + (area.width() - bw) / 2.0;
        oy = area.top() + (area.height() - bh) / 2.0;
        box = QRectF(ox, oy, bw, bh);
        left = u.left;
        top = u.top;
        // Reversed units (right < left or top < bottom) mirror the drawing.
        flipX = w < 0;
        flipY = h < 0;
        width = std::fabs(w);
        height = std::fabs(h);
    }
    QPointF map(double x, double y) const {
        // With flipX, distances run from left in the other direction: for left 10 and right 0, x =
        // 0 gives dx 10.
        double dx = flipX ? (left - x) : (x - left);
        double dy = flipY ? (y - top) : (top - y);
        return {ox + dx * scale, oy + dy * scale};
    }
    // Radii and other lengths ignore direction, so a mirrored mapping still yields a positive
    // size.
    double length(double d) const { return std::fabs(d) * scale; }
    bool flipX = false, flipY = false;
    double width = 1.0, height = 1.0;
};

Qt::PenStyle penStyle(int32_t style) {
    switch (style) {
    case 1: return Qt::DotLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    // Styles 5 and 6 reuse the dash and dot patterns of 2 and 1; anything outside 1 to 6 is solid.
    case 5: return Qt::DashLine;
    case 6: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

QPen itemPen(const tk::GraphicsState& s) {
    QPen pen(paletteColour(s.colour));
    // Thickness is taken as pixels and held between 1 and 12, whatever the area's size.
    pen.setWidthF(std::clamp(static_cast<double>(s.lineThickness), 1.0, 12.0));
    pen.setStyle(penStyle(s.lineStyle));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Fill styles: 0 outline only, 1 hatched, 2 cross-hatched, 3 and 4 solid.
// The density picks a sparser or denser hatch, the angle its direction.
QBrush itemBrush(const tk::GraphicsState& s) {
    QColor c = paletteColour(s.colour);
    switch (s.fillStyle) {
    case 1: {
        Qt::BrushStyle b = Qt::BDiagPattern;
        if (s.fillAngle == 2) b = Qt::FDiagPattern;
        if (s.fillAngle == 3) b = Qt::HorPattern;
        if (s.fillAngle == 4) b = Qt::VerPattern;
        return QBrush(c, b);
    }
    case 2: return QBrush(c, s.fillAngle >= 3 ? Qt::CrossPattern : Qt::DiagCrossPattern);
    case 3:
    case 4: return QBrush(c, Qt::SolidPattern);
    default: return Qt::NoBrush;
    }
}

// For a=(0,0), b=(100,0) and head 10, the base is (90,0) and the barbs are (90,3.5) and (90,-3.5).
// A zero-length arrow keeps its line but gets no head.
void paintArrow(QPainter& p, QPointF a, QPointF b, double head) {
    p.drawLine(a, b);
    double dx = b.x() - a.x(), dy = b.y() - a.y();
    double len = std::hypot(dx, dy);
    if (len < 1e-6) return;
    double ux = dx / len, uy = dy / len;
    QPointF base(b.x() - ux * head, b.y() - uy * head);
    QPointF l(base.x() - uy * head * 0.35, base.y() + ux * head * 0.35);
    QPointF r(base.x() + uy * head * 0.35, base.y() - ux * head * 0.35);
    QPolygonF tip;
    tip << b << l << r;
    // The head is filled in the pen colour with a solid outline, so a dashed line style cannot
    // break up the tip.
    p.save();
    p.setBrush(p.pen().color());
    QPen solid = p.pen();
    solid.setStyle(Qt::SolidLine);
    p.setPen(solid);
    p.drawPolygon(tip);
    p.restore();
}

void paintText(QPainter& p, const Mapping& m, const tk::DrawItem& it, const QRectF& area) {
    const tk::GraphicsState& s = it.state;
    // Character height is a fraction of the drawing area, times the scale
    // factor of IGrTextScale.
    double px = s.charHeight * m.box.height() * (s.textScaleY > 0 ? s.textScaleY : 1.0);
    // Example: charHeight 0.02 on a 200-pixel box gives 4 pixels, raised to the 6-pixel floor. The
    // cap of a third of the area keeps a large value from covering the drawing.
    if (!std::isfinite(px) || px < 6.0) px = 6.0;
    px = std::min(px, area.height() / 3.0 + 6.0);
    QFont font = uiFont(static_cast<int>(std::lround(px)));
    if (s.fontStyle == 2 || s.fontStyle == 4) font.setItalic(true);
    if (s.fontStyle == 3 || s.fontStyle == 4) font.setBold(true);
    QString text = fromGbk(it.text);
    QFontMetricsF fm(font, p.device());
    double w = fm.horizontalAdvance(text);
    double x0 = 0.0;
    // Justify 1 centres the text on the point and 2 ends it there; any other value starts it
    // there.
    if (s.justify == 1) x0 = -w / 2.0;
    if (s.justify == 2) x0 = -w;
    // The point is the text's vertical centre (of its digits and capitals).
    double baseline = fm.capHeight() / 2.0;
    QPointF at = m.map(it.x[0], it.y[0]);
    p.save();
    p.setFont(font);
    p.setPen(paletteColour(s.colour));
    p.translate(at);
    // Screen y grows downward, so the angle is negated to turn positive angles anticlockwise on
    // screen.
    if (std::isfinite(s.textAngle) && s.textAngle != 0.0) p.rotate(-s.textAngle);
    p.drawText(QPointF(x0, baseline), text);
    p.restore();
}

void paintFrame(QPainter& p, const Mapping& m, const tk::DrawItem& it) {
    const auto& pp = it.state.plotPosition;
    // plotPosition holds fractions of the box measured up from its bottom. With {0.1, 0.1, 0.9,
    // 0.9} on a 400x200 box at (0,50), the frame is 320x160 with its top-left at (40,70).
    QRectF r(m.box.left() + pp[0] * m.box.width(), m.box.bottom() - pp[3] * m.box.height(),
             (pp[2] - pp[0]) * m.box.width(), (pp[3] - pp[1]) * m.box.height());
    p.save();
    p.setPen(QPen(paletteColour(it.state.colour), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.normalized());
    QFont font = uiFont(std::max(9, static_cast<int>(std::lround(m.box.height() * 0.03))));
    p.setFont(font);
    auto num = [](double v) { return QString::number(v, 'g', 4); };
    QFontMetricsF fm(font, p.device());
    // The x limits go under the frame's two bottom corners and the y limits to the left of its
    // bottom and top edges. The titles go below the frame and, rotated, to its left.
    p.drawText(QPointF(r.left(), r.bottom() + fm.height()), num(it.axes[0]));
    QString xmax = num(it.axes[2]);
    p.drawText(QPointF(r.right() - fm.horizontalAdvance(xmax), r.bottom() + fm.height()), xmax);
    QString ymin = num(it.axes[1]), ymax = num(it.axes[3]);
    p.drawText(QPointF(r.left() - fm.horizontalAdvance(ymin) - 3, r.bottom()), ymin);
    p.drawText(QPointF(r.left() - fm.horizontalAdvance(ymax) - 3, r.top() + fm.capHeight()), ymax);
    QString xt = fromGbk(it.xTitle), yt = fromGbk(it.yTitle);
    p.drawText(QPointF(r.center().x() - fm.horizontalAdvance(xt) / 2, r.bottom() + 2 * fm.height()), xt);
    // The origin moves to the left of the frame and half the title's width below its centre, so
    // text drawn after a -90 turn reads upwards centred on the frame.
    p.translate(r.left() - fm.height() * 1.5, r.center().y() + fm.horizontalAdvance(yt) / 2);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), yt);
    p.restore();
}

}  // namespace

void paintDisplayList(QPainter& p, const QRectF& area, const tk::DisplayList& list) {
    p.save();
    // Each item has its own Mapping, so items with different units share one area; the clip keeps
    // everything inside it.
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const tk::DrawItem& it : list.items) {
        Mapping m(area, it.units);
        p.setPen(itemPen(it.state));
        // Pen and brush are reset for every item, so a fill set for one shape never carries over
        // to the next.
        p.setBrush(Qt::NoBrush);
        auto point = [&](std::size_t i) { return m.map(it.x[i], it.y[i]); };
        bool finite = std::all_of(it.x.begin(), it.x.end(), [](double v) { return std::isfinite(v); }) &&
                      std::all_of(it.y.begin(), it.y.end(), [](double v) { return std::isfinite(v); });
        // Skipping here means every point() call below sees finite, paired coordinates.
        if (!finite || it.x.size() != it.y.size()) continue;   // nothing sensible to draw
        switch (it.kind) {
        case tk::DrawKind::Line:
            if (it.x.size() >= 2) p.drawLine(point(0), point(1));
            break;
        case tk::DrawKind::Rectangle:
            if (it.x.size() >= 2) {
                p.setBrush(itemBrush(it.state));
                p.drawRect(QRectF(point(0), point(1)).normalized());
            }
            break;
        case tk::DrawKind::Circle:
            if (!it.x.empty() && std::isfinite(it.radius)) {
                p.setBrush(itemBrush(it.state));
                double r = m.length(it.radius);
                p.drawEllipse(point(0), r, r);
            }
            break;
        case tk::DrawKind::Arc:
            if (!it.x.empty() && std::isfinite(it.radius)) {
                double r = m.length(it.radius);
                QPointF c = point(0);
                // Qt measures arcs in sixteenths of a degree, anticlockwise. Mirroring exactly one
                // axis reverses direction, so start and sweep change sign; mirroring both leaves
                // them as they are.
                double start = m.flipX != m.flipY ? -it.startDeg : it.startDeg;
                double sweep = m.flipX != m.flipY ? -it.sweepDeg : it.sweepDeg;
                p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(start * 16)),
                          static_cast<int>(std::lround(sweep * 16)));
            }
            break;
        case tk::DrawKind::Polygon: {
            QPolygonF poly;
            for (std::size_t i = 0; i < it.x.size(); ++i) poly << point(i);
            p.setBrush(itemBrush(it.state));
            p.drawPolygon(poly);
            break;
        }
        case tk::DrawKind::Arrow:
            if (it.x.size() >= 2)
                paintArrow(p, point(0), point(1), std::max(6.0, m.box.height() * 0.03));
            break;
        case tk::DrawKind::Text:
            if (!it.x.empty()) paintText(p, m, it, area);
            break;
        case tk::DrawKind::Frame:
            // A frame needs no points, since its placement comes from plotPosition.
            paintFrame(p, m, it);
            break;
        }
    }
    p.restore();
}

QImage renderDisplayList(const tk::DisplayList& list, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintDisplayList(p, QRectF(QPointF(0, 0), QSizeF(size)), list);
    // Ending the painter before returning finishes all painting into the image.
    p.end();
    return image;
}

Canvas::Canvas(Source source, bool framed, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), framed_(framed) {
    // paintEvent fills its whole rectangle white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRectF r = rect();
    p.fillRect(r, Qt::white);
    if (framed_) {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        // The border is drawn one pixel in from the right and bottom so it stays inside the
        // widget. The drawing area then shrinks by 2 on each side to clear it.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(2, 2, -2, -2);
    }
    // The list is fetched anew on every paint; when the source gives none, only the white area
    // remains.
    if (const tk::DisplayList* l = list()) paintDisplayList(p, r, *l);
}

}  // namespace woj::qt
