/*
 * Moves text between the model's GBK bytes and QString by way of UTF-8 in both directions, tidies
 * record text for display, and builds the fonts the front end draws with. The proportional fonts
 * all go through uiFont: dialogFont turns a template's points into pixels, and fieldFont falls
 * back to dialogFont when a field has no font of its own. monoFont stands apart, with its own
 * fallback list for the viewer.
 */
#include "qtfront/text.h"

#include <QStringList>
#include <cmath>

#include "runtime/text.h"

namespace woj::qt {

namespace {
const QString kSans = QStringLiteral("Noto Sans CJK SC");
const QString kSerif = QStringLiteral("Noto Serif CJK SC");
const QString kMono = QStringLiteral("Noto Sans Mono CJK SC");
}  // namespace

// The runtime turns the GBK bytes into UTF-8 first, and the explicit length keeps the whole
// converted text.
QString fromGbk(std::string_view gbk) {
    std::string utf8 = gbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toGbk(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// CR LF is replaced before any lone CR, so "a\r\nb" gets one line end, not two; only spaces are
// trimmed, so "ab  \r\ncd\r" becomes "ab\ncd\n".
QString displayLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines) {
        qsizetype n = l.size();
        while (n > 0 && l.at(n - 1) == QLatin1Char(' ')) --n;
        l.truncate(n);
    }
    return lines.join(QLatin1Char('\n'));
}

// Any face not matched as serif, an unknown one included, maps to the sans face.
QString mappedFace(const QString& designFace) {
    QString f = designFace.trimmed();
    // "MS Sans Serif" names both words: it is a sans face.
    bool serif = f.contains(QStringLiteral("宋")) ||
                 f.contains(QStringLiteral("Times"), Qt::CaseInsensitive) ||
                 f.contains(QStringLiteral("Song"), Qt::CaseInsensitive) ||
                 (f.contains(QStringLiteral("Serif"), Qt::CaseInsensitive) &&
                  !f.contains(QStringLiteral("Sans"), Qt::CaseInsensitive));
    return serif ? kSerif : kSans;
}

QFont uiFont(int pixelSize, const QString& designFace) {
    QFont font;
    QString face = designFace.isEmpty() ? kSans : mappedFace(designFace);
    // The sans face is listed second so that glyphs missing from a serif face still come from it.
    font.setFamilies(QStringList{face, kSans});
    // A zero or negative size is raised to 1.
    font.setPixelSize(pixelSize < 1 ? 1 : pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont dialogFont(const tk::DialogTemplate& tmpl) {
    // A template without points counts as 8: 8 * 96 / 72 = 10.67, rounded to 11 pixels; 9 points
    // gives 12.
    int points = tmpl.fontPoints > 0 ? tmpl.fontPoints : 8;
    return uiFont(static_cast<int>(std::lround(points * 96.0 / 72.0)), fromGbk(tmpl.fontFace));
}

QFont fieldFont(const tk::FontSpec& spec, const tk::DialogTemplate& tmpl) {
    // Unlike dialogFont, the field's points are used unscaled as the pixel size; weights of 600
    // and up draw bold.
    if (!spec.set || spec.points <= 0) return dialogFont(tmpl);
    QFont font = uiFont(spec.points, fromGbk(spec.face));
    font.setBold(spec.weight >= 600);
    font.setItalic(spec.italic);
    return font;
}

QFont monoFont(int pixelSize) {
    QFont font;
    font.setFamilies(QStringList{kMono, QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace woj::qt
