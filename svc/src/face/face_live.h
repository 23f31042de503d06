#pragma once

#include "face/face_feature.h"
#include "face_records.h"

#include <QString>

#include <map>
#include <mutex>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class SmartSubscriptions;
class Store;

// The simulated face cameras: captures timed by a hash of channel and minute, compared with
// the libraries of the camera's monitoring tasks, stored with their picture files under
// <data>/Face/Capture/<yyyyMMdd>/ for 30 days, and reported to the face subscribers.
class FaceLive
{
public:
    // Who a capture shows: a member of a library by id, or a stranger.
    static constexpr long long kStranger = 0;
    static constexpr int kKeepDays = 30;
    // A capture of a member scores at least this against the member's photo: the highest
    // threshold of the demo's tasks, so a watched member is always recognised.
    static constexpr int kLeastOwnSimilarity = 90;

    FaceLive(Store& store, Dispatcher& dispatcher, SmartSubscriptions& subscriptions);

    // Whether the camera captures in that second: every 10 to 30 s while subscribed, every
    // 2 to 5 minutes otherwise.
    static bool CaptureDue(long long channel, qint64 second, bool subscribed);

    // A capture's scene of the channel's camera with the face placed by the hash, its face
    // picture (none for one hash in ten) and its face box.
    static void DrawCapture(long long channel, unsigned hash, const QImage& face,
                            CFaceAlarmLogInfo& record);

    // The demo timer's second: every capture due since the last call (at most a minute
    // back) on the online face cameras, and once an hour the removal of old records.
    void tick(qint64 now);

    // One capture on the channel at the time, of the member or a stranger; the stored pass
    // record's id, or -1 when the channel or the member is unknown or nothing could be stored.
    long long capture(long long channel, int time, long long memberId);

    // The alarm of that id and kind with its pictures and member; 8 when there is none.
    int alarmDetail(long long id, int libType, CFaceAlarmLogInfo& out);

    // Stores the record as given: an alarm (recordType 1) or a pass record (0), with its
    // pictures as files; its new id, or -1.
    long long storeRecord(const CFaceAlarmLogInfo& record, int recordType);

    // For the test controls: the two members' photos scored against each other, and a
    // capture of the member drawn with the seed as the detection draws it, scored against
    // photoOf's photo; -1 where a photo is missing.
    int photoSimilarity(long long memberId, long long otherId);
    int captureSimilarity(long long memberId, unsigned seed, long long photoOf);

    // Forgets the members' features and the timer's last second: the store was replaced.
    void reset();

    // Removes the records older than kKeepDays before now, with their files.
    void prune(qint64 now);

private:
    struct Person
    {
        long long memberId = kStranger;
        long long libId = 0;
        QImage face;
    };
    struct TaskMatch
    {
        long long taskId;
        long long libId;
        int libType;
        int threshold;
    };

    // Stores the pass record and the alarms raised by it in one transaction, with their
    // files, and writes their ids and picture names into them; the pass record's id or -1.
    long long insertRecords(CFaceAlarmLogInfo& record, std::vector<CFaceAlarmLogInfo>& alarms);
    long long pickPerson(long long channel, qint64 second);
    bool drawPerson(long long memberId, unsigned seed, Person& person);
    // The library and picture format of a member with a photo; false without one.
    bool memberPhoto(long long memberId, long long& libId, QString& format);
    FaceFeature memberFeature(long long libId, long long memberId, const QString& format);
    int bestMatch(long long libId, const FaceFeature& feature, long long& memberId);
    std::vector<TaskMatch> runningTasks(long long channel, int time);

    Store& m_store;                     // not owned
    Dispatcher& m_dispatcher;           // not owned
    SmartSubscriptions& m_subscriptions; // not owned

    std::mutex m_mutex; // guards everything below; taken before the store's
    std::map<long long, std::pair<QString, FaceFeature>> m_features; // member -> photo key
    qint64 m_lastTick = 0;
    qint64 m_lastPrune = 0;
};

} // namespace omnilo::svc
