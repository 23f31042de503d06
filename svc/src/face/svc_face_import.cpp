// Members added from an import file: the photo check, and the add of one member or of a run
// of members in one transaction, each with the same checks.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "face/face_rows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRunnable>
#include <QSqlQuery>
#include <QThreadPool>
#include <QVariant>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace omnilo::svc;

namespace {

// Large enough for any camera's picture; a larger one is not decoded at all.
constexpr qint64 kImportPhotoMaxPixels = 64LL * 1000 * 1000;

// Whether the photo decodes as a face photo; its format for its file when it does.
bool importPhotoUsable(const QByteArray& bytes, QString* format = nullptr)
{
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // One reader a photo: every reader made waits for the others while it picks its plugin.
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kImportPhotoMaxPixels)
        return false;
    const QImage image = reader.read();
    if (image.isNull() || image.width() < kFacePhotoMinSide || image.height() < kFacePhotoMinSide)
        return false;
    if (format)
        *format = FacePhotoFormatNamed(reader.format());
    return true;
}

QString importText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// What the import refuses of the member itself, before the store is asked: 0 (and the
// photo's format) or the code.
int memberRefused(const CFaceInfo& member, QString& format)
{
    if (member.strIdNo.empty())
        return SVC_ERR_FACE_EMPTY_ID_NO;
    if (member.strName.empty())
        return SVC_ERR_INVALID_PARAM;
    if (const int refused = CheckFaceMemberTexts(member))
        return refused;
    if (!importPhotoUsable(member.byLibPic, &format))
        return SVC_ERR_IMAGE_OPEN;
    return 0;
}

// The library's member count: read from the store once, then counted on by each import
// while no other change touches the members.
bool memberCount(QSqlQuery& q, Store& store, CountedRows& counted, long long libId, long long& n)
{
    if (counted.key == libId && counted.read.current(store)) {
        n = counted.count;
        return true;
    }
    if (!RunStatement(
            q, QStringLiteral("SELECT COUNT(*) FROM face_member WHERE lib_id = ?"), {libId}) ||
        !q.next())
        return false;
    n = q.value(0).toLongLong();
    counted.key = libId;
    counted.count = n;
    counted.read.taken(store);
    return true;
}

bool runPrepared(QSqlQuery& q, const QVariantList& binds)
{
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    return q.exec();
}

// One member of a run: its result and, once stored, its photo's file.
struct Imported
{
    CFaceInfo* member = nullptr;
    int code = 0;
    QString format;
    QString photo; // written, removed again when the run is rolled back
};

// Checks the members of a run one after the other on an idle pool thread, so that the
// store takes each member while the photos after it are decoded; on the calling thread, at
// once, for one member or when no pool thread is idle. A member's result is read only after
// waitFor() of it.
class CheckAhead
{
public:
    explicit CheckAhead(std::vector<Imported>& run)
        : m_run(run)
        , m_count(int(run.size()))
    {
        m_inline = run.size() < 2 || !QThreadPool::globalInstance()->tryStart(
                                         QRunnable::create([this] { checkAll(); }));
        if (m_inline)
            checkAll();
    }
    // The helper never outlives the run it writes into.
    ~CheckAhead() { waitFor(m_count - 1); }

    bool checkedAlready() const { return m_inline; }
    void waitFor(int i)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [&] { return m_checked > i; });
    }

private:
    void checkAll()
    {
        // Nothing of this object is read after the last notification: the waiter may end it.
        const int count = m_count;
        for (int i = 0; i < count; ++i) {
            Imported& m = m_run[size_t(i)];
            m.code = memberRefused(*m.member, m.format);
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_checked;
            m_done.notify_all();
        }
    }

    std::vector<Imported>& m_run;
    const int m_count;
    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_checked = 0;
    bool m_inline = false;
};

// Adds the members not refused yet in one transaction under the store's lock, each checked
// against the library as the store holds it with the members added before it: 0, with
// each one's result, or the failure of the whole run, which stores none of them.
class ImportRun
{
public:
    ImportRun(SvcCore& core, long long libId, std::vector<Imported>& members, CheckAhead& checks)
        : m_core(core)
        , m_store(core.store())
        , m_libId(libId)
        , m_members(members)
        , m_checks(checks)
    {
    }

    // Called with the store's lock held.
    int run()
    {
        const int rc = InTransaction(m_store, [this](QSqlQuery& q) { return addAll(q); });
        if (rc) {
            for (Imported& m : m_members) {
                if (!m.photo.isEmpty())
                    QFile::remove(m.photo);
                m.photo.clear();
            }
            return rc;
        }
        if (m_counted) {
            CountedRows& counted = m_core.importedMembers();
            counted.key = m_libId;
            counted.count = m_count;
            counted.read.taken(m_store);
        }
        return 0;
    }

private:
    int addAll(QSqlQuery& q)
    {
        if (!RunStatement(
                q, QStringLiteral("SELECT COUNT(*) FROM face_lib WHERE id = ?"), {m_libId}) ||
            !q.next())
            return SVC_ERR_DB_OPERATE;
        const bool known = q.value(0).toLongLong() != 0;
        q.finish();
        for (size_t i = 0; i < m_members.size(); ++i) {
            m_checks.waitFor(int(i));
            Imported& m = m_members[i];
            if (m.code)
                continue;
            if (!known) {
                m.code = SVC_ERR_NOT_FOUND;
                continue;
            }
            if (const int failed = add(q, m))
                return failed;
        }
        return 0;
    }

