// Every dialog of the program drawn as its template lays it out: each
// control within its template rectangle, no two controls on top of each
// other where the template keeps them apart, every text whole in its
// control, group titles clear of the fields below them, and a symbol's
// subscript right behind it in the same face.
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOption>
#include <algorithm>

#include "shell/shell.h"
#include "tests/qt/menudialogs.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using tk::FieldKind;

class DialogFitTest : public QtFrontTest {
protected:
    void close() {
        WDialogHide();
        WDialogUnload();
        fe->sync();
    }
};

// Where the template puts a control, in dialog units: its own rectangle, or
// for a control without one where the layout put it. A list box's rectangle
// is its dropped list; closed, it stops short of the controls the list
// would cover.
tk::Rect templateRect(const qt::DialogWidget& d, const tk::DialogTemplate& t, std::size_t i) {
    const tk::ControlTemplate& c = t.controls[i];
    tk::Rect r = c.rect.given() ? c.rect : d.fieldRect(c.id);
    if (c.kind != FieldKind::ComboBox) return r;
    for (std::size_t j = 0; j < t.controls.size(); ++j) {
        const tk::ControlTemplate& o = t.controls[j];
        tk::Rect q = o.rect.given() ? o.rect : d.fieldRect(o.id);
        if (j == i || o.kind == FieldKind::GroupBox || q.y <= r.y) continue;
        if (q.x < r.x + r.w && q.x + q.w > r.x) r.h = std::min(r.h, q.y - r.y);
    }
    return r;
}

TEST_F(DialogFitTest, ControlsKeepToTheirTemplateAndNeverOverlapWhereItKeepsThemApart) {
    for (int32_t id = 101; id <= 155; ++id) {
        qt::DialogWidget* d = openDialog(id);
        ASSERT_NE(d, nullptr) << id;
        const tk::DialogTemplate& t = *d->templ();
        struct Placed { int32_t id; FieldKind kind; QRect widget, tmpl; };
        std::vector<Placed> placed;
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const tk::ControlTemplate& c = t.controls[i];
            QWidget* w = d->widgetOf(c.id);
            ASSERT_NE(w, nullptr) << id << "/" << c.id;
            if (!w->isVisibleTo(d)) continue;
            QRect tmpl = d->pixelRect(templateRect(*d, t, i));
            EXPECT_TRUE(tmpl.contains(w->geometry())) << id << "/" << c.id << " drawn outside its template";
            placed.push_back({c.id, c.kind, w->geometry(), tmpl});
        }
        // A group box frames the fields inside it: only the others count.
        for (std::size_t a = 0; a < placed.size(); ++a)
            for (std::size_t b = a + 1; b < placed.size(); ++b) {
                const Placed &p = placed[a], &q = placed[b];
                if (p.kind == FieldKind::GroupBox || q.kind == FieldKind::GroupBox) continue;
                if (p.widget.intersects(q.widget)) {
                    EXPECT_TRUE(p.tmpl.intersects(q.tmpl)) << id << ": " << p.id << " overlaps " << q.id;
                }
            }
        close();
    }
}

// Whether a text in this font shows whole in a height (its line) and width.
bool lineFits(const QFont& f, const QString& text, int width, int height) {
    QFontMetrics fm(f);
    return fm.height() <= height && fm.horizontalAdvance(text) <= width;
}

// Every text of the dialog as shown now: labels, the fields' lines, every
// entry of each list, and the group titles clear of the controls they frame.
void expectTextsWhole(const qt::DialogWidget& d, const std::string& which) {
    for (const tk::Field& f : tk::model().dialog(d.dialogId())->fields) {
        QWidget* w = d.widgetOf(f.id);
        std::string where = which + "/" + std::to_string(f.id);
        if (!w->isVisibleTo(&d)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_TRUE(lineFits(l->font(), l->text(), l->width(), l->height()))
                << where << " label " << l->text().toStdString();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QStyleOptionFrame o;
            o.initFrom(e);
            o.rect = e->rect();
            o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
            QRect text = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
            EXPECT_LE(QFontMetrics(e->font()).height(), text.height()) << where;
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            QWidget* inner = s->findChild<QLineEdit*>();
            ASSERT_NE(inner, nullptr);
            EXPECT_LE(QFontMetrics(s->font()).height(), inner->height()) << where;
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(cb);
            o.rect = cb->rect();
            o.frame = true;
            QRect text = cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb);
            EXPECT_LE(QFontMetrics(cb->font()).height(), text.height()) << where;
            for (int k = 0; k < cb->count(); ++k)
                EXPECT_LE(QFontMetrics(cb->font()).horizontalAdvance(cb->itemText(k)), text.width())
                    << where << " list entry " << cb->itemText(k).toStdString();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            auto* frame = static_cast<qt::GroupFrame*>(g);
            QRect title = frame->titleRect().translated(g->pos());
            EXPECT_LE(title.right(), g->geometry().right()) << where;
            for (const tk::Field& o : tk::model().dialog(d.dialogId())->fields) {
                QWidget* ow = d.widgetOf(o.id);
                if (ow == g || !ow->isVisibleTo(&d) || qobject_cast<QGroupBox*>(ow)) continue;
                if (!g->geometry().contains(ow->geometry().topLeft())) continue;
                EXPECT_FALSE(title.intersects(ow->geometry()))
                    << where << " title " << g->title().toStdString() << " under " << o.id;
            }
        }
    }
}

