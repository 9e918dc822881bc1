#pragma once

#include <QApplication>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

// Sets the application's style by name while the program runs, as a desktop theme does, and puts
// back the style it found when it goes.
class ApplicationStyle
{
public:
    ApplicationStyle() : found_(QApplication::style()->name()) {}
    explicit ApplicationStyle(const QString& name) : ApplicationStyle() { set(name); }
    ~ApplicationStyle()
    {
        if (QApplication::style()->name() != found_)
            set(found_);
    }
    ApplicationStyle(const ApplicationStyle&) = delete;
    ApplicationStyle& operator=(const ApplicationStyle&) = delete;

    static void set(const QString& name) { QApplication::setStyle(QStyleFactory::create(name)); }
    // A style the program can run in that is not the application's now.
    static QString other()
    {
        for (const QString& name : QStyleFactory::keys())
            if (name.compare(QApplication::style()->name(), Qt::CaseInsensitive) != 0)
                return name;
        return {};
    }

private:
    QString found_;
};
