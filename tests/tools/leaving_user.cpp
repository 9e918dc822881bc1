// The user at the keyboard of a program the tests start, as a Qt input plugin loaded into it by
// Qt's own environment (QT_PLUGIN_PATH naming the folder above generic/, and
//   QT_QPA_GENERIC_PLUGINS=tindral-leaving-user:WAY:LOG
// where WAY is "ctrl-q" or "close"). Once the main window is up and active, the user stays in it a
// while, then leaves: Ctrl+Q, or the window's close. Every dialog that shows, before or after,
// modal or not, is read as it shows; a modal one is answered with OK. Each step is noted as one
// line in LOG:
//   leave: ctrl-q | leave: close
//   message: TEXT (its lines joined again, as the box broke them to fit)
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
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
    // The start arms none of the window's timers, so the stay covers what falls due in the window's
    // first seconds: its first drawing, what the start left to the event loop, Qt's own short
    // timers and a message shown without a modal loop, all before the user leaves.
    static constexpr int StayMs = 5000;

    LeavingUser(QString way, QString log) : way_(std::move(way)), log_(std::move(log))
    {
        // Every dialog is read as it shows: one shown without a modal loop of its own may be gone
        // before the eye next looks, or show where no event loop runs to look at all.
        qApp->installEventFilter(this);
        // A look at the screen now and then, as a user's eye: from the program's event loop, or
        // from a message box's own.
        QObject::connect(&eye_, &QTimer::timeout, this, [this] { look(); });
        eye_.start(50);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QDialog*>(watched); box && box->isWindow())
                note(QStringLiteral("message: ") + textOf(*box));
        return QObject::eventFilter(watched, event);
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
        if (!staying_) {
            staying_ = true;
            stay_.setRemainingTime(StayMs);
        }
        if (!stay_.hasExpired())
            return;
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

    static QString textOf(const QDialog& box)
    {
        // A QMessageBox's text label, not its icon's; else the dialog's first label.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            label = box.findChild<QLabel*>();
        return label ? label->text().remove(QLatin1Char('\n')) : QString();
    }

    // Noted already as it showed.
    static void answer(QDialog& box)
    {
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
    QDeadlineTimer stay_;
    bool staying_ = false;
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
