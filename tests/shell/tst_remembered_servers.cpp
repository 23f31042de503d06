// The remembered servers in the application folder's "config.ini" and their list in the
// login dialog, with the delete icon of its rows.
#include "login_helpers.h"
#include "shell/login_cbx_delegate.h"
#include "shell/login_dlg.h"
#include "shell/remembered_servers.h"
#include "test_support.h"
#include "test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace shell_tst_remembered_servers {

using namespace LoginHelpers;

namespace {

// Writes the raw list text under Login/Servers, bypassing RememberedServers, to set up each case.
void Store(const QString& text)
{
    QSettings settings(AppFolder::ConfigIni(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Login/Servers"), text);
}

// Gives an invalid QVariant when the key is absent, which lets the add rows tell an unwritten key
// from an empty one.
QVariant Stored()
{
    QSettings settings(AppFolder::ConfigIni(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Login/Servers"));
}

} // namespace

class TstRememberedServers : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void load_data();
    void load();
    void add_data();
    void add();
    void remove_data();
    void remove();
    void dialogList();
    void deleteFromList();
    void deleteIcon_data();
    void deleteIcon();
};

void TstRememberedServers::init()
{
    TestSupport::FreshSite();
    UseOwnAppFolder();
}

void TstRememberedServers::load_data()
{
    // Entries are joined with "$" and split keeping empty parts, so "A$$B" gives A, an empty entry
    // and B. An absent or empty value gives no entries at all, not one empty entry.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("servers");
    QTest::newRow("absent") << QVariant() << QStringList();
    QTest::newRow("empty") << QVariant(QString()) << QStringList();
    QTest::newRow("one") << QVariant(QStringLiteral("10.0.0.1")) << QStringList{"10.0.0.1"};
    QTest::newRow("double separator")
        << QVariant(QStringLiteral("A$$B")) << QStringList{"A", "", "B"};
    QTest::newRow("trailing separator") << QVariant(QStringLiteral("A$")) << QStringList{"A", ""};
}

void TstRememberedServers::load()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, servers);
    // For the absent row nothing is written, so Load sees no key.
    if (stored.isValid())
        Store(stored.toString());
    QCOMPARE(RememberedServers::Load(), servers);
}

void TstRememberedServers::add_data()
{
    // Add appends with "$" and compares case-sensitively, so "a" then "A" keeps both, and a known
    // entry changes nothing. An empty entry is appended once to a non-empty list ("A" becomes
    // "A$") but not again, and with no list nothing is written at all.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QVariant>("after");
    QTest::newRow("first") << QVariant() << "A" << QVariant(QStringLiteral("A"));
    QTest::newRow("new one") << QVariant(QStringLiteral("A")) << "B"
                             << QVariant(QStringLiteral("A$B"));
    QTest::newRow("case differs") << QVariant(QStringLiteral("a")) << "A"
                                  << QVariant(QStringLiteral("a$A"));
    QTest::newRow("known") << QVariant(QStringLiteral("A$B")) << "B"
                           << QVariant(QStringLiteral("A$B"));
    QTest::newRow("empty, list not empty") << QVariant(QStringLiteral("A")) << ""
                                           << QVariant(QStringLiteral("A$"));
    QTest::newRow("empty again") << QVariant(QStringLiteral("A$")) << ""
                                 << QVariant(QStringLiteral("A$"));
    QTest::newRow("empty, no list") << QVariant() << "" << QVariant();
}

void TstRememberedServers::add()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, server);
    QFETCH(QVariant, after);
    if (stored.isValid())
        Store(stored.toString());
    RememberedServers::Add(server);
    QCOMPARE(Stored(), after);
}

void TstRememberedServers::remove_data()
{
    // Removal drops every equal entry, case-sensitively, so removing A from "A$B$A$C" gives "B$C";
    // removing the only entry leaves an empty text.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("after");
    QTest::newRow("every equal one") << "A$B$A$C" << "A" << "B$C";
    QTest::newRow("case differs") << "A$a" << "a" << "A";
    QTest::newRow("unknown") << "A$B" << "X" << "A$B";
    QTest::newRow("the last") << "A" << "A" << "";
}

void TstRememberedServers::remove()
{
    QFETCH(QString, stored);
    QFETCH(QString, server);
    QFETCH(QString, after);
    Store(stored);
    LoginDlg::RemoveServer(server);
    QCOMPARE(Stored().toString(), after);
}

