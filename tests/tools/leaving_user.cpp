// The user at the keyboard of a program the tests start, as a Qt input plugin loaded into it by
// Qt's own environment (QT_PLUGIN_PATH naming the folder above generic/, and
//   QT_QPA_GENERIC_PLUGINS=tindral-leaving-user:WAY:LOG
// where WAY is "ctrl-q" or "close"). Once the main window is up and active, the user leaves:
// Ctrl+Q, or the window's close. Every message box that opens, before or after, is read and
// answered with OK. Each step is noted as one line in LOG:
//   leave: ctrl-q | leave: close
//   message: TEXT (its lines joined again, as the box broke them to fit)
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class LeavingUser : public QObject
{
public:
    LeavingUser(QString way, QString log) : way_(std::move(way)), log_(std::move(log))
    {
        // A look at the screen now and then, as a user's eye: from the program's event loop, or
        // from a message box's own.
        QObject::connect(&eye_, &QTimer::timeout, this, [this] { look(); });
        eye_.start(50);
    }

private:
    void look()
    {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            answer(*box);
            return;
        }
        if (left_)
            return;
        QMainWindow* window = mainWindow();
        if (!window)
            return;
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            return;
        }
        left_ = true;
        note(QStringLiteral("leave: ") + way_);
        if (way_ == QLatin1String("close"))
            window->close();
        else
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    }

    static QMainWindow* mainWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible())
                return main;
        return nullptr;
    }

    void answer(QDialog& box)
    {
        QString text;
        if (const auto* label = box.findChild<QLabel*>())
            text = label->text().remove(QLatin1Char('\n'));
        note(QStringLiteral("message: ") + text);
        if (auto* ok = box.findChild<QPushButton*>())
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box.accept();
    }

    void note(const QString& line)
    {
        QFile f(log_);
        if (f.open(QIODevice::Append))
            f.write(line.toUtf8() + '\n');
    }

    QString way_;
    QString log_;
    QTimer eye_;
    bool left_ = false;
};

} // namespace

class LeavingUserPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "leaving_user.json")

public:
    QObject* create(const QString& key, const QString& arguments) override
    {
        if (key.compare(QLatin1String("tindral-leaving-user"), Qt::CaseInsensitive) != 0)
            return nullptr;
        const qsizetype colon = arguments.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return nullptr;
        // The application deletes what its input plugins make as it goes.
        return new LeavingUser(arguments.left(colon), arguments.mid(colon + 1));
    }
};

#include "leaving_user.moc"
