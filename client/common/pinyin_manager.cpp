#include "common/pinyin_manager.h"

#include "base/sys_log.h"

#include "common_util.h"

#include <QByteArrayList>
#include <QByteArrayMatcher>
#include <QFile>

#include <future>
#include <mutex>

namespace {

const char kReadingsFile[] = "res/Unihan_Readings.txt";
const char kMandarinTag[] = "kMandarin";

// Toned vowels and the plain letter each folds to.
const struct
{
    ushort toned;
    ushort plain;
} kToneFolding[] = {
    {0x0101, 'a'},    {0x00E1, 'a'},    {0x01CE, 'a'},    {0x00E0, 'a'},
    {0x014D, 'o'},    {0x00F3, 'o'},    {0x01D2, 'o'},    {0x00F2, 'o'},
    {0x0113, 'e'},    {0x00E9, 'e'},    {0x011B, 'e'},    {0x00E8, 'e'},
    {0x012B, 'i'},    {0x00ED, 'i'},    {0x01D0, 'i'},    {0x00EC, 'i'},
    {0x016B, 'u'},    {0x00FA, 'u'},    {0x01D4, 'u'},    {0x00F9, 'u'},
    {0x01D6, 0x00FC}, {0x01D8, 0x00FC}, {0x01DA, 0x00FC}, {0x01DC, 0x00FC},
};

QString foldTones(QString reading)
{
    for (const auto& f : kToneFolding)
        reading.replace(QChar(f.toned), QChar(f.plain));
    return reading;
}

// One-character strings for ASCII, shared by every token of a plain letter, digit or sign,
// so that converting a Latin name allocates no strings.
QString plainText(QChar c)
{
    static const QVector<QString> ascii = [] {
        QVector<QString> texts(128);
        for (int i = 0; i < 128; ++i)
            texts[i] = QString(QChar(i));
        return texts;
    }();
    return c.unicode() < 128 ? ascii.at(c.unicode()) : QString(c);
}

int compareTexts(const QString& a, const QString& b)
{
    if (a.constData() == b.constData() && a.size() == b.size())
        return 0; // one shared reading or character
    if (b < a)
        return 1;
    if (a < b)
        return -1;
    return 0;
}

int compareLengths(int a, int b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// One entry line: the last "U+" field gives the code, the last other field the reading.
// The line end is dropped first; it would follow every reading alike and change no order.
void parseEntry(QByteArray line, uint& code, QString& reading)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    code = 0;
    reading.clear();
    const QByteArrayList fields = line.split('\t');
    for (const QByteArray& field : fields) {
        if (field.startsWith("U+")) {
            bool ok = false;
            code = field.mid(2).toUInt(&ok, 16);
            if (!ok)
                code = 0;
        } else if (field != kMandarinTag) {
            const int nul = field.indexOf('\0');
            reading = QString::fromUtf8(nul < 0 ? field : field.left(nul));
        }
    }
}

} // namespace

namespace {

QString pinyinReadingsPath()
{
    return QString::fromStdString(CCommonUtil::GetModulePath()) + QLatin1String(kReadingsFile);
}

// The table being read at start-up, taken by the manager when it is built.
std::mutex& pinyinPreloadMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::future<QVector<QString>>& pinyinPreloaded()
{
    static std::future<QVector<QString>> table;
    return table;
}

} // namespace

void PinyinManager::PreloadReadings()
{
    static bool started = false;
    std::lock_guard<std::mutex> lock(pinyinPreloadMutex());
    if (started)
        return;
    started = true;
    const QString path = pinyinReadingsPath();
    pinyinPreloaded() = std::async(std::launch::async, [path] {
        bool ok = false;
        return readTable(path, ok);
    });
}

PinyinManager* PinyinManager::GetInstance()
{
    static PinyinManager* instance = new PinyinManager; // lives for the process
    return instance;
}

PinyinManager::PinyinManager()
{
    {
        std::lock_guard<std::mutex> lock(pinyinPreloadMutex());
        if (pinyinPreloaded().valid()) {
            m_readings = pinyinPreloaded().get();
            ++m_readingsLoaded;
            if (m_readings.isEmpty())
                OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(pinyinReadingsPath()));
            return;
        }
    }
    LoadReadings(pinyinReadingsPath());
}

