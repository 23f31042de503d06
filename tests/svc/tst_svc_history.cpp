// The live play history and the chosen alarm sub types the library keeps for the client.
#include "service_manager.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_svc_history {

using Ids = std::list<long long>;

class TstSvcHistory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void historyKeepsOrderAndFullIds();
    void deleteItemsAndLimit();
    void alarmSubTypesReplaceBothGroups();
    void failuresLeaveListsEmpty();

private:
    CServiceManager* Svc() { return CServiceManager::GetInstance(); }
};

void TstSvcHistory::init()
{
    TestSupport::FreshSite();
}

void TstSvcHistory::historyKeepsOrderAndFullIds()
{
    const long long high = MakeChannelId(7, 9); // above 2^31
    QCOMPARE(Svc()->HisAddHistoryItems({high, 3}), 0);
    QCOMPARE(Svc()->HisAddHistoryItems({5, high, 5}), 0); // a listed channel keeps its place
    Ids history{42};
    QCOMPARE(Svc()->HisGetHistoryList(history), 0);
    QCOMPARE(history, (Ids{high, 3, 5}));

    QCOMPARE(Svc()->HisDelHistoryAllItems(), 0);
    QCOMPARE(Svc()->HisGetHistoryList(history), 0);
    QVERIFY(history.empty());
    // Added back in the order saved, the history reads as before.
    QCOMPARE(Svc()->HisAddHistoryItems({high, 3, 5}), 0);
    QCOMPARE(Svc()->HisGetHistoryList(history), 0);
    QCOMPARE(history, (Ids{high, 3, 5}));
}

void TstSvcHistory::deleteItemsAndLimit()
{
    const long long high = MakeChannelId(7, 9);
    QCOMPARE(Svc()->HisAddHistoryItems({3, high, 5}), 0);
    std::set<long long> gone{high, 99};
    QCOMPARE(Svc()->HisDelHistoryItem(gone), 0);
    Ids history;
    QCOMPARE(Svc()->HisGetHistoryList(history), 0);
    QCOMPARE(history, (Ids{3, 5}));

    // 1,001 channels over the two: the three oldest go; then one more pushes out the next.
    Ids many;
    for (long long i = 1000; i < 2001; ++i)
        many.push_back(i);
    QCOMPARE(Svc()->HisAddHistoryItems(many), 0);
    QCOMPARE(Svc()->HisAddHistoryItems({high, 1500}), 0); // 1500 is listed: it stays put
    QCOMPARE(Svc()->HisGetHistoryList(history), 0);
    QCOMPARE(int(history.size()), CServiceManager::kHistoryLimit);
    QCOMPARE(history.front(), 1002LL);
    QCOMPARE(history.back(), high);
}

void TstSvcHistory::alarmSubTypesReplaceBothGroups()
{
    Ids types{1};
    QCOMPARE(Svc()->GetAlarmType(5005, types), 0);
    QVERIFY(types.empty()); // nothing chosen on a new site

    QCOMPARE(Svc()->InitAlarmSubType({30, 10, 30}, {20}), 0);
    QCOMPARE(Svc()->GetAlarmType(5005, types), 0);
    QCOMPARE(types, (Ids{30, 10, 30}));
    QCOMPARE(Svc()->GetAlarmType(5006, types), 0);
    QCOMPARE(types, Ids{20});

    QCOMPARE(Svc()->InitAlarmSubType({}, {21, 22}), 0);
    QCOMPARE(Svc()->GetAlarmType(5005, types), 0);
    QVERIFY(types.empty());
    QCOMPARE(Svc()->GetAlarmType(5006, types), 0);
    QCOMPARE(types, (Ids{21, 22}));
}

void TstSvcHistory::failuresLeaveListsEmpty()
{
    QCOMPARE(Svc()->HisAddHistoryItems({4}), 0);
    QCOMPARE(Svc()->InitAlarmSubType({4}, {}), 0);
    SvcTest::FailNext("HisGetHistoryList", SVC_ERR_DB_OPERATE);
    SvcTest::FailNext("GetAlarmType", SVC_ERR_DB_OPERATE);
    Ids ids{99};
    QCOMPARE(Svc()->HisGetHistoryList(ids), int(SVC_ERR_DB_OPERATE));
    QVERIFY(ids.empty());
    ids = {99};
    QCOMPARE(Svc()->GetAlarmType(5005, ids), int(SVC_ERR_DB_OPERATE));
    QVERIFY(ids.empty());
}

} // namespace svc_tst_svc_history

OMNILO_TEST_MAIN(svc_tst_svc_history::TstSvcHistory)
#include "tst_svc_history.moc"
