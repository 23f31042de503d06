/*
 * Shows each CLogBean of the page's record list as three columns: time, user and a text built from
 * the template for its text id, filled with its two parameters. Description chooses how to fill
 * that template from the module and from which parameters are present. EntryText wraps the result
 * in a sentence with the user and the result for entry types 1 and 2, while ExportText only fills
 * the parameters. The model keeps a pointer to a list it does not own, so its rows always follow
 * that list, and swaps reported by ModelEx are applied to it.
 */
#include "users/log_model.h"

#include "common/txt_err_code.h"
#include "common/txt_log_str.h"
#include "users/user_info.h"

#include <QDateTime>
#include <QLocale>
#include <QTableView>

namespace {

// The text id whose P1 is split into a name and two times by PlaybackText.
const int kPlaybackTextId = 45;

QString LogText(const std::string& text)
{
    // Passing the size converts every byte of the std::string as UTF-8.
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

} // namespace

LogModel::LogModel(QTableView* view, QList<CLogBean>* records, QObject* parent)
    : ModelEx(view, parent)
    , records(records)
{
    SetCheckable(false);
    InitHeader();
    connect(this, &ModelEx::changePos, this, &LogModel::OnChangePos);
}

void LogModel::InitHeader()
{
    m_headerTexts << HeaderTexts();
}

QStringList LogModel::HeaderTexts()
{
    return {tr("Log Time"), tr("Username"), tr("Log Description")};
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no children, and a null list gives no rows.
    return parent.isValid() || !records ? 0 : records->size();
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    // Rows past the list's end return an empty value, so records->at is only reached with a row in
    // range.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    // Every role other than display is answered by ModelEx.
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CLogBean& log = records->at(index.row());
    switch (index.column()) {
    case 0: return LogText(log.logTime);
    case 1: return LogText(log.logUser);
    case 2: return EntryText(log);
    default: return QVariant();
    }
}

bool LogModel::setData(const QModelIndex& index, const QVariant& /*value*/, int /*role*/)
{
    // Nothing is stored: the value is ignored and the call only reports whether the index belongs
    // to this model.
    return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model() == this;
}

void LogModel::OnChangePos(int a, int b)
{
    // A negative or out-of-range position is ignored, so swapItemsAt only gets rows that exist.
    if (!records || a < 0 || b < 0 || a >= records->size() || b >= records->size())
        return;
    records->swapItemsAt(a, b);
}

QString LogModel::Description(const CLogBean& log)
{
    const QString tmpl = TxtLogStr::GetInstance()->GetLogText(log.logTextId);
    const QString p1 = LogText(log.logParam1);
    const QString p2 = LogText(log.logParam2);
    // For module 4, P2 is read as a level number and shown by its name. P2 "3" fills
    // GetLevelName(3), and a P2 that is not a number fills GetLevelName(0).
    if (log.logModule == 4) {
        bool ok = false;
        const int level = p2.toInt(&ok);
        return TxtLogStr::FillLogText(tmpl, {p1, UserInfo::GetLevelName(ok ? level : 0)});
    }
    if (log.logModule == 5 && !p2.isEmpty())
        return tmpl;
    if (!p2.isEmpty())
        return TxtLogStr::FillLogText(tmpl, {p1, p2});
    // A P2 is checked first, so playback parsing only happens for entries that carry a P1 alone.
    if (!p1.isEmpty() && log.logTextId == kPlaybackTextId)
        return PlaybackText(tmpl, p1);
    if (!p1.isEmpty())
        return TxtLogStr::FillLogText(tmpl, {p1});
    return tmpl;
}

// P1 of a playback is "<name>/s<start>/e<end>", the times in seconds since 1970. The name
// is what stands before the last two parts, so a name with "/" stays whole; a P1 without
// both times fills the name alone.
QString LogModel::PlaybackText(const QString& tmpl, const QString& param)
{
    QStringList parts = param.split(QLatin1Char('/'));
    // With fewer than three parts, for example "cam1/s100", the whole P1 fills the template as the
    // name.
    if (parts.size() < 3)
        return TxtLogStr::FillLogText(tmpl, {param});
    const QString endPart = parts.takeLast();
    const QString startPart = parts.takeLast();
    // mid(1) drops the leading letter of each part, and a part that is not a number gives 0. For
    // "cam/a/s3600/e7200" the name is "cam/a", the start is 3600 and the end is 7200.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(startPart.mid(1).toLongLong());
    const QDateTime end = QDateTime::fromSecsSinceEpoch(endPart.mid(1).toLongLong());
    const QLocale locale = QLocale::system();
    return TxtLogStr::FillLogText(tmpl,
                                  {parts.join(QLatin1Char('/')),
                                   locale.toString(start.date(), QLocale::ShortFormat),
                                   locale.toString(start.time(), QLocale::LongFormat),
                                   locale.toString(end.date(), QLocale::ShortFormat),
                                   locale.toString(end.time(), QLocale::LongFormat)});
}

QString LogModel::EntryText(const CLogBean& log)
{
    const QString description = Description(log);
    // Entries of any type other than 1 and 2 show the description alone.
    if (log.logType != 1 && log.logType != 2)
        return description;
    const QString user = LogText(log.logUser);
    // One pass: a description holding "%1" is never filled again.
    if (log.logResult == 0)
        return TxtLogStr::FillLogText(tr("User %1 %2, operation result: succeeded"),
                                      {user, description});
    // A failed entry adds the error text and its code. For a result of 5 the sentence ends
    // "reason:<text>(5)".
    return TxtLogStr::FillLogText(tr("User %1 %2, operation result: failed, reason:%3(%4)"),
                                  {user, description,
                                   TxtErrCode::GetInstance()->GetErrTextNoStop(log.logResult),
                                   QString::number(log.logResult)});
}

// Unlike Description, there is no module or playback case: P2 present fills both parameters,
// otherwise P1 alone.
QString LogModel::ExportText(const CLogBean& log)
{
    const QString tmpl = TxtLogStr::GetInstance()->GetLogText(log.logTextId);
    const QString p1 = LogText(log.logParam1);
    const QString p2 = LogText(log.logParam2);
    if (!p2.isEmpty())
        return TxtLogStr::FillLogText(tmpl, {p1, p2});
    if (!p1.isEmpty())
        return TxtLogStr::FillLogText(tmpl, {p1});
    return tmpl;
}
