/*
 * Holds the helpers behind a wall pane. They give the stream sent for a live start, pane titles
 * and decoding information texts, the search for where a playback starts, and the mapping between
 * slider positions, speed codes and labels. Each result comes only from the arguments and fixed
 * tables. Inputs of -1 or outside a table give an empty text, -1 or normal speed.
 */
#include "wall/wall_play_rules.h"

#include "common/shared_tables.h"
#include "common/txt_err_code.h"

#include "common_util.h"
#include "play_records.h"

#include <QCoreApplication>
#include <QDateTime>

int WallLiveStream(int layout, int stream, int streamCount)
{
    int sent = CCommonUtil::SwitchStreamId(layout, stream);
    // Example: SwitchStreamId gives 2 but the channel reports 2 streams (0 and 1), so 1 is sent;
    // with streamCount 0, qMax keeps the result at 0.
    if (sent >= streamCount)
        sent = qMax(streamCount - 1, 0);
    return sent;
}

QString WallPaneTitle(const QString& title, int result)
{
    if (result == 0)
        return title;
    return title + QLatin1Char(':') + TxtErrCode::GetInstance()->GetErrTextNoStop(result);
}

QString WallTaskIdText(int taskId)
{
    if (taskId == -1)
        return QString();
    // The unsigned cast prints a negative id as its 32-bit pattern; 255 gives 0x000000FF.
    return QString::asprintf("0x%08X", static_cast<unsigned int>(taskId));
}

QString WallResolutionText(int width, int height)
{
    if (width == -1 || height == -1)
        return QString();
    return QStringLiteral("%1X%2").arg(width).arg(height);
}

QString WallPacketLossText(float rate)
{
    // Truncation means any rate from -1.0 down to just above -2 counts as no value; 2.5 gives
    // "2.50%".
    if (static_cast<int>(rate) == -1)
        return QString();
    return QString::number(rate, 'f', 2) + QLatin1Char('%');
}

QString WallStreamStatusText(int status)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("WallWndInfo", "No Stream"),
        QT_TRANSLATE_NOOP("WallWndInfo", "Established"),
        QT_TRANSLATE_NOOP("WallWndInfo", "Establishing"),
        QT_TRANSLATE_NOOP("WallWndInfo", "ReEstablishing"),
        QT_TRANSLATE_NOOP("WallWndInfo", "Failed"),
        QT_TRANSLATE_NOOP("WallWndInfo", "Insufficient decoding capacity"),
    };
    // The status indexes the table directly; anything outside 0 to 5 gives an empty text.
    if (status < 0 || status >= static_cast<int>(sizeof(texts) / sizeof(texts[0])))
        return QString();
    return QCoreApplication::translate("WallWndInfo", texts[status]);
}

bool WallFindPlayStart(const QMap<RECORD_SRC_E, RECORD_LIST>& records,
                       RECORD_SRC_E source,
                       N_TIME_T t,
                       const QDate& day,
                       N_TIME_T& start)
{
    const auto list = records.constFind(source);
    if (list == records.constEnd())
        return false;
    // Records are scanned in list order, and the first one not ended before t decides. It gives
    // its begin time, or t itself when t lies inside it. Example: t at 10:00 with records 8–9 and
    // 11–12 gives 11:00. If that time falls on another day, the result is false.
    for (const CRecordBean& r : *list) {
        if (r.endTime < t)
            continue;
        const N_TIME_T found = qMax(r.beginTime, t);
        if (QDateTime::fromSecsSinceEpoch(found).date() != day)
            return false;
        start = found;
        return true;
    }
    return false;
}

const std::array<WallSpeed, kWallSpeedCount>& WallSpeedTable()
{
    static const std::array<WallSpeed, kWallSpeedCount> table = {{
        {0, PLAY_SPEED_FAST_BACK_16}, {1, PLAY_SPEED_FAST_BACK_8}, {2, PLAY_SPEED_FAST_BACK_4},
        {3, PLAY_SPEED_BACK_2},  {4, PLAY_SPEED_BACK_1}, {5, PLAY_SPEED_1_4},
        {6, PLAY_SPEED_1_2},     {7, PLAY_SPEED_1},      {8, PLAY_SPEED_2},
        {9, PLAY_SPEED_FAST_4},  {10, PLAY_SPEED_FAST_8}, {11, PLAY_SPEED_FAST_16},
    }};
    return table;
}

int WallSpeedPosition(int code)
{
    for (const WallSpeed& s : WallSpeedTable()) {
        if (s.code == code)
            return s.position;
    }
    return -1;
}

int WallSpeedCode(int position)
{
    if (position < 0 || position >= kWallSpeedCount)
        return PLAY_SPEED_1;
    return WallSpeedTable()[static_cast<size_t>(position)].code;
}

QString WallSpeedLabel(int position)
{
    if (position < 0 || position >= kWallSpeedCount)
        return QString();
    // WallPlaybackSpeedText is indexed by the same position as the speed table, so position 7
    // gives "1x".
    return WallPlaybackSpeedText[position] + QLatin1Char('x');
}
