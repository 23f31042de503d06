/*
 * Table-driven checks of the PatrolRules functions used by the list widgets: which stream values a
 * stream box offers and which it makes current, the text of preset and stream entries, the chain
 * of neighbour swaps each move needs, and whether a header click should check or clear every row.
 * Each function is called directly with the data row's inputs, with no site, service or widget.
 */
#include "common/stream_type_name.h"
#include "common/preset_combo_box.h"
#include "live/patrol_list.h"
#include "live/patrol_rules.h"
#include "test_main.h"

#include <QtTest>

namespace live_tst_patrol_rules {

using PatrolRules::Move;

} // namespace live_tst_patrol_rules

// Registers Move with the meta-type system so QTest data columns can hold it; the macro must stand
// at global scope, outside the namespace.
Q_DECLARE_METATYPE(PatrolRules::Move)

namespace live_tst_patrol_rules {

class TestPatrolRules : public QObject
{
    Q_OBJECT

private slots:
    void streamChoice_data();
    void streamChoice();
    void presetText();
    void moves_data();
    void moves();
    void checkAllTarget_data();
    void checkAllTarget();
};

// An entry (sequence true) offers only real streams and picks Sub (1) when there are two or more,
// else Main (0); a single binding puts 255 first and keeps it; wall mode offers the real streams
// and picks Main. A stored stream the channel lacks, such as 2 on two streams, leaves nothing
// current.
void TestPatrolRules::streamChoice_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("streamCount");
    QTest::addColumn<bool>("sequence");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("current"); // the value made current, -1 none

    QTest::newRow("auto, entry, 1 stream") << 255 << 1 << true << false << QList<int>{0} << 0;
    QTest::newRow("auto, entry, 2 streams") << 255 << 2 << true << false << QList<int>{0, 1} << 1;
    QTest::newRow("auto, entry, 3 streams")
        << 255 << 3 << true << false << QList<int>{0, 1, 2} << 1;
    QTest::newRow("auto, single, 1 stream")
        << 255 << 1 << false << false << QList<int>{255, 0} << 255;
    QTest::newRow("auto, single, 2 streams")
        << 255 << 2 << false << false << QList<int>{255, 0, 1} << 255;
    QTest::newRow("auto, single, 3 streams")
        << 255 << 3 << false << false << QList<int>{255, 0, 1, 2} << 255;
    QTest::newRow("auto, wall, 1 stream") << 255 << 1 << false << true << QList<int>{0} << 0;
    QTest::newRow("auto, wall, 2 streams") << 255 << 2 << false << true << QList<int>{0, 1} << 0;
    QTest::newRow("auto, wall, 3 streams") << 255 << 3 << false << true << QList<int>{0, 1, 2} << 0;
    QTest::newRow("third on 2 streams") << 2 << 2 << true << false << QList<int>{0, 1} << -1;
    QTest::newRow("sub kept") << 1 << 3 << true << false << QList<int>{0, 1, 2} << 1;
}

void TestPatrolRules::streamChoice()
{
    QFETCH(int, stream);
    QFETCH(int, streamCount);
    QFETCH(bool, sequence);
    QFETCH(bool, wall);
    QFETCH(QList<int>, values);
    QFETCH(int, current);

    const PatrolRules::StreamChoice choice =
        PatrolRules::ChooseStream(stream, streamCount, sequence, wall);
    QCOMPARE(choice.values, values);
    // The expected index comes from the offered list, so current -1, absent from every list,
    // checks for index -1.
    QCOMPARE(choice.current, values.indexOf(current));
}

void TestPatrolRules::presetText()
{
    // Preset 0 with no name gives a single space, and stream 3 has no name, so it maps to an empty
    // string.
    QCOMPARE(PresetComboBox::ItemText(0, QString()), QStringLiteral(" "));
    QCOMPARE(PresetComboBox::ItemText(12, QStringLiteral("Parking 停车场")),
             QStringLiteral("12[Parking 停车场]"));
    QCOMPARE(StreamTypeName(255), QStringLiteral("Auto"));
    QCOMPARE(StreamTypeName(3), QString());
}

// swaps lists the exchanges as from-to pairs joined by spaces. Top of row 3 in 5 rows gives 3-2
// 2-1 1-0, three neighbour swaps; Bottom of row 1 in 4 gives 1-2 2-3; a row already at the edge,
// or no row (-1), gives none.
void TestPatrolRules::moves_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("swaps");

    QTest::newRow("top of row 3") << Move::Top << 3 << 5 << "3-2 2-1 1-0";
    QTest::newRow("top of the first") << Move::Top << 0 << 5 << "";
    QTest::newRow("up") << Move::Up << 2 << 5 << "2-1";
    QTest::newRow("up the first") << Move::Up << 0 << 5 << "";
    QTest::newRow("down") << Move::Down << 1 << 3 << "1-2";
    QTest::newRow("down the last") << Move::Down << 2 << 3 << "";
    QTest::newRow("bottom of row 1") << Move::Bottom << 1 << 4 << "1-2 2-3";
    QTest::newRow("bottom of the last") << Move::Bottom << 3 << 4 << "";
    QTest::newRow("no row") << Move::Top << -1 << 4 << "";
}

void TestPatrolRules::moves()
{
    QFETCH(Move, move);
    QFETCH(int, row);
    QFETCH(int, rows);
    QFETCH(QString, swaps);

    QStringList got;
    // Each swap is a pair of row numbers, printed first-second so the whole chain compares as one
    // string.
    for (const auto& swap : PatrolRules::MoveSwaps(move, row, rows))
        got << QStringLiteral("%1-%2").arg(swap.first).arg(swap.second);
    QCOMPARE(got.join(QLatin1Char(' ')), swaps);
}

void TestPatrolRules::checkAllTarget_data()
{
    // states holds a check state per row, with -1 for a row without a box; the answer is true,
    // meaning check all, unless every row is checked, and an empty table gives false.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("check");

    QTest::newRow("empty table") << QList<int>{} << false;
    QTest::newRow("all checked") << QList<int>{1, 1} << false;
    QTest::newRow("partly checked") << QList<int>{1, 0} << true;
    QTest::newRow("a row without box") << QList<int>{1, -1} << true;
}

void TestPatrolRules::checkAllTarget()
{
    QFETCH(QList<int>, states);
    QFETCH(bool, check);
    QCOMPARE(PatrolRules::CheckAllTarget(states), check);
}

} // namespace live_tst_patrol_rules

// Runs TestPatrolRules as the test program; the moc output follows for the Q_OBJECT class declared
// here.
OMNILO_TEST_MAIN(live_tst_patrol_rules::TestPatrolRules)
#include "tst_patrol_rules.moc"
