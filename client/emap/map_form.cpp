/*
 * Builds the e-map page from its designer form and wires the mode buttons, edit tools and filter
 * boxes to the MapWidget, the relation panel and the map tree. The user's view and edit rights,
 * read on each initPage, decide which mode buttons show and which mode starts; setBtnState can
 * then force a mode when no root map exists. Library events reach Update on another thread, are
 * filtered there and re-emitted through a queued report_event, so OnReportEvent touches the
 * children only on the GUI thread. m_review and m_noRootMap are shared by the mode slots,
 * setBtnState and the panel visibility slot.
 */
#include "map_form.h"
#include "ui_map_form.h"

#include "common/pop_info.h"
#include "emap/map_pic_dlg.h"
#include "emap/map_relation.h"
#include "emap/map_tree_wdt.h"
#include "emap/mapwidget.h"
#include "service_manager.h"
#include "video/widget_form.h"

#include <QButtonGroup>

namespace {
const int kMapRightView = 4;
const int kMapRightEdit = 3;
} // namespace

MapForm::MapForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::MapForm)
    , m_modes(new QButtonGroup(nullptr))
{
    ui->setupUi(this);
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    connectChildren();
    setUpLooks();
    m_modes->setExclusive(true);
    m_modes->addButton(ui->reviewMapBtn);
    m_modes->addButton(ui->editMapBtn);
    // Drops stay off until edit mode is entered with a root map present; editClicked and
    // setBtnState turn them on.
    ui->widget->setAcceptDrops(false);
    // Queued because Update emits report_event on the library's thread, so OnReportEvent runs on
    // the GUI thread.
    connect(this, &MapForm::report_event, this, &MapForm::OnReportEvent, Qt::QueuedConnection);
    initPage();
    // Only the video filter is offered on this page.
    ui->cbAlarm->hide();
    ui->cbDoor->hide();
    // Subscribes to the e-map and device event groups; the destructor detaches with the same list
    // before it deletes the widgets.
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_groups);
}

MapForm::~MapForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_groups);
    delete m_modes;
    delete ui;
}

void MapForm::connectChildren()
{
    MapWidget* view = ui->widget;
    connect(ui->editMapBtn, &QPushButton::clicked, this, &MapForm::editClicked);
    connect(ui->reviewMapBtn, &QPushButton::clicked, this, &MapForm::reviewClicked);
    // QOverload picks the OnFilterMap overload taking a QList<int> reference.
    connect(ui->mapTreeWdt, &MapTreeWdt::filter_map, view, QOverload<QList<int>&>::of(&MapWidget::OnFilterMap));
    connect(ui->mapRelation, &MapRelation::sel_map, view, &MapWidget::goToSelfMap);
    connect(ui->mapRelation, &MapRelation::find_point, view, &MapWidget::FindItem);
    connect(this, &MapForm::find_point, view, &MapWidget::FindItem);
    connect(this, &MapForm::sel_map, view, &MapWidget::goToSelfMap);
    connect(view, &MapWidget::root_map_exist, this, &MapForm::setBtnState);
    connect(view, &MapWidget::openVideo, this, &MapForm::openVideoSlot);
    connect(view, &MapWidget::current_map, ui->mapRelation, &MapRelation::OnSetCurrentMap);
    connect(this, &MapForm::closeAllLiveWdt, view, &MapWidget::closeAllLiveWdtSlot);
    connect(this, &MapForm::close_playback, view, &MapWidget::ClosePlaybackSlot);
    connect(view, &MapWidget::updateCloseAll, this, &MapForm::OnUpdateCloseAllStatus);
    connect(ui->btnAddArea, &QPushButton::clicked, view, &MapWidget::onAddArea);
    connect(ui->btnEdit, &QPushButton::clicked, view, &MapWidget::onEdit);
    connect(ui->btnDel, &QPushButton::clicked, view, &MapWidget::onDel);
    connect(ui->btnSel, &QPushButton::clicked, view, &MapWidget::OnSelect);
    connect(ui->btnClearSel, &QPushButton::clicked, view, &MapWidget::OnClearSel);
    connect(ui->btnClearAlarm, &QPushButton::clicked, view, &MapWidget::OnClearAlarm);
    connect(ui->cbAlarm, QOverload<bool>::of(&CustomCheck::clicked), view, &MapWidget::OnAlarmFilter);
    connect(ui->cbVideo, QOverload<bool>::of(&CustomCheck::clicked), view, &MapWidget::OnVideoFilter);
    connect(ui->cbDoor, QOverload<bool>::of(&CustomCheck::clicked), view, &MapWidget::OnDoorFilter);
    connect(view, &MapWidget::setBtnVisible, this, &MapForm::OnSetBtnVisible);
    connect(view, &MapWidget::setSelChecked, this, &MapForm::OnSelChecked);
    connect(view, &MapWidget::setAlarmCheck, this, &MapForm::OnAlarmCheck);
    connect(view, &MapWidget::setDoorCheck, this, &MapForm::OnDoorCheck);
    connect(view, &MapWidget::setVideoCheck, this, &MapForm::OnVideoCheck);
}

