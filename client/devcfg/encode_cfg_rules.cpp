/*
 * Stateless rules behind the encoding and OSD configuration pages: naming and splitting sizes
 * written as "w*h", the frame rates offered under a ceiling, a proposed bit rate, and copying a
 * stream's controls into its device record. It also maps between device units (0 to 9999 across)
 * and pixels, reads and writes OSD text in fixed-size fields, names the date, time and
 * content-type codes, and turns the OSD table's rows back into device area content. The only data
 * kept is in constant tables local to this file.
 */
#include "devcfg/encode_cfg_rules.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <cstring>

namespace EncodeCfgRules {

namespace {

// Ascending, so FrameRates returns the steps up to its ceiling in order.
const int kFrameRateSteps[] = {1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};

struct NamedSize
{
    quint32 pixels;
    const char* text;
    const char* value;
};
// Looked up by pixel count alone. Example: 1280*720 = 921600 gives the name "720P" and the value
// "1280*720".
const NamedSize kNamedSizes[] = {
    {101376, "CIF", "352*288"},     {202752, "2CIF", "704*288"},    {414720, "D1", "720*576"},
    {921600, "720P", "1280*720"},   {1228800, "960P", "1280*960"},  {1310720, "SXGA", "1280*1024"},
    {1920000, "UXGA", "1600*1200"}, {2073600, "1080P", "1920*1080"}, {3194880, "3MP", "2048*1560"},
    {5308416, "5MP", "2592*2048"},  {8294400, "8MP", "3840*2160"},
};

// Matched on the exact "w*h" text; any size not listed gives 0, and ProposeBitRate then starts
// from the current value instead.
int baseBitRate(const QString& resolution)
{
    static const QHash<QString, int> bases = {
        {QStringLiteral("3840*2160"), 8192}, {QStringLiteral("2592*2048"), 6144},
        {QStringLiteral("2048*1536"), 5120}, {QStringLiteral("1920*1080"), 4096},
        {QStringLiteral("1600*1200"), 4096}, {QStringLiteral("1280*1024"), 2048},
        {QStringLiteral("1280*960"), 2048},  {QStringLiteral("1280*720"), 2048},
        {QStringLiteral("720*576"), 1024},   {QStringLiteral("704*288"), 1024},
        {QStringLiteral("352*288"), 128},
    };
    return bases.value(resolution, 0);
}

// Rounds up to the next multiple of 128: 3000 gives 3000 - 56 + 128 = 3072, while 4096 and 0 stay
// as they are.
quint64 alignUp128(quint64 value)
{
    const quint32 low = quint32(value);
    return low % 128 == 0 ? low : low - low % 128 + 128;
}

// The product is truncated, not rounded: 1000 at 0.75 gives 750 and 1001 at 0.5 gives 500.
quint64 scaled(quint64 value, double factor)
{
    return factor == 1.0 ? value : quint64(double(value) * factor);
}

// Three bands: up to 19 halves the rate, 20 to 30 keeps it, 31 to 60 multiplies it by 1.5, and
// anything above 60 keeps it.
double frameRateFactor(int frameRate)
{
    const quint32 rate = quint32(frameRate);
    if (rate <= 19)
        return 0.5;
    if (rate <= 30)
        return 1.0;
    return rate <= 60 ? 1.5 : 1.0;
}

// Smart codec 1 takes a quarter off except at the two listed large sizes, smart codec 2 halves the
// rate, and any other value keeps it.
double smartCodecFactor(int smartCodec, const QString& resolution)
{
    switch (smartCodec) {
    case 1:
        return resolution == QLatin1String("3840*2160") || resolution == QLatin1String("4000*3000")
                   ? 1.0
                   : 0.75;
    case 2:
        return 0.5;
    default:
        return 1.0;
    }
}

// The text field is cleared for every type, so a slot that changes from custom to another type
// keeps no old text; text is written only for type 1, the custom type.
void fillOsdSlot(tagOsdItem& item, const OsdRowValue& row)
{
    item.nType = row.type;
    std::memset(item.szText, 0, sizeof item.szText);
    if (row.type == 1)
        WriteOsdText(item.szText, row.text);
}

} // namespace

QString SizeValue(uint32_t width, uint32_t height)
{
    return QStringLiteral("%1*%2").arg(width).arg(height);
}

// Returns false only when there is no '*'. Parts that are not numbers become 0, so "abc*1080"
// still returns true with width 0.
bool SplitSizeValue(const QString& value, uint32_t& width, uint32_t& height)
{
    const int star = value.indexOf(QLatin1Char('*'));
    if (star < 0)
        return false;
    width = value.left(star).toUInt();
    height = value.mid(star + 1).toUInt();
    return true;
}

// Sizes not in the table come back as their own "w*h" text for both name and value, for example
// 800*600.
ResolutionItem ResolutionName(uint32_t width, uint32_t height)
{
    const quint32 pixels = width * height;
    for (const NamedSize& named : kNamedSizes) {
        if (named.pixels == pixels)
            return {QLatin1String(named.text), QLatin1String(named.value)};
    }
    const QString own = SizeValue(width, height);
    return {own, own};
}

// Example: a ceiling of 25 gives 1, 3, 5, 6, 8, 10, 12, 15, 20 and 25.
QList<int> FrameRates(qint64 ceiling)
{
    QList<int> rates;
    for (int rate : kFrameRateSteps) {
        if (rate <= ceiling)
            rates << rate;
    }
    return rates;
}

// Three factors are applied in turn, each result aligned up to 128. Example: "1920*1080", 25 fps,
// smart codec 1, format 2: 4096 stays 4096, then 0.75 gives 3072, then 0.5 gives 1536. A start
// that is not a number counts as 0.
QString ProposeBitRate(const QString& resolution, const QString& current, int frameRate,
                       int smartCodec, int format)
{
    const int base = baseBitRate(resolution);
    const QString start = base ? QString::number(base) : current;
    bool ok = false;
    quint64 value = start.toULongLong(&ok, 10);
    if (!ok)
        value = 0;
    value = alignUp128(scaled(value, frameRateFactor(frameRate)));
    value = alignUp128(scaled(value, smartCodecFactor(smartCodec, resolution)));
    value = alignUp128(scaled(value, format == 2 ? 0.5 : 1.0));
    return QString::number(value);
}

// A control with no value (an invalid QVariant) leaves the record's field as it was. The bit rate
// and I-frame interval are overwritten in every case, and quality is the reverse of the slider:
// position 3 stores 7.
void CollectStream(const StreamControls& c, tagVideoStreamInfo& record)
{
    const auto keep = [](const QVariant& shown, auto& field) {
        if (shown.isValid())
            field = static_cast<std::remove_reference_t<decltype(field)>>(shown.toInt());
    };
    record.enabled = c.enabled ? 1 : 0;
    keep(c.format, record.encodeFormat);
    uint32_t width = 0;
    uint32_t height = 0;
    if (c.resolution.isValid() && SplitSizeValue(c.resolution.toString(), width, height)) {
        record.width = width;
        record.height = height;
    }
    keep(c.frameRate, record.frameRate);
    record.bitRate = c.bitRate.toUInt();
    keep(c.bitRateType, record.bitRateType);
    record.quality = 10 - c.qualityPosition;
    record.iFrameInterval = c.iFrameInterval.toUInt();
    keep(c.gop, record.gop);
    record.smoothing = uint32_t(c.smoothing);
    keep(c.smartCodec, record.smartCodec);
}

// Example: device 5000 across 640 pixels gives 320.
int DeviceToPixel(int device, int size)
{
    return int(std::lround(double(qint64(size) * device) / 9999.0));
}

// A zero or negative size gives 0 instead of dividing by it. Example: pixel 320 across 640 gives
// 4999.5, which lround takes to 5000.
int PixelToDevice(int pixel, int size)
{
    if (size <= 0)
        return 0;
    return int(std::lround(double(qint64(pixel) * 9999) / size));
}

// strnlen stops at the field size, so a field with no terminator is still read within its bounds.
QString ReadOsdText(const char* field)
{
    return QString::fromUtf8(field, int(::strnlen(field, OSD_TEXT_SIZE)));
}

// At most OSD_TEXT_SIZE - 1 bytes are copied into the zeroed field, so a terminator always stays.
// If the cut falls inside a multi-byte character, that whole character is dropped.
void WriteOsdText(char* field, const QString& text)
{
    std::memset(field, 0, OSD_TEXT_SIZE);
    const QByteArray utf8 = text.toUtf8();
    int length = qMin(utf8.size(), OSD_TEXT_SIZE - 1);
    // Never end inside a character: back off over its continuation bytes.
    if (length < utf8.size()) {
        while (length > 0 && (static_cast<unsigned char>(utf8.at(length)) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, utf8.constData(), size_t(length));
}

// Codes without a text here return an empty string, and OfferedCodes leaves those out of the
// combo.
QString DateFormatText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("yyyy-MM-dd");
    case 1: return QStringLiteral("MM-dd-yyyy");
    case 100: return QStringLiteral("dd/MM/yyyy");
    case 101: return QStringLiteral("MM/dd/yyyy");
    case 102: return QStringLiteral("dd MMMM, yyyy");
    case 103: return QStringLiteral("MMMM dd, yyyy");
    case 104: return QStringLiteral("dddd, dd MMMM, yyyy");
    case 105: return QStringLiteral("dddd, MMMM dd, yyyy");
    case 106: return QStringLiteral("yyyy/MM/dd");
    case 107: return QStringLiteral("yyyy, MMMM dd");
    case 108: return QStringLiteral("dddd, yy, MM dd");
    default: return QString();
    }
}

QString TimeFormatText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("HH:mm:ss");
    case 1: return QStringLiteral("hh:mm:ss t.t.");
    case 2: return QStringLiteral("hh:mm:ss tt");
    case 3: return QStringLiteral("tt hh:mm:ss");
    case 5: return QStringLiteral("HH:mm:ss.xxx");
    case 6: return QStringLiteral("hh:mm:ss.xxx tt");
    default: return QString();
    }
}

