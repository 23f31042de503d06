#pragma once

#include "record_records.h"

#include <QDate>
#include <QMap>
#include <QString>

// What the result lists of the playback page decide without widgets.
class PlaybackResultRules
{
public:
    using SourceRecords = QMap<RECORD_SRC_E, RECORD_LIST>;

    // The records that overlap the calendar day, cut to its 00:00:00 and 23:59:59; every
    // source keeps its entry, also when nothing of it is left.
    static SourceRecords ClipToDay(const SourceRecords& results, const QDate& day);

    // Whether a file row carries the playing sign: while no play time is known (0 or less)
    // the chosen file, afterwards the files of the play source covering the time.
    static bool IsPlaying(const CRecordBean& record, RECORD_SRC_E rowSource, int playTime,
                          RECORD_SRC_E playSource, const CRecordBean& current);

    // The tags strictly inside the day: a tag at its 00:00:00 or 23:59:59 is left out.
    static RECORDTAG_LIST TagsOfDay(const RECORDTAG_LIST& tags, const QDate& day);

    // The key of a tag row: channel, tag id and local time text joined by "$".
    static QString TagRowKey(const CPlaybackTagInfo& tag);
    // The tag a row key and name stand for. The channel is the first field and the time the
    // last, so a tag id holding "$" reads back whole; false for a key of fewer fields.
    static bool TagFromRowKey(const QString& key, const QString& name, CPlaybackTagInfo& tag);

    // The refusal of a lock span, empty when it lasts from 10 s to 24 h.
    static QString LockLengthError(N_TIME_T begin, N_TIME_T end);
};