PinyinManager::Table PinyinManager::readTable(const QString& path, bool& ok)
{
    Table table;
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    if (!ok)
        return table;
    table.resize(0x10000);
    // Read whole and walked from one reading to the next: most of its lines are of other
    // fields, and a read line by line costs a buffer each.
    const QByteArray text = file.readAll();
    const QByteArrayMatcher mandarin(kMandarinTag);
    uint code = 0;
    QString reading;
    for (int tag = mandarin.indexIn(text); tag >= 0;) {
        const int start = text.lastIndexOf('\n', tag) + 1;
        int end = text.indexOf('\n', tag);
        if (end < 0)
            end = text.size();
        if (text.at(start) != '#') {
            parseEntry(text.mid(start, end - start), code, reading);
            // The file is sorted by code point: the first supplementary character ends the plane.
            if (code > 0xFFFF)
                break;
            table[int(code)] = foldTones(reading);
        }
        tag = mandarin.indexIn(text, end);
    }
    return table;
}

bool PinyinManager::LoadReadings(const QString& path)
{
    m_cache.clear();
    m_keys.clear();
    ++m_readingsLoaded;
    bool ok = false;
    m_readings = readTable(path, ok);
    if (!ok)
        OMNILO_LOG(4, QStringLiteral("Open file [%1] failed").arg(path));
    return ok;
}

void PinyinManager::ToPinyin(const QString& text, QList<PinyinToken>& out)
{
    const auto cached = m_cache.constFind(text);
    if (cached != m_cache.constEnd()) {
        out = cached.value();
        return;
    }
    const QString key = text.toLower();
    out.clear();
    out.reserve(key.size());
    for (const QChar c : key) {
        if (const QString* reading = readingOf(c.unicode()))
            out.append({true, *reading});
        else
            out.append({false, plainText(c)});
    }
    m_cache.insert(text, out);
}

QByteArray PinyinManager::SortKey(const QString& text)
{
    const auto cached = m_keys.constFind(text);
    if (cached != m_keys.constEnd())
        return cached.value();
    // Symbols in bytes that memcmp orders as CompareLists orders tokens, short for the common
    // case since the sorts spend their time comparing: a plain character below 0x7E is one
    // byte (its code unit + 1), another 0x7F and its code unit; a reading 0x80, its code units
    // (below 0x7F one byte, the unit + 1, else 0xFF and the unit) and 0. No symbol's bytes
    // begin another's, so a plain character sorts before a reading, a reading before the
    // longer ones it begins, and a name before the longer names it begins.
    const QString lower = text.toLower();
    QByteArray key;
    key.reserve(lower.size() * 2 + 1);
    const auto appendWide = [&key](char escape, ushort u) {
        key.append(escape);
        key.append(char(u >> 8));
        key.append(char(u & 0xFF));
    };
    for (const QChar c : lower) {
        const ushort u = c.unicode();
        if (const QString* reading = readingOf(u)) {
            key.append(char(0x80));
            for (const QChar r : *reading) {
                if (r.unicode() < 0x7F)
                    key.append(char(r.unicode() + 1));
                else
                    appendWide(char(0xFF), r.unicode());
            }
            key.append('\0');
        } else if (u < 0x7E) {
            key.append(char(u + 1));
        } else {
            appendWide(char(0x7F), u);
        }
    }
    m_keys.insert(text, key);
    return key;
}

void PinyinManager::ClearCache()
{
    m_cache.clear();
    m_keys.clear();
}

int PinyinManager::CompareLists(const QList<PinyinToken>& a, const QList<PinyinToken>& b)
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        const PinyinToken& x = a.at(i);
        const PinyinToken& y = b.at(i);
        if (x.found != y.found)
            return x.found ? 1 : -1; // a reading sorts after a plain character
        if (const int r = compareTexts(x.text, y.text))
            return r;
    }
    return compareLengths(a.size(), b.size());
}

int PinyinManager::Compare(const QString& a, const QString& b) const
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        if (const int r = CompareChar(a.at(i).toLower(), b.at(i).toLower()))
            return r;
    }
    return compareLengths(a.size(), b.size());
}

int PinyinManager::CompareChar(QChar ca, QChar cb) const
{
    if (ca == cb)
        return 0;
    const QString* ra = readingOf(ca.unicode());
    const QString* rb = readingOf(cb.unicode());
    if (!ra && !rb)
        return ca > cb ? 1 : -1;
    if (!ra != !rb)
        return ra ? 1 : -1; // letters, digits and signs come before Chinese characters
    return compareTexts(*ra, *rb);
}
