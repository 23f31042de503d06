/*
 * Keeps the face library members in rows with photo files beside them, raises the library's change
 * events, and seeds the demo and fixture contents. A member's photo lives at
 * Face/Library/<lib>/<member>.<format> under the data folder, with the format taken from the
 * pic_format column, so reading, writing and removing all go through FacePhotoPath.
 * InsertFaceMember inserts the row first and then writes the photo under the new id. SeedDemoFaces
 * fills the database in a fixed order: libraries, properties, members, tasks, device capabilities,
 * import sample and history. It stops at the first step that fails.
 */
#include "face/face_rows.h"

#include "face/face_history.h"

#include "core/data_paths.h"
#include "core/dispatcher.h"
#include "face/face_import_sample.h"
#include "face/face_feature.h"
#include "face/face_painter.h"
#include "service_manager.h"
#include "core/store_transaction.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace omnilo::svc {

// ReadFaceMember reads this order: 0 id, 1 lib_id, 2–9 the attributes, 10 pic_name, 11 pic_format,
// and 12–16 prop1 to prop5.
const char kFaceMemberColumns[] =
    "id, lib_id, name, gender, birth, country, province, city, id_type, id_no, pic_name,"
    " pic_format, prop1, prop2, prop3, prop4, prop5";

namespace {

QString faceText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

QVariant propValue(const CFaceInfo& member, int index)
{
    const auto found = member.mapCustomProperty.find(index);
    // A property that is absent becomes a null string QVariant, so its column stores NULL, and
    // ReadFaceMember reads that back as no entry.
    return found == member.mapCustomProperty.end() ? QVariant(QVariant::String)
                                                   : QVariant(faceText(found->second));
}

} // namespace

CFaceInfo ReadFaceMember(const QSqlQuery& q)
{
    CFaceInfo m;
    m.nId = q.value(0).toLongLong();
    const long long libId = q.value(1).toLongLong();
    m.strName = q.value(2).toString().toStdString();
    m.nGender = q.value(3).toInt();
    m.strBirth = q.value(4).toString().toStdString();
    m.strCountry = q.value(5).toString().toStdString();
    m.strProvince = q.value(6).toString().toStdString();
    m.strCity = q.value(7).toString().toStdString();
    m.nIdType = q.value(8).toInt();
    m.strIdNo = q.value(9).toString().toStdString();
    m.strLibPicName = q.value(10).toString().toLocal8Bit().toStdString();
    const QString format = q.value(11).toString();
    for (int i = 1; i <= kFaceCustomPropertyCount; ++i) {
        const QVariant value = q.value(11 + i);
        if (!value.isNull())
            m.mapCustomProperty[i] = value.toString().toStdString();
    }
    // An empty format means no photo file was written. A file that cannot be opened leaves
    // byLibPic empty instead of failing the read.
    if (!format.isEmpty()) {
        QFile photo(FacePhotoPath(libId, m.nId, format));
        if (photo.open(QIODevice::ReadOnly))
            m.byLibPic = photo.readAll();
    }
    return m;
}

QString FaceLibraryDir(long long libId)
{
    return DataDir() + QStringLiteral("Face/Library/%1/").arg(libId);
}

QString FacePhotoPath(long long libId, long long memberId, const QString& format)
{
    return FaceLibraryDir(libId) + QStringLiteral("%1.%2").arg(memberId).arg(format);
}

QString FacePhotoFormat(const QByteArray& bytes)
{
    // No bytes give an empty format, which InsertFaceMember takes to mean "write no file".
    if (bytes.isEmpty())
        return QStringLiteral(""); // the column holds no NULL
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Bytes that Qt cannot identify as an image still get the format "dat", so they are kept as a
    // file.
    return FacePhotoFormatNamed(reader.format());
}

QString FacePhotoFormatNamed(const QByteArray& imageFormat)
{
    if (imageFormat.isEmpty())
        return QStringLiteral("dat");
    // Qt's "jpeg" is stored as "jpg". Other formats keep Qt's name, such as "png".
    return imageFormat == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(imageFormat);
}

