/*
 * Builds the clauses of the log store's filter text and a few small display values. Each Append
 * method formats one clause, escapes any text value with EscapeText or EscapeLikeText, and passes
 * the clause to AppendClause, which joins clauses with "AND ". Times are first turned into the
 * store's numeric form by StoreTime. Channel icons come from two steps: ChannelIconName picks a
 * picture name by channel type, and TreeIcon builds the online or offline resource path once per
 * thread and name.
 */
#include "common/txt_rc.h"

#include "common_util.h"
#include "device_records.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QWidget>

namespace {

// Clauses carry their own trailing space, so joining needs none: "chn= 3 " then "name = 'a' "
// gives "chn= 3 AND name = 'a' ".
void AppendClause(const QString& clause, QString& filter)
{
    if (!filter.isEmpty())
        filter += QLatin1String("AND ");
    filter += clause;
}

// The local time as the log store compares it.
QString StoreTime(const QDateTime& time)
{
    // The time is formatted as text first because CCommonUtil::AscLocalTime2SysTime takes the
    // local time as a string; the number it returns is written back as decimal text.
    const QString local = time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return QString::number(CCommonUtil::AscLocalTime2SysTime(local.toUtf8().toStdString()));
}

// Built once per picture and shared: a tree asks for one of a few for each of its nodes.
// name is one of the literals below, so its address names it: a tree asks for tens of
// thousands of icons a rebuild.
QString TreeIcon(const char* name, bool online)
{
    // Each thread has its own pair of maps, index 1 for online pictures and 0 for offline ones, so
    // no lock is needed. ("chn_ring", false) builds ":/pic/tree_node/chn_ring_offline.png" on the
    // first call and returns the stored copy after that.
    static thread_local QHash<const char*, QString> built[2];
    QHash<const char*, QString>& paths = built[online ? 1 : 0];
    auto found = paths.constFind(name);
    if (found == paths.constEnd()) {
        found = paths.insert(name, QStringLiteral(":/pic/tree_node/") + QLatin1String(name) +
                                       (online ? QLatin1String(".png")
                                               : QLatin1String("_offline.png")));
    }
    return found.value();
}

const char* VideoIconName(bool cloud, bool ptz)
{
    if (cloud)
        return ptz ? "chn_video_cloudptz" : "chn_video_cloud";
    return ptz ? "chn_video_ptz" : "chn_video";
}

const char* ChannelIconName(const CChannelBean& channel, bool cloud)
{
    switch (channel.chnType) {
    case CHN_VIDEO:
        return VideoIconName(cloud, channel.ptz != 0);
    case CHN_DECODE:
        return "chn_dc";
    case CHN_ALARM_IN:
    case CHN_ALARM_OUT:
        return "chn_switch";
    case CHN_AUDIO:
        // Any nonzero audioKind picks "chn_audio_cam"; zero picks "chn_audio_nvr".
        return channel.audioKind != 0 ? "chn_audio_cam" : "chn_audio_nvr";
    case CHN_ALARM_POINT:
        return "chn_da_point";
    case CHN_DOOR:
        return "chn_da_door";
    case CHN_RING:
        return "chn_ring";
    default:
        // Other types have no picture, and GetChannelIcon turns this null into an empty path.
        return nullptr;
    }
}

} // namespace

TxtRc::TxtRc(QObject* parent)
    : QObject(parent)
{
}

QString TxtRc::EscapeText(const QString& value)
{
    QString escaped = value;
    // Doubles each single quote so the value can stand inside '...': "O'Neil" becomes "O''Neil".
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString TxtRc::EscapeLikeText(const QString& value)
{
    QString escaped = value;
    // Backslashes are escaped first; done later, they would double the backslashes just added
    // before % and _. "5%_a\b" becomes "5\%\_a\\b", and then its quotes are doubled.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return EscapeText(escaped);
}

void TxtRc::AppendIntEqual(const QString& column, int value, QString& filter)
{
    AppendIntCompare(true, column, value, filter);
}

void TxtRc::AppendIntCompare(bool equal, const QString& column, int value, QString& filter)
{
    const QString tmpl = equal ? QStringLiteral("%1= %2 ") : QStringLiteral("%1!= %2 ");
    AppendClause(tmpl.arg(column, QString::number(value)), filter);
}

void TxtRc::AppendLike(const QString& column, const QString& value, QString& filter)
{
    // The two-argument arg fills %1 and %2 in one pass, so "%%2%" puts the value between LIKE
    // wildcards: column name and "ab" give "name LIKE '%ab%' ESCAPE '\'".
    AppendClause(QStringLiteral("%1 LIKE '%%2%' ESCAPE '\\'").arg(column, EscapeLikeText(value)),
                 filter);
}

void TxtRc::AppendTextCompare(bool equal,
                              const QString& column,
                              const QString& value,
                              QString& filter)
{
    const QString tmpl = equal ? QStringLiteral("%1 = '%2' ") : QStringLiteral("%1 != '%2' ");
    AppendClause(tmpl.arg(column, EscapeText(value)), filter);
}

void TxtRc::AppendTimeBetween(const QString& column,
                              const QDateTime& start,
                              const QDateTime& end,
                              QString& filter)
{
    AppendClause(
        QStringLiteral("%1 BETWEEN '%2' AND '%3' ").arg(column, StoreTime(start), StoreTime(end)),
        filter);
}

QString TxtRc::GetRecordTypeText(int type)
{
    switch (type) {
    case 0:
        return tr("Normal");
    case 1:
        return tr("Event");
    case 10:
        return tr("VCA");
    case 18:
        return tr("All");
    default:
        return QString();
    }
}

QString TxtRc::GetRecordSrcText(int src)
{
    switch (src) {
    case 1:
        // Unlike GetRecordTypeText, this looks the text up in the QObject translation context, not
        // TxtRc's. An unknown source gives an empty text.
        return QCoreApplication::translate("QObject", "Center");
    case 2:
        return QCoreApplication::translate("QObject", "Device");
    case 4:
        return QCoreApplication::translate("QObject", "Backup");
    default:
        return QString();
    }
}

QString TxtRc::GetChannelIcon(const CChannelBean& channel, bool cloud)
{
    const char* name = ChannelIconName(channel, cloud);
    return name ? TreeIcon(name, IsOnlineState(channel.state)) : QString();
}

void TxtRc::SetRightState(QWidget* widget, bool hasRight)
{
    widget->setEnabled(hasRight);
    widget->setToolTip(hasRight ? QString() : tr("No Rights"));
}
