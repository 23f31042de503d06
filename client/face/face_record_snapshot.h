#pragma once

#include "face_records.h"

#include <QPixmap>
#include <QRect>

// The scene pictures of the face record detail panels, with the face box drawn in red.
namespace FaceRecordSnapshot {

// Shown width of the panels' picture.
constexpr int kPanelWidth = 380;
constexpr int kPanelHeight = 250;

// The alarm panels: the snapshot scaled to 380 x 250, aspect ignored, with the face box;
// the replacement picture, unscaled and without a box, for a snapshot that does not decode.
struct Alarm
{
    QPixmap shown;
    QRect box; // null without a box
};
Alarm ForAlarm(const CFaceAlarmLogInfo& record);

// The pass-through panel: the snapshot 380 wide at its own proportions, and kept at full
// size for the full-screen viewer, each with its box; the shown picture has a grey frame.
// Without a decodable snapshot the kept picture is null and the shown one the replacement.
struct Passing
{
    QPixmap shown;
    QPixmap kept;
    QRect shownBox;
    QRect keptBox;
};
Passing ForPassing(const CFaceAlarmLogInfo& record);

} // namespace FaceRecordSnapshot