bool WriteFacePhoto(long long libId,
                    long long memberId,
                    const QByteArray& bytes,
                    const QString& format)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(FaceLibraryDir(libId)))
        return false;
    QFile file(FacePhotoPath(libId, memberId, format));
    // A short write counts as failure, the same as a file that cannot be opened.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

void RemoveFacePhoto(long long libId, long long memberId, const QString& format)
{
    // An empty format means the member has no file, so nothing is removed.
    if (!format.isEmpty())
        QFile::remove(FacePhotoPath(libId, memberId, format));
}

void RemoveFaceLibraryDir(long long libId)
{
    QDir(FaceLibraryDir(libId)).removeRecursively();
}

namespace {

bool faceTextFits(const std::string& text, int max)
{
    // Rejects texts with an embedded NUL byte. The limit counts UTF-16 units after UTF-8 decoding,
    // not bytes, so a three-byte Chinese character counts as one.
    return text.find('\0') == std::string::npos
           && QString::fromUtf8(text.c_str(), int(text.size())).size() <= max;
}

} // namespace

// Returns SVC_ERR_INVALID_PARAM at the first text that does not fit, or 0. Every entry of
// mapCustomProperty is checked, whatever its index.
int CheckFaceMemberTexts(const CFaceInfo& member)
{
    for (const std::string* text : {&member.strName, &member.strBirth, &member.strCountry,
                                    &member.strProvince, &member.strCity, &member.strIdNo}) {
        if (!faceTextFits(*text, kFaceMemberTextMax))
            return SVC_ERR_INVALID_PARAM;
    }
    for (const auto& value : member.mapCustomProperty) {
        if (!faceTextFits(value.second, kFaceMemberTextMax))
            return SVC_ERR_INVALID_PARAM;
    }
    return 0;
}

bool FaceLibNameFits(const std::string& name)
{
    // An empty name is rejected, as is one longer than kFaceLibNameMax.
    return !name.empty() && faceTextFits(name, kFaceLibNameMax);
}

const char kInsertFaceMemberSql[] =
    "INSERT INTO face_member(lib_id, name, gender, birth, country, province, city, id_type,"
    " id_no, pic_name, pic_format, prop1, prop2, prop3, prop4, prop5)"
    " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

QVariantList FaceMemberRowValues(long long libId, const CFaceInfo& member, const QString& format)
{
    // These 16 values must follow the order of the 16 placeholders in kInsertFaceMemberSql.
    return {libId,
            faceText(member.strName),
            member.nGender,
            faceText(member.strBirth),
            faceText(member.strCountry),
            faceText(member.strProvince),
            faceText(member.strCity),
            member.nIdType,
            faceText(member.strIdNo),
            QString::fromLocal8Bit(member.strLibPicName.c_str()),
            format,
            propValue(member, 1),
            propValue(member, 2),
            propValue(member, 3),
            propValue(member, 4),
            propValue(member, 5)};
}

bool InsertFaceMember(QSqlQuery& q, long long libId, CFaceInfo& member)
{
    // The format is worked out before the insert, so that it is stored in the row that names the
    // photo file.
    const QString format = FacePhotoFormat(member.byLibPic);
    if (!RunStatement(q,
                      QString::fromLatin1(kInsertFaceMemberSql),
                      FaceMemberRowValues(libId, member, format)))
        return false;
    // The new row's id names the photo file, so the photo can only be written after the insert.
    member.nId = q.lastInsertId().toLongLong();
    return format.isEmpty() || WriteFacePhoto(libId, member.nId, member.byLibPic, format);
}

void RaiseFaceLibChanged(Dispatcher& dispatcher, long long libId, long long kind)
{
    // The same event goes to both the library group and the task group, with the library in
    // lParam1 and the kind in lParam2.
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_FACE_LIB_CHANGED;
    event->lParam1 = libId;
    event->lParam2 = kind;
    dispatcher.post(EVT_GROUP_FACE_LIB, event);
    dispatcher.post(EVT_GROUP_FACE_TASK, event);
}

