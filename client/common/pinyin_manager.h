#pragma once

#include "common/pinyin_token.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// Orders names by the Mandarin reading of their Chinese characters. One instance for the
// process, used on the UI thread only.
class PinyinManager
{
public:
    // The manager, built on first use with the readings file beside the executable.
    static PinyinManager* GetInstance();
    // Starts reading the readings file on a worker thread, so that the first use on the UI
    // thread finds the table made; a later GetInstance waits for it if it is not done.
    static void PreloadReadings();

    // Replaces the reading table with the one in path and empties the cache; a file that
    // cannot be opened is logged and leaves the table empty (names then compare as text).
    bool LoadReadings(const QString& path);

    // The tokens of the lower-cased text, computed once per text and kept.
    void ToPinyin(const QString& text, QList<PinyinToken>& out);
    // The name's order as bytes: two keys compare with memcmp (QByteArray's operators) as
    // CompareLists compares the names' tokens. Made once per text and kept.
    QByteArray SortKey(const QString& text);
    void ClearCache();
    // Changes whenever the reading table is replaced: a list kept with this value still
    // reads the name as ToPinyin would.
    quint32 Readings() const { return m_readingsLoaded; }

    // -1, 0 or 1 as a sorts before, equal to, or after b.
    static int CompareLists(const QList<PinyinToken>& a, const QList<PinyinToken>& b);
    int Compare(const QString& a, const QString& b) const;
    int CompareChar(QChar ca, QChar cb) const;

private:
    PinyinManager();
    PinyinManager(const PinyinManager&) = delete;
    PinyinManager& operator=(const PinyinManager&) = delete;

    using Table = QVector<QString>; // by UTF-16 code unit; empty: no readings
    static Table readTable(const QString& path, bool& ok);
    const QString* readingOf(ushort code) const
    {
        return m_readings.isEmpty() || m_readings.at(code).isNull() ? nullptr : &m_readings.at(code);
    }

    Table m_readings;
    quint32 m_readingsLoaded = 0;
    QHash<QString, QByteArray> m_keys;
    // By the text as given: the trees ask for the same names on every rebuild, and a hash
    // of the name costs less than lower-casing it.
    QHash<QString, QList<PinyinToken>> m_cache;
};
