/*
 * Reads one alarm linkage row, found by source, alarm type and input name, and decodes its cfg
 * text into a CAlarmLinkActCfg.
 */
#include "alarm_link_store.h"

#include "copy_codec.h"
#include "site_rows.h"

#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

bool LoadAlarmLink(Store& store,
                   long long sourceId,
                   int alarmType,
                   const std::string& inputName,
                   CAlarmLinkActCfg& cfg)
{
    QString text;
    bool found = false;
    // A failed query and a missing row both return false before decoding. When several rows match,
    // the last one read is decoded. For a present row, the result is DecodeLinkCfg's.
    if (!SelectRows(store,
                    QStringLiteral("SELECT cfg FROM alarm_link WHERE src_id = ? AND alarm_type = ?"
                                   " AND input_name = ?"),
                    {sourceId, alarmType, QString::fromUtf8(inputName.c_str())},
                    [&](const QSqlQuery& q) {
                        found = true;
                        text = q.value(0).toString();
                    }) ||
        !found)
        return false;
    return DecodeLinkCfg(text, cfg);
}

} // namespace omnilo::svc
