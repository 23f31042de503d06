/*
 * Checks PinyinManager, a shared singleton that turns text into PinyinToken lists, compares
 * strings and builds byte sort keys from a readings table. initTestCase prepares the fixture site
 * and takes the instance once, and init reloads the small fixture table before every test. The
 * tests pin down one ordering that Compare, CompareLists over token lists and SortKey must all
 * agree on: digits, then Latin letters ignoring case, then Chinese characters by tone-free
 * reading. After a failed load, Compare falls back to lower-cased code units.
 */
#include "common/pinyin_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <algorithm>

namespace common_tst_pinyin_manager {

class TestPinyinManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsTheInstalledTable();
    void compare_data();
    void compare();
    void listsOrderLikeTexts();
    void mixedNamesSort();
    void tokensOfLowerCasedText();
    void tonesFolded();
    void supplementaryEntryEndsReading();
    void missingFileComparesAsText();

private:
    PinyinManager* m_pinyin = nullptr;
};

void TestPinyinManager::initTestCase()
{
    // The site is prepared before the singleton is first fetched; the same pointer then serves
    // every test function.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    m_pinyin = PinyinManager::GetInstance();
}

void TestPinyinManager::init()
{
    // Runs before each test: missingFileComparesAsText leaves the manager without a table, and
    // this reload restores the fixture readings for whatever runs next.
    QVERIFY(m_pinyin->LoadReadings(TestSupport::TestData(QStringLiteral("common/unihan_readings.txt"))));
}

// The table unpacked beside the executable at build time; skipped where it was not built.
void TestPinyinManager::readsTheInstalledTable()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/res/Unihan_Readings.txt");
    if (!QFile::exists(path))
        QSKIP("readings file not unpacked in this build");
    QVERIFY(m_pinyin->LoadReadings(path));
    QList<PinyinToken> tokens;
    // Each Chinese character gives one reading token (flag true); each Latin character gives one
    // plain token, lower-cased, so L becomes l and ü stays U+00FC.
    m_pinyin->ToPinyin(QStringLiteral("张三Lü"), tokens);
    QCOMPARE(tokens.size(), 4);
    QCOMPARE(tokens.at(0), (PinyinToken{true, QStringLiteral("zhang")}));
    QCOMPARE(tokens.at(1), (PinyinToken{true, QStringLiteral("san")}));
    QCOMPARE(tokens.at(2), (PinyinToken{false, QStringLiteral("l")}));
    QCOMPARE(tokens.at(3), (PinyinToken{false, QString(QChar(0x00FC))}));
    // 北京 reads bei and 上海 reads shang; b sorts before s, giving −1.
    QCOMPARE(m_pinyin->Compare(QStringLiteral("北京"), QStringLiteral("上海")), -1);
}

void TestPinyinManager::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // Each row gives a, b and the expected sign of Compare(a, b); compare() also checks the
    // swapped pair and the sort keys.
    QTest::newRow("letters ignore case") << "abc" << "ABD" << -1;
    QTest::newRow("same text") << "Camera 1" << "camera 1" << 0;
    QTest::newRow("digit before letter") << "9" << "a" << -1;
    // Characters compare one at a time, not as numbers: '1' before '9' puts 10 first.
    QTest::newRow("digits by code") << "10" << "9" << -1;
    QTest::newRow("latin before chinese") << "a1" << QStringLiteral("张三") << -1;
    QTest::newRow("chinese after digit") << QStringLiteral("王") << "1" << 1;
    QTest::newRow("by reading") << QStringLiteral("王五") << QStringLiteral("李四") << 1;
    // 阿 reads a and 一 reads yi, so 阿 comes first although 一 has the lower code point (U+4E00
    // against U+963F).
    QTest::newRow("by reading, not code") << QStringLiteral("阿") << QStringLiteral("一") << -1;
    // 他 and 她 share the reading ta, so on their own they tie.
    QTest::newRow("homophones alone") << QStringLiteral("他") << QStringLiteral("她") << 0;
    QTest::newRow("homophones, next decides") << QStringLiteral("他b") << QStringLiteral("她a") << 1;
    // Equal readings with one side shorter: the shorter text sorts first.
    QTest::newRow("homophones, length decides") << QStringLiteral("他") << QStringLiteral("她她") << -1;
    // 长 keeps both readings in one token, chang zhang, which sorts by its first letter c, after a.
    QTest::newRow("two readings kept whole") << QStringLiteral("长") << QStringLiteral("阿") << 1;
    QTest::newRow("empty first") << "" << "a" << -1;
    QTest::newRow("both empty") << "" << "" << 0;
    QTest::newRow("empty after") << QStringLiteral("张") << "" << 1;
}