void RaiseFacePropertyChanged(Dispatcher& dispatcher)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_FACE_PROPERTY_CHANGED;
    dispatcher.post(EVT_GROUP_FACE_LIB, event);
}

void RaiseFaceMembersChanged(Dispatcher& dispatcher, const std::list<long long>& libIds)
{
    // An empty list posts no event at all.
    if (libIds.empty())
        return;
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_FACE_MEMBERS_CHANGED;
    event->faceLibIds = libIds;
    // lParam2 repeats the number of libraries listed in faceLibIds.
    event->lParam2 = static_cast<long long>(libIds.size());
    dispatcher.post(EVT_GROUP_FACE_LIB, event);
}

void RaiseFaceTaskChanged(Dispatcher& dispatcher)
{
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_FACE_TASK_CHANGED;
    dispatcher.post(EVT_GROUP_FACE_TASK, event);
}

namespace {

struct PropertySeed
{
    // index is the property's number, 1 to 5, matching the prop1 to prop5 columns. enabled and
    // renamed are stored as given.
    int index;
    const char* name;
    int enabled;
    int renamed;
};

bool seedProperties(QSqlQuery& q, const std::vector<PropertySeed>& props)
{
    for (const PropertySeed& p : props) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO face_property(idx, enabled, name, renamed)"
                                         " VALUES(?, ?, ?, ?)"),
                          {p.index, p.enabled, QString::fromUtf8(p.name), p.renamed}))
            return false;
    }
    return true;
}

bool insertLib(QSqlQuery& q, long long id, int type, const char* name)
{
    return RunStatement(q,
                        QStringLiteral("INSERT INTO face_lib(id, type, name) VALUES(?, ?, ?)"),
                        {id, type, QString::fromUtf8(name)});
}

struct MemberSeed
{
    const char* name;
    int gender;
    const char* birth;
    const char* country;
    const char* province;
    const char* city;
    int idType;
    const char* idNo;
};

// The demo's members are told apart by the simulated recognition: a face drawn too like one
// seeded before scores against it as the same person would, so it is drawn again from
// another seed. Deterministic, so every demo site has the same people.
class DistinctDemoFaces
{
public:
    // The JPEG of the first face from the seed on whose feature scores under kMostAlike
    // against every face taken before; seed becomes the one drawn.
    QByteArray take(unsigned int& seed)
    {
        // Under the 70 that tells others apart, with room for a capture's change of pose.
        const int kMostAlike = 60;
        // Steps past the seeds of the other demo members.
        const unsigned int kSeedStep = 100000;
        // Tries seed, seed+100000, and so on. After attempt 200, which is the 201st face drawn,
        // the face is taken even if it is alike, so the loop always ends. Because seed is passed
        // by reference, the caller names the photo after the seed that was actually drawn.
        for (int attempt = 0;; ++attempt, seed += kSeedStep) {
            QByteArray jpeg = DrawFaceJpeg(seed);
            const FaceFeature feature = featureOf(seed, jpeg);
            const bool distinct =
                std::none_of(m_taken.begin(), m_taken.end(), [&feature](const FaceFeature& t) {
                    return t.similarity(feature) >= kMostAlike;
                });
            if (distinct || attempt == 200) {
                // Every face handed out joins m_taken, even one taken only at the attempt limit,
                // so every later member is compared with it too.
                m_taken.push_back(feature);
                return jpeg;
            }
        }
    }

private:
    // A seed's face is the same at every seeding: its feature is read once a process.
    static FaceFeature featureOf(unsigned int seed, const QByteArray& jpeg)
    {
        // The static cache is shared by all instances and guarded by the mutex. The feature comes
        // from the decoded JPEG, which is the stored photo, not from the drawing before encoding.
        static QMutex mutex;
        static std::unordered_map<unsigned int, FaceFeature> features;
        QMutexLocker lock(&mutex);
        auto it = features.find(seed);
        if (it == features.end())
            it = features.emplace(seed, FaceFeature::Of(QImage::fromData(jpeg, "JPG"))).first;
        return it->second;
    }

