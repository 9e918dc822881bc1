#pragma once

#include <QCache>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>

class QStyleOptionProgressBar;

#include <optional>
#include <tuple>
#include <vector>

namespace kit {

// A progress bar that paints what lies under it itself. The framework's bar is not opaque: the
// rounded corners of its frame let through what lies beneath, so every new value draws again the
// window's background and the group box under the bar, and then the bar. During a play the value
// moves at every refresh of the screen, and the group box cost more than the bar.
//
// This bar keeps a picture of what lies under it, drawn by those widgets themselves, and paints it
// under the bar: it is opaque, and a value that moves costs the bar alone. The bar drawn over the
// picture is kept as well, for each value shown, and copied when that value comes again (the next
// play). It does so only where nothing but the window's plain background and group boxes with
// nothing of theirs under the bar lie beneath it, and takes the picture again whenever anything it
// shows may have changed (their geometry, state, palette, font, style or title). Anywhere else it
// is the framework's bar.
//
// The framework's bar notes the value it last painted, to repaint at once a value that moves far
// enough; a bar copied from what was kept leaves that note behind. The kit never relies on it: a
// new value is shown by an update of its own (ProgressBar::showValue).
class OpaqueProgressBar : public QProgressBar
{
public:
    explicit OpaqueProgressBar(QWidget* parent);

    // Everything of the bar's own that decides its pixels over the picture.
    struct Look
    {
        int progress = 0;
        int minimum = 0;
        int maximum = 0;
        int state = 0;
        int direction = 0;
        QSize size;
        qint64 palette = 0;
        bool textVisible = false;
        QString text;
        int textAlignment = 0;
        bool invertedAppearance = false;
        bool bottomToTop = false;
        QFont font;
        auto fields() const
        {
            return std::tie(progress, minimum, maximum, state, direction, size, palette, textVisible, text,
                            textAlignment, invertedAppearance, bottomToTop, font);
        }
        bool operator==(const Look& o) const { return fields() == o.fields(); }
    };

    // Whether the bar paints what lies under it (and what lies under it is not drawn for it).
    bool paintsBackdrop() const { return testAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the picture under the bar depends on; none where the bar cannot paint it itself.
    std::optional<std::vector<qint64>> backdropKey();
    // The widgets beside the bar that lie under it, lowest first. Finding them reads every widget
    // before the bar, several hundred on the main window, so the answer is kept until one of the
    // widgets beside the bar, which it watches, moves, changes its size, is shown or hidden, or is
    // raised or lowered, or until one comes or goes.
    const std::vector<QWidget*>& siblingsUnder();
    void watchSiblings();
    QPixmap backdrop();
    void recheck();
    Look lookOf(const QStyleOptionProgressBar& option) const;
    // The bar over the picture, as the style draws it.
    QPixmap drawnOverBackdrop(const QStyleOptionProgressBar& option);

    std::vector<QWidget*> under_;
    bool underKept_ = false;
    // The parent whose children the bar watches; null while it watches none.
    QPointer<QWidget> watched_;
    QPixmap backdrop_;
    std::vector<qint64> backdropKey_;
    // The bar drawn over the picture, for each look it has shown since the picture was taken.
    static constexpr int KeptLooks = 256;
    QCache<Look, QPixmap> drawn_{KeptLooks};
};

size_t qHash(const OpaqueProgressBar::Look& look, size_t seed = 0);

} // namespace kit
