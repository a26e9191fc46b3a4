// Draws every picture of the client's skin, at 1x and at 2x, the
// application icon and the resource list that compiles the pictures in.
//
//   drawimages <resources folder>
//
// writes <folder>/Images/Image/*.png with an <name>@2x.png beside each,
// <folder>/vorla-client.png and <folder>/images.qrc. The pictures are flat
// shapes in the client's cyan and dark-slate palette; texts use
// "Noto Sans CJK SC", which must be installed so that the output is the same
// on every machine.

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <QVector>

#include <functional>

#include "boards.h"
#include "drawing.h"
#include "skin.h"

namespace {

const int Scales[] = {1, 2};

struct Picture {
    QString name;
    std::function<QImage()> draw;
};

QVector<Picture> pictures()
{
    QVector<Picture> list = {
        {"up_back.png", topBar},
        {"up.png", [] { return capsule(166, 30); }},
        {"updata.png", [] { return linkButton(Glyph::Refresh, MarkSide::Right); }},
        {"web.png", [] { return linkButton(Glyph::Globe, MarkSide::Left); }},
        {"cloud.png", [] { return linkButton(Glyph::Cloud, MarkSide::Right); }},
        {"buy.png", [] { return linkButton(Glyph::Cart, MarkSide::Right); }},
        {"find.png", searchButton},
        {"findFrame.png", searchField},
        {"R_Back.png", sideBar},
        {"division.png", separator},
        {"state.png", [] { return sideIcon(Glyph::Board); }},
        {"set.png", [] { return sideIcon(Glyph::Sliders); }},
        {"tool.png", [] { return sideIcon(Glyph::Chip); }},
        {"ui.png", [] { return sideIcon(Glyph::Screen); }},
        {"Mode.png", [] { return sideIcon(Glyph::Puzzle); }},
        {"question.png", [] { return sideIcon(Glyph::Question); }},
        {"Save_b.png", saveIcon},
        {"Open_b.png", openIcon},
        {"get.png", getButtonChinese},
        {"Englishget.png", getButtonEnglish},
        {"talk.png", selectedTag},
        {"frame.png", panelFrame},
        {"R_L.png", panelPointer},
    };
    const QVector<std::pair<BoardUi, QString>> boards = {{BoardUi::R, " R"},
                                                         {BoardUi::M, " M"},
                                                         {BoardUi::MLite, " M lite"},
                                                         {BoardUi::MPro, " M pro"},
                                                         {BoardUi::MPro10, " M pro(10)"}};
    for (bool english : {false, true})
        for (const auto &[ui, suffix] : boards)
            list.append({(english ? "vorlaEnglish" : "vorla") + suffix + ".png",
                         [ui = ui, english] { return boardPicture(ui, english); }});
    return list;
}

bool writeImage(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
        return true;
    QTextStream(stderr) << "drawimages: cannot write " << path << ": " << file.errorString()
                        << "\n";
    return false;
}

// Under the prefix "/Images" each picture is known as "Image/<name>", so the
// client finds it at ":/Images/Image/<name>".
// The toolkit looks for "<name>@2x.png" beside "<name>.png" on a 2x screen.
QString nameAtScale(const QString &name, int scale)
{
    if (scale == 1)
        return name;
    return QString(name).insert(name.lastIndexOf('.'), QStringLiteral("@%1x").arg(scale));
}

bool writeResourceList(const QString &path, const QVector<Picture> &list)
{
    QString text = "<RCC>\n    <qresource prefix=\"/Images\">\n";
    for (const Picture &picture : list)
        for (int scale : Scales) {
            const QString name = nameAtScale(picture.name, scale);
            text += "        <file alias=\"Image/" + name + "\">Images/Image/" + name + "</file>\n";
        }
    text += "    </qresource>\n</RCC>\n";
    // Written as bytes: a text stream is told its encoding one way in Qt 5,
    // another in Qt 6.
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    QTextStream(stderr) << "drawimages: cannot write " << path << ": " << file.errorString()
                        << "\n";
    return false;
}

bool fontInstalled()
{
    if (QFontInfo(uiFont(12)).family() == FontFamily)
        return true;
    QTextStream(stderr) << "drawimages: font \"" << FontFamily << "\" is not installed\n";
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: drawimages <resources folder>\n";
        return 2;
    }
    if (!fontInstalled())
        return 1;
    const QDir resources(arguments.at(1));
    if (!resources.mkpath(QStringLiteral("Images/Image"))) {
        QTextStream(stderr) << "drawimages: cannot create " << resources.filePath("Images/Image")
                            << "\n";
        return 1;
    }
    const QVector<Picture> list = pictures();
    for (int scale : Scales) {
        setDrawingScale(scale);
        for (const Picture &picture : list)
            if (!writeImage(picture.draw(), resources.filePath("Images/Image/"
                                                               + nameAtScale(picture.name, scale))))
                return 1;
    }
    // The application icon has its sizes of its own.
    setDrawingScale(1);
    if (!writeImage(applicationIcon(), resources.filePath(QStringLiteral("vorla-client.png")))
        || !writeResourceList(resources.filePath(QStringLiteral("images.qrc")), list))
        return 1;
    return 0;
}
