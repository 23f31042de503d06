/*
 * Moves the client's configuration records between the store and a one-entry zip archive. For
 * export, each record is read over its defaults, its passwords are blanked and it is serialized;
 * WriteConfigArchive then zips the JSON. Import takes two steps in order. ReadConfigArchive
 * bounds, parses and checks every record. Only its result should go to ApplyConfigArchive, which
 * does not check again: it rebuilds each record over the defaults, restores and seals the local
 * passwords, and writes all rows in one transaction.
 */
#include "core/config_archive.h"

#include "core/config_checks.h"
#include "core/config_record.h"
#include "core/store_transaction.h"
#include "svc_errors.h"
#include "svc_types.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlQuery>

#include <zip.h>

#include <cmath>
#include <limits>
#include <memory>

namespace omnilo::svc {

namespace {

const char kEntryName[] = "config.json";
// ReadConfigArchive refuses any other value, and a missing "format" reads as 0.
constexpr int kFormatVersion = 1;
// The records fill a few kilobytes; anything far larger is not one of ours.
constexpr zip_uint64_t kMaxEntryBytes = 1024 * 1024;
// ApplyConfigArchive walks these ids in this order and writes no archive key that is not listed
// here.
const int kArchivedIds[] = {CFG_VIDEO, CFG_AUDIO,   CFG_SNAPSHOT, CFG_RECORD, CFG_STARTUP,
                            CFG_COMM,  CFG_LOG,     CFG_ALARM,    CFG_SERVICE, CFG_EMAIL,
                            CFG_LANGUAGE};

// Records without passwords take this empty template; the non-template overloads below are chosen
// for the two records that hold them.
template<class Record>
void ClearPasswords(Record&)
{}
void ClearPasswords(CStartupParam& p)
{
    p.password.clear();
    p.cloudPassword.clear();
    p.sysPassword.clear();
}
void ClearPasswords(CEmailParam& p) { p.password.clear(); }

// Copies the locally stored passwords into an imported record, so the blanks an export left never
// overwrite them.
template<class Record>
void KeepPasswords(const Record&, Record&)
{}
void KeepPasswords(const CStartupParam& local, CStartupParam& p)
{
    p.password = local.password;
    p.cloudPassword = local.cloudPassword;
    p.sysPassword = local.sysPassword;
}
void KeepPasswords(const CEmailParam& local, CEmailParam& p) { p.password = local.password; }

template<class Record>
QJsonObject Exported(Store& store, int id, Record defaults = Record())
{
    Record record = defaults;
    ReadConfigRecord(store, id, record, defaults);
    ClearPasswords(record);
    return ToJson(record);
}

// A record's numbers are all ints: a fraction or a number beyond an int is none.
bool IntegerValue(const QJsonValue& value)
{
    const double d = value.toDouble();
    return std::floor(d) == d && d >= double(std::numeric_limits<int>::min())
           && d <= double(std::numeric_limits<int>::max());
}

// Every field must be one the record has, with the type its default has.
bool FieldsFit(const QJsonObject& value, const QJsonObject& defaults)
{
    for (auto it = value.begin(); it != value.end(); ++it) {
        const auto known = defaults.find(it.key());
        if (known == defaults.end() || known->type() != it->type())
            return false;
        if (it->isDouble() && !IntegerValue(*it))
            return false;
    }
    return true;
}

// The fields over the defaults, then the checks of SetSysConfig on the record they make.
template<class Record>
bool RecordFits(int id, const QJsonObject& value, Record defaults = Record())
{
    if (!FieldsFit(value, ToJson(defaults)))
        return false;
    Record record = defaults;
    FromJson(value, record);
    return CheckConfig(id, ToJson(record)) == 0;
}

// An id without a case returns false, which refuses the whole archive. The language record must
// hold exactly one string field, "code", that passes CheckLanguageCode.
bool RecordFits(int id, const QJsonObject& value)
{
    switch (id) {
    case CFG_VIDEO: return RecordFits<CVideoParam>(id, value);
    case CFG_AUDIO: return RecordFits<CAudioParam>(id, value);
    case CFG_SNAPSHOT: return RecordFits(id, value, DefaultSnapshotParam());
    case CFG_RECORD: return RecordFits(id, value, DefaultRecordParam());
    case CFG_STARTUP: return RecordFits<CStartupParam>(id, value);
    case CFG_COMM: return RecordFits<CCommParam>(id, value);
    case CFG_LOG: return RecordFits<CLogParam>(id, value);
    case CFG_ALARM: return RecordFits(id, value, DefaultAlarmParam());
    case CFG_SERVICE: return RecordFits<CServiceParam>(id, value);
    case CFG_EMAIL: return RecordFits<CEmailParam>(id, value);
    case CFG_LANGUAGE:
        return value.size() == 1 && value.value(QStringLiteral("code")).isString()
               && CheckLanguageCode(value.value(QStringLiteral("code")).toString().toStdString())
                      == 0;
    default: return false;
    }
}

// The stored form of an imported record: its fields over the defaults, sealed, with the
// passwords stored here.
template<class Record>
bool Imported(Store& store, int id, const QJsonObject& value, QJsonObject& out,
              Record defaults = Record())
{
    Record local = defaults;
    if (ReadConfigRecord(store, id, local, defaults) != 0)
        return false;
    Record record = defaults;
    FromJson(value, record);
    KeepPasswords(local, record);
    if (!SealPasswords(record))
        return false;
    out = ToJson(record);
    return true;
}

bool Imported(Store& store, int id, const QJsonObject& value, QJsonObject& out)
{
    switch (id) {
    case CFG_VIDEO: return Imported<CVideoParam>(store, id, value, out);
    case CFG_AUDIO: return Imported<CAudioParam>(store, id, value, out);
    case CFG_SNAPSHOT: return Imported(store, id, value, out, DefaultSnapshotParam());
    case CFG_RECORD: return Imported(store, id, value, out, DefaultRecordParam());
    case CFG_STARTUP: return Imported<CStartupParam>(store, id, value, out);
    case CFG_COMM: return Imported<CCommParam>(store, id, value, out);
    case CFG_LOG: return Imported<CLogParam>(store, id, value, out);
    case CFG_ALARM: return Imported(store, id, value, out, DefaultAlarmParam());
    case CFG_SERVICE: return Imported<CServiceParam>(store, id, value, out);
    case CFG_EMAIL: return Imported<CEmailParam>(store, id, value, out);
    case CFG_LANGUAGE: out = value; return true;
    default: return false;
    }
}

struct ZipCloser
{
    // zip_discard drops the handle without writing, so an early return leaves the target
    // untouched.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Refuses a file on disk over the limit before opening it. It then requires libzip's consistency
// check, exactly one entry named config.json and a declared size within the limit, so no larger
// buffer is allocated.
int ReadEntry(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > static_cast<qint64>(kMaxEntryBytes))
        return SVC_ERR_INVALID_PARAM;
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip || zip_get_num_entries(zip.get(), 0) != 1)
        return SVC_ERR_INVALID_PARAM;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip.get(), 0, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
        || !(st.valid & ZIP_STAT_SIZE) || qstrcmp(st.name, kEntryName) != 0
        || st.size > kMaxEntryBytes)
        return SVC_ERR_INVALID_PARAM;
    // Declared after zip, the file is closed before the archive by reverse destruction order.
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(zip.get(), 0, 0));
    if (!file)
        return SVC_ERR_INVALID_PARAM;
    // One byte more than declared shows a size that lies.
    bytes.resize(static_cast<int>(st.size) + 1);
    // zip_fread returns -1 on error, which also differs from the declared size. For a declared 100
    // bytes, a read of 101 shows the entry is longer than stated and refuses it.
    const zip_int64_t n = zip_fread(file.get(), bytes.data(), bytes.size());
    if (n != static_cast<zip_int64_t>(st.size))
        return SVC_ERR_INVALID_PARAM;
    bytes.resize(static_cast<int>(n));
    return 0;
}

} // namespace

