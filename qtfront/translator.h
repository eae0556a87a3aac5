// The texts Qt itself puts on screen (the standard buttons of message boxes,
// the context menus of text fields and spin boxes) in Chinese, as the rest
// of the program. Installed with the front end.
#pragma once
#include <QTranslator>

namespace woj::qt {

class ChineseStandardTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace woj::qt