    // The features of the faces this instance has handed out, across every library it seeds.
    std::vector<FaceFeature> m_taken;
};

// A member of the demo site: its photo drawn from its seed, its attributes from its number.
CFaceInfo demoMember(const MemberSeed& s, unsigned int seed, int number, DistinctDemoFaces& faces)
{
    CFaceInfo m;
    m.strName = s.name;
    m.nGender = s.gender;
    m.strBirth = s.birth;
    m.strCountry = s.country;
    m.strProvince = s.province;
    m.strCity = s.city;
    m.nIdType = s.idType;
    m.strIdNo = s.idNo;
    m.byLibPic = faces.take(seed);
    // The photo name uses the seed as take left it, after any steps past alike faces.
    m.strLibPicName = QStringLiteral("face_%1.jpg").arg(seed).toLocal8Bit().toStdString();
    // Every third member lacks values; the others have some of the enabled attributes.
    if (number % 3 != 2) {
        m.mapCustomProperty[1] = std::to_string(160 + (number * 7) % 35) + " cm";
        m.mapCustomProperty[2] = number % 2 ? "Sales 销售" : "R&D 研发";
        if (number % 4 == 0)
            m.mapCustomProperty[3] = "京A" + std::to_string(10000 + number * 37);
    }
    return m;
}

bool seedWanted(QSqlQuery& q, long long libId, DistinctDemoFaces& faces)
{
    static const char* const kGiven[] = {
        "Wei", "Fang", "Na", "Min", "Jing", "Lei", "Qiang", "Yan", "Jun", "Tao", "Ming"};
    static const char* const kChinese[] = {"张伟", "王芳", "李娜", "刘洋", "陈静", "杨磊"};
    // Thirty-three members. The first six take the Chinese names, and the rest become "Suspect
    // <given> <i>" with given name i mod 11, for example i=12 gives "Suspect Fang 12". Member 13
    // is born "1973/2/14".
    for (int i = 0; i < 33; ++i) {
        std::string name = i < 6
                               ? std::string(kChinese[i])
                               : std::string("Suspect ") + kGiven[i % 11] + " " + std::to_string(i);
        const std::string idNo = "1101011980" + std::to_string(1000000 + i * 97);
        const std::string birth = std::to_string(1960 + i) + "/" + std::to_string(1 + i % 12) +
                                  "/" + std::to_string(1 + i % 28);
        // The seed holds pointers into name, birth and idNo, which stay valid only until this
        // iteration ends. demoMember copies them before that happens.
        const MemberSeed seed{name.c_str(),
                              i % 3 ? 1 : 0,
                              birth.c_str(),
                              i % 2 ? "中国" : "China",
                              i % 2 ? "北京" : "Guangdong",
                              i % 2 ? "海淀" : "Shenzhen",
                              i % 4,
                              idNo.c_str()};
        // The seeds start at 1000+i, and the member number i picks the properties.
        CFaceInfo m = demoMember(seed, 1000 + unsigned(i), i, faces);
        // Members 6 to 9 carry deliberately odd data. Member 6 stores no photo, because its format
        // is empty. Member 7's bytes get the format "dat" and are still written as a file.
        if (i == 6) { // no photo at all
            m.byLibPic.clear();
            m.strLibPicName.clear();
        } else if (i == 7) { // bytes that are no picture
            m.byLibPic = QByteArrayLiteral("not a picture");
            m.strLibPicName = "broken.jpg";
        } else if (i == 8) {
            m.strBirth = "1980-05-06"; // not the dialog's form
        } else if (i == 9) {
            m.nIdType = 5; // none of the four ID types
        }
        if (!InsertFaceMember(q, libId, m))
            return false;
    }
    return true;
}

// Seeds run from firstSeed upward. The callers use 2000, 3000 and 4000, so the starting seeds do
// not overlap Wanted's 1000–1032, although take may still step a seed by 100000.
bool seedMembers(QSqlQuery& q,
                 long long libId,
                 const std::vector<MemberSeed>& members,
                 unsigned int firstSeed,
                 DistinctDemoFaces& faces)
{
    int number = 0;
    for (const MemberSeed& s : members) {
        CFaceInfo m = demoMember(s, firstSeed + unsigned(number), number, faces);
        ++number;
        if (!InsertFaceMember(q, libId, m))
            return false;
    }
    return true;
}

