/*
 * Turns the operation log page's ticked conditions into filter text with the TxtRc helpers. It
 * then appends a restriction on the log user column that depends on the logged-in user's level.
 */
#include "users/log_conditions.h"

#include "common/txt_rc.h"

#include <QStringList>

namespace {

const QString kLogUserColumn = QStringLiteral("fl_log_user");

} // namespace

QString LogConditions::Text() const
{
    QString text;
    // Each condition is added only when ticked. The two text conditions also need non-empty text,
    // so a ticked but blank field filters nothing.
    if (typeOn)
        TxtRc::AppendIntEqual(QStringLiteral("fl_log_type"), type, text);
    if (moduleOn)
        TxtRc::AppendIntEqual(QStringLiteral("fl_log_module"), module, text);
    if (userOn && !user.isEmpty())
        TxtRc::AppendLike(kLogUserColumn, user, text);
    if (resultOn)
        TxtRc::AppendIntCompare(succeeded, QStringLiteral("fl_log_result"), 0, text);
    if (devNameOn && !devName.isEmpty())
        TxtRc::AppendLike(QStringLiteral("fl_log_devname"), devName, text);
    if (timeOn)
        TxtRc::AppendTimeBetween(QStringLiteral("fl_log_time"), start, end, text);
    return text;
}

QString LogConditions::WithLevel(const QString& text,
                                 const CUserBean& me,
                                 const std::list<CUserBean>& users)
{
    QString out = text;
    // Level 0 returns the text unchanged.
    if (me.userLevel == 0)
        return out;
    const QString myName = QString::fromStdString(me.userName);
    if (me.userLevel == 2) {
        TxtRc::AppendTextCompare(true, kLogUserColumn, myName, out);
        return out;
    }
    QStringList names;
    bool meListed = false;
    for (const CUserBean& u : users) {
        const bool isMe = u.userName == me.userName;
        if (isMe || u.userLevel == 2) {
            // Each name is escaped and single-quoted: users a and b give fl_log_user IN ('a','b').
            names << QLatin1Char('\'') + TxtRc::EscapeText(QString::fromStdString(u.userName))
                         + QLatin1Char('\'');
            meListed = meListed || isMe;
        }
    }
    if (!meListed)
        names.prepend(QLatin1Char('\'') + TxtRc::EscapeText(myName) + QLatin1Char('\''));
    // AND joins the clause only to existing text. Empty text gets the IN clause alone.
    if (!out.isEmpty())
        out += QStringLiteral("AND ");
    out += kLogUserColumn + QStringLiteral(" IN (") + names.join(QLatin1Char(',')) + QLatin1Char(')');
    return out;
}
