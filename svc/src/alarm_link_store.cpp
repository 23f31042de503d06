#include "alarm_link_store.h"

#include "copy_codec.h"
#include "site_rows.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

bool LoadAlarmLink(Store& store, long long sourceId, int alarmType, const std::string& inputName,
                   CAlarmLinkActCfg& cfg)
{
    QString text;
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT cfg FROM alarm_link WHERE src_id = ?"
                                              " AND alarm_type = ? AND input_name = ?"),
                               {sourceId, alarmType, QString::fromUtf8(inputName.c_str())},
                               [&text](const QSqlQuery& q) { text = q.value(0).toString(); });
    return ok && !text.isNull() && DecodeLinkCfg(text, cfg);
}

} // namespace omnilo::svc
