/*
 * Checks the table that turns error codes into messages. It covers which text each code gives, the
 * fallback for codes it lacks, the form without a final full stop, the one-line summary of a batch
 * of results, and when an installed translation takes effect. Each test takes the table from
 * TxtErrCode::GetInstance(), and cleanup deletes it after every test function, so each test builds
 * it afresh under the translators installed at that moment. FakeTranslator plays a loaded
 * translation file, answering only for the "TxtErrCode" context.
 */
#include "common/txt_err_code.h"

#include "batch_records.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_txt_err_code {

namespace {

// Stands in for a translation file of another language.
class FakeTranslator : public QTranslator
{
public:
    // Looks the English source up in m_texts, but only for the "TxtErrCode" context. An empty
    // QString, for another context or a source not in the map, counts in Qt as no translation, so
    // the source text is kept.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "TxtErrCode") != 0)
            return QString();
        return m_texts.value(QString::fromUtf8(source));
    }
    // QCoreApplication::installTranslator returns false for a translator whose isEmpty() is true,
    // which is the default when no file is loaded. Reporting false here lets the QVERIFY around
    // each install pass.
    bool isEmpty() const override { return false; }

    // English source text mapped to its translation; each test fills it before installing the
    // translator.
    QHash<QString, QString> m_texts;
};

} // namespace

class TstTxtErrCode : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. Deleting the instance makes the next GetInstance() rebuild
    // the table, and the translation tests rely on that to pick up their translator.
    void cleanup() { TxtErrCode::DelInstance(); }

    void errText_data();
    void errText();
    void noStop_data();
    void noStop();
    void noStopOfTranslatedTexts();
    void batchSummary_data();
    void batchSummary();
    void languageChangeNeedsRebuild();
};

// The rows take codes at the start of several numbered ranges, codes sharing one message, and
// texts that differ only in capitals. Codes with no entry all give "Unknown error(N)." with the
// number filled in, e.g. 12345 gives "Unknown error(12345).". This covers 0, a negative code, 2002
// inside a range and 11007 just past one.
void TstTxtErrCode::errText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Failed.";
    QTest::newRow("19") << 19 << "No more devices are allowed.";
    QTest::newRow("1000") << 1000 << "Failed to connect to database.";
    QTest::newRow("1003") << 1003 << "Database operation exception.";
    QTest::newRow("2000") << 2000 << "SDK initialization failed.";
    // The expected text ends in a space, and QCOMPARE on QString is exact, so any trimming fails
    // this row.
    QTest::newRow("2056 trailing space") << 2056 << "Invalid window number. ";
    QTest::newRow("2107") << 2107 << "The camera is in use by a monitoring task.";
    QTest::newRow("7 shared") << 7 << "The name already exists.";
    QTest::newRow("2033 shared") << 2033 << "The name already exists.";
    QTest::newRow("5000") << 5000 << "Operation failed.";
    QTest::newRow("5011 shared") << 5011 << "The number of users reached the upper limit.";
    QTest::newRow("5071 shared") << 5071 << "The number of users reached the upper limit.";
    QTest::newRow("5013 capitals") << 5013 << "Incorrect username or password.";
    QTest::newRow("5092 capitals") << 5092 << "Incorrect Username or Password.";
    QTest::newRow("5113") << 5113 << "P2P access failed. Please contact technical support.";
    QTest::newRow("8000") << 8000 << "Failed to initialize player.";
    QTest::newRow("8020") << 8020 << "Capacity is full.";
    QTest::newRow("11000") << 11000 << "The storage stopped abnormally.";
    QTest::newRow("11006") << 11006
                           << "The system detected that slot 1 disk has been removed. Please "
                              "insert the disk first.";
    QTest::newRow("0 success") << 0 << "Unknown error(0).";
    QTest::newRow("unknown") << 12345 << "Unknown error(12345).";
    QTest::newRow("negative") << -1 << "Unknown error(-1).";
    QTest::newRow("gap in a range") << 2002 << "Unknown error(2002).";
    QTest::newRow("after a range") << 11007 << "Unknown error(11007).";
}

void TstTxtErrCode::errText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // An exact comparison: a changed capital, space or full stop fails the row.
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(code), text);
}

// The rows expect a one-sentence text to lose its final full stop and get a lower-case first
// letter: "Failed." gives "failed". Three kinds of text keep their stop. A text ending in "..."
// keeps its dots. A text of two sentences comes back unchanged, capital and final stop included. A
// stop followed by a trailing space also stays, though the first letter is still lowered.
void TstTxtErrCode::noStop_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("one sentence") << 1 << "failed";
    QTest::newRow("ellipsis kept") << 2004 << "connecting...";
    QTest::newRow("two sentences") << 15
                                   << "Storage in MJPEG and JPEG format is not supported. "
                                      "Please check the video compression format.";
    QTest::newRow("two sentences 5113")
        << 5113 << "P2P access failed. Please contact technical support.";
    QTest::newRow("stop before a space stays") << 2056 << "invalid window number. ";
    // The unknown-code fallback gets the same treatment: 42 gives "unknown error(42)" with no stop
    // and a lower-case "u".
    QTest::newRow("unknown code") << 42 << "unknown error(42)";
    QTest::newRow("apostrophe") << 2042
                                << "Failed to send the email. Please check the "
                                   "recipient's address.";
}

