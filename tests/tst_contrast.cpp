// Every text and every control boundary of the window and of the declarative
// page stands out from what lies behind it by the ratio the accessibility
// guidelines ask for, in each state its style gives it.
//
// The widgets are measured as the real window shows them: each one's style
// sheet as it is set at that moment, its palette, and the pixels drawn under
// its caption (pictures included) with the caption taken away. The page's
// items are read from the sources instead, since a colour bound to a state
// (changed, invalid, focused, pressed) names every state's colour there,
// while the running page shows one at a time; every colour written in a
// resources/*.qml or *.js file must belong to a pair the test understands.
// The colours the page's script gives by state are named in one table here
// and read by running the script itself.
#include <QDir>
#include <QJSEngine>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextEdit>

#include <functional>
#include <optional>

#include "colourcontrast.h"
#include "testsupport.h"
#include "windowdriver.h"

using ColourContrast::Rgb;

namespace {

const Rgb white{255, 255, 255};

// A text or a boundary and what it is seen against.
struct Pair
{
    QString front;
    Rgb frontColour;
    QString back;
    Rgb backColour;
    double needed = ColourContrast::normalText;
};

// Text of 18 points, or of 14 bold, is large and needs less.
double neededFor(qreal points, bool bold)
{
    return points >= 18 || (bold && points >= 14) ? ColourContrast::largeText
                                                  : ColourContrast::normalText;
}

void verifyPair(const Pair &pair)
{
    const double ratio = ColourContrast::ratio(pair.frontColour, pair.backColour);
    const QString report = QString("%1 %2 on %3 %4: %5:1, needs %6:1")
                               .arg(pair.front, ColourContrast::name(pair.frontColour), pair.back,
                                    ColourContrast::name(pair.backColour))
                               .arg(ratio, 0, 'f', 2)
                               .arg(pair.needed);
    QVERIFY2(ratio >= pair.needed, qPrintable(report));
}

// ---- Widgets ----------------------------------------------------------

// The declarations of a style sheet's rules for a pseudo-state ("" for the
// rules without one); a sheet without braces is one plain rule.
QString declarations(const QString &sheet, const QString &state)
{
    if (!sheet.contains('{'))
        return state.isEmpty() ? sheet : QString();
    static const QRegularExpression rule(R"(([^{}]*)\{([^}]*)\})");
    QString found;
    for (auto it = rule.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString selector = match.captured(1);
        if (state.isEmpty() ? !selector.contains(':') : selector.contains(':' + state))
            found += match.captured(2) + ';';
    }
    return found;
}

std::optional<Rgb> sheetTextColour(const QString &sheet, const QString &state)
{
    static const QRegularExpression colour(R"((?:^|[;\s{])color\s*:\s*([^;}]+))");
    const QRegularExpressionMatch match = colour.match(declarations(sheet, state));
    if (!match.hasMatch())
        return std::nullopt;
    return ColourContrast::parse(match.captured(1));
}

// A palette colour as it shows over the ground; placeholders are see-through.
Rgb rgbOf(const QColor &colour, Rgb ground)
{
    return ColourContrast::over({colour.red(), colour.green(), colour.blue()}, colour.alphaF(), ground);
}

// The most frequent colour of the picture: the ground under a caption.
Rgb dominantColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most))
            most = it.key();
    }
    return {qRed(most), qGreen(most), qBlue(most)};
}

// A text a widget draws: where, in which palette role, and how to take it
// away and put it back.
struct Caption
{
    QWidget *widget;
    QString name;
    QString text;
    QRect box;
    QPalette::ColorRole role;
    std::function<void(const QString &)> set;
};

// The lines with text of a centred caption; blank lines above or below make
// room for a picture and are left out.
QRect textBox(const QWidget *widget, const QRect &room, const QString &text)
{
    const QFontMetrics metrics(widget->font());
    const QRect whole = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    const QStringList lines = text.split('\n');
    int first = 0, last = lines.size() - 1;
    while (first < last && lines[first].trimmed().isEmpty())
        ++first;
    while (last > first && lines[last].trimmed().isEmpty())
        --last;
    const int top = whole.top() + first * metrics.lineSpacing();
    return QRect(whole.left(), top, whole.width(), (last - first + 1) * metrics.lineSpacing())
        .intersected(room);
}

