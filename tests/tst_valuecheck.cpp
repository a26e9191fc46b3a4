/*
 * Checks which values a parameter record accepts and what the user is told about a refused one.
 * Each table row gives the comment block, the command head and a value, with the expected message;
 * an empty message stands for a valid value. The first table judges the value by block and head
 * alone, while the second adds the value the template came with, which loosens the rules. The last
 * test reads the sample templates and runs their values through the strict form, so the rules and
 * the data cannot drift apart unnoticed.
 */
#include <QDirIterator>
#include <QTest>

#include "templatereader.h"
#include "valuecheck.h"

class ValueCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void templateValue_data();
    void templateValue();
    void sampleTemplateValuesPass();
};

void ValueCheckTest::check_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("english"); // empty: valid
    QTest::addColumn<QString>("chinese");

    // This block names neither a type number nor a range, so the head alone decides.
    const QString plain = ";Segments per second\r\n";
    const QString notInteger = "not an integer";
    const QString notIntegerZh = QString::fromUtf8("不是整数");
    const QString notFloat = "not a floating-point number";
    const QString notFloatZh = QString::fromUtf8("不是浮点数");
    const QString spaces = "contains spaces";
    const QString spacesZh = QString::fromUtf8("含有空格");

    QTest::newRow("decimal integer") << plain << "M4124 I" << "160" << "" << "";
    QTest::newRow("signed integers") << plain << "M4124 I" << "-5" << "" << "";
    QTest::newRow("plus sign") << plain << "M4124 I" << "+5" << "" << "";
    QTest::newRow("hexadecimal") << plain << "M4124 I" << "0x1F" << "" << "";
    QTest::newRow("hexadecimal, upper case") << plain << "M4124 I" << "0XfF" << "" << "";
    QTest::newRow("hexadecimal with a sign")
            << plain << "M4124 I" << "-0x10" << notInteger << notIntegerZh;
    QTest::newRow("hexadecimal without digits")
            << plain << "M4124 I" << "0x" << notInteger << notIntegerZh;
    QTest::newRow("not a hexadecimal digit")
            << plain << "M4124 I" << "0x1G" << notInteger << notIntegerZh;
    QTest::newRow("decimal point on I")
            << plain << "M4124 I" << "1.5" << notInteger << notIntegerZh;
    QTest::newRow("exponent on I") << plain << "M4124 I" << "1e3" << notInteger << notIntegerZh;
    // The leading semicolon marks a switched-off record; its value is held to the same rule as
    // that of an active one.
    QTest::newRow("switched-off head") << plain << ";M4853 I" << "x" << notInteger << notIntegerZh;

    QTest::newRow("float") << plain << "M4120 S" << "217.00" << "" << "";
    QTest::newRow("float without fraction") << plain << "M4120 S" << "217" << "" << "";
    // Digits on one side of the point are enough, so -.5 and 5. both pass. An exponent does not,
    // although common number parsers would take 1e3.
    QTest::newRow("float, point first") << plain << "M4120 S" << "-.5" << "" << "";
    QTest::newRow("float, point last") << plain << "M4120 S" << "5." << "" << "";
    QTest::newRow("exponent") << plain << "M4120 S" << "1e3" << notFloat << notFloatZh;
    QTest::newRow("two points") << plain << "M4120 S" << "1.2.3" << notFloat << notFloatZh;
    QTest::newRow("sign alone") << plain << "M4120 S" << "-" << notFloat << notFloatZh;
    QTest::newRow("hexadecimal on S") << plain << "M4120 S" << "0x10" << notFloat << notFloatZh;
    QTest::newRow("comma for the point") << plain << "M4120 S" << "2,5" << notFloat << notFloatZh;

    // T is an integer when the block calls it a type number, in English or Chinese. It then takes
    // decimal digits but no hexadecimal, unlike I.
    QTest::newRow("type number") << ";Machine kind (T is a type number: 0 XYZ, 1 HBOT)\r\n"
                                 << "M4100 T" << "1" << "" << "";
    QTest::newRow("hexadecimal on T") << ";Machine kind (T is a type number)\r\n"
                                      << "M4100 T" << "0x1" << notInteger << notIntegerZh;
    QTest::newRow("word on T") << QString::fromUtf8(";机型（T为类型号：4 Delta，5 Kossel）\r\n")
                               << "M4100 T" << "Delta" << notInteger << notIntegerZh;
    // Without that wording T is free text, so blanks and Chinese characters pass.
    QTest::newRow("text on T")
            << ";WIFI network name (T is the name as text, up to 31 letters or digits)\r\n"
            << "~M4872 T" << "VorLa 3D" << "" << "";
    QTest::newRow("text on T, chinese")
            << QString::fromUtf8(";WIFI密码（T为密码文字，8～63个字符）\r\n") << ";M4873 T"
            << QString::fromUtf8("密码 1234") << "" << "";

    // X has no rule of its own, so even a blank inside the value is accepted.
    QTest::newRow("other letter") << plain << "M92 X" << "a b" << "" << "";
    // A head that ends in its number has no place for a value, so an empty one is right here and
    // wrong after I.
    QTest::newRow("no letter") << ";Save and restart\r\n" << "M4999" << "" << "" << "";
    // The value would run into the command's number: M4999 7 becomes M49997.
    QTest::newRow("value after the command's number")
            << ";Save and restart\r\n" << "M4999" << "7" << "the command takes no value"
            << QString::fromUtf8("该指令不带数值");
    // The last parameter already carries its number: 0 would turn E25 into E250.
    QTest::newRow("value after a parameter's number")
            << plain << "M203 X300 Y300 Z5 E25" << "0" << "the command takes no value"
            << QString::fromUtf8("该指令不带数值");
    // The letters count in upper case; a small i is treated like a letter without a rule.
    QTest::newRow("lower-case letter") << plain << "M1 i" << "x" << "" << "";

    QTest::newRow("empty") << plain << "M4124 I" << ""
                           << "no value" << QString::fromUtf8("没有数值");
    // Blanks are looked for before the number is read, so the message names the blank instead of
    // calling 5 no integer. Tabs and the full-width space count as well.
    QTest::newRow("leading space") << plain << "M4124 I" << " 5" << spaces << spacesZh;
    QTest::newRow("trailing space") << plain << "M4120 S" << "5.0 " << spaces << spacesZh;
    QTest::newRow("tab inside") << plain << "M4120 S" << "5\t0" << spaces << spacesZh;
    QTest::newRow("full-width space") << plain << "M4124 I" << QString::fromUtf8("　5")
                                      << spaces << spacesZh;
    // Full-width characters get their own message, since they look much like the right ones.
    QTest::newRow("full-width digits") << plain << "M4124 I" << QString::fromUtf8("２２０")
                                       << "contains full-width characters"
                                       << QString::fromUtf8("含有全角字符");
    QTest::newRow("full-width point") << plain << "M4120 S" << QString::fromUtf8("2．5")
                                      << "contains full-width characters"
                                      << QString::fromUtf8("含有全角字符");
    // An Arabic-Indic digit is a digit to Unicode but not to this check, which takes it for no
    // integer.
    QTest::newRow("other script's digits") << plain << "M4124 I" << QString::fromUtf8("٣")
                                           << notInteger << notIntegerZh;

    // Both ends belong to the range, and the comparison goes by the number: 1000.0 passes as 1000,
    // while 1000.01 is outside.
    const QString english = ";X travel (mm, range 50 to 1000)\r\n";
    const QString outside = "outside 50 to 1000";
    const QString outsideZh = QString::fromUtf8("超出范围50～1000");
    QTest::newRow("range, lower end") << english << "M4101 S" << "50" << "" << "";
    QTest::newRow("range, upper end") << english << "M4101 S" << "1000.0" << "" << "";
    QTest::newRow("range, just above") << english << "M4101 S" << "1000.01" << outside << outsideZh;
    QTest::newRow("range, just below") << english << "M4101 S" << "49.99" << outside << outsideZh;
    QTest::newRow("range, negative") << english << "M4101 S" << "-100" << outside << outsideZh;
    // The form is checked before the range, so 5000x is reported as no number and not as outside.
    QTest::newRow("range, letters after the number")
            << english << "M4101 S" << "5000x" << notFloat << notFloatZh;
    QTest::newRow("range, capital R, inside")
            << ";X travel (mm, Range 50 to 1000)\r\n" << "M4101 S" << "50" << "" << "";
    QTest::newRow("range, capital R, outside")
            << ";X travel (mm, Range 50 to 1000)\r\n" << "M4101 S" << "1000.5" << outside
            << outsideZh;
    // The Chinese message is written with the full-width tilde even though this block uses the
    // ASCII one.
    QTest::newRow("chinese range, ASCII tilde, outside")
            << QString::fromUtf8(";X轴行程（毫米，范围50~1000）\r\n") << "M4101 S" << "49"
            << outside << outsideZh;
    QTest::newRow("chinese range, ASCII tilde, inside")
            << QString::fromUtf8(";X轴行程（毫米，范围50~1000）\r\n") << "M4101 S" << "1000" << ""
            << "";
    const QString chinese = QString::fromUtf8(";X轴行程（毫米，范围50～1000）\r\n");
    QTest::newRow("chinese range, inside") << chinese << "M4101 S" << "220.0" << "" << "";
    QTest::newRow("chinese range, outside")
            << chinese << "M4101 S" << "1001" << outside << outsideZh;
    // The message repeats the bounds as the block writes them, so it says -5.00 and not -5.
    QTest::newRow("decimal bounds below zero")
            << QString::fromUtf8(";A塔（X）角度修正（度，范围-5.00～5.00）\r\n") << "M4125 S" << "-5.01"
            << "outside -5.00 to 5.00" << QString::fromUtf8("超出范围-5.00～5.00");
    QTest::newRow("decimal bounds, on the bound")
            << ";A tower angle (degrees, range -5.00 to 5.00)\r\n" << "M4125 S" << "-5" << "" << "";
    QTest::newRow("range on an integer")
            << ";Hotend maximum (range 200 to 300)\r\n" << "M4510 I" << "301"
            << "outside 200 to 300" << QString::fromUtf8("超出范围200～300");
    // The value is converted for the comparison: 0xFF is 255 and still inside, 0x100 is 256 and
    // outside.
    QTest::newRow("hexadecimal inside a range")
            << ";Fan PWM (range 0 to 255)\r\n" << "M4600 I" << "0xFF" << "" << "";
    QTest::newRow("hexadecimal outside a range")
            << ";Fan PWM (range 0 to 255)\r\n" << "M4600 I" << "0x100"
            << "outside 0 to 255" << QString::fromUtf8("超出范围0～255");
    QTest::newRow("range on a type number")
            << ";Probe (T is a type number, range 1 to 3)\r\n" << "M4700 T" << "4"
            << "outside 1 to 3" << QString::fromUtf8("超出范围1～3");
    // 150 would fail the first line's 0 to 10 but fits 100 to 200 in the line right above the
    // parameter.
    QTest::newRow("the line nearest the parameter counts")
            << ";Old firmware: range 0 to 10\r\n;Speed (range 100 to 200)\r\n" << "M4300 S"
            << "150" << "" << "";
    // Two numbers with "to" between them are not enough: 100 passes, although it lies beyond 8 to
    // 63.
    QTest::newRow("a span without the word range")
            << ";Length, 8 to 63 characters\r\n" << "M4800 I" << "100" << "" << "";
}