// The ten typed records are always present. The language record is added only when the store reads
// and holds one. Keys are the decimal ids.
QJsonObject ConfigArchiveContent(Store& store)
{
    QJsonObject records;
    const auto put = [&records](int id, const QJsonObject& value) {
        records.insert(QString::number(id), value);
    };
    put(CFG_VIDEO, Exported<CVideoParam>(store, CFG_VIDEO));
    put(CFG_AUDIO, Exported<CAudioParam>(store, CFG_AUDIO));
    put(CFG_SNAPSHOT, Exported(store, CFG_SNAPSHOT, DefaultSnapshotParam()));
    put(CFG_RECORD, Exported(store, CFG_RECORD, DefaultRecordParam()));
    put(CFG_STARTUP, Exported<CStartupParam>(store, CFG_STARTUP));
    put(CFG_COMM, Exported<CCommParam>(store, CFG_COMM));
    put(CFG_LOG, Exported<CLogParam>(store, CFG_LOG));
    put(CFG_ALARM, Exported(store, CFG_ALARM, DefaultAlarmParam()));
    put(CFG_SERVICE, Exported<CServiceParam>(store, CFG_SERVICE));
    put(CFG_EMAIL, Exported<CEmailParam>(store, CFG_EMAIL));
    std::optional<QJsonObject> language;
    if (ReadConfig(store, CFG_LANGUAGE, language) == 0 && language)
        put(CFG_LANGUAGE, *language);
    return QJsonObject{{QStringLiteral("format"), kFormatVersion},
                       {QStringLiteral("records"), records}};
}

