/*
 * Computes a rectangle in dialog units for each control of a dialog template, and the
 * dialog-unit-to-pixel scale for a font size. layoutControls keeps every given rectangle and sorts
 * the other controls by kind, in template order. It then fills the room below the placed controls
 * from the bottom up: report fields, then the button row, then the preview canvas on the left, and
 * last the remaining fields in rows from the top, one section per group box. Caption widths come
 * from the caller, so this code never measures text.
 */
#include "qtfront/layout.h"

#include <algorithm>

namespace woj::qt {

// Scales linearly from 8 points: 12 points gives f = 1.5, so 2.25 x 2.4375 pixels per unit. Zero
// or negative points fall back to the 8-point scale.
DluScale DluScale::forPoints(int points) {
    // A dialog unit is a quarter of the font's average character width across
    // and an eighth of its height down; 8 points is 6 x 13 pixels.
    double f = points > 0 ? points / 8.0 : 1.0;
    return {1.5 * f, 1.625 * f};
}

namespace {

using tk::FieldKind;

constexpr int kMargin = 4, kGap = 4, kRow = 16, kFieldH = 13, kButtonH = 16;

bool isInput(FieldKind k) {
    return k == FieldKind::Edit || k == FieldKind::RealEdit || k == FieldKind::IntegerEdit ||
           k == FieldKind::IntegerSpin || k == FieldKind::ComboBox;
}
bool isButton(FieldKind k) { return k == FieldKind::PushButton || k == FieldKind::DefaultButton; }

int inputWidth(FieldKind k) {
    switch (k) {
    case FieldKind::IntegerEdit:
    case FieldKind::IntegerSpin: return 40;
    case FieldKind::RealEdit: return 48;
    case FieldKind::ComboBox: return 70;
    default: return 90;
    }
}

struct Area { int x, y, w, h; };

}  // namespace

std::vector<tk::Rect> layoutControls(const tk::DialogTemplate& t,
                                     const std::function<int(const tk::ControlTemplate&)>& textWidth) {
    const auto& cs = t.controls;
    std::vector<tk::Rect> out(cs.size());
    std::vector<std::size_t> image, report, buttons, rest;
    int placedBottom = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const tk::ControlTemplate& c = cs[i];
        // A given rectangle is kept as it is and moves the start of the free room down to its
        // bottom edge.
        if (c.rect.given()) {
            out[i] = c.rect;
            placedBottom = std::max(placedBottom, c.rect.y + c.rect.h);
            continue;
        }
        if (c.kind == FieldKind::Image) image.push_back(i);
        else if (c.kind == FieldKind::Report) report.push_back(i);
        else if (isButton(c.kind)) buttons.push_back(i);
        else rest.push_back(i);
    }
    // Nothing is left to lay out, so every entry of out already holds its given rectangle.
    if (image.empty() && report.empty() && buttons.empty() && rest.empty()) return out;

    // The room left below whatever the template places itself.
    Area room{kMargin, placedBottom > 0 ? placedBottom + kGap : kMargin, t.width - 2 * kMargin, 0};
    // The room is at least 40 units tall even when little is left, so it can reach past the
    // template's height. With height 200 and nothing placed, y is 4, h is 192 and bottom is 196.
    room.h = std::max(40, t.height - kMargin - room.y);
    int bottom = room.y + room.h;