QList<Caption> captionsOf(QWidget *widget)
{
    // The panel's buttons have the window's names.
    const QString name = widget->parentWidget()->objectName() + '/' + widget->objectName();
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text().trimmed().isEmpty())
            return {};
        return {{button, name, button->text(), textBox(button, button->rect(), button->text()),
                 QPalette::ButtonText, [button](const QString &text) { button->setText(text); }}};
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().trimmed().isEmpty())
            return {};
        return {{label, name, label->text(), textBox(label, label->contentsRect(), label->text()),
                 QPalette::WindowText, [label](const QString &text) { label->setText(text); }}};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (!edit->text().isEmpty())
            return {{edit, name, edit->text(), edit->contentsRect(), QPalette::Text,
                     [edit](const QString &text) { edit->setText(text); }}};
        if (!edit->placeholderText().isEmpty())
            return {{edit, name + " placeholder", edit->placeholderText(), edit->contentsRect(),
                     QPalette::PlaceholderText,
                     [edit](const QString &text) { edit->setPlaceholderText(text); }}};
        return {};
    }
    if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        QList<Caption> captions;
        for (int k = 0; k < tabs->count(); ++k) {
            captions.append({tabs, QString("%1 tab %2").arg(name).arg(k), tabs->tabText(k),
                             tabs->tabRect(k), QPalette::WindowText,
                             [tabs, k](const QString &text) { tabs->setTabText(k, text); }});
        }
        return captions;
    }
    return {};
}

// A text edit's ground: its page, on which the text takes up little room.
std::optional<Pair> textEditPair(QTextEdit *edit)
{
    if (edit->toPlainText().trimmed().isEmpty())
        return std::nullopt;
    const Rgb ground = dominantColour(edit->viewport()->grab().toImage());
    return Pair{edit->objectName() + " text", rgbOf(edit->palette().color(QPalette::Active, QPalette::Text), ground),
                "its page", ground,
                neededFor(edit->font().pointSizeF(), edit->font().bold())};
}

// What the window draws under the caption with the caption taken away.
Rgb groundUnder(const Caption &caption)
{
    QWidget *window = caption.widget->window();
    caption.set(QString());
    QCoreApplication::processEvents();
    const QRect area(caption.widget->mapTo(window, caption.box.topLeft()), caption.box.size());
    const QImage drawn = window->grab(area).toImage();
    caption.set(caption.text);
    return dominantColour(drawn);
}

QList<Pair> widgetPairs(QWidget *window)
{
    QList<Pair> pairs;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Inactive controls are exempt, as the guidelines exempt them.
        if (!widget->isEnabled() || widget->visibleRegion().isEmpty())
            continue;
        if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            if (const std::optional<Pair> pair = textEditPair(edit))
                pairs.append(*pair);
            continue;
        }
        const QString sheet = widget->styleSheet();
        const double needed = neededFor(widget->font().pointSizeF(), widget->font().bold());
        for (const Caption &caption : captionsOf(widget)) {
            const Rgb ground = groundUnder(caption);
            const Rgb normal = sheetTextColour(sheet, "")
                                   .value_or(rgbOf(widget->palette().color(QPalette::Active, caption.role), ground));
            pairs.append({caption.name + " caption", normal, "what is drawn under it", ground, needed});
            if (const std::optional<Rgb> hover = sheetTextColour(sheet, "hover"))
                pairs.append({caption.name + " caption, hovered", *hover, "what is drawn under it", ground,
                              needed});
        }
    }
    return pairs;
}

// A moment of the window: what a user did before looking.
enum class Moment { Started, BoardListOpen, InEnglish, ParametersShown, ProblemCasesShown, SideButtonHeld };
}

Q_DECLARE_METATYPE(Moment)

