/*
 * Drives the search widgets in a shown window through focus changes, typing and resets, and
 * records every input_changed emission to check which keywords are reported. SearchEdit holds an
 * inner SearchEditBox, found by the object name lineEdit, and a reset button named ResetBtn. The
 * box shows an italic prompt while it is empty and unfocused, clears the prompt when it gains
 * focus, and brings it back when it loses focus while empty. SearchLineEdit is checked separately
 * for the same prompt behaviour. init builds a fresh form for each test, and the third plain line
 * edit is there so that focus can be moved away from the boxes.
 */
#include "common/search_edit.h"
#include "common/search_edit_box.h"
#include "common/search_line_edit.h"
#include "test_main.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace common_tst_search_edit {

namespace {
const QString kPrompt = QStringLiteral("Enter Keywords");

// Collects the first argument of each recorded emission, in order, so a whole sequence of reported
// keywords can be compared in one step.
QStringList keywords(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts << args.at(0).toString();
    return texts;
}
} // namespace

class TestSearchEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithPrompt();
    void typingReportsKeywords();
    void leavingEmptyBringsPromptBack();
    void resetButton();
    void promptTextTypedIsAKeyword();
    void searchLineEdit();

private:
    QWidget* m_form = nullptr;
    SearchEdit* m_search = nullptr;
    SearchEditBox* m_box = nullptr;
    SearchLineEdit* m_line = nullptr;
    QLineEdit* m_other = nullptr;
};

void TestSearchEdit::init()
{
    m_form = new QWidget;
    auto* layout = new QVBoxLayout(m_form);
    m_search = new SearchEdit;
    m_line = new SearchLineEdit;
    m_other = new QLineEdit;
    layout->addWidget(m_search);
    layout->addWidget(m_line);
    layout->addWidget(m_other);
    m_box = m_search->findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QVERIFY(m_box);
    m_form->show();
    m_form->activateWindow();
    // Focus changes only reach the boxes once the window is active, and every test depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_other->setFocus(); // the first edit took the focus when the window came up
}

void TestSearchEdit::cleanup()
{
    delete m_form;
}

void TestSearchEdit::startsWithPrompt()
{
    SearchEdit fresh;
    auto* box = fresh.findChild<SearchEditBox*>(QStringLiteral("lineEdit"));
    QCOMPARE(box->text(), kPrompt);
    QVERIFY(box->styleSheet().contains(QLatin1String("italic")));
    QVERIFY(box->styleSheet().contains(QLatin1String("#4d5766")));
    QVERIFY(!box->hasFocus());
    auto* reset = fresh.findChild<QPushButton*>(QStringLiteral("ResetBtn"));
    QVERIFY(reset);
    QCOMPARE(reset->toolTip(), QStringLiteral("Reset"));
    // Unlike fresh, which is never shown, m_search was laid out in the form shown by init; there
    // its height is 25.
    QCOMPARE(m_search->height(), 25);
    QCOMPARE(m_box->text(), kPrompt);
}

void TestSearchEdit::typingReportsKeywords()
{
    QSignalSpy changed(m_search, &SearchEdit::input_changed);
    m_box->setFocus();
    QVERIFY(m_box->text().isEmpty());
    QTest::keyClicks(m_box, QStringLiteral("cam"));
    m_other->setFocus();
    // Gaining focus reports one empty keyword as the prompt is cleared, and each key then reports
    // the text so far; leaving focus with text in the box reports nothing more.
    QCOMPARE(keywords(changed), (QStringList{"", "c", "ca", "cam"}));
    QCOMPARE(m_box->text(), QStringLiteral("cam"));
    QVERIFY(!m_box->styleSheet().contains(QLatin1String("italic")));
}

void TestSearchEdit::leavingEmptyBringsPromptBack()
{
    m_box->setFocus();
    QTest::keyClicks(m_box, QStringLiteral("x"));
    QTest::keyClick(m_box, Qt::Key_Backspace);
    // The spy starts after typing and erasing, so it sees only what the focus loss emits: one
    // empty keyword as the prompt returns.
    QSignalSpy changed(m_search, &SearchEdit::input_changed);
    m_other->setFocus();
    QCOMPARE(m_box->text(), kPrompt);
    QCOMPARE(keywords(changed), QStringList{""});
    QVERIFY(m_box->styleSheet().contains(QLatin1String("italic")));
}

void TestSearchEdit::resetButton()
{
    m_box->setFocus();
    QTest::keyClicks(m_box, QStringLiteral("gate"));
    QSignalSpy changed(m_search, &SearchEdit::input_changed);
    QTest::mouseClick(m_search->findChild<QPushButton*>(QStringLiteral("ResetBtn")), Qt::LeftButton);
    QCOMPARE(m_box->text(), kPrompt);
    QCOMPARE(keywords(changed), QStringList{""});
    // After the reset click the box has no focus, so the prompt appears at once rather than
    // waiting for the next focus loss.
    QVERIFY(!m_box->hasFocus());

    m_box->setFocus();
    QTest::keyClicks(m_box, QStringLiteral("door"));
    changed.clear();
    // Called directly, ClearKeywords gives the same result as the button: the prompt comes back
    // and one empty keyword is reported.
    m_search->ClearKeywords();
    QCOMPARE(m_box->text(), kPrompt);
    QCOMPARE(keywords(changed), QStringList{""});
}

void TestSearchEdit::promptTextTypedIsAKeyword()
{
    QSignalSpy changed(m_search, &SearchEdit::input_changed);
    m_box->setFocus();
    QTest::keyClicks(m_box, kPrompt);
    // Typing text equal to the prompt reports it as a real keyword; it is not mistaken for the
    // prompt.
    QCOMPARE(keywords(changed).last(), kPrompt);
}

void TestSearchEdit::searchLineEdit()
{
    QVERIFY(m_line->text().isEmpty());
    // Unlike SearchEdit, this edit starts empty and shows the prompt only after ShowPlaceholder.
    QCOMPARE(m_line->styleSheet(), QStringLiteral("QLineEdit{font: italic;}"));
    QSignalSpy changed(m_line, &SearchLineEdit::input_changed);
    m_line->ShowPlaceholder();
    QCOMPARE(m_line->text(), kPrompt);
    m_line->setFocus();
    QVERIFY(m_line->text().isEmpty());
    QTest::keyClicks(m_line, QStringLiteral("ab"));
    m_other->setFocus();
    QCOMPARE(m_line->text(), QStringLiteral("ab"));
    // Both empty reports come before the first key, while the prompt is shown and then cleared on
    // focus; each key then reports the text so far.
    QCOMPARE(keywords(changed), (QStringList{"", "", "a", "ab"}));
    m_line->setFocus();
    m_line->clear();
    m_other->setFocus();
    QCOMPARE(m_line->text(), kPrompt);
    // Clearing the edit and leaving it brings the prompt back, but the report is an empty string,
    // never the prompt text.
    QCOMPARE(keywords(changed).last(), QString());
}

} // namespace common_tst_search_edit

OMNILO_TEST_MAIN(common_tst_search_edit::TestSearchEdit)
#include "tst_search_edit.moc"