void TstTxtErrCode::noStop()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrTextNoStop(code), text);
}

// The translations are picked to probe the same rules on other scripts: a full-width stop, two
// full-width sentences, a leading digit, a non-ASCII capital, and an ellipsis.
void TstTxtErrCode::noStopOfTranslatedTexts()
{
    FakeTranslator translator;
    translator.m_texts = {
        {QStringLiteral("Failed."), QStringLiteral("失败。")},
        {QStringLiteral("Invalid parameter."), QStringLiteral("参数无效。请检查。")},
        {QStringLiteral("System failed."), QStringLiteral("3 Systemfehler.")},
        {QStringLiteral("Timeout."), QStringLiteral("Ärger.")},
        {QStringLiteral("Connecting..."), QStringLiteral("Übertragung...")},
    };
    // The install must come before DelInstance so that the rebuilt table reads its texts through
    // this translator.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    TxtErrCode::DelInstance();
    TxtErrCode* table = TxtErrCode::GetInstance();
    // The full-width stop is dropped just as "." is.
    QCOMPARE(table->GetErrTextNoStop(1), QStringLiteral("失败"));
    // Two full-width sentences come back unchanged, like two English sentences.
    QCOMPARE(table->GetErrTextNoStop(2), QStringLiteral("参数无效。请检查。"));
    // A leading digit has nothing to lower; only the stop goes.
    QCOMPARE(table->GetErrTextNoStop(3), QStringLiteral("3 Systemfehler"));
    // Lowering also handles the non-ASCII capital.
    QCOMPARE(table->GetErrTextNoStop(9), QStringLiteral("ärger"));
    // First letter lowered, dots kept.
    QCOMPARE(table->GetErrTextNoStop(2004), QStringLiteral("übertragung..."));
    // Removed before the translator goes out of scope, so the application holds no pointer to it
    // after this function returns.
    QCoreApplication::removeTranslator(&translator);
}

// Code 0 counts as a success and every other code as a failure, negative ones included. With no
// failure, including an empty list, the summary is an empty string. Otherwise it reads "Result: S
// succeeded, F failed.". For example, {0, 2005, 0, 0, 8} has three zeros and two other codes,
// giving 3 succeeded, 2 failed.
void TstTxtErrCode::batchSummary_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QList<int>{} << QString();
    QTest::newRow("all succeeded") << QList<int>{0, 0, 0} << QString();
    QTest::newRow("mixed") << QList<int>{0, 2005, 0, 0, 8} << "Result: 3 succeeded, 2 failed.";
    QTest::newRow("one failed") << QList<int>{5070} << "Result: 0 succeeded, 1 failed.";
    QTest::newRow("negative code fails") << QList<int>{-1, 0} << "Result: 1 succeeded, 1 failed.";
}

void TstTxtErrCode::batchSummary()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, text);
    std::list<CBatchTaskResult> items;
    for (int code : codes)
        items.push_back(CBatchTaskResult{static_cast<long long>(items.size()) + 1, code});
    QCOMPARE(TxtErrCode::GetInstance()->GetBatchResultText(items), text);
}

// The table is built in English, then a translator is installed. The texts change only after
// DelInstance forces a rebuild.
void TstTxtErrCode::languageChangeNeedsRebuild()
{
    // This first call builds the table before any translator exists.
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(1), QStringLiteral("Failed."));
    FakeTranslator translator;
    translator.m_texts = {{QStringLiteral("Failed."), QStringLiteral("失败。")},
                          {QStringLiteral("Unknown error(%1)."), QStringLiteral("未知错误(%1)。")}};
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The table keeps the language it was filled in until it is built again.
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(1), QStringLiteral("Failed."));
    // Deleting the instance makes the next call rebuild the table, this time through the installed
    // translator.
    TxtErrCode::DelInstance();
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(1), QStringLiteral("失败。"));
    // The fallback template "Unknown error(%1)." is itself translated, and only then is the code
    // filled in.
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(77), QStringLiteral("未知错误(77)。"));
    // The no-stop form drops the full-width stop of the translated fallback too.
    QCOMPARE(TxtErrCode::GetInstance()->GetErrTextNoStop(77), QStringLiteral("未知错误(77)"));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace common_tst_txt_err_code

OMNILO_TEST_MAIN(common_tst_txt_err_code::TstTxtErrCode)
#include "tst_txt_err_code.moc"
