// The alarm sound text's rules apart from the edit: the two forms of its fields, the menu's
// entries, the walks that find a field, and each key as a function of text and cursor.
#include "alarmplan/sound_text_rules.h"
#include "test_main.h"

#include <QtTest>

namespace alarmplan_tst_sound_text_rules {

using namespace SoundTextRules;

namespace {

// Maps the stored key numbers 0 to 4 to the names shown in the edit. Convert and MissingFields
// both take this map, and the menu offers missing names in its key order.
QMap<int, QString> Names()
{
    return {{0, QStringLiteral("Organization")}, {1, QStringLiteral("Device")},
            {2, QStringLiteral("Alarm Source")}, {3, QStringLiteral("Alarm Time")},
            {4, QStringLiteral("Alarm Type")}};
}

// Positions used below: the dollar is at 2, the brace that opens the name at 3, and the closing
// brace at 10. 'c' is at 11, 'd' at 12, and the text is 13 long.
const QString kSample = QStringLiteral("ab${Device}cd");

} // namespace

class TstSoundTextRules : public QObject
{
    Q_OBJECT
private slots:
    void convertsBothWays_data();
    void convertsBothWays();
    void menuOffersTheMissingInOrder();
    void keys_data();
    void keys();
    void fieldAround_data();
    void fieldAround();
    void insertionNeverPassesTheLimit();
    void doubleClickSelection();
};

void TstSoundTextRules::convertsBothWays_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two fields") << "Alarm ${1} at ${3}" << "Alarm ${Device} at ${Alarm Time}";
    // Keys absent from Names stay as digits in both directions, so an unknown field survives a
    // round trip unchanged.
    QTest::newRow("unknown key kept") << "${9} and ${7}" << "${9} and ${7}";
    QTest::newRow("plain") << "no fields" << "no fields";
    QTest::newRow("all five") << "${0}${1}${2}${3}${4}"
                              << "${Organization}${Device}${Alarm Source}${Alarm Time}${Alarm Type}";
}

void TstSoundTextRules::convertsBothWays()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Convert with false turns stored ${n} into shown ${name}, and with true turns it back. Each
    // row is checked both ways, so the two forms must map one to one.
    QCOMPARE(Convert(false, stored, Names()), shown);
    QCOMPARE(Convert(true, shown, Names()), stored);
}

void TstSoundTextRules::menuOffersTheMissingInOrder()
{
    // Only the ${name} forms not already in the text are listed, in key order: here 0, 2 and 4.
    QCOMPARE(MissingFields(QStringLiteral("Alarm ${Device} at ${Alarm Time}"), Names()),
             (QStringList{QStringLiteral("${Organization}"), QStringLiteral("${Alarm Source}"),
                          QStringLiteral("${Alarm Type}")}));
    QVERIFY(MissingFields(QStringLiteral("${Organization}${Device}${Alarm Source}${Alarm Time}"
                                         "${Alarm Type}"),
                          Names())
                .isEmpty());
    // Case counts.
    QCOMPARE(MissingFields(QStringLiteral("${device}"), Names()).size(), 5);
}

void TstSoundTextRules::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<bool>("control");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    // In every Dropped and Plain row the text and cursor come back exactly as given. Only Edited
    // and Moved rows change them.
    const int dropped = KeyOutcome::Dropped;
    const int plain = KeyOutcome::Plain;
    const int edited = KeyOutcome::Edited;
    const int moved = KeyOutcome::Moved;
    // Each of these ten characters is dropped when typed, wherever the cursor is; every row uses
    // kSample with the cursor at 0.
    const struct
    {
        int key;
        const char* text;
    } excluded[] = {{Qt::Key_Dollar, "$"},    {Qt::Key_Ampersand, "&"}, {Qt::Key_Asterisk, "*"},
                    {Qt::Key_Slash, "/"},     {Qt::Key_Less, "<"},      {Qt::Key_Greater, ">"},
                    {Qt::Key_Backslash, "\\"}, {Qt::Key_BraceLeft, "{"}, {Qt::Key_Bar, "|"},
                    {Qt::Key_BraceRight, "}"}};
    for (const auto& e : excluded)
        QTest::newRow(e.text) << e.key << QString::fromLatin1(e.text) << false << false << kSample
                              << 0 << dropped << kSample << 0;
    // Key_4 is not in the list above, yet Shift with text "$" is still dropped, so the typed text
    // decides and not only the key code.
    QTest::newRow("a dollar from another key") << int(Qt::Key_4) << "$" << false << true << kSample
                                               << 0 << dropped << kSample << 0;
    // Delete, Ctrl+V and Shift+Insert are all dropped at cursor 2, leaving the text and cursor as
    // they were.
    QTest::newRow("delete") << int(Qt::Key_Delete) << "" << false << false << kSample << 2
                            << dropped << kSample << 2;
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << "" << true << false << kSample << 2 << dropped
                            << kSample << 2;
    QTest::newRow("shift+insert") << int(Qt::Key_Insert) << "" << false << true << kSample << 2
                                  << dropped << kSample << 2;
    QTest::newRow("ctrl+shift+v types") << int(Qt::Key_V) << "" << false << true << kSample << 2
                                        << plain << kSample << 2;
    // Backspace at 11, just after the closing brace, removes the whole field from 2 to 10. "ab"
    // and "cd" join into "abcd", and the cursor lands at 2, where the field began.
    QTest::newRow("backspace after a field") << int(Qt::Key_Backspace) << "" << false << false
                                             << kSample << 11 << edited << "abcd" << 2;
    // At 13 the character before the cursor is 'd', not a brace, so the key is left Plain.
    QTest::newRow("backspace after d") << int(Qt::Key_Backspace) << "" << false << false
                                       << kSample << 13 << plain << kSample << 13;
    // The brace at 2 has no dollar before it, so backspace at 3 deletes from the start of the text
    // through the brace. This leaves "cd" with the cursor at 0.
    QTest::newRow("backspace, brace without dollar")
        << int(Qt::Key_Backspace) << "" << false << false << "ab}cd" << 3 << edited << "cd" << 0;
    // Left from just after a field jumps to its dollar at 2, and Right from 2 jumps past its brace
    // to 11, so the cursor never stops inside a field.
    QTest::newRow("left after a field") << int(Qt::Key_Left) << "" << false << false << kSample
                                        << 11 << moved << kSample << 2;
    QTest::newRow("right before a field") << int(Qt::Key_Right) << "" << false << false << kSample
                                          << 2 << moved << kSample << 11;
    QTest::newRow("left after the second c") << int(Qt::Key_Left) << "" << false << false
                                             << kSample << 12 << plain << kSample << 12;
    QTest::newRow("left at the start") << int(Qt::Key_Left) << "" << false << false << kSample
                                       << 0 << plain << kSample << 0;
    // In "x${9}" the field spans 1 to 4, and Right from 1 lands at 5. An unknown key is stepped
    // over whole just like a named one.
    QTest::newRow("right over an unknown field") << int(Qt::Key_Right) << "" << false << false
                                                 << "x${9}" << 1 << moved << "x${9}" << 5;
    QTest::newRow("a letter") << int(Qt::Key_A) << "a" << false << false << kSample << 2 << plain
                              << kSample << 2;
}

