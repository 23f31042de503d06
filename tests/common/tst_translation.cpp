// The Chinese translation covers every text of the client's sources. The build gathers the
// texts anew with lupdate (OMNILO_SOURCE_TEXTS), so a text added without translation fails
// here although nobody ran omnilo_lupdate; entries match by context and text, never by the
// place in the sources.
#include "alarm/alarmrecord_form.h"
#include "common/txt_err_code.h"
#include "common/txt_log_str.h"
#include "common/txt_rc.h"
#include "shell/module_btn.h"
#include "test_main.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace common_tst_translation {

namespace {

// One message of a .ts file as ReadTs builds it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or the numerus forms
    // True when the translation element carries no type attribute.
    bool finished = false;
    // Set from numerus="yes"; the forms then come from numerusform elements.
    bool numerus = false;

    // Context, source and comment joined by newlines, so the same text in another context or with
    // another comment is a separate entry.
    QString Key() const
    {
        return context + QLatin1Char('\n') + source + QLatin1Char('\n') + comment;
    }
    QString Name() const { return QStringLiteral("%1: \"%2\"").arg(context, source); }
};

// The messages of a .ts file; error is set when it cannot be read.
QList<TsMessage> ReadTs(const QString& path, QString& error)
{
    // Streams the XML: each context name applies to the messages after it, and a message is stored
    // at its end tag. A file that cannot be opened gives no messages; a parse error keeps those
    // read so far; either way error is set.
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage();
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // For a numerus message the translation element's own text is not read; its forms come
            // from the numerusform children that follow.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!message.numerus)
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    // error is only ever set here, never cleared, so a caller reusing one string also sees an
    // earlier error.
    if (xml.hasError())
        error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
    return messages;
}

bool IsTranslated(const TsMessage& message)
{
    // Translated means finished, with at least one form and no empty form.
    return message.finished && !message.translations.isEmpty() &&
           std::none_of(message.translations.cbegin(),
                        message.translations.cend(),
                        [](const QString& text) { return text.isEmpty(); });
}

// What a translation must keep of its source: placeholders, accelerator ampersands and
// HTML tags, in any order.
QStringList Markers(const QString& text)
{
    // "Save &file %1 of %n" gives "%1", "%n", "&" after sorting; a translation passes when its
    // sorted list is the same, wherever the markers stand. "%L1" and "%10" are one marker each.
    static const QRegularExpression marker(QStringLiteral("%L?\\d+|%n|&|<[^>]*>"));
    QStringList found;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

class TstTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyTextIsTranslated();
    void translationsKeepMarkers();
    void tablesFollowTheLanguage_data();
    void tablesFollowTheLanguage();

private:
    const TsMessage* Committed(const QString& context, const QString& source) const;

    // Messages of the freshly gathered sources; m_committed holds the committed .ts messages by
    // Key(), and m_chinese the compiled translation installed for the whole test case.
    QList<TsMessage> m_sourceTexts;
    QHash<QString, TsMessage> m_committed;
    QTranslator m_chinese;
};

