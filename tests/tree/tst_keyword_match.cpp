/*
 * Checks that KeywordMatch(keyword).In(name) gives the same answer as QString::contains with
 * Qt::CaseInsensitive. A data table covers Latin text, Chinese text, characters that fold to Latin
 * letters, a character beyond the basic plane and empty inputs. Each row is first checked against
 * Qt itself, so a wrong row fails on its own. A second test sweeps every non-surrogate code unit
 * up to 0xFFFF, placed between two Latin letters, against a few one-character keywords.
 */
#include "tree/keyword_match.h"
#include "test_main.h"

#include <QtTest>

namespace tree_tst_keyword_match {

// The filter's keyword match answers exactly as QString::contains ignoring case.
class TestKeywordMatch : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQtContains_data();
    void sameAsQtContains();
    void everyCharacterAgainstLatinKeywords();
};

void TestKeywordMatch::sameAsQtContains_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("found");
    auto row = [](const char* tag, const QString& name, const QString& keyword, bool found) {
        QTest::newRow(tag) << name << keyword << found;
    };
    // The Kelvin sign and the long s are not ASCII, yet they fold case to k and s. A comparison
    // limited to ASCII would answer differently from Qt on these rows.
    const QString kelvin = QString(QChar(0x212A));
    const QString longS = QString(QChar(0x017F));
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    row("Latin, any case", QStringLiteral("NVR-0001 Lobby 1"), QStringLiteral("LOBBY 1"), true);
    row("Latin, not there", QStringLiteral("NVR-0001 Lobby 1"), QStringLiteral("lobbyx"), false);
    // Both rows need the scan to stop once fewer characters remain than the keyword holds. For
    // xxab and abc, only start positions 0 and 1 fit.
    row("keyword longer than the rest", QStringLiteral("xxab"), QStringLiteral("abc"), false);
    row("keyword longer than the name", QStringLiteral("ab"), QStringLiteral("abc"), false);
    row("Chinese and Latin", QStringLiteral("大门 Gate 3"), QStringLiteral("gATE"), true);
    row("Chinese only", QStringLiteral("区域 101"), QStringLiteral("gate"), false);
    row("Chinese keyword", QStringLiteral("NVR 大门"), QStringLiteral("大门"), true);
    row("Kelvin sign folds to k", QStringLiteral("Door ") + kelvin, QStringLiteral("k"), true);
    row("long s folds to s", longS + QStringLiteral("tairs"), QStringLiteral("STAIRS"), true);
    row("a match before a foreign letter",
        QStringLiteral("Gate ") + kelvin,
        QStringLiteral("gate"),
        true);
    row("beyond the basic plane", smiley + QStringLiteral("Cam"), QStringLiteral("cam"), true);
    // An empty keyword matches any name, as QString::contains does with an empty needle, while an
    // empty name matches no non-empty keyword.
    row("empty keyword", QStringLiteral("Cam"), QString(), true);
    row("empty name", QString(), QStringLiteral("a"), false);
}

void TestKeywordMatch::sameAsQtContains()
{
    QFETCH(QString, name);
    QFETCH(QString, keyword);
    QFETCH(bool, found);
    QCOMPARE(name.contains(keyword, Qt::CaseInsensitive), found); // the table is right
    QCOMPARE(KeywordMatch(keyword).In(name), found);
}

// No character outside the quick path's reach may fold to a Latin one unnoticed.
void TestKeywordMatch::everyCharacterAgainstLatinKeywords()
{
    // The keywords are letters plus a digit and a hyphen, which have no case, so both the letter
    // path and the caseless path are swept.
    for (const char* keyword : {"k", "s", "a", "i", "1", "-"}) {
        const KeywordMatch match{QLatin1String(keyword)};
        // Surrogate code units are skipped because a lone half is not a character. Each character
        // sits between x and y, so it is never first or last in the name.
        for (int c = 1; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(uint(c)))
                continue;
            const QString name = QStringLiteral("x") + QChar(c) + QStringLiteral("y");
            // The failure text gives the code point in hex and the keyword, so a mismatch names
            // the exact character.
            QVERIFY2(match.In(name) == name.contains(QLatin1String(keyword), Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("U+%1 against %2").arg(c, 4, 16).arg(keyword)));
        }
    }
}

} // namespace tree_tst_keyword_match

OMNILO_TEST_MAIN(tree_tst_keyword_match::TestKeywordMatch)
#include "tst_keyword_match.moc"
