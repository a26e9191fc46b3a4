// Every text of the window follows a language switch: after it no widget
// keeps a text of the other language, and the form's texts come back from
// the installed table when the window hears of a change.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

#include "texts.h"
#include "windowdriver.h"

namespace {

struct Text
{
    QString where;
    QString text;
};

// What the user sees or a reader says of one widget.
QVector<Text> textsOf(QWidget *widget)
{
    const QString name = widget->objectName();
    QVector<Text> texts = {{name + " tip", widget->toolTip()},
                           {name + " name", widget->accessibleName()},
                           {name + " description", widget->accessibleDescription()}};
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts.append({name, button->text()});
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts.append({name, label->text()});
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        texts.append({name + " placeholder", field->placeholderText()});
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts.append({name + " tab", tabs->tabText(i)});
    }
    return texts;
}

// The panel keeps the texts of the list it showed last; it is looked at
// with a list open.
QVector<Text> windowTexts(MainWindow &window, QWidget *panel)
{
    QVector<Text> texts = {{"title", window.windowTitle()}};
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget != panel && !panel->isAncestorOf(widget))
            texts += textsOf(widget);
    }
    return texts;
}

QVector<Text> panelTexts(QWidget *panel)
{
    QVector<Text> texts;
    for (QWidget *widget : panel->findChildren<QWidget *>()) {
        if (!widget->size().isEmpty())
            texts += textsOf(widget);
    }
    return texts;
}

// English sources whose Chinese differs: none of them may show in Chinese.
// Separators (", ") hold no word and are left out, since the shortcut keys
// of the tips have them too.
QStringList englishOnlyTexts()
{
    QFile file(QStringLiteral(VORLA_SOURCE_DIR "/translations/vorla_zh_CN.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList texts;
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source
                 && source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
            texts << source.trimmed();
    }
    return texts;
}

const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// Every text of the form's context comes back marked when this table is in.
class MarkingTable : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "MainWindow") == 0 ? QStringLiteral("«%1»").arg(QString::fromUtf8(source))
                                                   : QString();
    }
};

} // namespace

class RetranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noTextStaysInChinese();
    void noTextStaysInEnglish();
    void formTextsComeFromTheInstalledTable();

private:
    void chooseLanguage(bool english);

    std::unique_ptr<ShownWindow> fixture;
};

void RetranslationTest::initTestCase()
{
    FixtureTree::useSample();
}

void RetranslationTest::init()
{
    fixture.reset(new ShownWindow);
    QVERIFY(fixture->show());
    // A board, so that the board button and the side lists have their
    // texts, and its parameters page, so that the page's have theirs.
    fixture->driver.click("pushButton_2");
    fixture->driver.clickPosition(2);
    fixture->driver.click("pushButton_5");
}

void RetranslationTest::cleanup()
{
    fixture.reset();
}

void RetranslationTest::chooseLanguage(bool english)
{
    fixture->driver.click("pushButton_7");
    fixture->driver.clickPosition(english ? 2 : 1);
}

void RetranslationTest::noTextStaysInChinese()
{
    chooseLanguage(true);
    QWidget *panel = fixture->driver.probe.selectorPanel();
    fixture->driver.click("pushButton_9");
    QVector<Text> texts = windowTexts(fixture->window, panel) + panelTexts(panel);
    QVERIFY(texts.size() > 100);
    for (const Text &text : texts)
        QVERIFY2(!text.text.contains(chinese), qPrintable(text.where + ": " + text.text));
    QCOMPARE(fixture->window.windowTitle(), QString("VorLa Client V1.5"));
}

void RetranslationTest::noTextStaysInEnglish()
{
    chooseLanguage(true);
    chooseLanguage(false);
    QWidget *panel = fixture->driver.probe.selectorPanel();
    fixture->driver.click("pushButton_9");
    const QStringList english = englishOnlyTexts();
    QVERIFY(english.size() > 50);
    for (const Text &text : windowTexts(fixture->window, panel) + panelTexts(panel)) {
        for (const QString &source : english)
            QVERIFY2(!text.text.contains(source), qPrintable(text.where + ": " + text.text));
    }
    QCOMPARE(fixture->window.windowTitle(), QString("VorLa 客户端 V1.5"));
}

// The form's start texts, before any switch, are the table's too.
void RetranslationTest::formTextsComeFromTheInstalledTable()
{
    MarkingTable marking;
    QCoreApplication::installTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Ui::MainWindow *ui = fixture->driver.probe.ui();
    QCOMPARE(ui->pushButton_7->text(), QString("«Engilsh»"));
    QCOMPARE(ui->pushButton_4->text(), QString("«\n\n\nIntroduction»"));
    QCOMPARE(ui->lineEdit->placeholderText(), QString("«search...»"));
    // What the run has set since stays, in the language in use.
    QCOMPARE(ui->pushButton_2->text(), QString("VorLa M"));
    QCOMPARE(fixture->window.windowTitle(), QString("VorLa 客户端 V1.5"));
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(ui->pushButton_7->text(), QString("      语言"));
}

VORLA_TEST_MAIN(RetranslationTest)
#include "tst_retranslation.moc"
