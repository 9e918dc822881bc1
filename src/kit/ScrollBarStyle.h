#pragma once

#include <QProxyStyle>

namespace kit {

// The application's style for a list's scroll bar, drawn with the painter clipped to the bar.
//
// The raster engine hands a fill that spans many scanlines (a scroll bar's groove and slider, as
// tall as the list) to worker threads and waits for them; with a clip set, it fills on its own
// thread. Waking the workers costs more than the fill: a scroll bar 434 px tall takes about half the
// time clipped. The clip is the bar's own rectangle, inside which the style draws everything, so
// the pixels are the same. A play redraws the list's scroll bar at every refresh that follows its
// row, within a request's wait on the line.
class ScrollBarStyle : public QProxyStyle
{
public:
    // Draws through `base`, which it takes. The lists' scroll bars share one (SharedStyle).
    explicit ScrollBarStyle(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace kit