TEST_F(DialogFitTest, EveryTextShowsWholeInItsControl) {
    for (int32_t id = 101; id <= 155; ++id) {
        qt::DialogWidget* d = openDialog(id);
        ASSERT_NE(d, nullptr) << id;
        expectTextsWhole(*d, std::to_string(id));
        close();
    }
    // The menu dialogs as their commands open them: captions replaced and
    // lists filled by the dialog routines (103's Ep list holds 190000).
    WindowOpen2(39, 1000, 650, 30001, G("WOJ"));
    for (const MenuDialog& m : menuDialogs()) {
        menuCommand(m.command, wojState());
        fe->sync();
        qt::DialogWidget* d = fe->dialogWidget(m.dialog);
        ASSERT_NE(d, nullptr) << m.keyid;
        expectTextsWhole(*d, "menu " + std::to_string(m.keyid));
        close();
        OPENRMENU();
    }
}

// The columns of a rendered row holding ink (not the dialog's background).
std::pair<int, int> inkColumns(const QImage& img, QRect band) {
    QRgb bg = img.pixel(band.left(), band.top());
    int first = -1, last = -1;
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y) {
            QRgb c = img.pixel(x, y);
            if (std::abs(qGray(c) - qGray(bg)) > 80) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

TEST_F(DialogFitTest, SubscriptFollowsItsSymbolInTheDialogsFace) {
    // `next`: the control right behind the subscript, which its last stroke
    // keeps clear of (0: none). 102's caption lost its last character under
    // e_p, and 501's l touched its field. `words`: the symbol's label holds
    // words before its letter, whose last character keeps clear of it (102's
    // 心 ran into its e in the CJK face).
    struct Pair { int32_t dialog, symbol, subscript, next = 0; bool words = false; };
    const Pair pairs[] = {
        {109, 1020, 1030},         // σ pc,m
        {109, 1011, 1004, 1007},   // F l
        {109, 1038, 1031, 1059},   // 长度 l
        {150, 1334, 1335},         // r c
        {150, 1304, 1305},         // b' f
        {149, 1244, 1245},         // d eq
        {147, 1204, 1205},         // a s
        {152, 1223, 1224, 1225, true},   // 跨中Ap距截面重心 e p /mm
    };
    for (const Pair& p : pairs) {
        qt::DialogWidget* d = openDialog(p.dialog);
        ASSERT_NE(d, nullptr);
        const tk::DialogTemplate& t = *d->templ();
        QWidget* symbol = d->widgetOf(p.symbol);
        QWidget* sub = d->widgetOf(p.subscript);
        ASSERT_NE(symbol, nullptr);
        ASSERT_NE(sub, nullptr);
        // Both at their template positions.
        for (const tk::ControlTemplate& c : t.controls) {
            if (c.id != p.symbol && c.id != p.subscript) continue;
            EXPECT_EQ(d->widgetOf(c.id)->geometry(), d->pixelRect(c.rect)) << p.dialog << "/" << c.id;
        }
        QString face = QFontInfo(d->font()).family();
        EXPECT_EQ(QFontInfo(symbol->font()).family(), face) << p.dialog << "/" << p.symbol;
        EXPECT_EQ(QFontInfo(sub->font()).family(), face) << p.dialog << "/" << p.subscript;
        // The subscript's first stroke stands a few pixels from the symbol's last.
        QImage img = d->grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto [symbolFrom, symbolTo] = inkColumns(img, symbol->geometry());
        auto [subFrom, subTo] = inkColumns(img, sub->geometry());
        ASSERT_GE(symbolTo, 0) << p.dialog << "/" << p.symbol;
        ASSERT_GE(subFrom, 0) << p.dialog << "/" << p.subscript;
        EXPECT_GE(subFrom - symbolTo, 0) << p.dialog << "/" << p.symbol;
        EXPECT_LE(subFrom - symbolTo, 5) << p.dialog << "/" << p.symbol;
        // The symbol's text whole inside its label, its first stroke not cut
        // at the label's left edge.
        auto* label = qobject_cast<QLabel*>(symbol);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << p.dialog << "/" << p.symbol;
        EXPECT_GT(symbolFrom, symbol->geometry().left()) << p.dialog << "/" << p.symbol;
        if (p.words) {
            // a column without ink between the words and the letter that
            // ends the label (without it 心's last dot stood in the column
            // next to e's first)
            const QRect g = symbol->geometry();
            const QRgb bg = img.pixel(g.left() + 1, g.top() + 1);
            const int letter = QFontMetrics(label->font()).horizontalAdvance(label->text().right(1));
            bool gap = false;
            for (int x = symbolTo - letter - 4; x <= symbolTo && !gap; ++x) {
                int ink = 0;
                for (int y = g.top(); y <= g.bottom(); ++y)
                    ink = std::max(ink, std::abs(qGray(img.pixel(x, y)) - qGray(bg)));
                gap = ink < 24;
            }
            EXPECT_TRUE(gap) << p.dialog << "/" << p.symbol << ": its words run into its letter";
        }
        if (p.next != 0) {
            QWidget* next = d->widgetOf(p.next);
            ASSERT_NE(next, nullptr);
            EXPECT_GE(next->geometry().left() - subTo, 3) << p.dialog << "/" << p.subscript << " touches " << p.next;
        }
        close();
    }
}

}  // namespace
}  // namespace woj::test