void TstRememberedServers::dialogList()
{
    LoginDlg* dlg = LoginDlg::GetInstance();
    auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("cbxServer"));
    auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("EditIP"));

    // An empty list hides the combo box and shows the plain edit in its place.
    Store(QString());
    dlg->LoadServers();
    QVERIFY(combo->isHidden());
    QVERIFY(!edit->isHidden());
    // What is typed into the plain edit is what the login reads.
    edit->setText(QStringLiteral("127.0.0.5"));
    QCOMPARE(combo->lineEdit()->text(), QStringLiteral("127.0.0.5"));

    Store(QStringLiteral("A$$B"));
    dlg->LoadServers();
    // "A$$B" loads as three items, keeping the empty middle entry.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QString());
    QVERIFY(!combo->isHidden());
    QVERIFY(edit->isHidden());

    // AddServer takes the combo box's edit text and appends it after the stored entries, the empty
    // one included.
    combo->setEditText(QStringLiteral("C"));
    dlg->AddServer();
    QCOMPARE(Stored().toString(), QStringLiteral("A$$B$C"));
}

void TstRememberedServers::deleteFromList()
{
    LoginDlg* dlg = LoginDlg::GetInstance();
    auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("cbxServer"));
    auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("EditIP"));
    Store(QStringLiteral("A$B$A"));
    dlg->LoadServers();

    // An invalid index is ignored, and the list keeps its three rows.
    dlg->OnDeleteItem(QModelIndex());
    QCOMPARE(combo->count(), 3);

    // Every equal entry leaves the file, only the one row leaves the list.
    dlg->OnDeleteItem(combo->model()->index(0, 0));
    QCOMPARE(Stored().toString(), QStringLiteral("B"));
    QCOMPARE(combo->count(), 2);
    dlg->OnDeleteItem(combo->model()->index(1, 0)); // the second "A", already forgotten
    QCOMPARE(Stored().toString(), QStringLiteral("B"));
    // Text left in the plain edit lets the test check that deleting the last entry clears it.
    edit->setText(QStringLiteral("left over"));
    dlg->OnDeleteItem(combo->model()->index(0, 0));
    QCOMPARE(Stored().toString(), QString());
    QCOMPARE(combo->count(), 0);
    // Once the list is empty the dialog switches back to the plain edit, clears it and gives it
    // focus.
    QVERIFY(combo->isHidden());
    QVERIFY(!edit->isHidden());
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(dlg->focusWidget(), edit);
}

void TstRememberedServers::deleteIcon_data()
{
    // Each row gives the item rectangle, a press point in the delegate's coordinates and whether
    // the press should ask for deletion.
    QTest::addColumn<QRect>("row");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("deletes");
    // A row at the top: the icon square starts at (114 - 1 - 14, (24 - 12) / 2).
    const QRect top(0, 0, 114, 25);
    // 114 - 1 - 14 is 99 and (24 - 12) / 2 is 6, so (99, 6) is the icon's top-left corner. (111,
    // 18) is still inside, while x 98 or y 19 fall outside.
    QTest::newRow("icon corner") << top << QPoint(99, 6) << true;
    QTest::newRow("icon far corner") << top << QPoint(111, 18) << true;
    QTest::newRow("left of icon") << top << QPoint(98, 10) << false;
    QTest::newRow("below icon") << top << QPoint(105, 19) << false;
    QTest::newRow("row text") << top << QPoint(20, 10) << false;
    // The third row: the icon moves down with the row.
    const QRect third(0, 50, 114, 25);
    // The third row starts at y 50, so its icon starts at y 56 and (100, 57) hits it, while (100,
    // 7) would hit only the first row's icon.
    QTest::newRow("third row icon") << third << QPoint(100, 57) << true;
    QTest::newRow("third row, first row's icon") << third << QPoint(100, 7) << false;
}

void TstRememberedServers::deleteIcon()
{
    QFETCH(QRect, row);
    QFETCH(QPoint, press);
    QFETCH(bool, deletes);

    LoginCbxDelegate delegate(nullptr);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("10.0.0.1")));
    QStyleOptionViewItem option;
    option.rect = row;
    // The row rectangles above match the delegate's own size hint of 114 x 25.
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(114, 25));

    QSignalSpy spy(&delegate, &LoginCbxDelegate::deleteItem);
    QMouseEvent event(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    delegate.editorEvent(&event, &model, option, model.index(0, 0));
    // Only a press on the icon emits deleteItem, and it carries the pressed item's index.
    QCOMPARE(spy.count(), deletes ? 1 : 0);
    if (deletes)
        QCOMPARE(spy.at(0).at(0).toModelIndex(), model.index(0, 0));
}

} // namespace shell_tst_remembered_servers

OMNILO_TEST_MAIN(shell_tst_remembered_servers::TstRememberedServers)
#include "tst_remembered_servers.moc"