struct TaskSeed
{
    int id;
    int status;
    int libId;
    int libType;
    const char* name;
    const char* remark;
    int threshold;
    QDate begin;
    QDate end;
    std::vector<long long> channels;
};

int taskSeedTime(const QDate& day, const QTime& time)
{
    // The date and time are read as local time, and the seconds since the epoch are narrowed to
    // int.
    return int(QDateTime(day, time).toSecsSinceEpoch());
}

// Every library but "Wanted" is watched, so the wanted stay editable; each camera in one
// task only.
bool seedDemoTasks(QSqlQuery& q)
{
    // The recorder's channels 0–4 are built with MakeChannelId. Task 1 names channel 1 directly.
    const long long nvr08 = 12; // "NVR-08 Upgrade"
    // Each task gives its id, status, library, library type, name, remark, threshold, first day,
    // last day and channels. Task 5's last day is in 2023, so it has ended. The library ids must
    // match the ones SeedDemoFaces inserts.
    const TaskSeed tasks[] = {
        {1, 1, 3, FACE_LIB_BLACK, "Lobby watch 大堂布控", "Main entrance", 90,
         QDate(2024, 1, 1), QDate(2036, 12, 31), {1}},
        {2, 1, 4, FACE_LIB_WHITE, "Staff entrance 员工通道", "", 80,
         QDate(2024, 1, 1), QDate(2036, 12, 31),
         {MakeChannelId(nvr08, 0), MakeChannelId(nvr08, 1)}},
        {3, 0, 5, FACE_LIB_WHITE, "Visitor desk 访客登记", "Off until the desk opens", 75,
         QDate(2024, 1, 1), QDate(2036, 12, 31), {MakeChannelId(nvr08, 2)}},
        {4, 2, 4, FACE_LIB_WHITE, "Back door 后门", "Stopped by the device", 85,
         QDate(2024, 1, 1), QDate(2036, 12, 31), {MakeChannelId(nvr08, 3)}},
        {5, 1, 2, FACE_LIB_BLACK, "Expo 2023 展会", "Ended", 90, QDate(2023, 3, 1),
         QDate(2023, 3, 5), {MakeChannelId(nvr08, 4)}},
    };
    for (const TaskSeed& t : tasks) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO face_task(id, status, lib_id, lib_type,"
                                         " name, remark, threshold, begin_time, end_time)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {t.id,
                           t.status,
                           t.libId,
                           t.libType,
                           QString::fromUtf8(t.name),
                           QString::fromUtf8(t.remark),
                           t.threshold,
                           taskSeedTime(t.begin, QTime(0, 0)),
                           taskSeedTime(t.end, QTime(23, 59, 59))}))
            return false;
        // Each channel of a task is its own face_task_chn row.
        for (long long chn : t.channels) {
            if (!RunStatement(
                    q,
                    QStringLiteral("INSERT INTO face_task_chn(task_id, chn_id) VALUES(?, ?)"),
                    {t.id, chn}))
                return false;
        }
    }
    return true;
}

// The lobby camera, the upgraded recorder and the cloud camera can run tasks; the
// warehouse camera only sends captures.
bool seedFaceCapabilities(QSqlQuery& q)
{
    // Both updates must succeed. A device id that matches no row changes nothing and still counts
    // as success.
    return RunStatement(q,
                        QStringLiteral("UPDATE device SET face_cap = 4 WHERE id IN (1, 12, 27)"),
                        {}) &&
           RunStatement(q, QStringLiteral("UPDATE device SET face_cap = 8 WHERE id = 10"), {});
}

void clearPhotoFolder()
{
    // Removes every library photo, so that no file from an earlier database sits under an id that
    // the new rows use again.
    QDir(DataDir() + QStringLiteral("Face/Library")).removeRecursively();
}

} // namespace

