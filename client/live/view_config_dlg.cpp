/*
 * Edits a copy of a view: the constructor builds one ViewConfigPane per ViewRules::kPaneCount
 * slot, wires its bind, select, delete and batch signals back here, and loads the copy into the
 * panes. Every binding change passes through AddResItem or DelResItem, which set or clear the
 * bound mark on the channel or sequence tree and schedule that tree's delayed rebuild, so the
 * marks stay paired with the panes. The selected pane is mirrored into the sequence channel list,
 * and that list's stream, preset and clear signals rewrite the pane's record. OK folds the panes
 * into the view and closes only once the service library stores it.
 */
#include "live/view_config_dlg.h"
#include "ui_view_config_dlg.h"

#include "base/sys_log.h"
#include "common/custom_edit.h"
#include "common/mulit_line_edit.h"
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "live/patrol_panel.h"
#include "live/view_config_pane.h"
#include "live/view_config_panel.h"
#include "live/view_layout.h"
#include "live/view_rules.h"
#include "common/play_select_stream.h"
#include "video/layout_manager.h"
#include "video/res_channel.h"

#include "service_manager.h"

namespace {
const int kViewNameMax = 64;
const int kViewRemarksMax = 128;
const int kViewDlgPermSequences = 12;
const int kViewDlgPermSequenceEdit = 11;
} // namespace

ViewConfigDlg::ViewConfigDlg(CViewBean* view, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ViewConfigDlg)
    , m_layout(nullptr)
    , m_newView(view == nullptr)
{
    ui->setupUi(this);
    ui->oNameEdit->SetEditType(CustomEdit::Text, kViewNameMax, 1);
    ui->oDescEdit->SetLengthRange(kViewRemarksMax, 0);
    ui->oPatrolList->SetEditable(false);

    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnChnTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame_4->setObjectName(QStringLiteral("ScenePanelFrame"));
    ui->btnToAll->setObjectName(QStringLiteral("btnPlayToWall"));
    ui->btnPatrolTitle->setObjectName(QStringLiteral("PanelCtrl"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_3->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));

    CServiceManager* svc = CServiceManager::GetInstance();
    // The sequence tree and its title show only when the session grants kViewDlgPermSequences; its
    // add, edit and delete tools need kViewDlgPermSequenceEdit separately.
    const bool sequences = svc->SessionQueryUserPermission(kViewDlgPermSequences) != 0;
    ui->btnPatrolTitle->setVisible(sequences);
    ui->oPatrol->setVisible(sequences);
    ui->oPatrol->SetToolFrameVisible(svc->SessionQueryUserPermission(kViewDlgPermSequenceEdit) != 0);

    QList<QWidget*> widgets;
    for (int i = 0; i < ViewRules::kPaneCount; ++i) {
        auto* pane = new ViewConfigPane(this);
        pane->SetPaneIndex(i);
        connect(pane, &ViewConfigPane::bind_res, this, &ViewConfigDlg::OnBindRes);
        connect(pane, &ViewConfigPane::sel_pane, this, &ViewConfigDlg::OnSelPane);
        connect(pane, &ViewConfigPane::del_res, this, &ViewConfigDlg::DelResItem);
        connect(pane, &ViewConfigPane::batch_add, this, &ViewConfigDlg::OnDragAdd);
        m_panes.append(pane);
        widgets.append(pane);
    }
    m_layout = new LayoutManager(ui->gridLayout);
    m_layout->SetPanes(widgets);

    connect(ui->oLayoutCtrl, &ViewLayout::OnClickLayout, this, &ViewConfigDlg::OnSetLayout);
    connect(ui->oLayoutCtrl->Popup(), &PlayCtrlLayout::OnClickLayout, this,
            &ViewConfigDlg::OnSetLayout);
    connect(ui->oPatrolList, &PatrolList::change_stream, this, &ViewConfigDlg::OnChangeStream);
    connect(ui->oPatrolList, &PatrolList::change_preset, this, &ViewConfigDlg::OnChangePreset);
    connect(ui->oPatrolList, &PatrolList::delete_all, this, &ViewConfigDlg::OnDeleteAll);
    connect(ui->btnToAll, &QPushButton::clicked, this, &ViewConfigDlg::OnBatchAdd);

    // The caller's record is copied; with no record, m_view stays default and OK adds a view
    // instead of modifying one.
    if (view)
        m_view = *view;
    // Loading registers each stored binding before the trees' delayed rebuilds run, so the trees
    // come up with their bound marks.
    LoadView();
    ui->oChn->DelayRefreshTree();
    ui->oPatrol->DelayResetModel();
}

