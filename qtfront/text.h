// The edge between the model's GBK texts and Qt's Unicode, and the fonts the
// front end draws with. Everything the model holds is GBK; these are the only
// places where it becomes a QString and back.
#pragma once
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "toolkit/model.h"

namespace woj::qt {

QString fromGbk(std::string_view gbk);
std::string toGbk(const QString& text);

// A text of records for display: CR LF ends become line ends, and the
// blanks that pad each record go.
QString displayLines(QString text);

// The face a design font name stands for here: Chinese and sans faces become
// Noto Sans CJK SC, the Song and Times faces Noto Serif CJK SC.
QString mappedFace(const QString& designFace);

// A font with the CJK fallback, at a pixel size.
QFont uiFont(int pixelSize, const QString& designFace = {});
// The font of a dialog field: its field-table font when it has one (the
// tables give the character height their layouts were drawn for, taken as
// pixels), else the dialog's own font.
QFont fieldFont(const tk::FontSpec& spec, const tk::DialogTemplate& tmpl);
// The dialog's own font (its template's points at 96 dots per inch).
QFont dialogFont(const tk::DialogTemplate& tmpl);
// Fixed-width font of the text viewer (CJK characters two columns wide).
QFont monoFont(int pixelSize);

}  // namespace woj::qt
