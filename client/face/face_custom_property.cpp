/*
 * Shows the library's custom member attributes in a tree. Each row has an edit button and,
 * depending on its current flag, either an enable or a disable button. Edit fetches the attribute
 * again and opens the rename dialog; enable or disable writes the changed flag straight to the
 * library. The tree is never changed by hand: the attribute-changed event from a library thread is
 * copied, recorded in m_pending and queued to the UI thread, where it rebuilds the whole list and
 * is then freed.
 */
#include "face/face_custom_property.h"
#include "ui_face_custom_property.h"

#include "base/svc.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "face/face_custom_property_dlg.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"

#include <QCursor>
#include <QToolTip>

FaceCustomProperty::FaceCustomProperty(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceCustomProperty)
{
    ui->setupUi(this);
    m_model = new TreeModel(ui->treeView, false, false, false, true, 0, nullptr);
    ui->treeView->setModel(m_model);
    Refresh();
    connect(ui->treeView,
            &TreeViewEx::click_left_button,
            this,
            &FaceCustomProperty::on_pushTreeItemButton);
    connect(ui->treeView,
            &TreeViewEx::mouse_over_button,
            this,
            &FaceCustomProperty::OnMouseOverTreeButton);
    // The queued connection below carries CEventBean* between threads, and Qt can only queue a
    // pointer type that is registered as a metatype.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    connect(this,
            &FaceCustomProperty::report_event,
            this,
            &FaceCustomProperty::OnReportEvent,
            Qt::QueuedConnection);
    // Attached last, so an event that arrives at once finds the model and the queued connection
    // already in place.
    Svc()->AttachServiceEvent(this, EVT_GROUP_FACE_LIB);
}

FaceCustomProperty::~FaceCustomProperty()
{
    // Detached before the model and ui are freed, so Update is not entered while the members it
    // leads to are being destroyed.
    Svc()->DetachServiceEvent(this, EVT_GROUP_FACE_LIB);
    delete m_model;
    delete ui;
}

void FaceCustomProperty::Refresh()
{
    m_model->BeginUpdate(false);
    std::list<CCustomProperty> props;
    Svc()->GetAllCustomProperty(props); // the list shows what comes back
    // One stack item is filled anew for every attribute and passed to AddItem on each pass.
    TreeItem node(nullptr);
    for (const CCustomProperty& p : props) {
        CTreeItemBean bean;
        bean.id = static_cast<int>(p.nIndex);
        bean.name = QString::fromUtf8(p.strName.c_str());
        node.SetBean(bean);
        const bool enabled = p.bEnable != 0;
        // The second button follows the current state: an enabled attribute offers Disable (2) and
        // a disabled one offers Enable (1). The hover icons below use the same order.
        node.SetButtons(
            {{EditButton, QStringLiteral(":/pic/button/edit_normal.png")},
             enabled
                 ? TreeItemButton{DisableButton, QStringLiteral(":/pic/button/disable_normal.png")}
                 : TreeItemButton{EnableButton, QStringLiteral(":/pic/button/enable_normal.png")}});
        node.SetHoverIcons({QStringLiteral(":/pic/button/edit_active.png"),
                            enabled ? QStringLiteral(":/pic/button/disable_active.png")
                                    : QStringLiteral(":/pic/button/enable_active.png")});
        m_model->AddItem(&node, nullptr);
    }
    m_model->EndUpdate(false, false);
    m_model->Refresh();
}

void FaceCustomProperty::on_pushTreeItemButton(long button, QModelIndex& index)
{
    const TreeItem* item = m_model->ItemOf(index);
    // Only ids from EditButton 0 to DisableButton 2 are acted on; rows without an item are
    // ignored.
    if (!item || button < EditButton || button > DisableButton)
        return;
    CCustomProperty prop;
    // The attribute is read again from the library by the row's id, so the dialog and the flag
    // change start from the stored name and state. A nonzero code shows its error text and stops
    // here.
    if (const int rc = Svc()->FaceGetPropertyInfo(item->bean.id.toInt(), prop)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    if (button == EditButton) {
        // Modal; the dialog writes the rename itself.
        FaceCustomPropertyDlg dlg(prop, this);
        dlg.exec();
        return;
    }
    // The tree changes when the library reports the change.
    prop.bEnable = button == EnableButton ? 1 : 0;
    // Only bEnable differs from the record just fetched, so the name goes back unchanged.
    if (const int rc = Svc()->FaceEditProperty(prop))
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
}

void FaceCustomProperty::OnMouseOverTreeButton(int button)
{
    if (button == EditButton)
        QToolTip::showText(QCursor::pos(), tr("Edit"));
    else if (button == EnableButton)
        QToolTip::showText(QCursor::pos(), tr("Enable"));
    else if (button == DisableButton)
        QToolTip::showText(QCursor::pos(), tr("Disable"));
}

void FaceCustomProperty::Update(CEventBean* event)
{
    // Other event types are dropped. The heap copy, owned by this widget, outlives this call and
    // is what the queued slot receives.
    if (event && event->eventType == EVT_FACE_PROPERTY_CHANGED) {
        auto* copy = new CEventBean(*event);
        m_pending.Add(copy);
        emit report_event(copy);
    }
}

void FaceCustomProperty::OnReportEvent(CEventBean* event)
{
    // A pointer that m_pending does not give back is neither used nor deleted.
    if (!event || !m_pending.Take(event))
        return;
    // The event's contents are not read; any attribute change rebuilds the full list.
    Refresh();
    delete event;
}