bool SeedDemoFaces(QSqlDatabase& db)
{
    // The photo folder is cleared before any member is inserted, so the files written next are the
    // only ones.
    clearPhotoFolder();
    QSqlQuery q(db);
    // One DistinctDemoFaces serves every library, so no two demo members in any library look alike
    // to the recognition.
    DistinctDemoFaces faces;
    // The libraries get fixed ids 1–5 because the members, tasks and history below refer to those
    // ids.
    const bool libs = insertLib(q, 1, FACE_LIB_BLACK, "Wanted 通缉") &&
                      insertLib(q, 2, FACE_LIB_BLACK, "Empty") &&
                      insertLib(q, 3, FACE_LIB_BLACK, "Suspects 嫌疑人") &&
                      insertLib(q, 4, FACE_LIB_WHITE, "Staff 员工") &&
                      insertLib(q, 5, FACE_LIB_WHITE, "Visitors 访客");
    // Each step runs only if the ones before it succeeded. The history is seeded last, once
    // members, tasks and capabilities exist, with times counted from the current second.
    return libs &&
           seedProperties(q,
                          {{1, "Height", 1, 1},
                           {2, "Department 部门", 1, 1},
                           {3, "Car", 1, 1},
                           {4, "Attribute4", 0, 0},
                           {5, "Attribute5", 0, 0}}) &&
           seedWanted(q, 1, faces) &&
           seedMembers(q,
                       3,
                       {{"赵敏", 0, "1988/3/14", "中国", "上海", "浦东", 0, "310115198803140021"},
                        {"Marco Rossi", 1, "1975/11/2", "Italy", "Lazio", "Roma", 1, "YA1234567"},
                        {"孙强", 1, "1992/7/30", "中国", "广东", "广州", 2, "440104199207301234"},
                        {"Anna Petrova", 0, "1990/1/9", "Russia", "", "Moscow", 3, "RU-556677"}},
                       2000,
                       faces) &&
           seedMembers(
               q,
               4,
               {{"李娜", 0, "1985/6/1", "中国", "北京", "朝阳", 0, "110105198506010020"},
                {"John Smith", 1, "1979/4/22", "UK", "England", "London", 1, "GB9876543"},
                {"王建国", 1, "1970/10/1", "中国", "北京", "东城", 0, "110101197010010011"},
                {"Maria Garcia", 0, "1994/12/24", "Spain", "Madrid", "Madrid", 2, "ES-DL-4411"},
                {"陈晓明", 1, "1983/2/18", "中国", "江苏", "南京", 0, "320102198302180015"},
                {"Kenji Sato", 1, "1991/8/8", "Japan", "Tokyo", "Shibuya", 1, "TK0098812"}},
               3000,
               faces) &&
           seedMembers(
               q,
               5,
               {{"Visitor 001", 1, "2000/1/1", "China", "Beijing", "Haidian", 3, "V-001"},
                {"访客 002", 0, "1999/5/20", "中国", "天津", "和平", 3, "V-002"},
                {"Visitor 003", 1, "1986/9/15", "China", "Hebei", "Shijiazhuang", 3, "V-003"}},
               4000,
               faces)
           && seedDemoTasks(q) && seedFaceCapabilities(q) &&
           WriteFaceImportSample(DataDir() + QStringLiteral("Face/ImportSample/"))
           && SeedFaceHistory(q, kDemoFaceCaptures, kDemoFaceAlarms,
                              QDateTime::currentSecsSinceEpoch());
}

bool SeedFixtureFaces(QSqlDatabase& db)
{
    clearPhotoFolder();
    QSqlQuery q(db);
    // The fixture gets only five plain property names, enabled for 1–3 and renamed for none, with
    // no libraries or members.
    return seedProperties(q,
                          {{1, "Attribute1", 1, 0},
                           {2, "Attribute2", 1, 0},
                           {3, "Attribute3", 1, 0},
                           {4, "Attribute4", 0, 0},
                           {5, "Attribute5", 0, 0}});
}

} // namespace omnilo::svc