int WriteConfigArchive(const QString& path, const QJsonObject& content)
{
    // libzip writes into a temporary file beside the target and renames it on close, so a
    // failed write leaves no partial archive.
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!zip)
        return SVC_ERR_IO;
    const QByteArray json = QJsonDocument(content).toJson(QJsonDocument::Indented);
    // With freep 0, libzip does not take the bytes, so json must still be alive when zip_close
    // reads them.
    zip_source_t* source = zip_source_buffer(zip.get(), json.constData(), json.size(), 0);
    if (!source)
        return SVC_ERR_IO;
    if (zip_file_add(zip.get(), kEntryName, source, ZIP_FL_ENC_UTF_8) < 0) {
        // On failure zip_file_add leaves the source with the caller; on success the archive owns
        // it.
        zip_source_free(source);
        return SVC_ERR_IO;
    }
    // zip_close writes the file; when it fails, the handle is still open and the unique_ptr
    // discards it.
    if (zip_close(zip.get()) != 0)
        return SVC_ERR_IO;
    // A successful zip_close has freed the handle, so it must not be discarded again.
    zip.release();
    return 0;
}

// records is assigned only after every record has passed, so a refused archive leaves it as it
// was.
int ReadConfigArchive(const QString& path, QJsonObject& records)
{
    QByteArray bytes;
    if (const int rc = ReadEntry(path, bytes))
        return rc;
    QJsonParseError parsed;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !doc.isObject())
        return SVC_ERR_INVALID_PARAM;
    const QJsonObject content = doc.object();
    if (content.size() != 2 || content.value(QStringLiteral("format")).toInt() != kFormatVersion
        || !content.value(QStringLiteral("records")).isObject())
        return SVC_ERR_INVALID_PARAM;
    const QJsonObject read = content.value(QStringLiteral("records")).toObject();
    for (auto it = read.begin(); it != read.end(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        // The round trip through QString::number refuses keys such as "07" or "+7" that toInt
        // accepts, so each id has one spelling.
        if (!ok || QString::number(id) != it.key() || !it->isObject()
            || !RecordFits(id, it->toObject()))
            return SVC_ERR_INVALID_PARAM;
    }
    records = read;
    return 0;
}

// Every record is converted before anything is written, so a failing conversion returns with the
// store unchanged. Ids the archive lacks keep their stored rows.
int ApplyConfigArchive(Store& store, const QJsonObject& records)
{
    QList<QPair<int, QJsonObject>> rows;
    for (int id : kArchivedIds) {
        const auto it = records.find(QString::number(id));
        if (it == records.end())
            continue;
        QJsonObject stored;
        if (!Imported(store, id, it->toObject(), stored))
            return SVC_ERR_DB_OPERATE;
        rows.append({id, stored});
    }
    return WriteInTransaction(store, [&rows](QSqlQuery& q) {
        for (const auto& row : rows) {
            const QString value =
                QString::fromUtf8(QJsonDocument(row.second).toJson(QJsonDocument::Compact));
            if (!RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO config(id, value) "
                                                "VALUES(?, ?)"),
                              {row.first, value}))
                return false;
        }
        return true;
    });
}

} // namespace omnilo::svc