void ValueCheckTest::check()
{
    QFETCH(QString, block);
    QFETCH(QString, head);
    QFETCH(QString, value);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    const ValueCheck::Verdict verdict = ValueCheck::check(block, head, value);
    // The messages must be empty exactly when the verdict is valid, which the three comparisons
    // together enforce.
    QCOMPARE(verdict.valid, english.isEmpty());
    QCOMPARE(verdict.english, english);
    QCOMPARE(verdict.chinese, chinese);
}

// The form the template uses for its own value is allowed in addition to the normal one, and the
// very value it writes passes unchecked. A new value still has to keep to the range.
void ValueCheckTest::templateValue_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("templateValue");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("english"); // empty: valid

    const QString mask = ";Probe mask (T is a type number)\r\n";
    const QString plain = ";Segments per second\r\n";
    const QString notInteger = "not an integer";
    const QString notFloat = "not a floating-point number";

    // Without the template's 0x1F this head would refuse hexadecimal, as the first table shows.
    // With it, other hexadecimal values pass and decimal ones stay allowed.
    QTest::newRow("hexadecimal on T, unchanged") << mask << "M4100 T" << "0x1F" << "0x1F" << "";
    QTest::newRow("hexadecimal on T, another") << mask << "M4100 T" << "0x1F" << "0x3f" << "";
    QTest::newRow("decimal where the template writes hexadecimal")
            << mask << "M4100 T" << "0x1F" << "31" << "";
    QTest::newRow("bad digit where the template writes hexadecimal")
            << mask << "M4100 T" << "0x1F" << "0x1G" << notInteger;
    QTest::newRow("hexadecimal where the template writes decimal")
            << mask << "M4100 T" << "5" << "0x5" << notInteger;
    QTest::newRow("space where the template writes hexadecimal")
            << mask << "M4100 T" << "0x1F" << "0x1F " << "contains spaces";

    // An empty value passes because the template has none; where it had 5, emptying the field is
    // refused.
    QTest::newRow("empty, unchanged") << plain << "M4124 I" << "" << "" << "";
    QTest::newRow("emptied") << plain << "M4124 I" << "5" << "" << "no value";
    QTest::newRow("a value where the template writes none")
            << plain << "M4124 I" << "" << "5" << "";

    QTest::newRow("exponent, unchanged") << plain << "M4120 S" << "1e-3" << "1e-3" << "";
    QTest::newRow("exponent, another") << plain << "M4120 S" << "1e-3" << "2.5E+2" << "";
    // The form counts, not the size: 0.001 and 1e-3 are the same number, but this template does
    // not use exponents.
    QTest::newRow("exponent where the template writes none")
            << plain << "M4120 S" << "0.001" << "1e-3" << notFloat;
    QTest::newRow("exponent on I") << plain << "M4124 I" << "1e3" << "2e3" << "";
    QTest::newRow("fraction on I, unchanged") << plain << "M4201 I" << "2.5" << "2.5" << "";
    QTest::newRow("fraction on I, another") << plain << "M4201 I" << "2.5" << "3.75" << "";
    // A hexadecimal template value opens the way for hexadecimal alone, so the fraction stays
    // refused.
    QTest::newRow("fraction where the template writes hexadecimal")
            << mask << "M4100 T" << "0x1F" << "3.5" << notInteger;

    const QString pwm = ";Fan PWM (range 0 to 255)\r\n";
    QTest::newRow("hexadecimal outside the range")
            << pwm << "M4600 T" << "0x1F" << "0x100" << "outside 0 to 255";
    // 2e0 has an allowed form but is 2, which is above the upper end of 1.
    QTest::newRow("exponent outside the range")
            << ";Step (mm, range 0 to 1)\r\n" << "M4120 S" << "1e-3" << "2e0" << "outside 0 to 1";
    // 300 is beyond 255 and passes since the template wrote it; a step to 301 is a new value and
    // is held to the range.
    QTest::newRow("unchanged outside the range") << pwm << "M4600 I" << "300" << "300" << "";
    QTest::newRow("changed outside the range")
            << pwm << "M4600 I" << "300" << "301" << "outside 0 to 255";

    // A word is no form that others may follow: "auto" passes as the template's own, "manual" is
    // refused.
    QTest::newRow("word on I, unchanged") << plain << "M4124 I" << "auto" << "auto" << "";
    QTest::newRow("word on I, another") << plain << "M4124 I" << "auto" << "manual" << notInteger;
    QTest::newRow("value after the command's number, unchanged")
            << ";Save and restart\r\n" << "M4999" << "7" << "7" << "";
    QTest::newRow("value after the command's number, another")
            << ";Save and restart\r\n" << "M4999" << "7" << "8" << "the command takes no value";
}