void TestPinyinManager::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(m_pinyin->Compare(a, b), expected);
    // Swapping the arguments must flip the sign, so every row also checks antisymmetry.
    QCOMPARE(m_pinyin->Compare(b, a), -expected);
    // The trees' byte keys order alike.
    const QByteArray ka = m_pinyin->SortKey(a);
    const QByteArray kb = m_pinyin->SortKey(b);
    // QByteArray's operator< orders bytes; its three-way result must match Compare's.
    QCOMPARE(ka < kb ? -1 : (kb < ka ? 1 : 0), expected);
}

// The tree sorts by byte keys, the token lists and the tables by texts: all give one order.
void TestPinyinManager::listsOrderLikeTexts()
{
    // Mixes Chinese, homophones, a case pair, a digit, a two-reading character and a null QString;
    // every ordered pair, each name with itself included, is checked.
    const QStringList names = {QStringLiteral("张三"), QStringLiteral("赵"), QStringLiteral("他b"),
                               QStringLiteral("她a"), QStringLiteral("Abc"), QStringLiteral("abd"),
                               QStringLiteral("7"), QStringLiteral("长"), QString()};
    for (const QString& a : names) {
        for (const QString& b : names) {
            QList<PinyinToken> ta;
            QList<PinyinToken> tb;
            m_pinyin->ToPinyin(a, ta);
            m_pinyin->ToPinyin(b, tb);
            // CompareLists is static and sees only the token lists, yet must give the same sign as
            // Compare on the texts.
            QVERIFY2(PinyinManager::CompareLists(ta, tb) == m_pinyin->Compare(a, b),
                     qPrintable(a + QStringLiteral(" / ") + b));
            const QByteArray ka = m_pinyin->SortKey(a);
            const QByteArray kb = m_pinyin->SortKey(b);
            QVERIFY2((ka < kb ? -1 : (kb < ka ? 1 : 0)) == m_pinyin->Compare(a, b),
                     qPrintable(a + QStringLiteral(" / ") + b));
        }
    }
}

void TestPinyinManager::mixedNamesSort()
{
    QStringList names = {QStringLiteral("张三"), QStringLiteral("Bob"), QStringLiteral("10号"),
                         QStringLiteral("阿姨"), QStringLiteral("alice"), QStringLiteral("王五"),
                         QStringLiteral("李四"), QStringLiteral("9"), QStringLiteral("赵六")};
    // Compare's sign is turned into the less-than predicate std::stable_sort expects.
    std::stable_sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
        return m_pinyin->Compare(a, b) < 0;
    });
    // Digits by character (10号 before 9), then Latin ignoring case (alice before Bob), then by
    // reading: a yi, li si, wang wu, zhang san, zhao liu; zhang precedes zhao because n precedes
    // o.
    const QStringList expected = {QStringLiteral("10号"), QStringLiteral("9"), QStringLiteral("alice"),
                                  QStringLiteral("Bob"), QStringLiteral("阿姨"), QStringLiteral("李四"),
                                  QStringLiteral("王五"), QStringLiteral("张三"), QStringLiteral("赵六")};
    QCOMPARE(names, expected);
}