void TstTranslation::initTestCase()
{
    QString error;
    m_sourceTexts = ReadTs(QStringLiteral(OMNILO_SOURCE_TEXTS), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Reusing error works because the check above ends the test case unless it is still empty.
    const QList<TsMessage> committed = ReadTs(QStringLiteral(OMNILO_CHS_TS), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A repeated key keeps the message read last.
    for (const TsMessage& message : committed)
        m_committed.insert(message.Key(), message);
    // Guards against an empty gathering, which would let every check pass.
    QVERIFY(std::any_of(m_sourceTexts.cbegin(), m_sourceTexts.cend(), [](const TsMessage& m) {
        return m.context == QLatin1String("LoginDlg") && m.source == QLatin1String("Login");
    }));

    // The working directory is the runtime folder, where the build puts the .qm files.
    QVERIFY(m_chinese.load(QStringLiteral("lang/lang_Chs.qm")));
    QVERIFY(QCoreApplication::installTranslator(&m_chinese));
    // The TxtErrCode instance is dropped after the translator is installed, so the GetInstance()
    // calls in tablesFollowTheLanguage_data come after the Chinese translation is in place.
    TxtErrCode::DelInstance();
}

void TstTranslation::cleanupTestCase()
{
    // The translator is removed before the test object that owns it is destroyed.
    QCoreApplication::removeTranslator(&m_chinese);
    TxtErrCode::DelInstance();
}

const TsMessage* TstTranslation::Committed(const QString& context, const QString& source) const
{
    // The key has an empty comment, so only messages without a comment are found; the pointer
    // refers into m_committed.
    TsMessage key;
    key.context = context;
    key.source = source;
    const auto it = m_committed.constFind(key.Key());
    return it == m_committed.constEnd() ? nullptr : &it.value();
}

void TstTranslation::everyTextIsTranslated()
{
    QStringList faults;
    for (const TsMessage& text : m_sourceTexts) {
        const auto it = m_committed.constFind(text.Key());
        const QByteArray comment = text.comment.toUtf8();
        // Asks the compiled .qm directly, passing the comment only when there is one and n = 1 for
        // a numerus text; QTranslator gives an empty string for a text it lacks.
        const QString built = m_chinese.translate(text.context.toUtf8().constData(),
                                                  text.source.toUtf8().constData(),
                                                  comment.isEmpty() ? nullptr : comment.constData(),
                                                  text.numerus ? 1 : -1);
        // The checks run in order and each text reports only the first it fails: absent from the
        // .ts, unfinished, absent from the .qm.
        if (it == m_committed.constEnd())
            faults << text.Name() + QStringLiteral(" is not in lang_Chs.ts");
        else if (!IsTranslated(it.value()))
            faults << text.Name() + QStringLiteral(" has no finished translation");
        else if (built.isEmpty())
            faults << text.Name() + QStringLiteral(" is missing from lang_Chs.qm");
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("Run omnilo_lupdate and translate in lang/lang_Chs.ts:\n") +
                        faults.join(QLatin1Char('\n'))));
}

void TstTranslation::translationsKeepMarkers()
{
    QStringList faults;
    for (const TsMessage& text : m_sourceTexts) {
        const auto it = m_committed.constFind(text.Key());
        if (it == m_committed.constEnd())
            continue; // reported by everyTextIsTranslated
        // Every translation, each numerus form included, must keep the source's markers; empty
        // ones are left to everyTextIsTranslated.
        const QStringList expected = Markers(text.source);
        for (const QString& translation : it->translations) {
            if (!translation.isEmpty() && Markers(translation) != expected)
                faults << text.Name() + QStringLiteral(" -> \"%1\"").arg(translation);
        }
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("Placeholders, '&' or HTML tags differ:\n") +
                        faults.join(QLatin1Char('\n'))));
}

// The tables keep their source texts and translate them where they are shown, in the
// context lupdate files them under.
void TstTranslation::tablesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("argument");
    // shown is computed here, under the translator from initTestCase, by the tables' own lookups.
    // argument is what the table fills into a template, so "Unknown error(%1)." with "77" expects
    // the translation with 77 in place of %1.
    QTest::newRow("error code") << TxtErrCode::GetInstance()->GetErrText(2035) << "TxtErrCode"
                                << "Failed to connect to server." << QString();
    QTest::newRow("unknown error code") << TxtErrCode::GetInstance()->GetErrText(77) << "TxtErrCode"
                                        << "Unknown error(%1)."
                                        << "77";
    QTest::newRow("log template") << TxtLogStr::GetInstance()->GetLogText(3) << "TxtLogStr"
                                  << "add device(%1)(%2)" << QString();
    QTest::newRow("module name") << ModuleBtn::GetModuleName(PAGE_BTN_WALL) << "ModuleBtn"
                                 << "DX Video Wall" << QString();
    QTest::newRow("module description") << ModuleBtn::GetModuleDesc(PAGE_BTN_LOG) << "ModuleBtn"
                                        << "View and export user operation logs." << QString();
    QTest::newRow("page title") << ModuleBtn::GetPageName(TAB_PAGE_LIVE2) << "ModuleBtn"
                                << "Live View(%1)"
                                << "2";
    QTest::newRow("alarm type") << AlarmRecordForm::AlarmTypeText(false, 501, 0)
                                << "AlarmRecordForm"
                                << "Motion Detection Started" << QString();
    QTest::newRow("record type") << TxtRc::GetRecordTypeText(10) << "TxtRc"
                                 << "VCA" << QString();
    QTest::newRow("record source") << TxtRc::GetRecordSrcText(1) << "QObject"
                                   << "Center" << QString();
}

void TstTranslation::tablesFollowTheLanguage()
{
    QFETCH(QString, shown);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, argument);
    const TsMessage* committed = Committed(context, source);
    // The check returns before committed is used when it is null; the first form is the expected
    // text.
    QVERIFY2(committed && IsTranslated(*committed), qPrintable(source));
    QString expected = committed->translations.first();
    // A template the table shows unfilled, such as the log template, keeps its placeholders in the
    // expected text too.
    if (!argument.isEmpty())
        expected = expected.arg(argument);
    QCOMPARE(shown, expected);
}

} // namespace common_tst_translation

OMNILO_TEST_MAIN(common_tst_translation::TstTranslation)
#include "tst_translation.moc"
