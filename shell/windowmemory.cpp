#include "windowmemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>

#include "mainwindow.h"
#include "startstate.h"

namespace {

// Named here, not on the application: its names also place the file of
// unexported edits.
const char organisation[] = "vorla";
const char application[] = "vorla-client";
const char languageKey[] = "language";
const char geometryKey[] = "geometry";

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

void restore(MainWindow &window)
{
    const QSettings settings(organisation, application);
    // The window is built in Chinese; a switch to it would put the switch's
    // texts in place of the start texts.
    if (StartState::startsInEnglish(settings.value(languageKey).toString(),
                                    QLocale::system().uiLanguages()))
        window.useLanguage(true);
    const QRect stored = settings.value(geometryKey).toRect();
    if (StartState::fitsOnScreen(stored, availableAreas()))
        window.setGeometry(stored);
}

void keep(const MainWindow &window)
{
    QSettings settings(organisation, application);
    settings.setValue(languageKey, StartState::languageName(window.inEnglish()));
    settings.setValue(geometryKey, window.normalGeometry());
}

// A close the window refuses keeps what is there all the same: it is the
// state a later close or quit would keep too.
class Keeper : public QObject
{
public:
    explicit Keeper(MainWindow &window)
        : QObject(&window)
        , window(window)
    {
        window.installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { keep(this->window); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window && event->type() == QEvent::Close)
            keep(window);
        return false;
    }

private:
    MainWindow &window;
};

} // namespace

namespace WindowMemory {

void attach(MainWindow &window)
{
    restore(window);
    new Keeper(window);
}

} // namespace WindowMemory