void TestPinyinManager::tokensOfLowerCasedText()
{
    QList<PinyinToken> upper;
    QList<PinyinToken> lower;
    m_pinyin->ToPinyin(QStringLiteral("Ab张"), upper);
    m_pinyin->ToPinyin(QStringLiteral("aB张"), lower);
    const QList<PinyinToken> expected = {{false, QStringLiteral("a")},
                                         {false, QStringLiteral("b")},
                                         {true, QStringLiteral("zhang")}};
    // Case differences vanish: Ab张 and aB张 give identical tokens.
    QCOMPARE(upper, expected);
    QCOMPARE(lower, expected);

    QList<PinyinToken> twoReadings;
    m_pinyin->ToPinyin(QStringLiteral("长"), twoReadings);
    // A two-reading character yields one token holding both readings, separated by a space.
    QCOMPARE(twoReadings, (QList<PinyinToken>{{true, QStringLiteral("chang zhang")}}));
}

void TestPinyinManager::tonesFolded()
{
    QList<PinyinToken> tokens;
    // Tone marks are dropped from the readings, leaving yi, a, wang, li.
    m_pinyin->ToPinyin(QStringLiteral("一阿王李"), tokens);
    QStringList texts;
    for (const PinyinToken& t : tokens)
        texts << t.text;
    QCOMPARE(texts, (QStringList{"yi", "a", "wang", "li"}));

    // First-tone and fourth-tone ü both fold to ü itself; the third tone too.
    const QString u = QStringLiteral("l") + QChar(0x00FC);
    // The same list is passed again; the exact three-token result shows ToPinyin replaces the
    // earlier four entries rather than appending to them.
    m_pinyin->ToPinyin(QStringLiteral("驴绿吕"), tokens);
    QCOMPARE(tokens, (QList<PinyinToken>{{true, u}, {true, u}, {true, u}}));
    // With tones gone, 驴 and 绿 read alike and compare equal.
    QCOMPARE(m_pinyin->Compare(QStringLiteral("驴"), QStringLiteral("绿")), 0);
}

void TestPinyinManager::supplementaryEntryEndsReading()
{
    QList<PinyinToken> tokens;
    // Under the fixture table, 二 comes back as a plain token holding the character itself, the
    // same shape unread characters take after a failed load.
    m_pinyin->ToPinyin(QStringLiteral("二"), tokens);
    QCOMPARE(tokens, (QList<PinyinToken>{{false, QStringLiteral("二")}}));
}

void TestPinyinManager::missingFileComparesAsText()
{
    SvcTest::ClearLog();
    const QString path = TestSupport::DataDir() + QStringLiteral("no-such-dir/Unihan_Readings.txt");
    QVERIFY(!m_pinyin->LoadReadings(path));
    // The failed open is logged with the full path in brackets.
    QVERIFY(SvcTest::HasLogLine(4, QStringLiteral("Open file [%1] failed").arg(path).toStdString()));

    // By lower-cased code units: 王 (U+738B) before 张 (U+5F20) is now reversed.
    QCOMPARE(m_pinyin->Compare(QStringLiteral("王"), QStringLiteral("张")), 1);
    // 张 (U+5F20) against a (U+0061): the code unit decides, so the Latin letter now sorts first.
    QCOMPARE(m_pinyin->Compare(QStringLiteral("张"), QStringLiteral("a")), 1);
    // Lower-casing still applies, so ABC against abd is decided at c against d.
    QCOMPARE(m_pinyin->Compare(QStringLiteral("ABC"), QStringLiteral("abd")), -1);
    QList<PinyinToken> tokens;
    m_pinyin->ToPinyin(QStringLiteral("A张"), tokens);
    // Without readings, a Chinese character becomes a plain token of itself, flag false.
    QCOMPARE(tokens, (QList<PinyinToken>{{false, QStringLiteral("a")}, {false, QStringLiteral("张")}}));
}

} // namespace common_tst_pinyin_manager

OMNILO_TEST_GUILESS_MAIN(common_tst_pinyin_manager::TestPinyinManager)
#include "tst_pinyin_manager.moc"
