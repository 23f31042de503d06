/*
 * Fills an operation log with sample entries through OpLogQueue::Write, and returns what that
 * write returns. The demo seed cycles 300 entries through sixteen kinds, spreads them evenly over
 * 20 days, picks a user for each from a fixed list, and turns some into failures. The fixture seed
 * writes six fixed entries from five hours ago up to half an hour ago.
 */
#include "log/op_log_seed.h"

#include "common_util.h"
#include "core/op_log_queue.h"

#include <QSqlDatabase>

#include <array>
#include <string>
#include <vector>

namespace omnilo::svc {

namespace {

struct OpLogSeedKind
{
    int textId;
    int type;
    int module;
    const char* param1;
    const char* param2;
    const char* devName;
};

// One entry of each kind the demo shows; P1 of 45 gets its span when seeded.
const std::array<OpLogSeedKind, 16> kOpLogSeedKinds = {{
    {0, 0, 7, "", "", ""},
    {2, 0, 7, "", "", ""},
    {3, 1, 1, "Lobby Camera", "192.168.1.10", "Lobby Camera"},
    {5, 1, 1, "Gate Camera, east", "192.168.1.40", "Gate Camera, east"},
    {9, 1, 4, "guard", "3", ""},
    {11, 1, 4, "op \"night\"", "2", ""},
    {42, 2, 0, "Lobby Camera", "", "Lobby Camera"},
    {45, 2, 0, "NVR-32 主楼 Camera 1", "", "NVR-32 主楼"},
    {61, 2, 8, "Warehouse PTZ", "3", "Warehouse PTZ"},
    {79, 1, 2, "on", "Lobby Camera", "Lobby Camera"},
    {82, 1, 2, "Night\nshift", "", ""},
    {84, 1, 9, "Wall, main", "", ""},
    {95, 1, 10, "Spot 'A'", "", ""},
    {102, 1, 5, "", "", ""},
    {108, 1, 5, "", "", ""},
    {20, 2, 3, "", "", ""},
}};

const std::array<const char*, 5> kOpLogSeedUsers = {
    {"admin", "operator", "张伟", "guard", "admin"}};

std::string opLogUserFor(int kind, int i)
{
    // The user is chosen by (i * 7 + kind) % 5. For i = 3, whose kind has text id 5, that is 26 %
    // 5 = 1, which gives "operator".
    return kOpLogSeedUsers[static_cast<size_t>((i * 7 + kind) % int(kOpLogSeedUsers.size()))];
}

} // namespace

bool SeedDemoOperationLog(QSqlDatabase& db)
{
    const long long now = CCommonUtil::GetCurTime();
    const int count = 300;
    const long long span = 20LL * 24 * 3600;
    std::vector<OpLogEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const OpLogSeedKind& k = kOpLogSeedKinds[static_cast<size_t>(i) % kOpLogSeedKinds.size()];
        OpLogEntry e;
        // Oldest first, so that the row ids follow the times.
        e.time = now - span + (span * i) / count;
        e.textId = k.textId;
        e.type = k.type;
        e.module = k.module;
        e.user = opLogUserFor(static_cast<int>(k.textId), i);
        e.param1 = k.param1;
        e.param2 = k.param2;
        e.devName = k.devName;
        // Text ids 0 to 2 take their own user as the first parameter.
        if (k.textId <= 2)
            e.param1 = e.user;
        // The span covers the hour before the entry's own time.
        if (k.textId == 45)
            e.param1 += "/s" + std::to_string(e.time - 3600) + "/e" + std::to_string(e.time);
        // Every eleventh fails: a login with a wrong password, the others refused.
        if (i % 11 == 5) {
            if (k.textId == 0) {
                e.textId = 1;
                e.result = 5013;
                e.param2 = "5013";
            } else {
                e.result = i % 2 ? 5070 : -5;
            }
        }
        entries.push_back(std::move(e));
    }
    return OpLogQueue::Write(db, entries);
}

bool SeedFixtureOperationLog(QSqlDatabase& db)
{
    const long long now = CCommonUtil::GetCurTime();
    std::vector<OpLogEntry> entries;
    const auto add = [&](long long ago, int textId, int type, int module, const char* user,
                         const char* p1, const char* p2, int result) {
        OpLogEntry e;
        e.time = now - ago;
        e.textId = textId;
        e.type = type;
        e.module = module;
        e.user = user;
        e.param1 = p1;
        e.param2 = p2;
        e.result = result;
        // Only text ids 3 and 42 have a device name, taken from p1.
        if (textId == 3 || textId == 42)
            e.devName = p1;
        entries.push_back(std::move(e));
    };
    add(5 * 3600, 0, 0, 7, "admin", "admin", "", 0);
    add(4 * 3600, 9, 1, 4, "admin", "op2", "2", 0);
    add(3 * 3600, 0, 0, 7, "mgr1", "mgr1", "", 0);
    add(2 * 3600, 3, 1, 1, "mgr1", "Camera", "127.0.0.2", 5070);
    add(1 * 3600, 0, 0, 7, "op1", "op1", "", 0);
    add(1800, 42, 2, 0, "op1", "Camera", "", 0);
    return OpLogQueue::Write(db, entries);
}

} // namespace omnilo::svc