// Keeps the device's order and drops codes the text function cannot name; the loop runs up to
// Clamped(count, room).
QList<int> OfferedCodes(const int32_t* codes, uint32_t count, uint32_t room,
                        QString (*text)(int))
{
    QList<int> offered;
    for (uint32_t i = 0; i < Clamped(count, room); ++i) {
        if (!text(codes[i]).isEmpty())
            offered << codes[i];
    }
    return offered;
}

// Codes 1 to 24 map to entries 0 to 23, so 1 is "<Custom>" and 14 is "<People Counting>"; any
// other code gives nullptr. The texts are only marked for translation under the TableRowDataOsd
// context; callers translate them there.
const char* ContentTypeText(int code)
{
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Custom>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date & Time>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Controller>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Coordinates>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Patrol>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Zoom>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Preset>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Alarm>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Encode>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Serial Port>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Direction>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Name>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Debug>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<People Counting>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Network Port>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Time>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Smart Content>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Battery>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Scroll OSD>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Picture Overlay>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Vehicle Flow>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Non-Vehicle Flow>"),
        QT_TRANSLATE_NOOP("TableRowDataOsd", "<Pedestrian Flow>"),
    };
    return code >= 1 && code <= 24 ? texts[code - 1] : nullptr;
}

// Builds a fresh record instead of editing the stored one: item counts, area attributes and
// positions are kept, while every slot starts empty and every area disabled. Each row then enables
// its area and takes the next empty slot, so two rows for area 3 fill slots 0 and 1. Rows past an
// area's slot count and rows with an area out of range are dropped.
void BuildFreeOsdContent(const tagOsdContent& stored, const QPoint (&areaPos)[8],
                         const QList<OsdRowValue>& rows, tagOsdContent& out)
{
    std::memset(&out, 0, sizeof out);
    out.nAreaNum = Clamped(stored.nAreaNum, OSD_AREA_MAX);
    for (uint32_t a = 0; a < out.nAreaNum; ++a) {
        out.stArea[a].nAreaAttr = stored.stArea[a].nAreaAttr;
        out.stArea[a].nItemNum = Clamped(stored.stArea[a].nItemNum, OSD_ITEM_MAX);
        if (a < 8) {
            out.stArea[a].nPosX = areaPos[a].x();
            out.stArea[a].nPosY = areaPos[a].y();
        } else {
            out.stArea[a].nPosX = stored.stArea[a].nPosX;
            out.stArea[a].nPosY = stored.stArea[a].nPosY;
        }
    }
    for (const OsdRowValue& row : rows) {
        if (row.area < 0 || uint32_t(row.area) >= out.nAreaNum)
            continue;
        tagOsdAreaContent& area = out.stArea[row.area];
        area.bEnable = 1;
        for (uint32_t i = 0; i < area.nItemNum; ++i) {
            if (area.stItem[i].nType == 0) {
                fillOsdSlot(area.stItem[i], row);
                break;
            }
        }
    }
}