ViewConfigDlg::~ViewConfigDlg()
{
    delete m_layout;
    delete ui;
}

int ViewConfigDlg::CurrentLayout() const
{
    return m_layout->CurrentLayout();
}

void ViewConfigDlg::LoadView()
{
    ui->oNameEdit->setText(QString::fromUtf8(m_view.name.c_str()));
    ui->oDescEdit->setPlainText(QString::fromUtf8(m_view.remarks.c_str()));
    m_layout->SetLayout(m_view.layout, false);
    // Every pane index is visited: an index missing from the stored map gets a default record,
    // which replaces whatever the pane held.
    for (int i = 0; i < ViewRules::kPaneCount; ++i) {
        CViewRes res;
        const auto found = m_view.panes.find(i);
        if (found != m_view.panes.end()) {
            res = found->second;
            // A device that now has another id still names the channel.
            res.channel = ResolveResChannel(res.channel, res.devKey);
            AddResItem(res);
        }
        m_panes.at(i)->SetViewRes(res);
    }
}

void ViewConfigDlg::AddResItem(CViewRes res)
{
    // A sequence binding marks its sequence id and anything else marks its channel; the tree is
    // rebuilt through its delayed reset rather than at once.
    if (res.resType == ViewRules::kSequenceBinding) {
        ui->oPatrol->AddBindPatrol(res.seqId);
        ui->oPatrol->DelayResetModel();
    } else {
        ui->oChn->AddBindChannel(res.channel);
        ui->oChn->DelayRefreshTree();
    }
}

void ViewConfigDlg::DelResItem(CViewRes res)
{
    // Mirror of AddResItem: it must receive the record the pane held before the change, or the
    // tree keeps the mark for the old resource.
    if (res.resType == ViewRules::kSequenceBinding) {
        ui->oPatrol->RemoveBindPatrol(res.seqId);
        ui->oPatrol->DelayResetModel();
    } else {
        ui->oChn->RemoveBindChannel(res.channel);
        ui->oChn->DelayRefreshTree();
    }
}

void ViewConfigDlg::ShowInList(ViewConfigPane* pane)
{
    CViewRes res = pane->GetViewRes();
    ui->oPatrolList->SetViewRes(pane, res);
}

void ViewConfigDlg::OnSelPane(ViewConfigPane* pane)
{
    // A bound pane selects its resource in the matching tree even when it is already the selected
    // pane.
    if (pane && pane->IsBound()) {
        const CViewRes& res = pane->GetViewRes();
        if (res.resType == ViewRules::kSequenceBinding)
            ui->oPatrol->SelectPatrol(res.seqId);
        else
            ui->oChn->SelectChannel(res.channel);
    }
    // Only a change of selection restyles the panes and reloads the list; a null pane just clears
    // the selection.
    if (pane == m_selected)
        return;
    if (m_selected)
        m_selected->SetSelected(false);
    m_selected = pane;
    if (m_selected) {
        m_selected->SetSelected(true);
        ShowInList(m_selected);
    }
}

void ViewConfigDlg::OnBindRes(ViewConfigPane* pane, CViewRes res)
{
    // Selecting first makes this pane current, so the record handed to the list afterwards belongs
    // to it.
    OnSelPane(pane);
    AddResItem(res);
    ui->oPatrolList->SetViewRes(pane, res);
}

void ViewConfigDlg::FillPanes(const QList<qlonglong>& channels, int stream, int firstPane)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // ViewRules::FillPanes returns (pane index, record) pairs from firstPane, given the visible
    // pane count; the callback supplies each channel's stream count and device key from the
    // service library.
    const auto fills = ViewRules::FillPanes(
        channels, stream, firstPane, m_layout->VisibleCount(), [svc](CHN_ID channel) {
            ViewRules::ChannelFacts facts;
            CChannelBean info;
            // A channel that cannot be read is filled all the same, counted as no stream.
            if (svc->GetChnInfo(channel, info) == 0)
                facts.streamCount = info.streamCount;
            CDeviceBean device;
            if (svc->DevGetElement(channel, device) == 0)
                facts.deviceKey = device.lookupKey;
            return facts;
        });
    for (const auto& fill : fills) {
        ViewConfigPane* pane = m_panes.at(fill.first);
        // A pane that already holds something drops its old mark first, so overwriting keeps the
        // trees' bound marks balanced.
        if (pane->IsBound())
            DelResItem(pane->GetViewRes());
        pane->SetViewRes(fill.second);
        pane->SetBound(true);
        AddResItem(fill.second);
    }
}

