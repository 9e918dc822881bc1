#pragma once

#include <QCache>
#include <QImage>
#include <QProxyStyle>
#include <QSize>

#include <tuple>
#include <vector>

namespace kit {

// The application's style for a text field, whose panel (its base and frame) is drawn once for each
// look and copied from then on.
//
// The style draws a field's rounded, antialiased frame anew at every repaint, and a field repaints
// whole whenever its text changes: during a play the fields that follow the rows (the request sent,
// the packet log) repaint at every refresh, and their frames cost ten times their text. A look is
// what decides the panel's pixels: the field's size, state, palette and frame, and the pixels the
// panel is drawn over, into which its rounded corners are blended. Those are read from the image
// being painted and compared whole, so a panel over other pixels is drawn afresh.
class TextFieldStyle : public QProxyStyle
{
public:
    // Draws through `base`, which it takes. The text fields share one (SharedStyle).
    explicit TextFieldStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // Looks kept, in pixels of the panels and of what lay under them: a dozen fields or more, 1 MB.
    static constexpr int KeptPixels = 1 << 18;
    // Panels of one look over different pixels (a field moved onto another background) kept at once.
    static constexpr int KeptBackgrounds = 4;

    struct Look
    {
        QSize size;
        int state = 0;
        int direction = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        int shape = 0;
        int colorGroup = 0;
        qint64 palette = 0;
        // Every field, for comparing and hashing alike.
        auto fields() const
        {
            return std::tie(size, state, direction, lineWidth, midLineWidth, features, shape, colorGroup,
                            palette);
        }
        bool operator==(const Look& o) const { return fields() == o.fields(); }
    };

private:
    struct Drawn
    {
        QImage under; // the pixels the panel was drawn over
        QImage panel; // the same pixels with the panel drawn on them
    };
    mutable QCache<Look, std::vector<Drawn>> drawn_{KeptPixels};
};

size_t qHash(const TextFieldStyle::Look& look, size_t seed = 0);

} // namespace kit
