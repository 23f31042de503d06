/*
 * Checks the edit widgets' input rules. CustomEdit takes a type with a maximum and a minimum,
 * through SetNumberRange for numbers and SetEditType for the other types. From these it sets which
 * characters may be typed, a length limit, a tool tip stating the rule and, for numbers, a clamp
 * applied when editing ends. DevAddrEdit caps input at 128 characters. MulitLineEdit cuts inserted
 * or typed text at the limit from SetLengthRange and takes no typed text before that call.
 */
#include "common/custom_edit.h"
#include "common/dev_addr_edit.h"
#include "common/mulit_line_edit.h"
#include "test_main.h"

#include <QLabel>
#include <QtTest>

namespace common_tst_custom_edit {

namespace {
// Tool tips are compared with QCOMPARE, so these texts must match character for character.
const QString kIdentifierTip = QStringLiteral(
    "1 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), "
    "plus signs (+) and dots (.).");
const QString kIdentifierSpacesTip = QStringLiteral(
    "1 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), "
    "plus signs (+), dots (.) and spaces.");
} // namespace

class TestCustomEdit : public QObject
{
    Q_OBJECT

private slots:
    void editTypes_data();
    void editTypes();
    void numberHint();
    void laterTypeDropsRule();
    void passwordSuspendsInputMethods();
    void devAddrEdit();
    void multiLineCutsWhatIsTooMuch();
};

void TestCustomEdit::editTypes_data()
{
    // type is the CustomEdit type code and max and min the range given. shown is the text right
    // after typing, and settled the text after Return ends editing.
    QTest::addColumn<int>("type");
    QTest::addColumn<qulonglong>("max");
    QTest::addColumn<qulonglong>("min");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // after typing
    QTest::addColumn<QString>("settled"); // after editing ends
    QTest::addColumn<QString>("toolTip");

    const QString range8 = QStringLiteral("1 to 99999999");
    // For numbers, the maximum's digit count sets the length limit: 99999999 allows eight digits,
    // so the ninth is dropped. Non-digits are refused as they are typed. On Return the value is
    // clamped into range and leading zeros go, so "007" becomes "7".
    QTest::newRow("number: eight digits at most") << 0 << 99999999ULL << 1ULL << "123456789" << "12345678"
                                                  << "12345678" << range8;
    QTest::newRow("number: 0 clamps up") << 0 << 99999999ULL << 1ULL << "0" << "0" << "1" << range8;
    QTest::newRow("number: leading zeros vanish") << 0 << 99999999ULL << 1ULL << "007" << "007" << "7" << range8;
    QTest::newRow("number: letters refused") << 0 << 99999999ULL << 1ULL << "1a2-3" << "123" << "123" << range8;
    // A maximum of 600 allows three digits, so "999" is shown and then clamped to 600, while
    // "1234" loses its fourth digit. 86400 allows five digits, so 99999 can be typed and is then
    // clamped to 86400.
    QTest::newRow("number: above clamps down") << 0 << 600ULL << 5ULL << "999" << "999" << "600" << "5 to 600";
    QTest::newRow("number: below clamps up") << 0 << 600ULL << 5ULL << "3" << "3" << "5" << "5 to 600";
    QTest::newRow("number: no fourth digit") << 0 << 600ULL << 5ULL << "1234" << "123" << "123" << "5 to 600";
    QTest::newRow("number: zero allowed") << 0 << 86400ULL << 0ULL << "0" << "0" << "0" << "0 to 86400";
    QTest::newRow("number: five digits") << 0 << 86400ULL << 0ULL << "99999" << "99999" << "86400"
                                         << "0 to 86400";
    // An empty edit stays empty on Return rather than being clamped to the minimum.
    QTest::newRow("number: empty stays empty") << 0 << 600ULL << 5ULL << "" << "" << "" << "5 to 600";

    const QString text65 = QString(65, QLatin1Char('x'));
    QTest::newRow("text: length") << 1 << 64ULL << 1ULL << text65 << text65.left(64) << text65.left(64)
                                  << "1 to 64 characters";
    // The name type drops each of the twelve signs in the tip. The thirteen letters that remain
    // are cut to the limit of 10, leaving "abcdefghij".
    QTest::newRow("name: twelve characters refused")
        << 2 << 10ULL << 1ULL << "a/b\\c:d*e?f'g\"h<i>j|k%l&m" << "abcdefghij" << "abcdefghij"
        << "1 to 10 characters, excluding /\\:*?'\"<>|%&";
    QTest::newRow("name: other signs pass") << 2 << 10ULL << 1ULL << "a b-c#=" << "a b-c#=" << "a b-c#="
                                            << "1 to 10 characters, excluding /\\:*?'\"<>|%&";
    // The identifier type keeps only letters, digits, _, -, + and a dot. Spaces, commas and other
    // signs vanish, leaving 23 characters.
    QTest::newRow("identifier: only what the tip names")
        << 3 << 32ULL << 1ULL << "a b,c/d:e;f<g=h>i?j@k[l]m\\n^o_p-q+r.s" << "abcdefghijklmno_p-q+r.s"
        << "abcdefghijklmno_p-q+r.s" << kIdentifierTip;
    QTest::newRow("identifier: 33rd character") << 3 << 32ULL << 1ULL << QString(33, QLatin1Char('z'))
                                                << QString(32, QLatin1Char('z')) << QString(32, QLatin1Char('z'))
                                                << kIdentifierTip;
    // Type 6 also allows spaces. Type 7 also allows at signs, and its tip starts at 0 because the
    // minimum given is 0.
    QTest::newRow("identifier with spaces") << 6 << 32ULL << 1ULL << "a b,c_d" << "a bc_d" << "a bc_d"
                                            << kIdentifierSpacesTip;
    QTest::newRow("mail address")
        << 7 << 32ULL << 0ULL << "a b,c@d.e/f" << "abc@d.ef" << "abc@d.ef"
        << "0 to 32 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), "
           "hyphens (-), plus signs (+), dots (.) and at signs (@).";
    // The free type applies no character rule and has an empty tip; "a:b c" is within the limit of
    // 8.
    QTest::newRow("free") << 5 << 8ULL << 1ULL << "a:b c" << "a:b c" << "a:b c" << "";
}

void TestCustomEdit::editTypes()
{
    QFETCH(int, type);
    QFETCH(qulonglong, max);
    QFETCH(qulonglong, min);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, settled);
    QFETCH(QString, toolTip);