void ViewConfigDlg::OnDragAdd(QList<CHN_ID>& channels, int stream, int paneIndex)
{
    // The ticks are cleared afterwards and the drop pane is selected; QList::value gives null for
    // an index without a pane, which just clears the selection.
    FillPanes(QList<qlonglong>(channels.begin(), channels.end()), stream, paneIndex);
    ui->oChn->UncheckAll();
    OnSelPane(m_panes.value(paneIndex));
}

void ViewConfigDlg::OnBatchAdd()
{
    QList<qlonglong> checked;
    // The checks run in this order: checked channels first, then a selected pane, then the stream
    // picker, where a result other than 1 (not accepted) cancels.
    if (!ui->oChn->GetCheckedChannels(checked, true))
        return;
    if (!m_selected) {
        PopInfo::Show(0, tr("Please select a window."));
        return;
    }
    PlaySelectStream picker(nullptr);
    if (picker.exec() != 1)
        return;
    // The fill starts at the selected pane; the list is refreshed afterwards because that pane may
    // have been overwritten.
    FillPanes(checked, picker.getStreamType(), m_selected->GetPaneIndex());
    ui->oChn->UncheckAll();
    ShowInList(m_selected);
}

void ViewConfigDlg::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    // The unsigned cast also rejects negative values: -1 becomes a number far above kMaxLayout.
    if (unsigned(layout) > unsigned(ViewRules::kMaxLayout)) {
        OMNILO_LOG(3, QStringLiteral("Invalid layout [%1]").arg(int(layout)));
        return;
    }
    m_layout->SetLayout(layout, false);
    // A selected pane that the new layout hides gives way to the first pane; for example, pane 5
    // selected under a four-pane layout moves the selection to pane 0.
    if (m_selected && m_selected->GetPaneIndex() >= m_layout->VisibleCount())
        OnSelPane(m_panes.first());
}

void ViewConfigDlg::OnChangeStream(N_LPVOID pane, int stream)
{
    // The pane arrives as an untyped pointer and is cast back; only the stream changes, so the
    // trees' marks are left alone.
    auto* target = static_cast<ViewConfigPane*>(pane);
    if (!target)
        return;
    CViewRes res = target->GetViewRes();
    res.stream = stream;
    target->SetViewRes(res);
}

void ViewConfigDlg::OnChangePreset(N_LPVOID pane, CHN_ID channel, int preset)
{
    auto* target = static_cast<ViewConfigPane*>(pane);
    if (!target)
        return;
    CViewRes res = target->GetViewRes();
    res.channel = channel;
    res.preset = preset;
    target->SetViewRes(res);
}

void ViewConfigDlg::OnDeleteAll(N_LPVOID pane)
{
    if (auto* target = static_cast<ViewConfigPane*>(pane))
        target->SetViewRes(CViewRes());
}

void ViewConfigDlg::on_btnOK_clicked()
{
    const QString name = ui->oNameEdit->text();
    if (name.isEmpty()) {
        PopInfo::Show(0, tr("Please enter the view name."));
        return;
    }
    QList<CViewRes> panes;
    for (const ViewConfigPane* pane : qAsConst(m_panes))
        panes.append(pane->GetViewRes());
    // ViewRules::CollectPanes receives every pane's record together with the current layout's
    // visible count.
    m_view.panes = ViewRules::CollectPanes(panes, m_layout->VisibleCount());
    m_view.name = name.toUtf8().toStdString();
    m_view.remarks = ui->oDescEdit->toPlainText().toUtf8().toStdString();
    m_view.layout = m_layout->CurrentLayout();
    CServiceManager* svc = CServiceManager::GetInstance();
    // m_newView picks add or modify; a nonzero code shows its text and keeps the dialog open, so
    // accept() runs only after a successful store.
    const int rc = m_newView ? svc->ViewAddElement(m_view) : svc->ViewModifyElement(m_view);
    if (rc != 0) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void ViewConfigDlg::on_btnCancel_clicked()
{
    reject();
}