void MapForm::setUpLooks()
{
    const struct
    {
        CustomIconBtn* button;
        const char* normal;
        const char* hover;
    } icons[] = {
        {ui->btnAddArea, ":/pic/button/add_area_normal.png", ":/pic/button/add_area_active.png"},
        {ui->btnEdit, ":/pic/button/edit_normal.png", ":/pic/button/edit_active.png"},
        {ui->btnDel, ":/pic/button/del_normal.png", ":/pic/button/del_active.png"},
        {ui->btnSel, ":/pic/button/sel_normal.png", ":/pic/button/sel_active.png"},
        {ui->btnClearSel, ":/pic/button/close_all_normal.png", ":/pic/button/close_all_active.png"},
        {ui->btnClearAlarm, ":/pic/button/clear_alarm_normal.png", ":/pic/button/clear_alarm_active.png"},
    };
    for (const auto& icon : icons)
        icon.button->SetIcons(QLatin1String(icon.normal), QLatin1String(icon.hover), QString());
    ui->cbVideo->setText(tr("Video"));
    ui->cbAlarm->setText(tr("Alarm Input"));
    ui->cbDoor->setText(tr("Door Access Control"));
    // All three filters start checked; MapWidget can later set them through OnAlarmCheck,
    // OnDoorCheck and OnVideoCheck.
    ui->cbAlarm->setChecked(true);
    ui->cbDoor->setChecked(true);
    ui->cbVideo->setChecked(true);
    ui->btnPicManage->setIcon(QIcon(QStringLiteral(":/pic/minibtn/pic_manage.png")));
    // Style sheet hooks, given after the form connected the slots by name.
    ui->frameMapRightTop->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->reviewMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->editMapBtn->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnPicManage->setObjectName(QStringLiteral("btnStep"));
    ui->mapSplitterRight->setObjectName(QStringLiteral("PanelBackgroud1"));
}

MapWidget* MapForm::mapWidget() const
{
    return ui->widget;
}

MapRelation* MapForm::mapRelation() const
{
    return ui->mapRelation;
}

MapTreeWdt* MapForm::mapTreeWdt() const
{
    return ui->mapTreeWdt;
}

QPushButton* MapForm::reviewMapBtn() const
{
    return ui->reviewMapBtn;
}

QPushButton* MapForm::editMapBtn() const
{
    return ui->editMapBtn;
}

QWidget* MapForm::editPanel() const
{
    return ui->editPanel;
}

QWidget* MapForm::previewPanel() const
{
    return ui->previewPanel;
}

void MapForm::initPage()
{
    // Also reached on EVT_EMAP_LIST_CHANGED, so open live windows are closed and the map cleared
    // before rights are read again.
    emit closeAllLiveWdt();
    ui->widget->ClearMap();
    CServiceManager* svc = CServiceManager::GetInstance();
    // Rights are read on each call. A user with both starts in review mode; with neither, both
    // buttons hide and no mode slot runs.
    const bool view = svc->SessionQueryUserPermission(kMapRightView) != 0;
    const bool edit = svc->SessionQueryUserPermission(kMapRightEdit) != 0;
    ui->reviewMapBtn->setVisible(view);
    ui->editMapBtn->setVisible(edit);
    if (view) {
        ui->reviewMapBtn->setChecked(true);
        reviewClicked();
    } else if (edit) {
        ui->editMapBtn->setChecked(true);
        editClicked();
    }
    // The root map is loaded only after a mode was chosen.
    ui->widget->LoadRootMap();
}

void MapForm::editClicked()
{
    m_review = false;
    ui->widget->setAcceptDrops(true);
    ui->widget->SetReviewMode(false);
    ui->mapRelation->SetReviewMode(false);
    ui->widget->closeAlarmDlg();
    ui->mapTreeWdt->show();
    ui->oPic->show();
    // m_noRootMap starts true, so until setBtnState reports a root map both modes hide the map
    // controls.
    if (m_noRootMap)
        ui->widget->ShowMapControls(false);
}

void MapForm::reviewClicked()
{
    m_review = true;
    ui->widget->setAcceptDrops(false);
    ui->widget->SetReviewMode(true);
    ui->mapRelation->SetReviewMode(true);
    ui->mapTreeWdt->hide();
    ui->oPic->hide();
    if (m_noRootMap)
        ui->widget->ShowMapControls(false);
}

