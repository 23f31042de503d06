/*
 * Checks the table of operation-log templates: the template at each id, ids that share one
 * template, how FillLogText fills the %1, %2… markers, and that a built table keeps its language.
 * No test here deletes the instance, so keepsFirstLanguage relies on the table already existing
 * before it installs its translator.
 */
#include "common/txt_log_str.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_txt_log_str {

namespace {

class FakeTranslator : public QTranslator
{
public:
    // Translates only the id 0 template in the "TxtLogStr" context. If the table translated again
    // on each lookup, the test would see this text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "TxtLogStr") == 0 &&
            qstrcmp(source, "User %1 login, result: succeeded") == 0)
            return QStringLiteral("用户%1登录，结果：成功");
        return QString();
    }
    // installTranslator refuses a translator whose isEmpty() is true, which the QVERIFY on the
    // install would catch.
    bool isEmpty() const override { return false; }
};

} // namespace

class TstTxtLogStr : public QObject
{
    Q_OBJECT

private slots:
    void templates_data();
    void templates();
    void repeatedTemplates();
    void fill_data();
    void fill();
    void keepsFirstLanguage();
};

// Ids run from 0 to 121, and 122 and -1 give an empty string. Templates come back as stored,
// trailing space included.
void TstTxtLogStr::templates_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << "User %1 login, result: succeeded";
    QTest::newRow("last") << 121 << "alarm triggered playing on video wall(%1)";
    QTest::newRow("trailing space") << 64 << "set home position(%2) for device[%1] ";
    QTest::newRow("five values") << 45 << "start playback(%1)(start time:%2 %3, end time:%4 %5)";
    QTest::newRow("no placeholder") << 40 << "save system configuration";
    QTest::newRow("past the end") << 122 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TstTxtLogStr::templates()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(TxtLogStr::GetInstance()->GetLogText(id), text);
}

// Some ids share a template: 90 has the text of 42, and each of 118 to 121 has the text of the id
// four before it (114 to 117).
void TstTxtLogStr::repeatedTemplates()
{
    const TxtLogStr* table = TxtLogStr::GetInstance();
    QCOMPARE(table->GetLogText(90), table->GetLogText(42));
    for (int id = 118; id <= 121; ++id)
        QCOMPARE(table->GetLogText(id), table->GetLogText(id - 4));
}

// Each marker takes the value at its number, so a template may use %2 before %1. Markers that
// arrive inside a value, such as "Cam %2 north", stay as typed and are not filled again. A chain
// of QString::arg calls would have filled them.
void TstTxtLogStr::fill_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("text");
    QTest::newRow("second value first")
        << 61 << QStringList{"A", "B"} << "set preset(B) for device[A]";
    QTest::newRow("device name holding %2") << 61 << QStringList{"Cam %2 north", "Preset %1"}
                                            << "set preset(Preset %1) for device[Cam %2 north]";
    QTest::newRow("user name holding %2")
        << 9 << QStringList{"op%2", "lvl"} << "add user(op%2)(lvl)";
    QTest::newRow("five values holding markers")
        << 45 << QStringList{"Gate %3", "1/2/2024", "%4", "1/3/2024", "08:00:00"}
        << "start playback(Gate %3)(start time:1/2/2024 %4, end time:1/3/2024 08:00:00)";
    // Template 3 has a second marker with no value, which becomes empty: "()".
    QTest::newRow("missing value") << 3 << QStringList{"nvr"} << "add device(nvr)()";
    // Values beyond the template's markers are ignored.
    QTest::newRow("extra value") << 42 << QStringList{"cam", "more"} << "start live view(cam)";
    // A template with no marker is returned unchanged, whatever the values hold.
    QTest::newRow("no placeholder") << 44 << QStringList{"%1"} << "stop live view";
}

void TstTxtLogStr::fill()
{
    QFETCH(int, id);
    QFETCH(QStringList, values);
    QFETCH(QString, text);
    QCOMPARE(TxtLogStr::FillLogText(TxtLogStr::GetInstance()->GetLogText(id), values), text);
}

void TstTxtLogStr::keepsFirstLanguage()
{
    // Called only to build the table before the translator is installed.
    TxtLogStr::GetInstance();
    FakeTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Still English after the install, so lookups read the texts stored when the table was built.
    QCOMPARE(TxtLogStr::GetInstance()->GetLogText(0),
             QStringLiteral("User %1 login, result: succeeded"));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace common_tst_txt_log_str

OMNILO_TEST_MAIN(common_tst_txt_log_str::TstTxtLogStr)
#include "tst_txt_log_str.moc"
