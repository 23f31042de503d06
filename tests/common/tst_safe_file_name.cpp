// File names built from data: no folder part, safe names unchanged, changed names kept apart.
#include "common/safe_file_name.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_safe_file_name {

// Data-driven: replaced() runs once for each row added by replaced_data(), while
// changedNamesStayApart checks that different inputs do not collide once they are made safe.
class TstSafeFileName : public QObject
{
    Q_OBJECT
private slots:
    void replaced_data();
    void replaced();
    void changedNamesStayApart();
};

void TstSafeFileName::replaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    // Where safe equals name, the text must come back unchanged; in the other rows each slash,
    // backslash, colon, wildcard, quote, angle bracket, pipe and control character becomes an
    // underscore.
    QTest::newRow("safe stays") << "操作员 admin.v2 %20 (1)"
                                << "操作员 admin.v2 %20 (1)";
    QTest::newRow("leading dots stay") << "..hidden"
                                       << "..hidden";
    QTest::newRow("parent folder") << "../x"
                                   << ".._x";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "_etc_passwd";
    QTest::newRow("not allowed on any system") << "a\\b:c*d?e\"f<g>h|i"
                                               << "a_b_c_d_e_f_g_h_i";
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc") << "a_b_c";
    // A name made only of dots comes back as the same number of underscores, and an empty name
    // becomes one underscore, so the result never names the current or parent folder.
    QTest::newRow("dot") << "."
                         << "_";
    QTest::newRow("two dots") << ".."
                              << "__";
    QTest::newRow("empty") << ""
                           << "_";
}

void TstSafeFileName::replaced()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(SafeFileName(name), safe);
    // DistinctSafeFileName agrees with SafeFileName on names that need no change; for changed
    // names it adds a tilde and more text after the safe form, so "../x" must start with ".._x~".
    if (name == safe)
        QCOMPARE(DistinctSafeFileName(name), safe);
    else
        QVERIFY(DistinctSafeFileName(name).startsWith(safe + QLatin1Char('~')));
}

void TstSafeFileName::changedNamesStayApart()
{
    // SafeFileName turns all four names into "a_b". "a_b" itself is returned unchanged, so the
    // other three must each get a different suffix for the set to hold four entries.
    const QStringList names = {QStringLiteral("a/b"),
                               QStringLiteral("a_b"),
                               QStringLiteral("a:b"),
                               QStringLiteral("a\\b")};
    QSet<QString> files;
    for (const QString& name : names)
        files.insert(DistinctSafeFileName(name));
    QCOMPARE(files.size(), names.size());
    // The suffix depends only on the input, so the same name always maps to the same file.
    QCOMPARE(DistinctSafeFileName(QStringLiteral("a/b")),
             DistinctSafeFileName(QStringLiteral("a/b")));
}

} // namespace common_tst_safe_file_name

OMNILO_TEST_APPLESS_MAIN(common_tst_safe_file_name::TstSafeFileName)
#include "tst_safe_file_name.moc"