    CustomEdit edit;
    // Numbers go through SetNumberRange, which takes the maximum, the minimum and a hint label,
    // null here. Other types pass int limits to SetEditType.
    if (type == CustomEdit::Number)
        edit.SetNumberRange(max, min, nullptr);
    else
        edit.SetEditType(type, int(max), int(min));
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    // Return ends editing, and number clamping happens only then.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), settled);
    QCOMPARE(edit.toolTip(), toolTip);
}

void TestCustomEdit::numberHint()
{
    CustomEdit edit;
    QLabel hint;
    // The hint label shows the range as [min-max], here "[5-600]".
    edit.SetNumberRange(600, 5, &hint);
    QCOMPARE(hint.text(), QStringLiteral("[5-600]"));
}

void TestCustomEdit::laterTypeDropsRule()
{
    CustomEdit edit;
    edit.SetEditType(CustomEdit::Text, 20, 1);
    edit.SetEditType(CustomEdit::Identifier, 32, 1);
    QVERIFY(edit.validator());
    // Free clears the validator and tool tip. Yet maxLength reads 20 afterwards, the value from
    // the Text call, rather than 32 or 64.
    edit.SetEditType(CustomEdit::Free, 64, 0);
    QCOMPARE(edit.validator(), nullptr);
    QVERIFY(edit.toolTip().isEmpty());
    QCOMPARE(edit.maxLength(), 20);
    QTest::keyClicks(&edit, QStringLiteral("a b:c"));
    QCOMPARE(edit.text(), QStringLiteral("a b:c"));
}

void TestCustomEdit::passwordSuspendsInputMethods()
{
    CustomEdit edit;
    // Password shows no tool tip and uses its maximum as the length limit.
    edit.SetEditType(CustomEdit::Password, 16, 6);
    QCOMPARE(edit.echoMode(), QLineEdit::Password);
    QVERIFY(edit.inputMethodHints() & Qt::ImhHiddenText);
    QVERIFY(edit.toolTip().isEmpty());
    QCOMPARE(edit.maxLength(), 16);

    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // Focus events are sent directly rather than moving real focus. Focus in turns input methods
    // off and focus out turns them back on.
    QApplication::sendEvent(&edit, &in);
    QVERIFY(!edit.testAttribute(Qt::WA_InputMethodEnabled));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &out);
    QVERIFY(edit.testAttribute(Qt::WA_InputMethodEnabled));
}

void TestCustomEdit::devAddrEdit()
{
    DevAddrEdit edit;
    // 129 typed characters leave 128.
    QTest::keyClicks(&edit, QString(129, QLatin1Char('h')));
    QCOMPARE(edit.text().size(), 128);
    QCOMPARE(edit.toolTip(), QStringLiteral("1 to 128 characters"));
}

void TestCustomEdit::multiLineCutsWhatIsTooMuch()
{
    MulitLineEdit edit;
    // SetLengthRange takes the maximum first, then the minimum; the tip reads "0 to 128
    // characters".
    edit.SetLengthRange(128, 0);
    QCOMPARE(edit.toolTip(), QStringLiteral("0 to 128 characters"));

    QString pasted;
    // 200 letters cycling a to z. Inserted at once, only the first 128 are kept and the cursor
    // sits at the cut, position 128.
    for (int i = 0; i < 200; ++i)
        pasted += QChar(QLatin1Char('a' + i % 26));
    edit.insertPlainText(pasted);
    QCOMPARE(edit.text(), pasted.left(128));
    QCOMPARE(edit.textCursor().position(), 128);

    QTextCursor cursor = edit.textCursor();
    // With the edit full, a key typed at position 50 is dropped and the cursor stays at 50.
    cursor.setPosition(50);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text(), pasted.left(128));
    QCOMPARE(edit.textCursor().position(), 50);

    MulitLineEdit unset;
    QTest::keyClicks(&unset, QStringLiteral("abc"));
    QVERIFY(unset.text().isEmpty());
}

} // namespace common_tst_custom_edit

OMNILO_TEST_MAIN(common_tst_custom_edit::TestCustomEdit)
#include "tst_custom_edit.moc"