    // 0 with the member's own result, or a failure that ends the run.
    int add(QSqlQuery& q, Imported& m)
    {
        QSqlQuery& taken = m_store.prepared(
            QStringLiteral("SELECT COUNT(*) FROM face_member WHERE lib_id = ? AND id_no = ?"));
        if (!runPrepared(taken, {m_libId, importText(m.member->strIdNo)}) || !taken.next())
            return SVC_ERR_DB_OPERATE;
        const bool exists = taken.value(0).toLongLong() > 0;
        taken.finish();
        if (exists) {
            m.code = SVC_ERR_FACE_ID_NO_EXISTS;
            return 0;
        }
        if (!m_counted) {
            if (!memberCount(q, m_store, m_core.importedMembers(), m_libId, m_count))
                return SVC_ERR_DB_OPERATE;
            q.finish();
            m_counted = true;
            m_folderMade = QDir().mkpath(FaceLibraryDir(m_libId));
        }
        if (m_count >= kFaceMemberLimit) {
            m.code = SVC_ERR_FACE_MEMBER_LIMIT;
            return 0;
        }
        if (!m_folderMade) {
            m.code = SVC_ERR_IO;
            return 0;
        }
        QSqlQuery& insert = m_store.prepared(QString::fromLatin1(kInsertFaceMemberSql));
        if (!runPrepared(insert, FaceMemberRowValues(m_libId, *m.member, m.format)))
            return SVC_ERR_DB_OPERATE;
        const long long id = insert.lastInsertId().toLongLong();
        insert.finish();
        // The commit comes after every photo is whole, so a failure or a crash before it
        // leaves no member without its photo and no half photo under a member's name.
        const QString path = FacePhotoPath(m_libId, id, m.format);
        QFile photo(path);
        if (!photo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            photo.write(m.member->byLibPic) != m.member->byLibPic.size() || !photo.flush()) {
            photo.close();
            QFile::remove(path);
            if (!RunStatement(q, QStringLiteral("DELETE FROM face_member WHERE id = ?"), {id}))
                return SVC_ERR_DB_OPERATE;
            m.code = SVC_ERR_IO;
            return 0;
        }
        m.photo = path;
        m.member->nId = id;
        ++m_count;
        return 0;
    }

    SvcCore& m_core;
    Store& m_store;
    long long m_libId;
    std::vector<Imported>& m_members;
    CheckAhead& m_checks;
    bool m_counted = false; // the member count was read
    long long m_count = 0;
    bool m_folderMade = false;
};

// The members' results after the checks of each one and the run.
std::vector<Imported>
importMembers(SvcCore& core, long long libId, const std::vector<CFaceInfo*>& members, bool& stored)
{
    std::vector<Imported> run(members.size());
    for (size_t i = 0; i < members.size(); ++i)
        run[i].member = members[i];
    stored = false;
    CheckAhead checks(run);
    if (checks.checkedAlready() &&
        std::none_of(run.begin(), run.end(), [](const Imported& m) { return m.code == 0; }))
        return run;
    Store& store = core.store();
    // Held across the commit, so that the count taken on is the store's.
    QMutexLocker lock(&store.mutex());
    const int failed = ImportRun(core, libId, run, checks).run();
    checks.waitFor(int(run.size()) - 1); // every result is read below
    if (failed) {
        for (Imported& m : run) {
            if (m.code == 0) {
                m.code = failed;
                m.member->nId = 0;
            }
        }
        return run;
    }
    for (const Imported& m : run)
        stored = stored || m.code == 0;
    return run;
}

} // namespace

int CServiceManager::FaceProcessPic(CFaceInfo& member)
{
    SVC_ENTER("FaceProcessPic", member.strName, int(member.byLibPic.size()));
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return importPhotoUsable(member.byLibPic) ? 0 : SVC_ERR_IMAGE_OPEN;
}

int CServiceManager::FaceImport(long long libId, CFaceInfo& member)
{
    SVC_ENTER("FaceImport", libId, member.strName, member.strIdNo);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    bool stored = false;
    const int rc = importMembers(*m_core, libId, {&member}, stored).front().code;
    if (stored)
        RaiseFaceMembersChanged(m_core->dispatcher(), {libId});
    return rc;
}

int CServiceManager::FaceImportList(long long libId,
                                    std::list<CFaceInfo>& members,
                                    std::list<int>& results)
{
    SVC_ENTER("FaceImportList", libId, int(members.size()));
    results.clear();
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    std::vector<CFaceInfo*> each;
    each.reserve(members.size());
    for (CFaceInfo& member : members)
        each.push_back(&member);
    bool stored = false;
    for (const Imported& m : importMembers(*m_core, libId, each, stored))
        results.push_back(m.code);
    if (stored)
        RaiseFaceMembersChanged(m_core->dispatcher(), {libId});
    return 0;
}