namespace {

// ---- The declarative page --------------------------------------------

// An item as its source writes it: type, id and the first line of each
// property's expression, with the line it stands on.
struct QmlItem
{
    QString type;
    QString file;
    int parent = -1;
    QMap<QString, QString> properties;
    QMap<QString, int> lines;
    QString id() const { return properties.value("id"); }
    bool has(const QString &name) const { return properties.contains(name); }
};

struct QmlSource
{
    QList<QmlItem> items;
    // Colours declared as properties of their own, by name.
    QMap<QString, QString> colourProperties;
    // Each written colour, as "file:line", and whether a pair used it.
    QMap<QString, bool> writtenColours;
};

// The line without its comment; strings are kept.
QString withoutComment(const QString &line)
{
    bool inString = false;
    for (int k = 0; k < line.size(); ++k) {
        if (line[k] == '"' && (k == 0 || line[k - 1] != '\\'))
            inString = !inString;
        else if (!inString && QStringView(line).mid(k, 2) == u"//")
            return line.left(k);
    }
    return line;
}

// Opening minus closing braces outside strings.
int braceBalance(const QString &code)
{
    int balance = 0;
    bool inString = false;
    for (int k = 0; k < code.size(); ++k) {
        if (code[k] == '"' && (k == 0 || code[k - 1] != '\\'))
            inString = !inString;
        else if (!inString && code[k] == '{')
            ++balance;
        else if (!inString && code[k] == '}')
            --balance;
    }
    return balance;
}

// A string or a declarative rgba() call.
const QRegularExpression colourLiteral("\"([^\"]*)\"|Qt\\.rgba\\([^)]*\\)");

// The colours a piece of code writes out.
QStringList coloursWrittenIn(const QString &code)
{
    QStringList colours;
    for (auto it = colourLiteral.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString text = match.captured(1).isNull() ? match.captured(0) : match.captured(1);
        if (ColourContrast::parse(text))
            colours.append(text);
    }
    return colours;
}

class QmlReader
{
public:
    explicit QmlReader(QmlSource &source)
        : source(source)
    {
    }

    void read(const QString &file, const QString &text)
    {
        stack.clear();
        const QStringList lines = text.split('\n');
        for (int k = 0; k < lines.size(); ++k)
            readLine(file, k + 1, withoutComment(lines[k]).trimmed());
    }

private:
    // Open braces: an item's (its index) or code's (-1).
    QList<int> stack;
    int codeDepth = 0;
    QmlSource &source;

    int currentItem() const
    {
        for (int k = stack.size() - 1; k >= 0; --k) {
            if (stack[k] >= 0)
                return stack[k];
        }
        return -1;
    }

    void readLine(const QString &file, int number, const QString &line)
    {
        const QString place = QString("%1:%2").arg(file).arg(number);
        if (!coloursWrittenIn(line).isEmpty())
            source.writtenColours.insert(place, false);
        if (codeDepth > 0) {
            codeDepth += braceBalance(line);
            return;
        }
        static const QRegularExpression itemStart(R"(^(?:[\w.]+\s*:\s*)?([A-Z]\w*)\s*\{(.*)$)");
        const QRegularExpressionMatch start = itemStart.match(line);
        if (start.hasMatch()) {
            QmlItem item;
            item.type = start.captured(1);
            item.file = file;
            item.parent = currentItem();
            source.items.append(item);
            stack.append(source.items.size() - 1);
            readStatements(file, number, start.captured(2));
            return;
        }
        readStatements(file, number, line);
    }

