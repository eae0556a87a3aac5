// Drawing a display list of the model onto a Qt surface. The list is kept
// in user units with the state each item was drawn in, so it is painted anew
// at whatever size the area has, on every exposure.
#pragma once
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QWidget>
#include <functional>

#include "toolkit/model.h"

namespace woj::qt {

// Paint the items of `list` into `area` (device pixels of the painter).
// User units map onto the area with one scale for both axes, centred, so
// circles stay round and sections keep their proportions.
void paintDisplayList(QPainter& painter, const QRectF& area, const tk::DisplayList& list);

// The list painted on white at the given size.
QImage renderDisplayList(const tk::DisplayList& list, QSize size);

// A widget showing a display list that it looks up in the model at each
// paint (the list lives in the model; the widget only shows it).
class Canvas : public QWidget {
public:
    using Source = std::function<const tk::DisplayList*()>;
    Canvas(Source source, bool framed, QWidget* parent = nullptr);
    const tk::DisplayList* list() const { return source_ ? source_() : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source source_;
    bool framed_;
};

}  // namespace woj::qt
