// The live play history: the channels played live, kept by the library for the client.
#include "service_manager.h"

#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

#include <unordered_set>
#include <vector>

using namespace omnilo::svc;

int CServiceManager::HisGetHistoryList(std::list<long long>& channels)
{
    channels.clear();
    SVC_ENTER("HisGetHistoryList");
    std::list<long long> found;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT chn_id FROM play_history ORDER BY order_no"),
                    {},
                    [&found](const QSqlQuery& q) { found.push_back(q.value(0).toLongLong()); }))
        return SVC_ERR_DB_OPERATE;
    channels.swap(found);
    return 0;
}

int CServiceManager::HisAddHistoryItems(const std::list<long long>& channels)
{
    SVC_ENTER("HisAddHistoryItems", channels.size());
    // A channel counts at its first place in the list; one already in the history keeps
    // its place. Of the new channels only the newest kHistoryLimit can stay, so the older
    // ones are not written at all.
    std::unordered_set<long long> present;
    if (!SelectRows(m_core->store(), QStringLiteral("SELECT chn_id FROM play_history"), {},
                    [&present](const QSqlQuery& q) { present.insert(q.value(0).toLongLong()); }))
        return SVC_ERR_DB_OPERATE;
    std::vector<long long> fresh;
    std::unordered_set<long long> seen;
    for (long long channel : channels) {
        if (!present.count(channel) && seen.insert(channel).second)
            fresh.push_back(channel);
    }
    const size_t skip = fresh.size() > size_t(kHistoryLimit) ? fresh.size() - kHistoryLimit : 0;
    const std::vector<long long> kept(fresh.begin() + long(skip), fresh.end());
    return WriteInTransaction(m_core->store(), [&kept](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT OR IGNORE INTO play_history (chn_id) VALUES (?)"));
        for (long long channel : kept) {
            q.addBindValue(channel);
            if (!q.exec())
                return false;
        }
        // The oldest channels go first once the history is full.
        q.prepare(QStringLiteral("DELETE FROM play_history WHERE order_no NOT IN"
                                 " (SELECT order_no FROM play_history ORDER BY order_no DESC"
                                 " LIMIT ?)"));
        q.addBindValue(kHistoryLimit);
        return q.exec();
    });
}

int CServiceManager::HisDelHistoryItem(std::set<long long>& channels)
{
    SVC_ENTER("HisDelHistoryItem", channels.size());
    return WriteInTransaction(m_core->store(), [&channels](QSqlQuery& q) {
        for (long long channel : channels) {
            q.prepare(QStringLiteral("DELETE FROM play_history WHERE chn_id = ?"));
            q.addBindValue(channel);
            if (!q.exec())
                return false;
        }
        return true;
    });
}

int CServiceManager::HisDelHistoryAllItems()
{
    SVC_ENTER("HisDelHistoryAllItems");
    return WriteInTransaction(m_core->store(), [](QSqlQuery& q) {
        return q.exec(QStringLiteral("DELETE FROM play_history"));
    });
}
