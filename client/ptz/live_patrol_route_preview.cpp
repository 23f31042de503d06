// The route editor's live pane and its preview of the route on the camera.
#include "ptz/live_patrol_route.h"
#include "ui_live_patrol_route.h"

#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "ptz/table_row_data.h"
#include "service_manager.h"
#include "video/video_play.h"

namespace {

CServiceManager* PreviewSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

// Shows lChnId live in the editor's pane, so the camera's movement can be watched while a route is
// previewed.
void LivePatrolRoute::PlayPreview()
{
    m_pane->PlayLive(lChnId, 0);
}

// Locks every editing control, including the number, name and table, while the camera runs the
// preview; btnPreview is not in the list, so it stays usable to stop the preview.
void LivePatrolRoute::SetEditingDisabled(bool disabled)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->btnAddRoute), static_cast<QWidget*>(ui->btnDelRoute),
                       static_cast<QWidget*>(ui->btnTop), static_cast<QWidget*>(ui->btnUp),
                       static_cast<QWidget*>(ui->btnDown), static_cast<QWidget*>(ui->btnBottom),
                       static_cast<QWidget*>(ui->btnCancel), static_cast<QWidget*>(ui->btnOk),
                       static_cast<QWidget*>(ui->oName), static_cast<QWidget*>(ui->oNumber),
                       static_cast<QWidget*>(ui->tableWidget), static_cast<QWidget*>(ui->btnNewPreset)})
        w->setEnabled(!disabled);
}

// The check state is the inverse of previewing: the button is checked while idle and unchecked
// while it reads Stop Preview.
void LivePatrolRoute::SetPreviewButton(bool previewing)
{
    ui->btnPreview->setChecked(!previewing);
    ui->btnPreview->setText(previewing ? tr("Stop Preview") : tr("Preview"));
}

// A click starts a preview when m_previewing is 0 and stops it otherwise. The number check, the
// route list refresh and the two-preset rule run in both cases; the patrol-idle and
// duplicate-number checks run only on start.
void LivePatrolRoute::on_btnPreview_clicked()
{
    const bool idle = m_previewing == 0;
    SetPreviewButton(!idle); // back to the state it was in until the click succeeds
    if (idle && !CheckPatrolIdle())
        return;
    const int number = ui->oNumber->text().toInt();
    // Only 1 to 15 is accepted; toInt turns empty or non-numeric text into 0, which is rejected.
    if (number < 1 || number > 15) {
        ShowError(tr("Please enter the route number."));
        return;
    }
    if (!RefreshRouteList())
        return;
    // Only a new route may not reuse a listed number; an edit keeps its own.
    if (idle && bEdit == 0)
        for (const CCruiseBean& r : m_routes)
            if (r.m_nId == number) {
                ShowError(tr("The route number already exists. Please try another one."));
                return;
            }
    if (m_rowCount < 2) {
        ShowError(tr("A patrol route must include at least two presets."));
        return;
    }
    if (idle) {
        if (CollectTracks() && OnPreview(m_tracks))
            m_previewing = 1;
        return;
    }
    // The flag is cleared whatever OnStopPreview returns, so the editor counts as idle again.
    m_previewing = 0;
    OnStopPreview();
}

// Stores the route on the camera under the typed number, added for a new route and modified for an
// edit. On success it asks the panel to run it and locks editing. m_routeNumber keeps the number
// so the stop names the same route.
bool LivePatrolRoute::OnPreview(std::list<CTrackBean> points)
{
    m_routeNumber = ui->oNumber->text().toInt();
    CCruiseBean route;
    route.m_nId = static_cast<int>(m_routeNumber);
    route.m_strName = ui->oName->text().toUtf8().toStdString();
    route.m_tracks = points;
    const int rc = bEdit == 0 ? PreviewSvc()->PtzAddCruise(lChnId, route)
                              : PreviewSvc()->PtzModifyCruise(lChnId, route);
    // A failure resets the button to Preview; an edit whose route no longer exists also calls
    // ClosedByMissingRoute.
    if (rc) {
        SetPreviewButton(false);
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        if (rc == SVC_ERR_CRUISE_NOT_EXIST && bEdit != 0)
            ClosedByMissingRoute();
        return false;
    }
    emit lStartCruiseId(static_cast<int>(m_routeNumber));
    SetEditingDisabled(true);
    SetPreviewButton(true);
    return true;
}

// Used only for edits: it disables the number field again after SetEditingDisabled(false) enabled
// it, then restores the route as it was loaded over what the preview stored.
bool LivePatrolRoute::WriteLoadedRouteBack()
{
    ui->oNumber->setEnabled(false);
    if (const int rc = PreviewSvc()->PtzModifyCruise(lChnId, m_loadedRoute)) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(rc));
        if (rc == SVC_ERR_CRUISE_NOT_EXIST)
            ClosedByMissingRoute();
        return false;
    }
    return true;
}

// Stops the camera's run, telling the panel whether the route is new. A new route was stored only
// for the preview, so it is deleted; an edit gets its loaded version written back.
bool LivePatrolRoute::OnStopPreview()
{
    m_routeNumber = ui->oNumber->text().toInt();
    emit lStopCruiseId(static_cast<int>(m_routeNumber), bEdit == 0);
    SetEditingDisabled(false);
    SetPreviewButton(false);
    if (bEdit != 1) {
        emit lDelCruiseId(static_cast<int>(m_routeNumber));
        return true;
    }
    return WriteLoadedRouteBack();
}

// Undoes a running preview like the manual stop but sends no stop command; it does nothing when no
// preview is running.
void LivePatrolRoute::OnStopPreview(int id)
{
    Q_UNUSED(id) // the camera's idle status names no route: the one to remove is our own
    if (m_previewing == 0)
        return;
    m_previewing = 0;
    SetEditingDisabled(false);
    SetPreviewButton(false);
    if (bEdit != 1)
        emit lDelCruiseId(static_cast<int>(m_routeNumber));
    else
        WriteLoadedRouteBack();
}
