/*
 * Sorts the program's arguments into a Reading: run on, print an answer, or refuse. Both public
 * functions share read, which uses one set of options and differs only in its flag. Until the
 * toolkit has taken its own options, unknown ones are let through and no file is reported.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "projectversion.h"

namespace CommandLine {

namespace {

Reading read(const QStringList &arguments, bool toolkitOptionsTaken)
{
    QCommandLineParser parser;
    // The toolkit's options are words after one dash; read as bundles of
    // letters, -stylesheet would hold -h and -reverse -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Machine parameters, firmware and notes of the VorLa controller boards."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A parameter file to open on its parameters page."),
                                 QStringLiteral("[file]"));
    // parse, unlike process, neither prints nor exits; it returns false on an error and leaves the
    // outcome to the caller.
    const bool known = parser.parse(arguments);

    Reading reading;
    // Help and version are tested before known, so they are answered even beside an unknown
    // option.
    if (parser.isSet(help)) {
        reading.outcome = Reading::Answer;
        reading.text = parser.helpText();
    } else if (parser.isSet(version)) {
        reading.outcome = Reading::Answer;
        reading.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QLatin1String(ProjectVersion::full));
    } else if (!known && toolkitOptionsTaken) {
        reading.outcome = Reading::Refuse;
        reading.text = QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(),
                                                      parser.errorText());
    } else if (toolkitOptionsTaken) {
        // The file is read only now because earlier the value of a toolkit option, as in -platform
        // offscreen, could pass for a positional argument.
        reading.file = parser.positionalArguments().value(0);
    }
    return reading;
}

} // namespace

Reading beforeToolkit(const QStringList &arguments)
{
    return read(arguments, false);
}

Reading afterToolkit(const QStringList &arguments)
{
    return read(arguments, true);
}

} // namespace CommandLine
