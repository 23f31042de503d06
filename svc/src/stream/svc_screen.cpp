// The screens of pane grids: their panes, layouts and the last state per user.
#include "service_manager.h"

#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "stream/stream_engine.h"
#include "stream/channel_picture.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

using namespace omnilo::svc;

namespace {

// AvSetScreenWnd copies exactly this many handles, so the caller's array must hold at least 64.
const int kScreenPanes = 64;

bool validLayout(int layout)
{
    // A layout counts as valid only within LAYOUT_1 to LAYOUT_64 inclusive.
    return layout >= LAYOUT_1 && layout <= LAYOUT_64;
}

} // namespace

int CServiceManager::AvSetScreenWnd(int screen, const N_HWND* handles)
{
    SVC_ENTER("AvSetScreenWnd", screen);
    if (!handles)
        return SVC_ERR_INVALID_PARAM;
    // The screen number is passed on without a range check.
    m_core->streams().setScreenHandles(screen,
                                       std::vector<N_HWND>(handles, handles + kScreenPanes));
    return 0;
}

int CServiceManager::AvSetLayout(int screen, tagVideoLayout layout)
{
    SVC_ENTER("AvSetLayout", screen, static_cast<int>(layout));
    if (!validLayout(layout))
        return SVC_ERR_INVALID_PARAM;
    m_core->streams().setScreenLayout(screen, layout);
    return 0;
}

int CServiceManager::SetLastScreenState(int screen, tagVideoLayout layout, long long view)
{
    SVC_ENTER("SetLastScreenState", screen, static_cast<int>(layout), view);
    const SessionState session = m_core->session();
    // Status 1 is required. Any other session status is treated as no user logged in.
    if (session.status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (!validLayout(layout))
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    // The store mutex is held while the single statement runs directly on the database.
    QMutexLocker lock(&store.mutex());
    QSqlQuery q(store.db());
    // There is one row per user name and screen; saving again replaces it.
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO screen_state(user_name, screen, layout, view)"
                             " VALUES(?, ?, ?, ?)"));
    q.addBindValue(QString::fromStdString(session.user.userName));
    q.addBindValue(screen);
    q.addBindValue(static_cast<int>(layout));
    q.addBindValue(view);
    return q.exec() ? 0 : SVC_ERR_DB_OPERATE;
}

int CServiceManager::GetLastScreenState(int screen, tagVideoLayout& layout, long long& view)
{
    SVC_ENTER("GetLastScreenState", screen);
    const SessionState session = m_core->session();
    if (session.status != 1)
        return SVC_ERR_USER_OFFLINE;
    // With no stored row, the result is LAYOUT_4 and view 0. If several rows came back, the last
    // one read would win.
    int storedLayout = LAYOUT_4;
    long long storedView = 0;
    const bool ok = SelectRows(
        m_core->store(),
        QStringLiteral("SELECT layout, view FROM screen_state WHERE user_name = ? AND screen = ?"),
        {QString::fromStdString(session.user.userName), screen},
        [&](const QSqlQuery& q) {
            storedLayout = q.value(0).toInt();
            storedView = q.value(1).toLongLong();
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // The stored layout is returned without the range check that applies when saving.
    layout = static_cast<tagVideoLayout>(storedLayout);
    view = storedView;
    return 0;
}

int CServiceManager::GetImageEnhanceInfo(long long channel, CImageEnhanceInfo& info)
{
    SVC_ENTER("GetImageEnhanceInfo", channel);
    // With no row for the channel, info receives a default-constructed CImageEnhanceInfo.
    CImageEnhanceInfo found;
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT brightness, contrast, saturation, sharpness"
                                              " FROM image_enhance WHERE chn_id = ?"),
                               {channel}, [&found](const QSqlQuery& q) {
                                   found.brightness = q.value(0).toInt();
                                   found.contrast = q.value(1).toInt();
                                   found.saturation = q.value(2).toInt();
                                   found.sharpness = q.value(3).toInt();
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    info = found;
    return 0;
}

int CServiceManager::SetImageEnhanceInfo(long long channel, CImageEnhanceInfo& info)
{
    SVC_ENTER("SetImageEnhanceInfo", channel, info.brightness, info.contrast, info.saturation,
              info.sharpness);
    // Each of the four values must lie within 0 to 255; the first one out of range rejects the
    // whole call.
    for (int value : {info.brightness, info.contrast, info.saturation, info.sharpness}) {
        if (value < 0 || value > 255)
            return SVC_ERR_INVALID_PARAM;
    }
    const int rc = WriteInTransaction(m_core->store(), [channel, &info](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO image_enhance(chn_id, brightness, contrast,"
                                 " saturation, sharpness) VALUES(?, ?, ?, ?, ?)"));
        q.addBindValue(channel);
        q.addBindValue(info.brightness);
        q.addBindValue(info.contrast);
        q.addBindValue(info.saturation);
        q.addBindValue(info.sharpness);
        return q.exec();
    });
    // Sessions are refreshed only after the write commits.
    if (rc == 0)
        RefreshPictureSettings(*m_core, channel);
    return rc;
}