// Edits the content in place. The first eight areas get their new positions and are disabled, so
// an area stays shown only when some row names it. Areas 0 and 1, and area 2 when people counting
// is present, take their shown state from the form, and area 0 also takes the name text. Every
// other named area is enabled and its row is written into its first slot whose type is nonzero.
void ApplyFixedOsdContent(tagOsdContent& content, const QPoint (&areaPos)[8],
                          const QList<OsdRowValue>& rows, const FixedOsdAreas& fixedAreas)
{
    const uint32_t areas = Clamped(content.nAreaNum, OSD_AREA_MAX);
    for (uint32_t a = 0; a < areas && a < 8; ++a) {
        content.stArea[a].nPosX = areaPos[a].x();
        content.stArea[a].nPosY = areaPos[a].y();
        content.stArea[a].bEnable = 0;
    }
    for (const OsdRowValue& row : rows) {
        if (row.area < 0 || uint32_t(row.area) >= areas)
            continue;
        tagOsdAreaContent& area = content.stArea[row.area];
        if (row.area == 0) {
            area.bEnable = fixedAreas.showName ? 1 : 0;
            WriteOsdText(area.stItem[0].szText, fixedAreas.name);
        } else if (row.area == 1) {
            area.bEnable = fixedAreas.showTime ? 1 : 0;
        } else if (row.area == 2 && fixedAreas.peopleCount) {
            area.bEnable = fixedAreas.showCount ? 1 : 0;
        } else {
            area.bEnable = 1;
            const uint32_t slotCount = Clamped(area.nItemNum, OSD_ITEM_MAX);
            for (uint32_t i = 0; i < slotCount; ++i) {
                if (area.stItem[i].nType != 0) {
                    fillOsdSlot(area.stItem[i], row);
                    break;
                }
            }
        }
    }
}

} // namespace EncodeCfgRules
