// Build-time tool: writes the program's icon in the smaller sizes of the
// desktop's icon theme, scaled down from the one large picture kept in the
// repository.
//   iconsizes <source.png> <output folder> <size>...
// writes <output folder>/<size>.png for each size.
#include <QDir>
#include <QImage>
#include <QTextStream>

#include <cstdlib>

namespace {

int fail(const QString &text)
{
    QTextStream(stderr) << "iconsizes: " << text << "\n";
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4)
        return fail("usage: iconsizes <source.png> <output folder> <size>...");
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull())
        return fail(QStringLiteral("cannot read %1").arg(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath("."))
        return fail(QStringLiteral("cannot make %1").arg(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 || size > source.width())
            return fail(QStringLiteral("no size to scale down to: %1").arg(argv[i]));
        const QImage scaled =
            source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString path = output.filePath(QStringLiteral("%1.png").arg(size));
        if (!scaled.save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return EXIT_SUCCESS;
}