// What a template writes for a record is valid for it, in its own form.
void ValueCheckTest::templateValue()
{
    QFETCH(QString, block);
    QFETCH(QString, head);
    QFETCH(QString, templateValue);
    QFETCH(QString, value);
    QFETCH(QString, english);

    const ValueCheck::Verdict verdict = ValueCheck::check(block, head, value, templateValue);
    QCOMPARE(verdict.valid, english.isEmpty());
    QCOMPARE(verdict.english, english);
}

// The values the templates come with are what the board takes.
void ValueCheckTest::sampleTemplateValuesPass()
{
    // Counted so that the test cannot pass without having found templates.
    int checked = 0;
    QDirIterator files(QStringLiteral(VORLA_SAMPLE_DATA "/vorla"), {"*.gcode"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Other G-code files in the sample tree are skipped; the parameter templates lie in the
        // setting folders.
        if (!path.contains("/setting/"))
            continue;
        // A new one for each file, so that no records of the last file are left in it.
        ParameterTemplate t;
        QCOMPARE(TemplateReader::readFile(path, &t), TemplateReader::ReadStatus::Read);
        for (int k = 0; k < t.flags.size(); ++k) {
            // Two texts belong to each value: for k = 3 the block is text 6, the head text 7 and
            // the value number 3. The template value is left out on purpose, since passing it
            // would make the check accept whatever the file says.
            const ValueCheck::Verdict verdict =
                    ValueCheck::check(t.texts.at(2 * k), t.texts.at(2 * k + 1), t.values.at(k));
            QVERIFY2(verdict.valid, qPrintable(path + ": " + t.texts.at(2 * k + 1) + t.values.at(k)
                                               + " " + verdict.english));
            ++checked;
        }
    }
    // A wrong folder or an empty tree would leave the count at 0 and fail here.
    QVERIFY(checked > 100);
}

QTEST_APPLESS_MAIN(ValueCheckTest)
#include "tst_valuecheck.moc"