    // Report fields along the bottom, one above the other.
    if (!report.empty()) {
        // Together the reports take about 35 percent of the room, each at least 30 units. With
        // room.h 192 and one report, that is 192*35/100 = 67. Walking backwards stacks them
        // upwards, so the first report in the template ends up on top.
        int each = std::max(30, room.h * 35 / 100 / static_cast<int>(report.size()));
        for (auto it = report.rbegin(); it != report.rend(); ++it) {
            bottom -= each;
            out[*it] = {room.x, bottom, room.w, each};
            bottom -= kGap;
        }
    }
    // Push buttons in one row above it, right-aligned.
    if (!buttons.empty()) {
        bottom -= kButtonH;
        int x = room.x + room.w;
        // Walking backwards from the right edge keeps the template's order from left to right.
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            int w = std::max(40, textWidth(cs[*it]) + 12);
            x -= w;
            out[*it] = {x, bottom, w, kButtonH};
            x -= kGap;
        }
        bottom -= kGap;
    }
    int fieldsX = room.x, fieldsW = room.w;
    int avail = std::max(kRow, bottom - room.y);
    // The preview canvas on the left, as square as the room allows.
    if (!image.empty()) {
        // The canvas is at most three tenths of the room's width and no taller than the space
        // above the buttons. Several images share that height, each at least 20 units.
        int side = std::min(avail, room.w * 3 / 10);
        int y = room.y;
        for (std::size_t i : image) {
            int h = std::max(20, side / static_cast<int>(image.size()) - kGap);
            out[i] = {room.x, y, side, h};
            y += h + kGap;
        }
        fieldsX += side + kGap;
        fieldsW -= side + kGap;
    }

    // The rest in sections: what follows a group box belongs to it.
    struct Cell { std::vector<std::size_t> members; std::vector<int> widths; int width = 0; };
    struct Section { int box = -1; std::vector<Cell> cells; };
    std::vector<Section> sections(1);
    for (std::size_t k = 0; k < rest.size(); ++k) {
        std::size_t i = rest[k];
        const tk::ControlTemplate& c = cs[i];
        if (c.kind == FieldKind::GroupBox) {
            Section s;
            s.box = static_cast<int>(i);
            sections.push_back(std::move(s));
            continue;
        }
        Cell cell;
        int w = 0;
        if (c.kind == FieldKind::Label) {
            w = std::max(8, textWidth(c) + 3);
            cell.members.push_back(i);
            cell.widths.push_back(w);
            // A label names the field after it: keep the two together.
            if (k + 1 < rest.size() && isInput(cs[rest[k + 1]].kind)) {
                // The input is consumed here, so the loop does not lay it out again as a cell of
                // its own.
                std::size_t j = rest[++k];
                cell.members.push_back(j);
                cell.widths.push_back(inputWidth(cs[j].kind));
            }
        } else if (c.kind == FieldKind::CheckBox || c.kind == FieldKind::Radio) {
            cell.members.push_back(i);
            cell.widths.push_back(textWidth(c) + 16);
        } else {
            cell.members.push_back(i);
            cell.widths.push_back(inputWidth(c.kind));
        }
        // Each member adds 2 units of spacing, so a 30-unit label with an IntegerEdit is 30+2+40+2
        // = 74.
        for (int cw : cell.widths) cell.width += cw + 2;
        sections.back().cells.push_back(std::move(cell));
    }

    int y = room.y;
    for (const Section& s : sections) {
        if (s.box < 0 && s.cells.empty()) continue;
        bool boxed = s.box >= 0;
        int inner = boxed ? fieldsW - 8 : fieldsW;
        int x0 = boxed ? fieldsX + 4 : fieldsX;
        int top = y;
        if (boxed) y += 11;   // the group box's title
        int x = x0, rowsUsed = s.cells.empty() ? 0 : 1;
        for (const Cell& cell : s.cells) {
            int w = std::min(cell.width, inner);
            // A cell wraps only when it would overflow and is not first in its row. A cell wider
            // than the row is clipped instead.
            if (x > x0 && x + w > x0 + inner) {
                x = x0;
                y += kRow;
                ++rowsUsed;
            }
            int cx = x;
            for (std::size_t m = 0; m < cell.members.size(); ++m) {
                // A member is cut to what is left of the row, but the next member still steps by
                // its full width.
                int mw = std::min(cell.widths[m], x0 + inner - cx);
                const tk::ControlTemplate& c = cs[cell.members[m]];
                int h = c.kind == FieldKind::ComboBox ? 80 : kFieldH;
                int dy = (c.kind == FieldKind::Label || c.kind == FieldKind::CheckBox ||
                          c.kind == FieldKind::Radio) ? 2 : 0;
                out[cell.members[m]] = {cx, y + dy, std::max(4, mw), c.kind == FieldKind::ComboBox ? h : kFieldH - dy};
                cx += cell.widths[m] + 2;
            }
            x += w + 6;
        }
        if (rowsUsed > 0) y += kRow;
        if (boxed) {
            y += 3;
            // The box spans the full field width from its title to 3 units below its last row, so
            // an empty box is 14 units tall.
            out[static_cast<std::size_t>(s.box)] = {fieldsX, top, fieldsW, y - top};
            y += kGap;
        }
    }
    return out;
}

}  // namespace woj::qt
