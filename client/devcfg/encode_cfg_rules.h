#pragma once

// The remote configuration's rules that need no widget: names of sizes, frame-rate lists,
// the proposed bit rate, the OSD's device units and texts, and the records built from what
// the controls show.
#include "channel_cfg_records.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

namespace EncodeCfgRules {

// Clamps a count a device reports to the room of the array it indexes.
inline uint32_t Clamped(uint32_t count, uint32_t room)
{
    return count < room ? count : room;
}

// "%1*%2" of a size.
QString SizeValue(uint32_t width, uint32_t height);
// The two parts of "%1*%2"; false when the value has no "*".
bool SplitSizeValue(const QString& value, uint32_t& width, uint32_t& height);

// A resolution's item: named by its pixel count, with the name's size as value; a size of
// no name is its own text and value.
struct ResolutionItem
{
    QString text;
    QString value;
};
ResolutionItem ResolutionName(uint32_t width, uint32_t height);

// The frame rates offered up to the ceiling, ascending; empty below 1.
QList<int> FrameRates(qint64 ceiling);

// The bit rate proposed for a stream: the resolution's base (or the number already in the
// edit when the resolution has none), scaled by frame rate, smart codec and format and
// aligned up to 128 after each step.
QString ProposeBitRate(const QString& resolution, const QString& current, int frameRate,
                       int smartCodec, int format);

// What one stream's controls show; an invalid value stands for a combo without a current
// item, which keeps the stored field.
struct StreamControls
{
    bool enabled = true;
    QVariant format;
    QVariant resolution;
    QVariant frameRate;
    QString bitRate;
    QVariant bitRateType;
    int qualityPosition = 1;
    QString iFrameInterval;
    QVariant gop;
    int smoothing = 1;
    QVariant smartCodec;
};
void CollectStream(const StreamControls& controls, tagVideoStreamInfo& record);

// Device units (0 to 9999 across) and widget pixels.
int DeviceToPixel(int device, int size);
int PixelToDevice(int pixel, int size);

// Zero-terminated UTF-8 of an OSD slot, read within its 68 bytes; written cut at a
// character boundary to at most 67 bytes.
QString ReadOsdText(const char* field);
void WriteOsdText(char* field, const QString& text);

// Shown texts of the style codes; empty for a code without an entry.
QString DateFormatText(int code);
QString TimeFormatText(int code);
// The first `count` codes of a device's list (clamped to `room`) that have a shown text.
QList<int> OfferedCodes(const int32_t* codes, uint32_t count, uint32_t room,
                        QString (*text)(int));
// Source text (context "TableRowDataOsd") of a content type; null for a code without one.
const char* ContentTypeText(int code);

// One table row as the OSD page reads it: its area and the slot it gives (a listed type's
// code, or 1 with the free text).
struct OsdRowValue
{
    int area = -1;
    int type = 0;
    QString text;
};

// Devices of types 2 and 36868: every area rebuilt from the rows, hidden where no row names it.
void BuildFreeOsdContent(const tagOsdContent& stored, const QPoint (&areaPos)[8],
                         const QList<OsdRowValue>& rows, tagOsdContent& out);

// Other devices: area 0 the camera name, 1 the time, 2 the people count when offered.
struct FixedOsdAreas
{
    bool showName = false;
    QString name;
    bool showTime = false;
    bool peopleCount = false;
    bool showCount = false;
};
void ApplyFixedOsdContent(tagOsdContent& content, const QPoint (&areaPos)[8],
                          const QList<OsdRowValue>& rows, const FixedOsdAreas& fixedAreas);

} // namespace EncodeCfgRules
