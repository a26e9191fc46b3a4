#ifndef OWNDESKTOP_H
#define OWNDESKTOP_H

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// An X server of a test's own, for a test that runs itself again on a screen
// of another size or scale. It takes the first free display (-displayfd) and
// never resets, so what is set on it stays while programs come and go.
class OwnDesktop
{
public:
    ~OwnDesktop();

    bool start(const QString &screen); // e.g. "1366x768x24"
    QString display() const { return name; }
    // The test's environment with DISPLAY set to this desktop.
    QProcessEnvironment environment() const;

    // Runs this test program with the environment; empty when every one of
    // its tests passed, else its whole output.
    static QString runThisProgram(const QProcessEnvironment &environment);

private:
    QProcess server;
    QString name;
};

#endif // OWNDESKTOP_H
