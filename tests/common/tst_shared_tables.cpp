// The shared colour and label tables and the number texts.
#include "common/shared_tables.h"
#include "test_main.h"

#include <QtTest>

#include <climits>

namespace common_tst_shared_tables {

class TstSharedTables : public QObject
{
    Q_OBJECT
private slots:
    void colours();
    void speedLabels();
    void fileNameChars();
    void numberToString();
};

void TstSharedTables::colours()
{
    // Every colour of the table, in order; 53 light grey and 59 transparent stand apart.
    const char* const expected[kThemeColorCount] = {
        "#344257", "#4f6381", "#5a7091", "#404d61", "#339cff", "#4cafff", "#252f3f", "#ffffff",
        "#939fb1", "#c8c8c8", "#ffffff", "#ffb94b", "#192433", "#c33333", "#339cff", "#646464",
        "#1b2738", "#000000", "#000000", "#374457", "#000000", "#6f7b8c", "#ffffff", "#ffffff",
        "#233f62", "#000000", "#000000", "#5e6a7a", "#5e6a7a", "#263040", "#ffd493", "#000000",
        "#ffd493", "#7a5ae0", "#4d97e4", "#4d97e4", "#263040", "#c33333", "#cc5050", "#8bd86d",
        "#ffb94b", "#c0c0c0", "#ff6600", "#0a7ea2", "#263040", "#0f1721", "#152132", "#080808",
        "#0c0c0c", "#1c1c1c", "#ffffff", "#ff0000", "#f7ff57", "#c0c0c0", "#344257", "#7ec036",
        "#ffb94b", "#ffffff", "#939fb1", "#000000", "#438de0", "#344257", "#344257", "#263040",
        "#3597e8", "#81a2c9", "#81a2c9", "#293a4c", "#0f1721", "#0f1721", "#293a4c", "#282828",
        "#93a0b1", "#eeeeee", "#ff0000", "#3366cc", "#ff0000", "#00ff00", "#e1e1e1", "#0000ff",
        "#000000", "#b6d9e9", "#d4eaf4", "#f4f5f7", "#d5d9dc", "#000000", "#dce1e4", "#3f4447",
        "#b2b6b9", "#ffffff", "#c9e2fe", "#999999", "#4d5766", "#ffffff", "#152132", "#8ac9e5",
        "#b6d9e9", "#d4eaf4", "#ffffff", "#b6babd", "#282828", "#192433", "#0ef409", "#0ef409",
        "#ffffff", "#0f1721", "#263040", "#3e3e3e", "#ff0000",
    };
    // name() gives only #rrggbb and ignores alpha, so the alpha check beside it is what tells
    // index 59 apart from an opaque black.
    for (int i = 0; i < kThemeColorCount; ++i) {
        QCOMPARE(ThemeColors[i].name(), QString::fromLatin1(expected[i]));
        QCOMPARE(ThemeColors[i].alpha(), i == 59 ? 0 : 255);
    }
    // QColor equality compares the whole colour, so these two lines also fix index 53 to the named
    // Qt colour and index 59 to zero-alpha black.
    QCOMPARE(ThemeColors[53], QColor(Qt::lightGray));
    QCOMPARE(ThemeColors[59], QColor(0, 0, 0, 0));
}

void TstSharedTables::speedLabels()
{
    // All three speed tables hold the same twelve labels, running from -16 through the fractions
    // up to 16; index 5 is the first fraction.
    const QStringList full = {"-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16"};
    for (int i = 0; i < kPlaybackSpeedCount; ++i) {
        QCOMPARE(PlaybackSpeedText[i], full.at(i));
        QCOMPARE(SyncPlaybackSpeedText[i], full.at(i));
        QCOMPARE(WallPlaybackSpeedText[i], full.at(i));
    }
    QCOMPARE(PlaybackSpeedText[5], QStringLiteral("1/4"));
    // ForwardSpeedText holds only the labels from 1 upward, which are the last five entries of the
    // full table.
    const QStringList forward = {"1", "2", "4", "8", "16"};
    for (int i = 0; i < kForwardSpeedCount; ++i)
        QCOMPARE(ForwardSpeedText[i], forward.at(i));
}

void TstSharedTables::fileNameChars()
{
    // Comparing as a QByteArray checks exactly these nine characters up to the terminating null.
    QCOMPARE(QByteArray(InvalidFileNameChars), QByteArray("\\/:*?\"<>|"));
}

void TstSharedTables::numberToString()
{
    // LLONG_MIN has no positive counterpart in long long, so this checks that the sign and digits
    // come out right at the very bottom of the range.
    QCOMPARE(NumberToString<long long>(LLONG_MIN), std::string("-9223372036854775808"));
    QCOMPARE(NumberToString<int>(0), std::string("0"));
    QCOMPARE(NumberToString<int>(-5), std::string("-5"));
    QCOMPARE(NumberToString<unsigned int>(4294967295u), std::string("4294967295"));
    QCOMPARE(NumberToString<int>(1234567), std::string("1234567")); // no grouping

    // One line on standard output a call.
    std::ostringstream captured;
    // std::cout is sent to a string buffer for just the two calls and restored before the
    // comparison, so a failing QCOMPARE cannot leave standard output redirected.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    NumberToString<long long>(12);
    NumberToString<unsigned int>(7u);
    std::cout.rdbuf(old);
    QCOMPARE(captured.str(), std::string("12\n7\n"));
}

} // namespace common_tst_shared_tables

OMNILO_TEST_GUILESS_MAIN(common_tst_shared_tables::TstSharedTables)
#include "tst_shared_tables.moc"
