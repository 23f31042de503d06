#pragma once

#include <QObject>
#include <QString>

class QDateTime;
class QWidget;
struct CChannelBean;

// Small text operations shared by several pages: the clauses of the log store's
// filter text, recording type and source texts, channel icons and the no-rights state.
// Never instantiated; a QObject only for its translation context.
class TxtRc : public QObject
{
    Q_OBJECT

public:
    // Each appends one clause to filter, with "AND " first when filter is not empty.
    // Text values are escaped for the log store: quotes doubled, and in LIKE clauses
    // "\", "%" and "_" escaped with "\".
    static void AppendIntEqual(const QString& column, int value, QString& filter);
    static void AppendIntCompare(bool equal, const QString& column, int value, QString& filter);
    static void AppendLike(const QString& column, const QString& value, QString& filter);
    static void
    AppendTextCompare(bool equal, const QString& column, const QString& value, QString& filter);
    static void AppendTimeBetween(const QString& column,
                                  const QDateTime& start,
                                  const QDateTime& end,
                                  QString& filter);

    static QString EscapeText(const QString& value);
    static QString EscapeLikeText(const QString& value);

    static QString GetRecordTypeText(int type);
    static QString GetRecordSrcText(int src);
    // Resource path of the channel's icon; empty for a type without one.
    static QString GetChannelIcon(const CChannelBean& channel, bool cloud);
    static void SetRightState(QWidget* widget, bool hasRight);

private:
    explicit TxtRc(QObject* parent = nullptr);
};
