#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <vector>

class QProxyStyle;
class QStyle;
class QWidget;

namespace kit {

// The one proxy style that the kit's widgets of a kind share, over a style of the application's
// kind.
//
// A proxy owns the style it draws through, so it cannot draw through the application's own: it draws
// through a style made from the application's style's name. When the application's style changes
// while the program runs (as a desktop theme changes it), the proxy is made again over the new kind,
// and every widget that uses it moves onto the new one. Where the application's style cannot be made
// from its name (a style of a program's own), the widgets draw with the application's style itself.
class SharedStyle : public QObject
{
public:
    using Make = QProxyStyle* (*)(QStyle* base);
    SharedStyle(Make make, QObject* owner);

    // Gives `widget` the proxy, now and after every change of the application's style.
    void use(QWidget* widget);

    // The one shared proxy of the kind `Proxy`, which takes the style it draws through.
    template <class Proxy> static SharedStyle& of()
    {
        static QPointer<SharedStyle> shared;
        if (!shared)
            shared = new SharedStyle([](QStyle* base) -> QProxyStyle* { return new Proxy(base); },
                                     QCoreApplication::instance());
        return *shared;
    }

private:
    // Makes the proxy again where the application's style is not the one it was made for.
    void follow();

    Make make_;
    QPointer<QStyle> followed_;
    QPointer<QProxyStyle> proxy_;
    std::vector<QPointer<QWidget>> widgets_;
    size_t pruneAt_ = 64;
};

} // namespace kit