void MapForm::setBtnState(bool rootExists)
{
    // Set before editClicked or reviewClicked below run, as both read it.
    m_noRootMap = !rootExists;
    ui->editMapBtn->setEnabled(rootExists);
    ui->reviewMapBtn->setEnabled(rootExists);
    if (rootExists) {
        // With a root map, drops follow the mode: accepted only outside review mode.
        ui->widget->setAcceptDrops(!m_review);
        ui->mapTreeWdt->SetDragEnabled(true);
        return;
    }
    ui->widget->setAcceptDrops(false);
    ui->mapTreeWdt->SetDragEnabled(false);
    // Without a map, an editor lands where the first map can be added.
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(kMapRightEdit) != 0) {
        ui->editMapBtn->setChecked(true);
        editClicked();
    } else {
        ui->reviewMapBtn->setChecked(true);
        reviewClicked();
    }
}

void MapForm::OnSetBtnVisible(bool visible)
{
    // Only the current mode's panel can show: visible true in review mode shows the preview panel
    // and hides the edit panel.
    ui->previewPanel->setVisible(visible && m_review);
    ui->editPanel->setVisible(visible && !m_review);
}

void MapForm::OnUpdateCloseAllStatus(bool anyOpen)
{
    ui->btnClearSel->setEnabled(anyOpen);
}

void MapForm::OnSelChecked(bool checked)
{
    ui->btnSel->setChecked(checked);
}

void MapForm::OnAlarmCheck(bool checked)
{
    ui->cbAlarm->setChecked(checked);
}

void MapForm::OnDoorCheck(bool checked)
{
    ui->cbDoor->setChecked(checked);
}

void MapForm::OnVideoCheck(bool checked)
{
    ui->cbVideo->setChecked(checked);
}

void MapForm::Update(CEventBean* event)
{
    if (!event)
        return;
    // Runs on the library's thread, so it reads only the event and the atomic m_shown and touches
    // no widget.
    const int type = event->eventType;
    // Device tree changes pass only while the page is shown; showEvent requests the same refreshes
    // when the page appears, covering changes made while hidden.
    const bool passes = type == EVT_EMAP_CHANGED || type == EVT_EMAP_ALARM || type == EVT_EMAP_LIST_CHANGED
                        || (type == EVT_DEVICE_TREE_CHANGED && m_shown.load());
    if (passes)
        emit report_event(type, event->lParam1, event->lParam2);
}

void MapForm::OnReportEvent(int type, qint64 param1, qint64 param2)
{
    switch (type) {
    case EVT_DEVICE_TREE_CHANGED:
        ui->widget->RequestChnRefresh();
        ui->mapRelation->RequestReload();
        break;
    case EVT_EMAP_CHANGED:
        ui->mapRelation->RequestReload();
        // param1 goes through unchanged; param2 becomes a flag, true for any non-zero value.
        ui->widget->ReloadMap(param1, param2 != 0);
        break;
    case EVT_EMAP_ALARM: ui->widget->RequestAlarmRefresh(); break;
    // A changed map list rebuilds the whole page, including the mode chosen from rights.
    case EVT_EMAP_LIST_CHANGED: initPage(); break;
    default: break;
    }
}

void MapForm::openVideoSlot(WidgetForm* window, QPoint p)
{
    if (!window)
        return;
    // Puts the window's corner 30 pixels right of and 20 above the point: (400, 300) gives (430,
    // 280).
    window->move(p.x() + 30, p.y() - 20);
    window->show();
    setTabOrder(window, this);
}

void MapForm::on_btnPicManage_clicked()
{
    // exec blocks until the picture library dialog is closed.
    MapPicDlg dlg(this);
    dlg.exec();
}

bool MapForm::locateChnOnMap(CHN_ID channel)
{
    CEmapPointBean element;
    // A non-zero result means no map element was found for the channel: the user is told and no
    // signal is sent.
    if (CServiceManager::GetInstance()->EmapGetRelatedPoint(channel, element) != 0) {
        PopInfo::Show(1, tr("The channel is not added on any map."));
        return false;
    }
    // sel_map goes first so the element's parent map is shown before find_point asks the view for
    // the element.
    emit sel_map(element.parentId);
    emit find_point(element.id);
    return true;
}

void MapForm::onPageClosed()
{
    emit closeAllLiveWdt();
    emit close_playback();
}

void MapForm::showEvent(QShowEvent* event)
{
    // Set before the refreshes so that device tree events from now on pass Update's filter.
    m_shown = true;
    ui->widget->RequestChnRefresh();
    ui->mapRelation->RequestReload();
    PageForm::showEvent(event);
}

void MapForm::hideEvent(QHideEvent* event)
{
    // Update drops device tree events from here on; the next showEvent refreshes instead.
    m_shown = false;
    PageForm::hideEvent(event);
}