    // "a: 1; b: 2 }" and the like: properties of the open item, code
    // blocks skipped, a closing brace ending the item.
    void readStatements(const QString &file, int number, const QString &line)
    {
        static const QRegularExpression property(
            R"(^(?:readonly\s+)?(?:property\s+(\w+)\s+)?([\w.]+)\s*:\s*(.*)$)");
        for (QString statement : line.split(';')) {
            statement = statement.trimmed();
            const bool closes = statement.endsWith('}') && braceBalance(statement) < 0;
            if (closes)
                statement.chop(1);
            const QRegularExpressionMatch match = property.match(statement.trimmed());
            const int item = currentItem();
            if (match.hasMatch() && item >= 0) {
                const QString name = match.captured(2);
                const QString expression = match.captured(3).trimmed();
                source.items[item].properties.insert(name, expression);
                source.items[item].lines.insert(name, number);
                if (match.captured(1) == "color")
                    source.colourProperties.insert(name, QString("%1:%2").arg(file).arg(number) + '\n' + expression);
            }
            if (braceBalance(statement) > 0)
                codeDepth = braceBalance(statement);
            if (closes && !stack.isEmpty())
                stack.removeLast();
        }
    }
};

// Every item of every page file, and every colour the page's scripts write.
QmlSource readPageSources()
{
    QmlSource source;
    QmlReader reader(source);
    const QDir folder(VORLA_RESOURCES);
    for (const QString &name : folder.entryList({"*.qml", "*.js"}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            reader.read(name, QString::fromUtf8(file.readAll()));
    }
    return source;
}

// One colour an expression can take, e.g. one state of a mark.
struct Shade
{
    QString written;
    QString place; // "file:line"
    QString state;
};

// The states the page's script colours, by its function, each with the
// arguments that bring it about. States of one name (a refused text and an
// invalid value both cannot be written) share their mark.
struct ScriptState
{
    const char *function;
    const char *state;
    const char *arguments;
};

const ScriptState scriptStates[] = {
    {"fieldBorder", "resting", "false, '', false"},
    {"fieldBorder", "changed", "false, '', true"},
    {"fieldBorder", "cannot be written", "true, '', false"},
    {"fieldBorder", "cannot be written", "false, 'invalid', true"},
    {"boxBorder", "resting", "false"},
    {"boxBorder", "changed", "true"},
    {"squareEdge", "resting", "false"},
    {"squareEdge", "focused", "true"},
    {"squareShade", "resting", "false"},
    {"squareShade", "held", "true"},
};

// The page's script, run to learn the colour of each state.
class PageScript
{
public:
    PageScript()
    {
        QFile file(QDir(VORLA_RESOURCES).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(file.readAll()).split('\n');
        // A library pragma is for the declarative engine only.
        engine.evaluate(lines.filter(QRegularExpression(R"(^(?!\.pragma))")).join('\n'));
    }

    // Every state of the function, with the line that writes its colour.
    QList<Shade> shades(const QString &function)
    {
        QList<Shade> found;
        for (const ScriptState &state : scriptStates) {
            if (function != state.function)
                continue;
            const QString colour
                = engine.evaluate(QString("%1(%2)").arg(function, state.arguments)).toString();
            found.append({colour, placeOf(colour), state.state});
        }
        return found;
    }

    // A colour the script holds as a constant.
    Shade constant(const QString &variable)
    {
        const QString colour = engine.evaluate(variable).toString();
        return {colour, placeOf(colour), QString()};
    }

    static constexpr const char *name = "rows.js";

private:
    QString placeOf(const QString &colour) const
    {
        for (int k = 0; k < lines.size(); ++k) {
            if (lines[k].contains('"' + colour + '"'))
                return QString("%1:%2").arg(name).arg(k + 1);
        }
        return QString();
    }

    QJSEngine engine;
    QStringList lines;
};

class PagePairs
{
public:
    explicit PagePairs(QmlSource &source)
        : source(source)
    {
    }

    // The colours an item's property can take; default when it sets none.
    QList<Shade> shades(int item, const QString &property, const QString &fallback = QString())
    {
        const QmlItem &it = source.items[item];
        if (!it.has(property))
            return fallback.isEmpty() ? QList<Shade>() : QList<Shade>{{fallback, QString(), QString()}};
        return shadesOf(it.properties[property], QString("%1:%2").arg(it.file).arg(it.lines[property]));
    }

    // The item's own fills: its colour or its gradient's stops.
    QList<Shade> fills(int item)
    {
        const QmlItem &it = source.items[item];
        if (it.type != "Rectangle")
            return {};
        QList<Shade> stops;
        for (int k = 0; k < source.items.size(); ++k) {
            if (source.items[k].type == "GradientStop" && source.items[k].parent >= 0
                && source.items[source.items[k].parent].parent == item)
                stops += shades(k, "color");
        }
        return stops.isEmpty() ? shades(item, "color", "white") : stops;
    }

    // What shows behind the item: a rectangle filling its parent drawn
    // before it, else the nearest fill around it, laid over their own
    // ground; a file's outermost item stands on the page, which is white.
    QList<Rgb> groundOf(int item)
    {
        for (int k = item - 1; k >= 0; --k) {
            const QmlItem &sibling = source.items[k];
            if (sibling.parent == source.items[item].parent && sibling.parent >= 0
                && sibling.type == "Rectangle" && sibling.properties.value("anchors.fill") == "parent")
                return laidOver(k);
        }
        for (int k = source.items[item].parent; k >= 0; k = source.items[k].parent) {
            if (!fills(k).isEmpty())
                return laidOver(k);
        }
        return {white};
    }

    // The item's fills as they show over its ground.
    QList<Rgb> laidOver(int item)
    {
        QList<Rgb> shown;
        for (const Rgb under : groundOf(item)) {
            for (const Shade &fill : fills(item))
                shown.append(colourOf(fill, item, under));
        }
        return shown;
    }

    bool hasChildren(int item) const
    {
        for (const QmlItem &other : source.items) {
            if (other.parent == item)
                return true;
        }
        return false;
    }

    Rgb colourOf(const Shade &shade, int item, Rgb under)
    {
        use(shade);
        const Rgb colour = ColourContrast::parse(shade.written, under).value_or(under);
        const double opacity = source.items[item].properties.value("opacity", "1").toDouble();
        return ColourContrast::over(colour, opacity, under);
    }

    QString label(int item) const
    {
        const QmlItem &it = source.items[item];
        if (!it.id().isEmpty())
            return it.id();
        const QString object = QString(it.properties.value("objectName")).remove('"');
        if (!object.isEmpty())
            return object;
        return it.parent < 0 ? it.type : label(it.parent) + "'s " + it.type;
    }

    bool bold(int item)
    {
        const QmlItem &it = source.items[item];
        if (const int from = fontSource(item); from >= 0 && from != item)
            return bold(from);
        return it.properties.value("font.bold") == "true";
    }

    qreal points(int item)
    {
        const QmlItem &it = source.items[item];
        if (const int from = fontSource(item); from >= 0 && from != item)
            return points(from);
        if (it.has("font.pointSize"))
            return it.properties["font.pointSize"].toDouble();
        // The default font's size, as the page's views are given it.
        return it.properties.value("font.pixelSize", "0").toDouble() * 0.75;
    }

    QmlSource &source;
    PageScript script;

private:
    QList<Shade> shadesOf(const QString &expression, const QString &place)
    {
        QList<Shade> found;
        for (const QString &text : coloursWrittenIn(expression))
            found.append({text, place, QString()});
        // A state the script colours brings the colours of its states.
        static const QRegularExpression call(R"(\bRows\.(\w+)\()");
        for (auto it = call.globalMatch(expression); it.hasNext();)
            found += script.shades(it.next().captured(1));
        static const QRegularExpression constant(R"(\bRows\.(\w*Colour)\b(?!\s*\())");
        for (auto it = constant.globalMatch(expression); it.hasNext();)
            found += script.constant(it.next().captured(1));
        // A colour property named in the expression brings its colours.
        static const QRegularExpression name(R"(\b(\w+)\b)");
        for (auto it = name.globalMatch(QString(expression).remove(colourLiteral)); it.hasNext();) {
            const QString word = it.next().captured(1);
            if (source.colourProperties.contains(word)) {
                const QStringList declared = source.colourProperties[word].split('\n');
                found += shadesOf(declared[1], declared[0]);
            }
        }
        return found;
    }

    // The item whose font "font: other.font" takes.
    int fontSource(int item)
    {
        const QString from = source.items[item].properties.value("font");
        if (!from.endsWith(".font"))
            return -1;
        const QString id = from.chopped(5);
        for (int k = 0; k < source.items.size(); ++k) {
            if (source.items[k].id() == id)
                return k;
        }
        return -1;
    }

    void use(const Shade &shade)
    {
        if (source.writtenColours.contains(shade.place))
            source.writtenColours[shade.place] = true;
    }
};

const QStringList textTypes = {"Text", "TextInput", "TextEdit"};

// A written colour shown in the pair's front.
struct PagePair
{
    Pair pair;
    QString item;
    QString written;
};

QList<PagePair> pagePairs(PagePairs &page)
{
    QList<PagePair> pairs;
    const QList<QmlItem> &items = page.source.items;
    for (int k = 0; k < items.size(); ++k) {
        const QmlItem &item = items[k];
        const bool text = textTypes.contains(item.type) && (item.type != "Text" || item.has("text"));
        const bool boundary = item.has("border.color") && item.properties.value("border.width") != "0";
        // A rectangle with nothing on it is a graphic, such as a tick's stroke.
        const bool filled = item.type == "Rectangle" && !boundary && item.parent >= 0 && !page.hasChildren(k);
        if (!text && !boundary && !filled)
            continue;
        const QList<Rgb> ground = page.groundOf(k);
        const QList<Shade> fronts = text ? page.shades(k, "color", "black")
                                         : boundary ? page.shades(k, "border.color") : page.fills(k);
        // A boundary lies between its ground and its own fill.
        const QList<Rgb> backs = boundary ? ground + page.laidOver(k) : ground;
        const QString what = text ? "text" : boundary ? "boundary" : "fill";
        const double needed = text ? neededFor(page.points(k), page.bold(k)) : ColourContrast::controlBoundary;
        for (const Shade &front : fronts) {
            for (const Rgb under : ground) {
                const Rgb colour = page.colourOf(front, k, under);
                for (const Rgb back : backs) {
                    pairs.append({{QString("%1 %2 (%3)").arg(page.label(k), what, front.written), colour,
                                   "its ground", back, needed},
                                  page.label(k),
                                  front.written});
                }
            }
        }
    }
    return pairs;
}

// Parts of the page not to be read, by item and written colour.
struct Decoration
{
    const char *item;
    const char *written;
    const char *why;
};

// Drawn for depth, not to be read: the faint light edge under a box.
const Decoration decorations[] = {
    {"box's Rectangle", "#44ffffff", "a faint edge"},
};

const Decoration *decorationOf(const PagePair &pair)
{
    for (const Decoration &decoration : decorations) {
        if (pair.item == decoration.item && pair.written == decoration.written)
            return &decoration;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Pair)
Q_DECLARE_METATYPE(Shade)

class ContrastTest : public QObject
{
    Q_OBJECT

private slots:
    void windowTextsStandOut_data();
    void windowTextsStandOut();
    void pageColoursStandOut_data();
    void pageColoursStandOut();
    void everyPageColourIsPaired();
    void marksAreToldApart_data();
    void marksAreToldApart();
};

void ContrastTest::windowTextsStandOut_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("held");
    QTest::newRow("started") << Moment::Started << QString();
    QTest::newRow("board list open, a board chosen") << Moment::BoardListOpen << QString();
    QTest::newRow("in English") << Moment::InEnglish << QString();
    QTest::newRow("parameters page") << Moment::ParametersShown << QString();
    QTest::newRow("problem cases page") << Moment::ProblemCasesShown << QString();
    for (const char *button : {"pushButton_4", "pushButton_5", "pushButton_6", "pushButton_8",
                               "pushButton_9", "pushButton_13"})
        QTest::newRow(qPrintable(QString(button) + " held down")) << Moment::SideButtonHeld << QString(button);
}

// Each moment in a window of its own, every shown text measured at once.
void ContrastTest::windowTextsStandOut()
{
    QFETCH(Moment, moment);
    QFETCH(QString, held);
    ShownWindow shown;
    QVERIFY(shown.show());
    WindowDriver &driver = shown.driver;
    QPushButton *button = held.isEmpty() ? nullptr : driver.button(qPrintable(held));
    switch (moment) {
    case Moment::Started:
        break;
    case Moment::BoardListOpen:
        QVERIFY(driver.chooseBoard(1));
        driver.click("pushButton_2");
        break;
    case Moment::InEnglish:
        QVERIFY(driver.chooseLanguage(true));
        break;
    case Moment::ParametersShown:
        QVERIFY(driver.chooseBoard(2));
        driver.click("pushButton_5");
        break;
    case Moment::ProblemCasesShown:
        driver.click("pushButton_13");
        break;
    case Moment::SideButtonHeld:
        QVERIFY(button);
        QTest::mousePress(button, Qt::LeftButton);
        break;
    }
    QCoreApplication::processEvents();
    const QList<Pair> pairs = widgetPairs(&shown.window);
    if (button)
        QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!pairs.isEmpty());
    for (const Pair &pair : pairs)
        verifyPair(pair);
}

void ContrastTest::pageColoursStandOut_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QString>("decoration");
    QmlSource source = readPageSources();
    PagePairs page(source);
    QSet<QString> seen;
    for (const PagePair &pagePair : pagePairs(page)) {
        const Pair &pair = pagePair.pair;
        const QString tag = QString("%1 %2 on %3")
                                .arg(pair.front, ColourContrast::name(pair.frontColour),
                                     ColourContrast::name(pair.backColour));
        // The same colours met again in another state.
        if (seen.contains(tag))
            continue;
        seen.insert(tag);
        const Decoration *decoration = decorationOf(pagePair);
        QTest::newRow(qPrintable(tag)) << pair << QString(decoration ? decoration->why : "");
    }
}

void ContrastTest::pageColoursStandOut()
{
    QFETCH(Pair, pair);
    QFETCH(QString, decoration);
    if (!decoration.isEmpty())
        QSKIP(qPrintable(decoration + " is not read"));
    verifyPair(pair);
}

// A colour written anywhere else (a property the test does not pair, or a
// script) would go unmeasured.
void ContrastTest::everyPageColourIsPaired()
{
    QmlSource source = readPageSources();
    PagePairs page(source);
    pagePairs(page);
    QVERIFY(!source.writtenColours.isEmpty());
    QStringList unpaired;
    for (auto it = source.writtenColours.cbegin(); it != source.writtenColours.cend(); ++it) {
        if (!it.value())
            unpaired.append(it.key());
    }
    QVERIFY2(unpaired.isEmpty(), qPrintable("colours in no pair: " + unpaired.join(", ")));
}

// The marks of a field's and a box's border (resting, changed, cannot be
// written) must not read alike: two of them differ by at least 1.5:1 in
// contrast, or, both being coloured, by at least 20 degrees of hue (red and
// orange lie 30 apart). The box's square edge turns blue with focus as the
// styled box's did; the focus mark beside it tells that state apart, and
// pageColoursStandOut measures it.
void ContrastTest::marksAreToldApart_data()
{
    QTest::addColumn<Shade>("first");
    QTest::addColumn<Shade>("second");
    PageScript script;
    QSet<QString> tags;
    for (const char *mark : {"fieldBorder", "boxBorder"}) {
        const QList<Shade> states = script.shades(mark);
        QVERIFY(states.size() >= 2);
        for (int a = 0; a < states.size(); ++a) {
            for (int b = a + 1; b < states.size(); ++b) {
                const QString tag = QString("%1: %2 %3, %4 %5")
                                        .arg(mark, states[a].state, states[a].written, states[b].state,
                                             states[b].written);
                // One mark met again through another state of the same name.
                if (states[a].state == states[b].state || tags.contains(tag))
                    continue;
                tags.insert(tag);
                QTest::newRow(qPrintable(tag)) << states[a] << states[b];
            }
        }
    }
}

void ContrastTest::marksAreToldApart()
{
    QFETCH(Shade, first);
    QFETCH(Shade, second);
    const std::optional<Rgb> one = ColourContrast::parse(first.written);
    const std::optional<Rgb> other = ColourContrast::parse(second.written);
    QVERIFY2(one && other, qPrintable(first.written + ", " + second.written));
    const bool coloured = ColourContrast::saturation(*one) > 0.2 && ColourContrast::saturation(*other) > 0.2;
    const bool apart = ColourContrast::ratio(*one, *other) >= 1.5
                       || (coloured && ColourContrast::hueDistance(*one, *other) >= 20);
    QVERIFY2(apart, qPrintable(QString("%1 and %2 read alike").arg(first.written, second.written)));
}

VORLA_TEST_MAIN(ContrastTest)

#include "tst_contrast.moc"
