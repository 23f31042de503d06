/*
 * Seeds the cloud tables with a partner account's devices and the shares between it and the demo
 * account. exec prepares a statement and binds values by position. addPartnerDevice derives the
 * address, register code, model and config from each device's id, type and channel count, and
 * addShare writes one share row. Seeding stops and returns false at the first failing statement,
 * keeping what was written before it.
 */
#include "site/cloud_share_seed.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

namespace {

const char kPartner[] = "partner@omnilo.cloud";
const char kDemo[] = "demo@omnilo.cloud";

struct PartnerDevice
{
    long long id;
    int type;
    const char* name;
    int state;
    int online;
    int channels;
};

bool exec(QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    q.prepare(sql);
    for (const QVariant& v : binds)
        q.addBindValue(v);
    return q.exec();
}

bool addPartnerDevice(QSqlQuery& q, const PartnerDevice& d, int order)
{
    // The last two parts of the address come from the id: the thousands modulo 256, then the id
    // modulo 256. For id 28 they are 0 and 28.
    const QString ip = QStringLiteral("10.42.%1.%2").arg(d.id / 1000 % 256).arg(d.id % 256);
    // The register code is OMP and the id zero-padded to nine digits, so 900001 gives
    // OMP000900001. The model is OM- followed by the type, and the config starts with the channel
    // count.
    return exec(q,
                QStringLiteral("INSERT INTO cloud_own_device(id, account, order_no, name,"
                               " register_code, dev_type, model, device_config, ip, state, online,"
                               " channels) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {d.id, QLatin1String(kPartner), order, QString::fromUtf8(d.name),
                 QStringLiteral("OMP%1").arg(d.id, 9, 10, QLatin1Char('0')), d.type,
                 QStringLiteral("OM-%1").arg(d.type), QStringLiteral("%1CH/H.264").arg(d.channels),
                 ip, d.state, d.online, d.channels});
}

bool addShare(QSqlQuery& q, const char* owner, long long device, const char* to,
              const char* name, const char* permission, long long expiry, const char* description)
{
    return exec(q,
                QStringLiteral("INSERT INTO cloud_share(owner, dev_id, shared_to, device_name,"
                               " permission, expiry, description) VALUES(?, ?, ?, ?, ?, ?, ?)"),
                {QLatin1String(owner), device, QLatin1String(to), QString::fromUtf8(name),
                 QString::fromUtf8(permission), expiry, QString::fromUtf8(description)});
}

} // namespace

bool SeedCloudShares(QSqlDatabase& db, bool demo, long long now)
{
    QSqlQuery q(db);
    if (!demo) {
        // The fixture uses one fixed expiry rather than an offset from now, so its shares do not
        // depend on the seeding time.
        constexpr long long kFar = 2100000000; // 2036
        return addPartnerDevice(q, {900001, 36867, "Partner Cam", 0, 1, 1}, 1)
               && addShare(q, kPartner, 900001, kDemo, "Partner Cam", "Live View", kFar, "")
               && addShare(q, kDemo, 800001, kPartner, "Cloud Cam A", "Playback", kFar,
                           "Fixture");
    }
    // A year in seconds, 31536000. The demo expiries are offsets from now, so they stay the same
    // distance ahead whenever the site is seeded.
    constexpr long long kYear = 365 * 86400;
    // The site's cloud doorbell and its gateway are the partner's.
    const PartnerDevice devices[] = {
        {28, 36871, "Cloud Doorbell", 2005, 0, 1},
        {37, 36867, "Cloud Gateway 云网关", 0, 1, 1},
        {900001, 36867, "Partner Lobby 伙伴大堂", 0, 1, 1},
        {900002, 36867, "Partner Gate", 5095, 1, 1},
        {900003, 36867, "Partner Garage", 2014, 1, 2},
        {900004, 36867, "Partner Roof", 4, 0, 1},
        {900005, 36867, "Partner Store 伙伴仓库", 5023, 1, 1},
    };
    // Order numbers run from 1 in the array's order.
    int order = 0;
    for (const PartnerDevice& d : devices) {
        if (!addPartnerDevice(q, d, ++order))
            return false;
    }
    const struct
    {
        long long id;
        const char* name;
        const char* permission;
        long long expiry;
    } shares[] = {
        {28, "Cloud Doorbell", "Live View", now + 3 * kYear},
        {900001, "Partner Lobby 伙伴大堂", "Live View", now + 5 * kYear},
        {900002, "Partner Gate", "Playback", now + 2 * kYear},
        {900003, "Partner Garage", "Live View", now + 20 * 3600}, // ends within a day
        {900004, "Partner Roof", "Configuration", now + 4 * kYear},
        {900005, "Partner Store 伙伴仓库", "Live View", now + 3 * kYear},
    };
    // Each share here goes from the partner to the demo account with the description Partner.
    // After the loop, the choices of 800004 and 800007 are overwritten and the demo account shares
    // two own devices; the updates change nothing unless those own rows were seeded first.
    for (const auto& s : shares) {
        if (!addShare(q, kPartner, s.id, kDemo, s.name, s.permission, s.expiry, "Partner"))
            return false;
    }
    // Own devices offer the three choices; one offers none, one has empty choices about one.
    return q.exec(QStringLiteral("UPDATE cloud_own_device SET share_permissions = ''"
                                 " WHERE id = 800004"))
           && q.exec(QStringLiteral("UPDATE cloud_own_device SET share_permissions = ';Playback;'"
                                    " WHERE id = 800007"))
           && addShare(q, kDemo, 800001, kPartner, "Lobby Cloud Cam 大堂", "Live View",
                       now + 2 * kYear, "Front desk 前台")
           && addShare(q, kDemo, 800006, "empty@omnilo.cloud", "Office Cloud Cam", "Playback",
                       now + kYear, "");
}

} // namespace omnilo::svc
