// The custom attribute panel and its dialog on the fixture site (attributes 1 to 3 enabled).
#include "common/txt_err_code.h"
#include "face/face_custom_property.h"
#include "face/face_custom_property_dlg.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "face_fixture.h"
#include "test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <memory>

namespace face_tst_face_custom_property {

using namespace FaceFixture;

namespace {

// findChild returns the panel's first TreeViewEx, whose model is cast to TreeModel.
TreeModel* modelOf(FaceCustomProperty& panel)
{
    return static_cast<TreeModel*>(panel.findChild<TreeViewEx*>()->model());
}

// "name:button ids" of every row.
QStringList rows(FaceCustomProperty& panel)
{
    QStringList out;
    TreeModel* model = modelOf(panel);
    for (int row = 0; row < model->rowCount(); ++row) {
        const TreeItem* item = model->ItemOf(model->index(row, 0));
        QString line = item->bean.name + QLatin1Char(':');
        // Ids are joined with no separator, so "Attribute1:02" means buttons 0 and 2, and
        // "Attribute4:01" buttons 0 and 1.
        for (const TreeItemButton& b : item->Buttons())
            line += QString::number(b.id);
        out << line;
    }
    return out;
}

// The result of FaceGetPropertyInfo is not checked; on failure the CCustomProperty is returned as
// constructed.
CCustomProperty attribute(int index)
{
    CCustomProperty p;
    Svc()->FaceGetPropertyInfo(index, p);
    return p;
}

} // namespace

class TstFaceCustomProperty : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buttonsFollowTheFlagsAfterTheEvent();
    void tooltips();
    void renameKeepsTheFlag();
    void vanishedAttributeOpensNoDialog();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstFaceCustomProperty::init()
{
    FreshLoggedIn();
    m_messages.reset(new MessageProbe);
}

void TstFaceCustomProperty::cleanup()
{
    m_messages.reset();
    // Clears any fault still set by FailNext or FailItem, so it cannot reach the next test.
    SvcTest::ClearFaults();
}

// Enabled attributes show buttons 0 and 2 (Edit, Disable), disabled ones 0 and 1 (Edit, Enable); a
// switch writes the flag at once, the row changes only after the event, and a failed edit shows
// its error and leaves the row.
void TstFaceCustomProperty::buttonsFollowTheFlagsAfterTheEvent()
{
    FaceCustomProperty panel;
    QCOMPARE(
        rows(panel),
        (QStringList{
            "Attribute1:02", "Attribute2:02", "Attribute3:02", "Attribute4:01", "Attribute5:01"}));
    // Row 3 is Attribute4, disabled, so its row offers Enable.
    QModelIndex fourth = modelOf(panel)->index(3, 0);
    panel.on_pushTreeItemButton(FaceCustomProperty::EnableButton, fourth);
    QCOMPARE(attribute(4).bEnable, 1);
    QCOMPARE(rows(panel).at(3), QStringLiteral("Attribute4:01")); // not before the event
    Deliver();
    QCOMPARE(rows(panel).at(3), QStringLiteral("Attribute4:02"));
    QModelIndex first = modelOf(panel)->index(0, 0);
    panel.on_pushTreeItemButton(FaceCustomProperty::DisableButton, first);
    Deliver();
    QCOMPARE(rows(panel).at(0), QStringLiteral("Attribute1:01"));

    // Only the next FaceEditProperty call fails, so the earlier edits are unaffected.
    SvcTest::FailNext("FaceEditProperty", SVC_ERR_DB_OPERATE);
    first = modelOf(panel)->index(0, 0);
    panel.on_pushTreeItemButton(FaceCustomProperty::EnableButton, first);
    Deliver();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    QCOMPARE(rows(panel).at(0), QStringLiteral("Attribute1:01"));
}

void TstFaceCustomProperty::tooltips()
{
    FaceCustomProperty panel;
    const QStringList expected{"Edit", "Enable", "Disable"};
    for (int button = 0; button < 3; ++button) {
        panel.OnMouseOverTreeButton(button);
        QCOMPARE(QToolTip::text(), expected.at(button));
    }
}

// An empty name keeps the dialog open with a type 0 message, but a name of spaces is accepted and
// stored unchanged, and attribute 5 keeps its disabled flag.
void TstFaceCustomProperty::renameKeepsTheFlag()
{
    FaceCustomPropertyDlg dlg(attribute(5), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Custom Attribute"));
    auto* name = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QCOMPARE(name->text(), QStringLiteral("Attribute5"));
    dlg.show();
    name->clear();
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"0: Please enter a name."});
    name->setText(QStringLiteral("  "));
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(attribute(5).strName, std::string("  "));
    QCOMPARE(attribute(5).bEnable, 0);
}

// When reading the attribute fails, Edit shows the error text and FaceEditProperty is never
// called.
void TstFaceCustomProperty::vanishedAttributeOpensNoDialog()
{
    FaceCustomProperty panel;
    SvcTest::FailNext("FaceGetPropertyInfo", SVC_ERR_NOT_FOUND);
    QModelIndex second = modelOf(panel)->index(1, 0);
    panel.on_pushTreeItemButton(FaceCustomProperty::EditButton, second);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_FOUND)});
    QCOMPARE(SvcTest::CountCalls("FaceEditProperty"), 0);
}

} // namespace face_tst_face_custom_property

OMNILO_TEST_MAIN(face_tst_face_custom_property::TstFaceCustomProperty)
#include "tst_face_custom_property.moc"