void TstSoundTextRules::keys()
{
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(bool, control);
    QFETCH(bool, shift);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, kind);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    // ApplyKey takes the key, its text, both modifiers, the text and the cursor, and returns the
    // kind with the resulting text and cursor, so no edit widget is needed.
    const KeyOutcome out = ApplyKey(key, keyText, control, shift, text, cursor);
    QCOMPARE(int(out.kind), kind);
    QCOMPARE(out.text, after);
    QCOMPARE(out.cursor, cursorAfter);
}

void TstSoundTextRules::fieldAround_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("found");
    // A field is found only when its dollar lies before p and its closing brace at or after p. For
    // the field at 2..10, p=5 and p=10 qualify, while 2, 11, 1 and 14 do not.
    QTest::newRow("inside") << kSample << 5 << true;
    QTest::newRow("on the closing brace") << kSample << 10 << true;
    QTest::newRow("on the dollar") << kSample << 2 << false;
    QTest::newRow("after the field") << kSample << 11 << false;
    QTest::newRow("before a field") << kSample << 1 << false;
    QTest::newRow("past the end") << kSample << 14 << false;
    // Position 4 is the 'x' between the first field's brace at 3 and the second field's dollar at
    // 5.
    QTest::newRow("between two fields") << "${1}x${2}" << 4 << false;
    // The brace at 5 follows a field that already closed at 3, so it does not pair with that
    // field's dollar.
    QTest::newRow("brace of an earlier field") << "${1}x}" << 4 << false;
}

void TstSoundTextRules::fieldAround()
{
    QFETCH(QString, text);
    QFETCH(int, p);
    QFETCH(bool, found);
    int dollar = -1;
    int brace = -1;
    QCOMPARE(FieldAround(text, p, dollar, brace), found);
    // The positions written back are checked only when a field was found; otherwise the test reads
    // nothing from them.
    if (found) {
        QCOMPARE(text.at(dollar), QLatin1Char('$'));
        QCOMPARE(text.at(brace), QLatin1Char('}'));
    }
}

void TstSoundTextRules::insertionNeverPassesTheLimit()
{
    // 119 plus the 9-character field makes 128, which is allowed. 120 plus 9 would make 129, so
    // that insertion is refused and the text returned unchanged.
    const QString field = QStringLiteral("${Device}"); // 9 characters
    const QString at119 = QString(119, QLatin1Char('a'));
    QCOMPARE(InsertField(at119, 3, field).size(), 128);
    // The field goes in at the given position 3, with the rest of the text shifted after it.
    QCOMPARE(InsertField(at119, 3, field).mid(3, 9), field);
    const QString at120 = QString(120, QLatin1Char('a'));
    QCOMPARE(InsertField(at120, 3, field), at120);
}

void TstSoundTextRules::doubleClickSelection()
{
    // A selection holding part of a field, such as "Device}" or "${", gives true. A whole field or
    // plain text gives false.
    QVERIFY(SelectAllAfterDoubleClick(QStringLiteral("Device}")));
    QVERIFY(SelectAllAfterDoubleClick(QStringLiteral("${")));
    QVERIFY(!SelectAllAfterDoubleClick(QStringLiteral("${Device}")));
    QVERIFY(!SelectAllAfterDoubleClick(QStringLiteral("word")));
}

} // namespace alarmplan_tst_sound_text_rules

OMNILO_TEST_GUILESS_MAIN(alarmplan_tst_sound_text_rules::TstSoundTextRules)
#include "tst_sound_text_rules.moc"
